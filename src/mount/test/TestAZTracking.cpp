/*
 * Exposes the altazimuth tracking controller's three constants and its logged steps as Qt
 * properties. The constructor installs or picks up the process-wide logger and registers a change
 * callback, which the destructor removes again. The constants are read and written straight
 * through AZT_Kp, AZT_Ki and AZT_Kd.
 */
#include "mount/test/TestAZTracking.h"

#include "mount/tasks/AZTrackingControl.h"

namespace Telk {

TestAZTracking::TestAZTracking(QObject* parent) : QObject(parent)
{
    auto installed = installAzTrackingLoggerIfAbsent([] { return std::make_shared<AZTrackingLogger>(); });
    // The cast is null when another kind of logger was installed first; then no callback is set
    // and streamValue returns 0.0.
    logger_ = std::dynamic_pointer_cast<AZTrackingLogger>(installed);
    if (logger_)
        callbackId_ = logger_->setChangeCallback([this] { emit streamChanged(); });
}

TestAZTracking::~TestAZTracking()
{
    // The logger outlives this object; a step must not reach it afterwards.
    if (logger_)
        logger_->clearChangeCallback(callbackId_);
}

double TestAZTracking::p() const { return AZT_Kp.load(); }
double TestAZTracking::i() const { return AZT_Ki.load(); }
double TestAZTracking::d() const { return AZT_Kd.load(); }

void TestAZTracking::setP(double v)
{
    // Every set emits its signal, even with an unchanged value.
    AZT_Kp.store(v);
    emit pChanged();
}

void TestAZTracking::setI(double v)
{
    AZT_Ki.store(v);
    emit iChanged();
}

void TestAZTracking::setD(double v)
{
    AZT_Kd.store(v);
    emit dChanged();
}

QStringList TestAZTracking::streamChannels() const
{
    return {QStringLiteral("err P"), QStringLiteral("err I"), QStringLiteral("err D"), QStringLiteral("pidOut")};
}

double TestAZTracking::streamValue(int channelIndex, int index, int axis) const
{
    return logger_ ? logger_->value(channelIndex, index, axis) : 0.0;
}

}  // namespace Telk
