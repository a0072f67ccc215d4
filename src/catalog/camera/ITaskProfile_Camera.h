#pragma once

#include <QObject>
#include <QString>

namespace Telk {

// One exposure group of a camera programme: `photos` photos of
// `exposureSec` seconds, each followed by `photoIntervalSec` seconds of
// pause; a disabled group is skipped. While the programme runs, the
// progress texts show what is left. Main thread.
class ITaskProfile_Camera : public QObject {
    Q_OBJECT
    Q_PROPERTY(double exposureSec READ exposureSec WRITE set_exposureSec NOTIFY valueChanged)
    Q_PROPERTY(double photoIntervalSec READ photoIntervalSec WRITE set_photoIntervalSec NOTIFY valueChanged)
    Q_PROPERTY(int photos READ photos WRITE set_photos NOTIFY valueChanged)
    Q_PROPERTY(bool enExposure READ enExposure WRITE set_enExposure NOTIFY valueChanged)
    Q_PROPERTY(QString exposureCur READ exposureCur NOTIFY valueCurChanged)
    Q_PROPERTY(QString photoIntervalCur READ photoIntervalCur NOTIFY valueCurChanged)
    Q_PROPERTY(QString photosCur READ photosCur NOTIFY valueCurChanged)

public:
    explicit ITaskProfile_Camera(QObject* parent = nullptr) : QObject(parent) {}
    ~ITaskProfile_Camera() override = default;

    virtual double exposureSec() const = 0;
    virtual double photoIntervalSec() const = 0;
    virtual int photos() const = 0;
    virtual bool enExposure() const = 0;
    virtual void set_exposureSec(double seconds) = 0;
    virtual void set_photoIntervalSec(double seconds) = 0;
    virtual void set_photos(int photos) = 0;
    virtual void set_enExposure(bool enabled) = 0;
    virtual QString exposureCur() const = 0;
    virtual QString photoIntervalCur() const = 0;
    virtual QString photosCur() const = 0;
    // A copy of the four settings, without progress, owned by the caller.
    virtual ITaskProfile_Camera* clone() const = 0;
    // The settings of a new group: 10 s exposure, 2 s pause, 1 photo, on.
    virtual void initParam() = 0;
    // Progress: seconds of exposure and of pause left (-1: none) and the
    // photos taken; -1 photos shows "Done", -2 clears the texts.
    virtual void setCurParam(double exposureLeft, double pauseLeft, int photoCount) = 0;
    // Why the group cannot run (translated), or an empty text: the times
    // and the photo count must be whole numbers of at least 1.
    virtual QString invalidValues() const = 0;

signals:
    void valueChanged();
    void valueCurChanged();
};

}  // namespace Telk
