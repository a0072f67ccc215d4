#pragma once

#include <QObject>
#include <QString>

namespace Telk {

// The running Go-To as the Go-To pop-up shows it ("inj_gotoStatus"): the
// target's name, its position in two forms and the angle still to travel
// (degrees, one decimal), and whether the mount answers. Every property is
// read anew on valueChanged.
class IGotoStatus : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool done READ done NOTIFY valueChanged)
    Q_PROPERTY(bool goToRunning READ goToRunning NOTIFY valueChanged)
    Q_PROPERTY(QString targetName READ targetName NOTIFY valueChanged)
    Q_PROPERTY(QString targetPosition1 READ targetPosition1 NOTIFY valueChanged)
    Q_PROPERTY(QString targetPosition2 READ targetPosition2 NOTIFY valueChanged)
    Q_PROPERTY(QString remainingAngle READ remainingAngle NOTIFY valueChanged)
    Q_PROPERTY(bool answering READ answering NOTIFY valueChanged)
public:
    using QObject::QObject;
    ~IGotoStatus() override = default;

    // No Go-To runs (or no mount is connected).
    virtual bool done() = 0;
    virtual QString targetName() = 0;
    virtual QString targetPosition1() = 0;
    virtual QString targetPosition2() = 0;
    virtual QString remainingAngle() = 0;
    // False while the connected mount's controller does not answer (from an
    // exchange that went unanswered until it answers again).
    virtual bool answering() = 0;

    bool goToRunning() { return !done(); }

signals:
    void valueChanged();
    // A Go-To ended: arrived (true) or not (refused on the way, failed,
    // cancelled). The pop-up gives its arrival alert only for the first.
    void goToEnded(bool arrived);
};

}  // namespace Telk
