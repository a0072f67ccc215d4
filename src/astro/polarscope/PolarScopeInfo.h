#pragma once

#include <QList>
#include <QObject>
#include <QVariantMap>
#include <memory>

#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "astro/location/ILocation.h"
#include "core/time/IAstroClock.h"

namespace Telk {

// The rows shown above the polar-scope reticle: site longitude, local clock
// time and, in the northern hemisphere, where Polaris stands on the
// polar-scope dial. Each row is a map with the texts "field" (label) and
// "fieldValue". Main thread only; the drawing refreshes it every 2 s.
class PolarScopeInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool north READ north WRITE setNorth NOTIFY northChanged)
    Q_PROPERTY(QList<QVariantMap> infoList READ infoList NOTIFY infoListChanged)
public:
    PolarScopeInfo(std::shared_ptr<IAstroCalc> calc, std::shared_ptr<IAstroFormat> format,
                   std::shared_ptr<ILocation> location, std::shared_ptr<IAstroClock> clock,
                   QObject* parent = nullptr);

    bool north() const { return north_; }
    // A change rebuilds the rows at once.
    void setNorth(bool north);
    QList<QVariantMap> infoList() const { return infoList_; }

    // Rebuilds the three rows and always announces them.
    Q_INVOKABLE void update();

signals:
    void northChanged();
    void infoListChanged();

private:
    static QVariantMap row(const QString& field, const QString& value);

    std::shared_ptr<IAstroCalc> calc_;
    std::shared_ptr<IAstroFormat> format_;
    std::shared_ptr<ILocation> location_;
    std::shared_ptr<IAstroClock> clock_;
    bool north_ = true;
    QList<QVariantMap> infoList_;
};

}  // namespace Telk
