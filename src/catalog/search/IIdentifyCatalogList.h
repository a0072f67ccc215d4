#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "astro/objects/AstroObj.h"
#include "astro/objects/AstroListUIItem.h"

namespace Telk {

// What the telescope or the device points at ("inj_identifyList"): the
// pointing as azimuth/altitude and right ascension/declination texts, and
// the named stars, solar-system bodies and named deep-sky objects within
// 20 degrees of it, nearest first. Read from the main thread.
class IIdentifyCatalogList : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool useDeviceOri READ useDeviceOri WRITE setUseDeviceOri NOTIFY settingChanged)
    Q_PROPERTY(QString azAlt READ azAlt_q NOTIFY listChanged)
    Q_PROPERTY(QString raDec READ raDec_q NOTIFY listChanged)
    Q_PROPERTY(std::vector<Telk::AstroListUIItem> list READ list NOTIFY listChanged)

public:
    explicit IIdentifyCatalogList(QObject* parent = nullptr) : QObject(parent) {}
    ~IIdentifyCatalogList() override = default;

    // The object of row `index`; a default object for an index that is not
    // a row.
    Q_INVOKABLE virtual Telk::AstroObj getAstroObj(int index) = 0;
    // Starts a new identification; returns at once.
    Q_INVOKABLE virtual void refresh() = 0;
    virtual const std::vector<AstroListUIItem>& list() const = 0;
    // Whether the device's orientation (true) or the mount (false) gives
    // the pointing; a change refreshes.
    virtual bool useDeviceOri() const = 0;
    virtual void setUseDeviceOri(bool on) = 0;
    virtual std::string azAlt() const = 0;
    virtual std::string raDec() const = 0;

    QString azAlt_q() const { return QString::fromStdString(azAlt()); }
    QString raDec_q() const { return QString::fromStdString(raDec()); }

signals:
    void listChanged();
    void settingChanged();
    // The mount's position could not be read.
    void readError();
};

}  // namespace Telk
