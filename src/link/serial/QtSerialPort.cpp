#include "link/serial/QtSerialPort.h"

#include <QObject>
#include <QSerialPort>
#include <QThread>
#include <poll.h>

#include "core/log/MzLog.h"
#include "core/threads/QThreadPoster.h"
#include "link/serial/PortThreadRelease.h"

namespace Telk {

namespace {

// Unread bytes the port keeps: its thread takes what arrives as it
// arrives, so a line that keeps sending while nobody reads (noise, a wrong
// baud rate) is held back here, as by the system's own buffer, instead of
// filling the memory. Far more than any reply.
constexpr qint64 kReadBufferBytes = 64 * 1024;
// Longest wait for a write to leave.
constexpr int kWriteWaitMs = 30000;

}  // namespace

std::shared_ptr<ISerialPort> makeISerialPort(const std::string& portName)
{
    // Its destruction closes it and joins its thread: never on that thread,
    // where its hang-up is told and the last holder may let it go.
    return PortThreadRelease::wrap(std::make_shared<QtSerialPort>(portName));
}

bool hasISerialPortImpl() { return true; }

bool iSerialPortImpl_needsPortName() { return true; }

std::vector<std::string> enumerateSerialPorts() { return {}; }

QtSerialPort::QtSerialPort(std::string portName) : portName_(std::move(portName)) {}

QtSerialPort::~QtSerialPort()
{
    if (!thread_)
        return;
    close();
    thread_->quit();
    thread_->wait();
}

void QtSerialPort::onPortThread(const std::function<void(QSerialPort*&)>& work)
{
    std::unique_lock<std::mutex> lock(callMutex_);
    // Numbered and handed over in one step: the calls run in their order.
    const std::uint64_t call = ++callsMade_;
    QThreadPoster::post(host_, [this, &work, call] {
        work(port_);
        std::lock_guard<std::mutex> done(callMutex_);
        callsDone_ = call;
        callDone_.notify_all();
    });
    callDone_.wait(lock, [&] { return callsDone_ >= call; });
}

bool QtSerialPort::withOpenPort(const std::function<bool(QSerialPort&)>& work)
{
    if (!thread_)
        return false;
    bool result = false;
    onPortThread([&](QSerialPort*& port) {
        if (port && port->isOpen())
            result = work(*port);
    });
    return result;
}

void QtSerialPort::open()
{
    if (!thread_) {
        auto thread = std::make_unique<QThread>();
        thread->setObjectName(QStringLiteral("SerialPort"));
        host_ = new QObject;
        host_->moveToThread(thread.get());
        // On the thread, before anything runs there: whatever of the link
        // is let go there is destroyed elsewhere (PortThreadRelease).
        QObject::connect(
            thread.get(), &QThread::started, thread.get(), [] { PortThreadRelease::markPortThread(); },
            Qt::DirectConnection);
        // Goes with the thread's end, on the thread.
        QObject::connect(thread.get(), &QThread::finished, host_, &QObject::deleteLater);
        thread->start();
        thread_ = std::move(thread);
    }
    bool wasOpen = false;
    onPortThread([&](QSerialPort*& port) {
        wasOpen = port != nullptr && port->isOpen();
        if (wasOpen)
            return;
        delete port;  // one closed when its device went
        port = new QSerialPort;
        port->setFlowControl(QSerialPort::NoFlowControl);
        port->setDataBits(QSerialPort::Data8);
        port->setStopBits(QSerialPort::OneStop);
        port->setParity(QSerialPort::NoParity);
        port->setReadBufferSize(kReadBufferBytes);
        port->setPortName(QString::fromStdString(portName_));
        if (!port->open(QIODevice::ReadWrite)) {
            delete port;
            port = nullptr;
            return;
        }
        hungUp_ = false;
        // A device that went (unplugged, its far end closed) would wake
        // this thread without end: the port is closed at its first sign,
        // whether a read waits (inside its wait) or the port stands idle,
        // every later call fails as on a closed port until it is opened
        // again, and the listeners are told at once.
        QSerialPort* const opened = port;
        QObject::connect(port, &QSerialPort::errorOccurred, port, [this, opened](QSerialPort::SerialPortError error) {
            if (!lineHungUp(error, static_cast<int>(opened->handle())))
                return;
            hungUp_ = true;
            opened->close();
            MzLog("Serial port: the line hung up; the port is closed");
            hungUpListeners.callGuarded("Serial port");
        });
    });
    if (!wasOpen) {
        buffer_.clear();
        bufferPos_ = 0;
    }
}

bool QtSerialPort::valid()
{
    return withOpenPort([](QSerialPort&) { return true; });
}

bool QtSerialPort::write(const CBytes& bytes)
{
    return withOpenPort([&](QSerialPort& port) {
        const qint64 n =
            port.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        port.waitForBytesWritten(kWriteWaitMs);
        return n == static_cast<qint64>(bytes.size());
    });
}

bool QtSerialPort::readByte(unsigned timeoutMs, char& out)
{
    // Buffered bytes are there only while the port is open: close() drops
    // them.
    if (bufferPos_ >= buffer_.size()) {
        QByteArray got;
        withOpenPort([&](QSerialPort& port) {
            if (port.bytesAvailable() == 0)
                port.waitForReadyRead(static_cast<int>(timeoutMs));
            // Closed during its wait: the line hung up.
            if (port.isOpen())
                got = port.readAll();
            return true;
        });
        if (got.isEmpty())
            return false;
        buffer_ = got;
        bufferPos_ = 0;
    }
    out = buffer_.at(bufferPos_++);
    return true;
}

void QtSerialPort::clearReadBuffer()
{
    withOpenPort([](QSerialPort& port) { return port.clear(QSerialPort::Input); });
    buffer_.clear();
    bufferPos_ = 0;
}

bool QtSerialPort::setBaudRate(unsigned baud)
{
    return withOpenPort(
        [baud](QSerialPort& port) { return port.setBaudRate(static_cast<qint32>(baud), QSerialPort::AllDirections); });
}

bool QtSerialPort::setRTS(bool on)
{
    return withOpenPort([on](QSerialPort& port) { return port.setRequestToSend(on); });
}

bool QtSerialPort::isCTSSet(bool& out)
{
    return withOpenPort([&out](QSerialPort& port) {
        port.clearError();
        const QSerialPort::PinoutSignals pins = port.pinoutSignals();
        if (port.error() != QSerialPort::NoError)
            return false;
        out = pins.testFlag(QSerialPort::ClearToSendSignal);
        return true;
    });
}

bool QtSerialPort::hungUp() { return hungUp_.load(); }

bool QtSerialPort::lineHungUp(QSerialPort::SerialPortError error, int fd)
{
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return false;
    pollfd line{fd, POLLIN, 0};
    return ::poll(&line, 1, 0) > 0 && (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void QtSerialPort::close()
{
    if (thread_) {
        onPortThread([](QSerialPort*& port) {
            if (!port)
                return;
            port->close();
            delete port;
            port = nullptr;
        });
    }
    buffer_.clear();
    bufferPos_ = 0;
}

}  // namespace Telk
