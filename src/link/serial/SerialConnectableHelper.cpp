/*
 * Connects to a motor controller over a serial port on a background worker. startConnect hands
 * bg_startConnect to worker_, which builds the stack through the factory, opens the port, settles
 * the baud rate with setupBaud and passes the stack to the handler. Every failure ends in
 * statusChanged(false, ...), and a hang-up during baud set-up also emits lineHungUp(). setupBaud
 * probes by asking for the first axis status at each rate; upgrade tests a higher rate on the port
 * alone before asking the controller to switch.
 */
#include "link/serial/SerialConnectableHelper.h"

#include <QCoreApplication>

#include "core/log/MzLog.h"

namespace Telk {

namespace {
constexpr unsigned kBaud9600 = 9600;
constexpr unsigned kBaud115200 = 115200;
constexpr unsigned kBaud921600 = 921600;

QString text(const char* s) { return QString::fromUtf8(s); }
}  // namespace

SerialConnectableHelper::SerialConnectableHelper(std::shared_ptr<IConnectionSettings> settings,
                                                 std::shared_ptr<ISerialTelkDeviceFactory> factory, QObject* parent)
    : IConnectableHelper(parent),
      settings_(std::move(settings)),
      factory_(std::move(factory)),
      worker_("SerialConnectableHelper", [this](const std::string& what) {
          // The worker's error callback: the text it reports becomes the detail of a failed
          // status.
          emit statusChanged(false, text(QT_TRANSLATE_NOOP("mount", "Cannot Connect")), QString::fromStdString(what));
      })
{
}

// Waits for a running attempt, whose bg_startConnect still uses settings_, factory_ and handler_.
SerialConnectableHelper::~SerialConnectableHelper() { worker_.waitIdle(); }

QVariant SerialConnectableHelper::devicesList() { return QVariant(); }

void SerialConnectableHelper::startConnect()
{
    worker_.tryStart([this] { bg_startConnect(); });
}

void SerialConnectableHelper::waitIdle() { worker_.waitIdle(); }

void SerialConnectableHelper::selectDevice(int) {}
void SerialConnectableHelper::setDeviceListFilter(DeviceListFilter) {}
void SerialConnectableHelper::setEmulatorEnabled(bool) {}

void SerialConnectableHelper::setHandler(SetupHandler handler)
{
    std::lock_guard<std::mutex> lock(mutex_);
    handler_ = std::move(handler);
}

void SerialConnectableHelper::bg_startConnect()
{
    emit statusChanged(true, text(QT_TRANSLATE_NOOP("mount", "Connecting")), QString());
    const std::string name = settings_->serialPortName();
    auto [device, converser, transport, timeoutSource, port] = factory_->make(name);
    port->open();
    // A port that failed to open ends the attempt before any byte is sent.
    if (!port->valid()) {
        MzLog("SerialConnectableHelper: cannot open serial port [%s]", name.c_str());
        emit statusChanged(false, text(QT_TRANSLATE_NOOP("mount", "Cannot Connect")),
                           text(QT_TRANSLATE_NOOP("mount", "Cannot open serial port")));
        return;
    }
    if (!setupBaud(port, device)) {
        // A line that hung up is no silence of the controller: whoever
        // connects says why.
        if (port->hungUp()) {
            MzLog("SerialConnectableHelper: the line hung up while the baud rate was set up");
            emit statusChanged(false, text(QT_TRANSLATE_NOOP("mount", "Cannot Connect")), QString());
            emit lineHungUp();
            return;
        }
        // A controller that answered at no rate is reported as a Timeout.
        emit statusChanged(false, text(QT_TRANSLATE_NOOP("mount", "Cannot Connect")),
                           QString::fromStdString(CmdRetTypeString(CmdRetType_::Timeout)));
        return;
    }
    // The handler is copied under the lock, so setHandler on another thread can replace it
    // meanwhile. It is called outside the lock, as calling setHandler from inside it would
    // otherwise block on the non-recursive mutex.
    SetupHandler handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        handler = handler_;
    }
    if (handler)
        handler(DeviceSetupFinishedData{converser, device, timeoutSource, transport, std::string()});
}

bool SerialConnectableHelper::probe(ISerialPort& port, ITelkDevice& device, unsigned baud)
{
    // The status is only asked when the port took the rate.
    return port.setBaudRate(baud) && device.updateAxisStatus(AXIS1).isOk();
}

bool SerialConnectableHelper::upgrade(ISerialPort& port, ITelkDevice& device, unsigned current, unsigned to)
{
    // The port is tried first so that a rate it cannot take is never asked of
    // the controller, which would then be out of reach.
    const bool portTakesIt = port.setBaudRate(to);
    // The port returns to `current` either way, since the controller still answers there until it
    // is asked to switch. Example: at 9600 trying 921600, the port is set to 921600 and back to
    // 9600, both axes are asked at 9600, and the port follows to 921600 only if axis 1 agreed.
    port.setBaudRate(current);
    if (!portTakesIt)
        return false;
    const CmdRet first = device.setSerialBaudRate(AXIS1, to);
    // The second axis's answer is not checked; only the first decides.
    device.setSerialBaudRate(AXIS2, to);
    if (!first.ok())
        return false;
    port.setBaudRate(to);
    MzLog("SerialConnectableHelper: baud rate raised from %u to %u", current, to);
    return true;
}

bool SerialConnectableHelper::setupBaud(const std::shared_ptr<ISerialPort>& port,
                                        const std::shared_ptr<ITelkDevice>& device)
{
    unsigned current;
    if (probe(*port, *device, kBaud115200)) {
        current = kBaud115200;
    } else if (probe(*port, *device, kBaud9600)) {
        current = kBaud9600;
    } else {
        // A controller that answers at neither rate is tried at 921600 and, if it answers, kept
        // there without any upgrade.
        if (!port->setBaudRate(kBaud921600))
            return false;
        return device->updateAxisStatus(AXIS1).isOk();
    }
    MzLog("SerialConnectableHelper: controller answers at %u baud", current);

    const unsigned maxBaud = settings_->maxUpgradeBaud();
    // Examples: at 115200 with maxBaud 921600, an upgrade to 921600 is tried and a failure leaves
    // 115200. At 9600 with maxBaud 115200, only 115200 is tried, and its failure still returns
    // true at 9600.
    if (maxBaud >= kBaud921600 && upgrade(*port, *device, current, kBaud921600))
        return true;
    if (current == kBaud115200)
        return true;
    if (maxBaud >= kBaud115200)
        upgrade(*port, *device, current, kBaud115200);
    return true;
}

}  // namespace Telk
