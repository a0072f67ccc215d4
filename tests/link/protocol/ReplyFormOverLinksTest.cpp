// The form of reply each frame expects (ReplyForm's table) against what the
// application decodes for it: every frame the device classes send goes over
// a serial line (a pseudo-terminal) and over Bluetooth LE to a controller
// that answers as the frame's decoder reads, and each is taken on its first
// send. A row of the table that no frame here drives fails the test.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "link/device/CmdXUtil.h"
#include "link/device/TelkDevice.h"
#include "link/device/TelkMCommand.h"
#include "link/device/TelkMountAxis.h"
#include "link/fakes/FakePerMountDataBasic.h"
#include "link/fakes/FakeTime.h"
#include "link/fakes/TransportRig.h"
#include "link/protocol/ReplyForm.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

// A reply not taken at once costs a wait that runs out (and the sends
// after it): the check of one send fails then, within a few seconds.
constexpr unsigned kReplyMs = 1000;

constexpr int kStepsPerRev = 4096000;
// The count every position read answers, and its negative for the second
// axis of the combined reads.
constexpr int kSteps = 0x2010;
// The mount clock the combined reads answer: 10000 ticks at 1000 per second.
constexpr long long kClockMs = 10000;
constexpr int kTrailSlots = 500;

std::string hex32(int v)
{
    char buf[12];
    std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(v));
    return buf;
}

int int32Of(const std::string& digits)
{
    return static_cast<int>(static_cast<unsigned>(std::strtoul(digits.c_str(), nullptr, 16)));
}

double rad(int steps) { return TelkDevice::stepToRad_(steps, kStepsPerRev); }

// A controller answering each frame with the reply its decoder reads: an
// inquiry with its data, a command that only acts bare. It keeps the
// trail's offset in force, as a controller does, and notes each frame with
// its reply.
class DecoderAnswers {
public:
    void setExtended(bool on) { with([&] { extended_ = on; }); }
    // Every frame refused ("!0") while on.
    void setRefusing(bool on) { with([&] { refusing_ = on; }); }
    std::vector<std::pair<std::string, std::string>> answered() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return answered_;
    }

    FakeReply operator()(const std::string& frame)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::string reply = refusing_ ? std::string("!0") : "=" + dataFor(frame);
        answered_.emplace_back(frame, reply);
        return FakeReply(reply + "\r");
    }

private:
    template <typename F>
    void with(F f)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        f();
    }

    // The reply's data; empty for a command that only acts.
    std::string dataFor(const std::string& frame)
    {
        const char letter = frame.size() > 1 ? frame[1] : '\0';
        const std::string data = frame.size() > 3 ? frame.substr(3) : std::string();
        switch (letter) {
        case 'e': return extended_ ? "032710" : "022710";
        case 'a': return "00803E";  // 4096000, least significant byte first
        case 'b': return "0024F4";  // 16 MHz
        case 'f': return "101";     // standing, set up
        case 'g': return "100000";  // 16
        case 'j': return "102080";  // kSteps from the middle of the range
        case 'q': return data == "010000" ? "200000" : "102080";  // playback on; the index
        case 's': return "105900";  // 22800 steps in a worm turn
        case 'X': return extended(data);
        default: return "";
        }
    }
    std::string extended(const std::string& data)
    {
        const std::string sub = data.substr(0, 2);
        if (sub == "00") {
            const std::string item = data.substr(2, 2);
            if (item == "02")
                return hex32(kStepsPerRev);
            if (item == "06")
                return hex32(1000);
            return hex32(kSteps);  // a position (03) or the index (0B)
        }
        if (sub == "0A") {
            offset_[0] += int32Of(data.substr(2, 8));
            offset_[1] += int32Of(data.substr(10, 8));
            return hex32(offset_[0]) + "," + hex32(offset_[1]);
        }
        const std::string bothAndClock = hex32(kSteps) + hex32(-kSteps) + "0000000000002710";
        if (sub == "0D" || sub == "0E")
            return bothAndClock + "01F4";
        if (sub == "0F")
            return bothAndClock;
        return "";
    }

    mutable std::mutex mutex_;
    bool extended_ = false;
    bool refusing_ = false;
    int offset_[2] = {0, 0};
    std::vector<std::pair<std::string, std::string>> answered_;
};

// The connection's devices over the link, read in as the mount factory
// does, on firmware of the letter commands or of the extended ones.
struct Devices {
    Devices(const LinkStack& link, std::shared_ptr<ITCCancellable> cancellable) : converser(link.telk)
    {
        device = std::make_shared<TelkDevice>(link.telk);
        cmdX = std::make_shared<CmdXUtil>(link.telk, device);
        axis = std::make_shared<TelkMountAxis>(link.telk, device, cmdX, cancellable, clock, positions,
                                               [] { return 0.8; }, std::make_shared<FakePerMountDataBasic>());
        command = std::make_shared<TelkMCommand>(link.telk, device, cmdX, clock, cancellable, positions);
        EXPECT_TRUE(device->initRead(false, MountMode_::AZ).ok());
        EXPECT_TRUE(cmdX->initRead().ok());
        EXPECT_TRUE(axis->initRead(false).ok());
        EXPECT_TRUE(command->initRead().ok());
    }
    // The link's converser, for objects a row builds afresh.
    std::shared_ptr<ITelkConverser> converser;
    std::shared_ptr<MotionTest::FakeClock> clock = std::make_shared<MotionTest::FakeClock>();
    std::shared_ptr<MountAxisTimeContainer> positions = std::make_shared<MountAxisTimeContainer>();
    std::shared_ptr<TelkDevice> device;
    std::shared_ptr<CmdXUtil> cmdX;
    std::shared_ptr<TelkMountAxis> axis;
    std::shared_ptr<TelkMCommand> command;
};

enum class Firmware { Letter, Extended };

// One call of a device class, the frames the controller gets from it (each
// once, in order, without the carriage return), and the checks of what the
// call decoded.
struct FrameRow {
    const char* what;
    Firmware firmware;
    std::vector<std::string> frames;
    std::function<CmdRet(Devices&)> call;
    bool refused = false;
};

template <typename T>
CmdRet okWith(const CmdResp<T>& r, const std::function<void(const T&)>& check)
{
    if (r.isOk())
        check(r.value());
    return r.ret;
}

void expectBothPositions(const U_ASTRO_COORD& p)
{
    EXPECT_DOUBLE_EQ(p.coord1, rad(kSteps));
    EXPECT_DOUBLE_EQ(p.coord2, rad(-kSteps));
}

const std::vector<FrameRow>& frameRows()
{
    using F = Firmware;
    static const std::vector<FrameRow> rows = {
        // The device model.
        {"version", F::Letter, {":e1"},
         [](Devices& d) { return okWith<int>(d.device->readMCVersion(AXIS1), [](int v) { EXPECT_EQ(v, 0x102702); }); }},
        {"steps per turn", F::Letter, {":a2"},
         [](Devices& d) {
             const CmdRet r = d.device->readStepsPerRev(AXIS2);
             EXPECT_EQ(d.device->stepsPerRev(AXIS2), kStepsPerRev);
             return r;
         }},
        {"step timer", F::Letter, {":b1"},
         [](Devices& d) {
             const CmdRet r = d.device->readStepTimerHz();
             EXPECT_EQ(d.device->stepTimerHz(), 16000000);
             return r;
         }},
        {"axis status", F::Letter, {":f1"},
         [](Devices& d) {
             return okWith<AxisStatus>(d.device->updateAxisStatus(AXIS1), [](const AxisStatus& s) {
                 EXPECT_EQ(s.motion, 0);
                 EXPECT_FALSE(s.c3Bit0Clear);
             });
         }},
        {"extended status", F::Letter, {":q1010000"},
         [](Devices& d) {
             return okWith<MountStatusEx>(d.device->readStatusEx(), [](const MountStatusEx& s) {
                 EXPECT_TRUE(s[STATUSEX_PPEC_PLAYBACK]);
                 EXPECT_FALSE(s[STATUSEX_PPEC_TRAINING]);
             });
         }},
        {"axis set up", F::Letter, {":F1"}, [](Devices& d) { return d.device->setAxisInitialized(AXIS1); }},
        {"baud rate", F::Letter, {":W10D8004"}, [](Devices& d) { return d.device->setSerialBaudRate(AXIS1, 115200); }},
        {"shutter", F::Letter, {":O11", ":O21"}, [](Devices& d) { return d.device->setShutterOpen(true); }},
        // The axes, by the letter commands.
        {"position", F::Letter, {":j1"},
         [](Devices& d) {
             return okWith<AxisPositionTime>(d.axis->updateAxisPosition(AXIS1), [](const AxisPositionTime& p) {
                 EXPECT_DOUBLE_EQ(p.position, rad(kSteps));
             });
         }},
        {"set the position", F::Letter, {":E1000080"}, [](Devices& d) { return d.axis->setAxisPosition(AXIS1, 0); }},
        {"axis index", F::Letter, {":q2000000"},
         [](Devices& d) {
             return okWith<AxisIndexReading>(d.axis->readAxisIndex(AXIS2), [](const AxisIndexReading& i) {
                 ASSERT_TRUE(i.index.hasValue());
                 EXPECT_DOUBLE_EQ(i.index.value(), rad(kSteps));
             });
         }},
        {"index reset", F::Letter, {":W1080000"}, [](Devices& d) { return d.axis->resetAxisIndex(AXIS1); }},
        {"stop", F::Letter, {":K1"}, [](Devices& d) { return d.axis->axisStop(AXIS1); }},
        {"stop at once", F::Letter, {":L2"},
         [](Devices& d) {
             d.axis->setStopSwitch(true);
             const CmdRet r = d.axis->axisStop(AXIS2);
             d.axis->setStopSwitch(false);
             return r;
         }},
        {"high-speed ratio", F::Letter, {":g1"},
         [](Devices& d) { return okWith<int>(d.axis->readHighSpeedRatio(AXIS1), [](int v) { EXPECT_EQ(v, 16); }); }},
        {"step period", F::Letter, {":I1563412"}, [](Devices& d) { return d.axis->setStride(AXIS1, 0x123456); }},
        {"start", F::Letter, {":J1"}, [](Devices& d) { return d.axis->startMotion(AXIS1); }},
        {"motion mode", F::Letter, {":G110"},
         [](Devices& d) { return d.axis->setMotionMode(AXIS1, TelkMountAxis::TelkAxisMotionMode{}, false); }},
        {"relative target", F::Letter, {":H1001000"},
         [](Devices& d) { return d.axis->setRelativeSlewToAbsSteps(AXIS1, 0x1000); }},
        {"braking distance", F::Letter, {":M1AC0D00"},
         [](Devices& d) { return d.axis->setRelativeSlewToBrakeSteps(AXIS1, TelkMountAxis::kBrakeSteps); }},
        // The mount-wide commands.
        {"worm period", F::Letter, {":s1"},
         [](Devices& d) {
             const CmdRet r = d.command->updatePePeriodSec();
             EXPECT_NEAR(d.command->pePeriodSec(), rad(22800) / TelkDevice::kSiderealRate, 1e-6);
             return r;
         }},
        {"worm period refused", F::Letter, {":s1"},
         [](Devices& d) {
             const CmdRet r = d.command->updatePePeriodSec();
             EXPECT_EQ(d.command->pePeriodSec(), 0.0);
             return r;
         },
         true},
        {"dual encoder", F::Letter, {":W1040000"}, [](Devices& d) { return d.command->setEnableDualEncoder(AXIS1, true); }},
        {"PPEC training", F::Letter, {":W1000000"}, [](Devices& d) { return d.command->setPpecTraining(true); }},
        {"guiding speed", F::Letter, {":P12"},
         [](Devices& d) { return d.command->setGuidingSpeed(AXIS1, GuidingSpeed_::X5); }},
        {"polar-scope LED", F::Letter, {":V1FF", ":V2FF"},
         [](Devices& d) { return d.command->setPolarLEDBrightness(1.0); }},
        // The extended commands.
        {"steps per turn, extended", F::Extended, {":X10002"},
         [](Devices& d) {
             const CmdRet r = d.device->readStepsPerRev(AXIS1);
             EXPECT_EQ(d.device->stepsPerRev(AXIS1), kStepsPerRev);
             return r;
         }},
        {"clock rate", F::Extended, {":X10006"},
         [](Devices& d) {
             CmdXUtil fresh(d.converser, d.device);
             return okWith<unsigned>(fresh.readClockTicksPerSecond(), [](unsigned v) { EXPECT_EQ(v, 1000u); });
         }},
        {"position, extended", F::Extended, {":X20003"},
         [](Devices& d) {
             return okWith<AxisPositionTime>(d.axis->updateAxisPosition(AXIS2), [](const AxisPositionTime& p) {
                 EXPECT_DOUBLE_EQ(p.position, rad(kSteps));
             });
         }},
        {"axis index, extended", F::Extended, {":X1000B"},
         [](Devices& d) {
             return okWith<AxisIndexReading>(d.axis->readAxisIndex(AXIS1), [](const AxisIndexReading& i) {
                 ASSERT_TRUE(i.index.hasValue());
                 EXPECT_DOUBLE_EQ(i.index.value(), rad(kSteps));
             });
         }},
        {"set the position, extended", F::Extended, {":X10100000000"},
         [](Devices& d) { return d.axis->setAxisPosition(AXIS1, 0); }},
        {"stop, extended", F::Extended, {":X1020000000000000000"}, [](Devices& d) { return d.axis->axisStop(AXIS1); }},
        {"go to, then run", F::Extended, {":X104" + std::string(24, '0')},
         [](Devices& d) { return d.axis->axisSlewToSlew(AXIS1, 0, 0); }},
        {"clear the trail points", F::Extended, {":X10503"}, [](Devices& d) { return d.command->clearTrailPoints(); }},
        // Two shifts in a row: the second answers the sum in force.
        {"the trail's offset", F::Extended, {":X10A000003E8000007D0", ":X10AFFFFFED4000001F4"},
         [](Devices& d) {
             const CmdResp<U_ASTRO_COORD> first = d.command->addTrailPointsOffset({rad(1000), rad(2000)});
             if (!first.isOk())
                 return first.ret;
             EXPECT_DOUBLE_EQ(first.value().coord1, rad(1000));
             EXPECT_DOUBLE_EQ(first.value().coord2, rad(2000));
             return okWith<U_ASTRO_COORD>(d.command->addTrailPointsOffset({rad(-300), rad(500)}),
                                          [](const U_ASTRO_COORD& sum) {
                                              EXPECT_DOUBLE_EQ(sum.coord1, rad(700));
                                              EXPECT_DOUBLE_EQ(sum.coord2, rad(2500));
                                          });
         }},
        {"set the mount clock", F::Extended, {":X10B00000000000003E8"},
         [](Devices& d) { return d.command->setMountClock_Raw(1000); }},
        {"set the mount clock, refused", F::Extended, {":X10B00000000000003E8"},
         [](Devices& d) { return d.command->setMountClock_Raw(1000); }, true},
        {"trail point with speeds", F::Extended, {":X10D" + std::string(48, '0')},
         [](Devices& d) {
             U_ASTRO_COORD at{};
             std::int64_t clockMs = 0;
             std::uint16_t free = 0;
             const CmdRet r = d.command->sendAbsoluteTrailPoint(0, U_ASTRO_COORD{0, 0}, U_ASTRO_COORD{0, 0}, &at,
                                                                &clockMs, &free);
             if (r.ok()) {
                 expectBothPositions(at);
                 EXPECT_EQ(clockMs, kClockMs);
                 EXPECT_EQ(free, kTrailSlots);
             }
             return r;
         }},
        {"trail point", F::Extended, {":X10E" + std::string(32, '0')},
         [](Devices& d) {
             std::uint16_t free = 0;
             const CmdRet r = d.command->getAbsoluteTrailPointFreeSpace(free);
             EXPECT_EQ(free, r.ok() ? kTrailSlots : 0);
             return r;
         }},
        {"both positions and the mount clock", F::Extended, {":X10F00000000"},
         [](Devices& d) {
             return okWith<AxisPosAndMountClock>(d.cmdX->getAxisPosAndMountClock(), [](const AxisPosAndMountClock& v) {
                 expectBothPositions(v.positions);
                 EXPECT_EQ(v.mountClockMs, kClockMs);
             });
         }},
    };
    return rows;
}

// The table's key of a frame: its letter, and the extended command's
// sub-command.
std::pair<char, int> keyOf(const std::string& frame)
{
    const char letter = frame[1];
    if (letter != 'X')
        return {letter, ReplyForm::kNoSub};
    return {letter, static_cast<int>(std::strtol(frame.substr(3, 2).c_str(), nullptr, 16))};
}

class ReplyFormOverLinks : public testing::TestWithParam<Transport> {};

}  // namespace

TEST_P(ReplyFormOverLinks, EveryFrameIsTakenOnItsFirstSendWithTheReplyItsDecoderReads)
{
    TransportRig rig(GetParam(), kReplyMs);
    auto answers = std::make_shared<DecoderAnswers>();
    rig.fake->setHandler([answers](const std::string& frame) { return (*answers)(frame); });
    Devices letter(rig.stack, rig.threads);
    answers->setExtended(true);
    Devices extended(rig.stack, rig.threads);

    std::set<std::pair<char, int>> driven;
    for (const FrameRow& row : frameRows()) {
        SCOPED_TRACE(row.what);
        rig.fake->clearFrames();
        answers->setExtended(row.firmware == Firmware::Extended);
        answers->setRefusing(row.refused);
        CmdRet r(CmdRetType_::Other);
        const long long ms =
            elapsedMs([&] { r = row.call(row.firmware == Firmware::Letter ? letter : extended); });
        answers->setRefusing(false);
        EXPECT_EQ(r.type, CmdRetType_::Ok) << CmdRetTypeString(r.type) << " after " << ms << " ms";
        EXPECT_EQ(rig.fake->frames(), row.frames) << "each frame sent once";
        for (const std::string& frame : row.frames)
            driven.insert(keyOf(frame));
    }

    // What each frame expects is the form of the reply its decoder read.
    for (const auto& [frame, reply] : answers->answered()) {
        if (reply[0] == '!')
            continue;
        const ReplyForm::Expect form = reply.size() > 1 ? ReplyForm::Expect::Data : ReplyForm::Expect::Bare;
        EXPECT_EQ(ReplyForm::expectedFor(CBytes(frame + "\r")), form) << frame << " answered " << reply;
    }
    // Every frame the table knows was driven here.
    for (const ReplyForm::Row& row : ReplyForm::table()) {
        if (row.expect != ReplyForm::Expect::Any) {
            EXPECT_TRUE(driven.count({row.letter, row.sub}))
                << "no frame drove the row of '" << row.letter << "' " << row.sub;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ByteStreams, ReplyFormOverLinks, testing::Values(Transport::Serial, Transport::Bluetooth),
                         [](const testing::TestParamInfo<Transport>& info) { return transportName(info.param); });
