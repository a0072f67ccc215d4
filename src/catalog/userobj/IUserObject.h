#pragma once

#include <QObject>
#include <QString>

namespace Telk {

// One of the user's own targets: a name and the values of its kind. Objects
// handed to QML by the lists are copies that QML owns; editing them changes
// the list only when saved. Used on the main thread; a position read runs on
// a worker and its answer is applied back on the object's thread.
class IUserObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY nameChanged)

public:
    explicit IUserObject(QObject* parent = nullptr) : QObject(parent) {}
    ~IUserObject() override = default;

    virtual QString name() const = 0;
    virtual void set_name(const QString& name) = 0;
    // Sends the object to the mount as a Go-To target. Values that are not
    // numbers are refused with invalidValue(message) and never sent.
    Q_INVOKABLE virtual void startGoTo() = 0;
    // A new object of the same kind, collaborators, name and values, without
    // a parent: the caller owns it.
    virtual IUserObject* clone() const = 0;
    // Fills the object with where the mount points now; loaded() follows,
    // on the object's own thread, once the mount answered.
    Q_INVOKABLE virtual void loadCurrentAsync() = 0;
    // Why the values cannot be used (translated, naming the field), or an
    // empty text when every value is a number.
    virtual QString invalidValues() const = 0;

signals:
    void nameChanged();
    void loaded();
    // A Go-To was refused because a value is not a number (translated,
    // naming the field).
    void invalidValue(const QString& message);
};

}  // namespace Telk
