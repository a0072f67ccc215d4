#pragma once

#include <QObject>

#include "astro/objects/AstroObj.h"
#include "astro/objects/AstroListUIItem.h"
#include "catalog/search/DeepSkyCatalog.h"

namespace Telk {

// The deep-sky lookup by catalogue number ("inj_searchDSO"): pick a
// catalogue, type a number, see the object's name, magnitude and place.
// Main thread.
class ISearchDSO : public QObject {
    Q_OBJECT
    Q_PROPERTY(Telk::DeepSkyCatalog_::E dsoType READ dsoType WRITE setDsoType NOTIFY valueChanged)
    Q_PROPERTY(int numberID READ numberID WRITE setNumberID NOTIFY valueChanged)
    Q_PROPERTY(Telk::AstroListUIItem show READ show NOTIFY valueChanged)
    Q_PROPERTY(bool searchSuccess READ searchSuccess NOTIFY valueChanged)
    Q_PROPERTY(bool slewToOk READ slewToOk NOTIFY valueChanged)

public:
    explicit ISearchDSO(QObject* parent = nullptr) : QObject(parent) {}
    ~ISearchDSO() override = default;

    // Looks the object up again (its place and Go-To permission follow the
    // clock).
    Q_INVOKABLE virtual void refresh() = 0;
    // The object found, or an empty object.
    Q_INVOKABLE virtual Telk::AstroObj getAstroObj() = 0;
    // Sends the object found to the connected mount; nothing without one.
    Q_INVOKABLE virtual void startGoTo() = 0;
    virtual DeepSkyCatalog_::E dsoType() const = 0;
    // Both setters look up again, also for an unchanged value.
    virtual void setDsoType(DeepSkyCatalog_::E type) = 0;
    virtual int numberID() const = 0;
    virtual void setNumberID(int number) = 0;
    virtual AstroListUIItem show() const = 0;
    virtual bool searchSuccess() const = 0;
    virtual bool slewToOk() const = 0;

signals:
    void valueChanged();
};

}  // namespace Telk
