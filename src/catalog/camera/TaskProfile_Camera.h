/*
 * A concrete exposure group: four settings with defaults, and three countdown texts that a done
 * flag overrides.
 */
#pragma once

#include "catalog/camera/ITaskProfile_Camera.h"

namespace Telk {

class TaskProfile_Camera : public ITaskProfile_Camera {
    Q_OBJECT
public:
    // Used by the field initializers and by initParam(). The JSON loader keeps them when a stored
    // value is invalid.
    static constexpr double kDefaultExposureSec = 10.0;
    static constexpr double kDefaultPhotoIntervalSec = 2.0;
    static constexpr int kDefaultPhotos = 1;

    explicit TaskProfile_Camera(QObject* parent = nullptr);

    double exposureSec() const override { return exposureSec_; }
    double photoIntervalSec() const override { return photoIntervalSec_; }
    int photos() const override { return photos_; }
    bool enExposure() const override { return enExposure_; }
    void set_exposureSec(double seconds) override;
    void set_photoIntervalSec(double seconds) override;
    void set_photos(int photos) override;
    void set_enExposure(bool enabled) override;
    // A finished group reads "Done" in the language of the moment.
    QString exposureCur() const override { return done_ ? doneText() : exposureCur_; }
    QString photoIntervalCur() const override { return done_ ? doneText() : photoIntervalCur_; }
    QString photosCur() const override { return done_ ? doneText() : photosCur_; }
    ITaskProfile_Camera* clone() const override;
    void initParam() override;
    void setCurParam(double exposureLeft, double pauseLeft, int photoCount) override;
    QString invalidValues() const override;

    // Whether a time is a whole number of seconds of at least 1.
    static bool isWholeSeconds(double seconds);
    static QString doneText();

private:
    // The setters store any value; invalidValues() reports which ones break the rules.
    double exposureSec_ = kDefaultExposureSec;
    double photoIntervalSec_ = kDefaultPhotoIntervalSec;
    int photos_ = kDefaultPhotos;
    bool enExposure_ = true;
    // Written by setCurParam(); empty before a run and after initParam().
    QString exposureCur_;
    QString photoIntervalCur_;
    QString photosCur_;
    // Set by setCurParam() with photoCount -1. While it is set, the countdown getters ignore the
    // texts above.
    bool done_ = false;
};

}  // namespace Telk
