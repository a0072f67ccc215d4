#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "catalog/camera/ITaskProfile_Camera.h"

namespace Telk {

// The camera programme ("inj_cameraControl"): the exposure groups, kept in
// the settings store, run one after the other with the shutter driven by
// the mount; or bulb mode, the shutter open while a button is held. Main
// thread.
class ICameraControlList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(QString count READ count NOTIFY countChanged)
    Q_PROPERTY(bool isBulb READ isBulb WRITE setIsBulb NOTIFY isBulbChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)

public:
    explicit ICameraControlList(QObject* parent = nullptr) : QObject(parent) {}
    ~ICameraControlList() override = default;

    virtual QList<QObject*> list() const = 0;
    // The list's own groups in a new order; those left out are deleted.
    virtual void setList(const QList<QObject*>& groups) = 0;
    // Seconds the bulb shutter has been open, one decimal.
    virtual QString count() const = 0;
    virtual bool isBulb() const = 0;
    virtual void setIsBulb(bool bulb) = 0;
    virtual bool isRunning() const = 0;
    // A copy of the group at `index` (below 0 counts as 0), owned by the
    // caller, and the index is remembered for save(); null past the end.
    Q_INVOKABLE virtual Telk::ITaskProfile_Camera* load(int index) = 0;
    // Replaces the group last loaded by a copy of the profile.
    Q_INVOKABLE virtual void save(Telk::ITaskProfile_Camera* profile) = 0;
    // Appends a new group.
    Q_INVOKABLE virtual void add() = 0;
    // Bulb mode: opens (and starts counting) or closes the shutter.
    Q_INVOKABLE virtual void shutterOnOff(bool on) = 0;
    Q_INVOKABLE virtual void startTask() = 0;
    Q_INVOKABLE virtual void stopTask() = 0;

signals:
    void listChanged();
    void countChanged();
    void isBulbChanged();
    void isRunningChanged();
    // Every group has run.
    void taskDone();
    // A group was not saved: the text says which value is wrong.
    void invalidValue(const QString& message);
};

}  // namespace Telk
