#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <set>
#include <utility>

#include "common/LogCapture.h"
#include "core/threads/NullCancellable.h"
#include "link/fakes/ConnectTestUtil.h"
#include "link/fakes/FakeController.h"
#include "link/fakes/LinkTestUtil.h"
#include "link/fakes/ScriptedTelkDevice.h"
#include "link/serial/SerialConnectableHelper.h"
#include "link/serial/SerialTelkDeviceFactory.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

// A port that remembers every rate asked of it and refuses some.
class RecordingSerialPort : public ISerialPort {
public:
    explicit RecordingSerialPort(bool opens) : opens_(opens) {}
    void open() override { open_ = opens_; }
    bool valid() override { return open_; }
    bool write(const CBytes&) override { return open_; }
    bool readByte(unsigned, char&) override { return false; }
    void clearReadBuffer() override {}
    bool setBaudRate(unsigned baud) override
    {
        std::lock_guard<std::mutex> l(m);
        asked.push_back(baud);
        if (refused.count(baud))
            return false;
        current = baud;
        return true;
    }
    bool setRTS(bool) override { return true; }
    bool isCTSSet(bool&) override { return false; }
    bool hungUp() override { return false; }

    std::mutex m;
    std::vector<unsigned> asked;
    std::set<unsigned> refused;
    unsigned current = 0;

private:
    bool opens_;
    bool open_ = false;
};

// A controller behind the recording port: answers the status read only
// while the port runs at its rate; answers the baud-rate setting as told.
struct ScriptedController {
    std::shared_ptr<RecordingSerialPort> port;
    std::shared_ptr<ScriptedTelkDevice> device = std::make_shared<ScriptedTelkDevice>();

    ScriptedController(unsigned baud, CmdRetType_::E firstAxisSetting, bool opens = true)
        : port(std::make_shared<RecordingSerialPort>(opens))
    {
        auto p = port.get();
        device->onAxisStatus = [p, baud](AXISID) {
            std::lock_guard<std::mutex> l(p->m);
            return p->current == baud ? CmdRet(CmdRetType_::Ok) : CmdRet(CmdRetType_::Timeout);
        };
        device->onSetBaud = [firstAxisSetting](AXISID axis, unsigned) {
            return axis == AXIS1 ? CmdRet(firstAxisSetting) : CmdRet(CmdRetType_::Ok);
        };
    }
};

class ScriptedSerialFactory : public ISerialTelkDeviceFactory {
public:
    explicit ScriptedSerialFactory(std::function<ScriptedController()> make) : make_(std::move(make)) {}
    Stack make(const std::string& portName) override
    {
        names.push_back(portName);
        ScriptedController c = make_();
        last = c.port;
        lastDevice = c.device;
        return Stack(c.device, nullptr, nullptr, nullptr, c.port);
    }
    std::vector<std::string> names;
    std::shared_ptr<RecordingSerialPort> last;
    std::shared_ptr<ScriptedTelkDevice> lastDevice;

private:
    std::function<ScriptedController()> make_;
};

using BaudSettings = std::vector<std::pair<AXISID, unsigned>>;

}  // namespace

// Which rates are probed, tried and finally set, for controllers at each
// rate and each upgrade limit.
TEST(SerialConnectableHelper, SetupBaudProbesAndRaisesTheRate)
{
    struct Case {
        const char* name;
        unsigned controllerBaud;
        unsigned maxUpgrade;
        CmdRetType_::E firstAxisAnswer;
        std::set<unsigned> refused;
        bool result;
        std::vector<unsigned> asked;
        BaudSettings settings;
        unsigned final;
    };
    const BaudSettings to115200 = {{AXIS1, 115200}, {AXIS2, 115200}};
    const BaudSettings to921600 = {{AXIS1, 921600}, {AXIS2, 921600}};
    const Case cases[] = {
        {"9600 raised to the default limit", 9600, 115200, CmdRetType_::Ok, {}, true,
         {115200, 9600, 115200, 9600, 115200}, to115200, 115200},
        {"115200 stays without a setting", 115200, 115200, CmdRetType_::Ok, {}, true, {115200}, {}, 115200},
        {"115200, first axis refuses 921600", 115200, 921600, CmdRetType_::Nak, {}, true,
         {115200, 921600, 115200}, to921600, 115200},
        {"9600 raised to 921600", 9600, 921600, CmdRetType_::Ok, {}, true,
         {115200, 9600, 921600, 9600, 921600}, to921600, 921600},
        {"9600, the port cannot take 921600", 9600, 921600, CmdRetType_::Ok, {921600}, true,
         {115200, 9600, 921600, 9600, 115200, 9600, 115200}, to115200, 115200},
        {"only 921600 answers", 921600, 115200, CmdRetType_::Ok, {}, true, {115200, 9600, 921600}, {}, 921600},
        {"nothing answers", 1200, 921600, CmdRetType_::Ok, {}, false, {115200, 9600, 921600}, {}, 921600},
        {"port refuses 921600 and nothing answers", 1200, 115200, CmdRetType_::Ok, {921600}, false,
         {115200, 9600, 921600}, {}, 9600},
        {"9600, limit 9600: no upgrade", 9600, 9600, CmdRetType_::Ok, {}, true, {115200, 9600}, {}, 9600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = makeSettings(100, 0);
        settings->setMaxUpgradeBaud(c.maxUpgrade);
        ScriptedController ctl(c.controllerBaud, c.firstAxisAnswer);
        ctl.port->refused = c.refused;
        SerialConnectableHelper helper(settings, std::make_shared<ScriptedSerialFactory>([] {
                                           return ScriptedController(0, CmdRetType_::Ok);
                                       }));
        EXPECT_EQ(helper.setupBaud(ctl.port, ctl.device), c.result);
        EXPECT_EQ(ctl.port->asked, c.asked);
        EXPECT_EQ(ctl.device->baudSettings(), c.settings);
        EXPECT_EQ(ctl.port->current, c.final);
    }

    // A controller at 9600 that refuses 921600 but takes 115200 ends there.
    auto settings = makeSettings(100, 0);
    settings->setMaxUpgradeBaud(921600);
    ScriptedController ctl(9600, CmdRetType_::Ok);
    ctl.device->onSetBaud = [](AXISID axis, unsigned baud) {
        return axis == AXIS1 && baud == 921600 ? CmdRet(CmdRetType_::Nak) : CmdRet(CmdRetType_::Ok);
    };
    SerialConnectableHelper helper(settings, nullptr);
    EXPECT_TRUE(helper.setupBaud(ctl.port, ctl.device));
    EXPECT_EQ(ctl.port->asked, (std::vector<unsigned>{115200, 9600, 921600, 9600, 115200, 9600, 115200}));
    EXPECT_EQ(ctl.device->baudSettings(),
              (BaudSettings{{AXIS1, 921600}, {AXIS2, 921600}, {AXIS1, 115200}, {AXIS2, 115200}}));
    EXPECT_EQ(ctl.port->current, 115200u);
}

// Statuses and hand-over of one attempt, for a port that does not open, a
// controller that does not answer and one that does.
TEST(SerialConnectableHelper, StartConnectReportsAndHandsOver)
{
    struct Case {
        const char* name;
        bool opens;
        unsigned controllerBaud;
        std::vector<Status> statuses;
        bool handedOver;
    };
    const Case cases[] = {
        {"port does not open", false, 115200,
         {{true, "Connecting", ""}, {false, "Cannot Connect", "Cannot open serial port"}}, false},
        {"no answer", true, 1200, {{true, "Connecting", ""}, {false, "Cannot Connect", "Communication error"}}, false},
        {"answers", true, 115200, {{true, "Connecting", ""}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = makeSettings(100, 0);
        settings->setSerialPortName("/dev/ttyTest0");
        auto factory = std::make_shared<ScriptedSerialFactory>(
            [&c] { return ScriptedController(c.controllerBaud, CmdRetType_::Ok, c.opens); });
        auto helper = std::make_unique<SerialConnectableHelper>(settings, factory);
        HelperRecorder rec(*helper);
        helper->startConnect();
        if (c.handedOver) {
            ASSERT_TRUE(rec.waitSetups(1));
            const DeviceSetupFinishedData d = rec.setups().front();
            EXPECT_EQ(d.device, factory->lastDevice);
            EXPECT_EQ(d.wifiModuleAddress, "");
        } else {
            ASSERT_TRUE(rec.waitStatus("Cannot Connect"));
        }
        helper.reset();  // waits for the attempt
        EXPECT_EQ(rec.statuses(), c.statuses);
        EXPECT_EQ(factory->names, std::vector<std::string>{"/dev/ttyTest0"});
        EXPECT_EQ(rec.setups().size(), c.handedOver ? 1u : 0u);
        EXPECT_TRUE(helper == nullptr);
    }
}

// The device list and the other calls that have no meaning for a serial
// link change nothing.
TEST(SerialConnectableHelper, HasNoDeviceList)
{
    SerialConnectableHelper helper(makeSettings(100, 0), nullptr);
    EXPECT_FALSE(helper.devicesList().isValid());
    helper.selectDevice(0);
    helper.setDeviceListFilter([](unsigned char) { return false; });
    helper.setEmulatorEnabled(false);
    EXPECT_FALSE(helper.devicesList().isValid());
}

// A second start while an attempt (and its handler) still runs builds no
// second stack.
TEST(SerialConnectableHelper, OverlappingStartsBuildOneStack)
{
    auto factory =
        std::make_shared<ScriptedSerialFactory>([] { return ScriptedController(115200, CmdRetType_::Ok); });
    auto helper = std::make_unique<SerialConnectableHelper>(makeSettings(100, 0), factory);
    HelperRecorder rec(*helper);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> inHandler{0};
    rec.onSetup = [&](const DeviceSetupFinishedData&) {
        ++inHandler;
        released.wait();
    };
    helper->startConnect();
    ASSERT_TRUE(waitUntil([&] { return inHandler.load() == 1; }));
    helper->startConnect();
    helper->startConnect();
    release.set_value();
    helper.reset();  // waits for the running attempt
    EXPECT_EQ(inHandler.load(), 1);
    EXPECT_EQ(rec.setups().size(), 1u);
    EXPECT_EQ(factory->names.size(), 1u);
}

// An error escaping the handler on the worker thread ends the attempt with
// a status instead of ending the process.
TEST(SerialConnectableHelper, ErrorInAttemptIsReported)
{
    auto factory =
        std::make_shared<ScriptedSerialFactory>([] { return ScriptedController(115200, CmdRetType_::Ok); });
    auto helper = std::make_unique<SerialConnectableHelper>(makeSettings(100, 0), factory);
    HelperRecorder rec(*helper);
    rec.onSetup = [](const DeviceSetupFinishedData&) { throw std::logic_error("Read null Nullable"); };
    helper->startConnect();
    ASSERT_TRUE(rec.waitStatus("Cannot Connect"));
    helper.reset();
    EXPECT_EQ(rec.statuses().back(), Status(false, "Cannot Connect", "Read null Nullable"));
}

// ---------------------------------------------------------------- on a pty

namespace {

speed_t termiosSpeed(unsigned baud)
{
    switch (baud) {
    case 9600: return B9600;
    case 115200: return B115200;
    case 921600: return B921600;
    default: return B0;
    }
}

// The controller's rate seen from its side of the line: the rate the
// application last gave the terminal. A pty carries bytes whatever the
// rate, so the fake answers only while that rate matches its own, as a
// real controller can only be understood then.
class BaudWatchingController {
public:
    explicit BaudWatchingController(unsigned baud) : baud_(baud)
    {
        appSide_ = ::open(fake.slavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        fake.setHandler([this](const std::string& frame) { return reply(frame); });
    }
    ~BaudWatchingController()
    {
        fake.setHandler(nullptr);
        if (appSide_ >= 0)
            ::close(appSide_);
    }

    // The rate the application's port is set to now.
    speed_t lineSpeed() const
    {
        termios t{};
        ::tcgetattr(appSide_, &t);
        return ::cfgetospeed(&t);
    }
    unsigned baud() const { return baud_.load(); }

    FakePtyController fake;

private:
    FakeReply reply(const std::string& frame)
    {
        if (lineSpeed() != termiosSpeed(baud_.load()))
            return {};  // garbled at the wrong rate: nothing understood
        FakeReply r{fake.modelReply(frame) + "\r", 0};
        // ":W" axis, then setting code 0D and the rate / 100 (24-bit, LSB first).
        if (frame.size() == 9 && frame[1] == 'W' && frame.compare(3, 2, "0D") == 0) {
            const unsigned hundreds = static_cast<unsigned>(std::stoul(frame.substr(7, 2) + frame.substr(5, 2), nullptr, 16));
            // The reply goes out at the old rate; the switch follows once
            // both axes have the setting.
            if (frame[2] == '1')
                pending_ = hundreds * 100;
            else if (pending_ != 0)
                baud_ = std::exchange(pending_, 0u);
        }
        return r;
    }

    int appSide_ = -1;
    std::atomic<unsigned> baud_;
    unsigned pending_ = 0;
};

}  // namespace

// A controller at 9600 on a pseudo-terminal, found by the real stack and
// raised to 115200 (the default limit).
TEST(SerialConnectableHelper, FindsAndRaisesAControllerOnAPty)
{
    BaudWatchingController ctl(9600);
    ASSERT_EQ(ctl.baud(), 9600u);
    // The connect runs on a thread Qt did not start: Qt warns of nothing.
    QtMessageCapture qt;
    auto settings = makeSettings(150, 1);
    settings->setSerialPortName(ctl.fake.slavePath());
    auto helper = std::make_unique<SerialConnectableHelper>(
        settings, std::make_shared<SerialTelkDeviceFactory>(settings, std::make_shared<NullCancellable>()));
    HelperRecorder rec(*helper);
    helper->startConnect();
    ASSERT_TRUE(rec.waitSetups(1));
    helper.reset();

    EXPECT_EQ(rec.statuses(), (std::vector<Status>{{true, "Connecting", ""}}));
    const std::vector<std::string> frames = ctl.fake.frames();
    // Probed at 115200 (with its resend), then 9600, then raised.
    const std::vector<std::string> expected = {":f1", ":f1", ":f1", ":W10D8004", ":W20D8004"};
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(ctl.lineSpeed(), static_cast<speed_t>(B115200));
    EXPECT_EQ(ctl.baud(), 115200u);

    // The handed-over stack talks to the controller at the new rate.
    const DeviceSetupFinishedData d = rec.setups().front();
    ASSERT_TRUE(d.converser && d.transportConverser && d.converserTimeout);
    EXPECT_TRUE(d.device->updateAxisStatus(AXIS1).isOk());
    EXPECT_FALSE(d.converserTimeout->timedout());
    EXPECT_EQ(qt.messages(), QStringList());
}
