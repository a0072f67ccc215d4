#pragma once

// The mount a whole-application test connects to: the built-in emulated
// mount, or a simulated motor controller on loopback UDP, served from a
// thread of its own, that the application reaches through its real UDP
// link (connection type UDP, no search, the fixed address 127.0.0.1 on the
// controller's port), clean or lossy, or on the far end of a
// pseudo-terminal that the application opens as its serial port. Tests take the kind as their parameter and run alike
// on both; the controller's controls (silence, answering again, a restart)
// are there for what only a real link shows.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "app/StartupOptions.h"
#include "common/RunningClock.h"
#include "core/files/QtFileUtil.h"
#include "core/ui/AppVersion.h"
#include "link/connect/ConnectionType.h"
#include "link/fakes/FakeController.h"
#include "mount/fakes/SimulatedController.h"

namespace Telk::Test {

enum class MountKind { Emulated, Udp, Serial };

// The moment the whole-application tests start at, in UTC: their clock
// reads it when the application is composed and runs on from there, so the
// Sun and the sky stand where the tests need them at any hour of the run.
// Midnight at the application's first-start place (on the equator, at
// longitude 0) in early July: the Sun is far below the horizon, half a turn
// in hour angle from the axis positions the tests aim at (hour angles from
// -10 to 70 degrees), so no Go-To of theirs meets the Sun guard; the night's
// stars are up, Vega near the meridian.
inline constexpr const char* kTestMoment = "2026-07-01T00:00:00";

// A clock that starts at the tests' moment now.
inline std::shared_ptr<RunningClock> clockAtTheTestMoment() { return RunningClock::fromUtc(kTestMoment); }

inline const char* nameOf(MountKind kind)
{
    return kind == MountKind::Emulated ? "emulated" : kind == MountKind::Udp ? "UDP" : "serial";
}

// The link to the simulated controller and the firmware behind it.
struct SimulatedLink {
    FakeMotorController::ReplyLoss replyLoss;
    // Firmware with the extended command set (else the letter commands).
    bool extendedCommands = false;
};

class MountUnderTest {
public:
    // The simulated controller's Go-Tos run at this speed (the emulated
    // mount's at its fixed 10 degrees per second), so that a test's slews
    // take seconds.
    static constexpr double kGoToDegPerSec = 30;

    using Link = SimulatedLink;
    // As a poor Wi-Fi link in the field: a fifth of the replies lost on
    // their way back although the controller obeyed, and some of the others
    // duplicated, the same ones every run.
    static Link lossyLink(bool extendedCommands = false)
    {
        Link l;
        l.replyLoss = {0.2, 0.05, 20240611};
        l.extendedCommands = extendedCommands;
        return l;
    }

    explicit MountUnderTest(MountKind kind, double goToDegPerSec = kGoToDegPerSec, Link link = Link())
        : kind_(kind)
    {
        if (kind_ == MountKind::Udp) {
            udp_ = std::make_unique<FakeUdpController>();
            MountTest::SimulatedController::Features features = MountTest::SimulatedController::realController();
            features.goToDegPerSec = goToDegPerSec;
            features.extendedCommands = link.extendedCommands;
            controller_ = std::make_unique<MountTest::SimulatedController>(*udp_, features);
            udp_->setReplyLoss(link.replyLoss);
            lossy_ = link.replyLoss.loss > 0;
        } else if (kind_ == MountKind::Serial) {
            pty_ = std::make_unique<FakePtyController>();
            MountTest::SimulatedController::Features features = MountTest::SimulatedController::realController();
            features.goToDegPerSec = goToDegPerSec;
            features.extendedCommands = link.extendedCommands;
            controller_ = std::make_unique<MountTest::SimulatedController>(*pty_, features);
        }
    }

    MountKind kind() const { return kind_; }

    // The simulated controller and the UDP fake behind it; null for the
    // emulated mount (and the fake for the serial line).
    MountTest::SimulatedController* controller() { return controller_.get(); }
    FakeUdpController* fake() { return udp_.get(); }
    // The fake at the far end of the application's link, UDP or the
    // pseudo-terminal; null for the emulated mount.
    FakeMotorController* linkEnd()
    {
        if (udp_)
            return udp_.get();
        return pty_.get();
    }
    // The clock the application was composed with (null before prepare).
    std::shared_ptr<IClock> clock() const { return clock_; }

    // Points this run at the mount: the run's options (the tests' moment
    // for its clock, unless the test gave one), and the settings the
    // composition reads from the settings file (call before it reads them),
    // with `extra` settings of the test's own.
    void prepare(StartupOptions& options, const QJsonObject& extra = {})
    {
        options.emulator = kind_ == MountKind::Emulated;
        if (!options.clock)
            options.clock = clockAtTheTestMoment();
        clock_ = options.clock;
        if (udp_)
            options.mountUdpPort = udp_->port();
        QJsonObject settings = storedSettings();
        if (kind_ == MountKind::Serial) {
            settings["cxn.commtype"] = static_cast<int>(ConnectionType_::Serial);
            settings["cxn.serialname"] = QString::fromStdString(pty_->slavePath());
        }
        if (kind_ == MountKind::Udp) {
            settings["cxn.commtype"] = static_cast<int>(ConnectionType_::UDP);
            settings["cxn.dosearch"] = false;
            settings["cxn.ip"] = "127.0.0.1";
            // On a lossy link the user sends each frame up to five times
            // (the store's key of the resend count): with a fifth of the
            // replies lost, an exchange then fails once in 3,000.
            if (lossy_)
                settings["cxn.timeoutms"] = 4;
        }
        for (auto it = extra.begin(); it != extra.end(); ++it)
            settings[it.key()] = it.value();
        QFile file(settingsPath());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QJsonDocument(settings).toJson());
    }

    static QString settingsPath()
    {
        QtFileUtil files(AppVersion::appID());
        return QString::fromStdString(files.writableDir()) + "/Settings.txt";
    }

private:
    static QJsonObject storedSettings()
    {
        QFile file(settingsPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    MountKind kind_;
    bool lossy_ = false;
    std::shared_ptr<IClock> clock_;
    std::unique_ptr<FakeUdpController> udp_;
    std::unique_ptr<FakePtyController> pty_;
    std::unique_ptr<MountTest::SimulatedController> controller_;
};

}  // namespace Telk::Test
