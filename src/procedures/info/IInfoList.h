#pragma once

#include <QObject>

#include "procedures/info/QmlSectionListModel.h"

namespace Telk {

// An information page's list ("inj_generalInfoList", "inj_objectInfoList"):
// the sectioned model the page shows, rebuilt twice a second while the page
// asks for updates. The model object never changes, so listModelChanged is
// never emitted.
class IInfoList : public QObject {
    Q_OBJECT
    Q_PROPERTY(Telk::QmlSectionListModel* listModel READ listModel NOTIFY listModelChanged)
public:
    using QObject::QObject;
    ~IInfoList() override = default;

    // The page shows (true) or leaves (false).
    Q_INVOKABLE virtual void setUpdating(bool value) = 0;
    virtual QmlSectionListModel* listModel() = 0;

signals:
    void listModelChanged();
};

}  // namespace Telk
