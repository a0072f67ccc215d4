#pragma once

#include <QList>
#include <QObject>

#include "catalog/userobj/IUserObject.h"

namespace Telk {

// One list of the user's own objects ("inj_userObject_CE",
// "inj_userObject_TE"), kept in the settings store. Main thread.
class IUserObjectList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> list READ list WRITE setList NOTIFY listChanged)

public:
    explicit IUserObjectList(QObject* parent = nullptr) : QObject(parent) {}
    ~IUserObjectList() override = default;

    virtual QList<QObject*> list() const = 0;
    // The list's own objects in a new order; those left out are deleted.
    virtual void setList(const QList<QObject*>& objects) = 0;
    // A copy of the object at `index` (below 0 counts as 0), owned by the
    // caller; null past the end.
    Q_INVOKABLE virtual Telk::IUserObject* load(int index) = 0;
    // Puts a copy of the profile at the front, replacing the object of the
    // same name.
    Q_INVOKABLE virtual void save(Telk::IUserObject* profile) = 0;
    // A new object, owned by the caller, to be filled with where the mount
    // points (loadCurrentAsync).
    Q_INVOKABLE virtual Telk::IUserObject* objectLoadCurrent() = 0;

signals:
    void listChanged();
    // An object was not saved: the text says which value is wrong.
    void invalidValue(const QString& message);
};

}  // namespace Telk
