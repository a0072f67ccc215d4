#pragma once

#include <QByteArray>
#include <QSerialPort>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "link/serial/ISerialPort.h"

class QObject;
class QThread;

namespace Telk {

// ISerialPort over QSerialPort. The QSerialPort lives on a thread of its
// own that Qt started (from the first open until this object goes), so
// that its notifiers work whatever thread uses the port: it is made,
// opened, used and destroyed there, and every call is carried there and
// waited for by its caller, with the blocking semantics and time-outs of
// ISerialPort. Bytes are buffered: one wait may fetch many, later reads
// are served without waiting.
class QtSerialPort : public ISerialPort {
public:
    explicit QtSerialPort(std::string portName);
    // Closes the port and ends its thread. Not while a call is under way,
    // nor on the port's own thread (see PortThreadRelease).
    ~QtSerialPort() override;
    QtSerialPort(const QtSerialPort&) = delete;
    QtSerialPort& operator=(const QtSerialPort&) = delete;

    void open() override;
    bool valid() override;
    bool write(const CBytes& bytes) override;
    bool readByte(unsigned timeoutMs, char& out) override;
    void clearReadBuffer() override;
    bool setBaudRate(unsigned baud) override;
    bool setRTS(bool on) override;
    bool isCTSSet(bool& out) override;
    bool hungUp() override;
    void close();

    // Whether Qt's error on the port's descriptor means that its line hung
    // up. Qt names a read that found nothing on a line still up as it names
    // one on a line gone (a read error, or a lost resource by what the
    // system last said): the system alone tells them apart.
    static bool lineHungUp(QSerialPort::SerialPortError error, int fd);

private:
    // Runs `work` on the port's thread with the port (null when closed) and
    // returns once it ran. The port's thread exists.
    void onPortThread(const std::function<void(QSerialPort*&)>& work);
    // False when the port is closed; otherwise what `work` returned.
    bool withOpenPort(const std::function<bool(QSerialPort&)>& work);

    std::string portName_;
    // Made by the first open; `host_` lives on it, for the calls to go to.
    std::unique_ptr<QThread> thread_;
    QObject* host_ = nullptr;
    // Touched on the port's thread only.
    QSerialPort* port_ = nullptr;
    // The calls done on the port's thread, told to their callers.
    std::mutex callMutex_;
    std::condition_variable callDone_;
    std::uint64_t callsDone_ = 0;
    std::uint64_t callsMade_ = 0;
    std::atomic<bool> hungUp_{false};
    // The callers' side of the reads (the callers take turns).
    QByteArray buffer_;
    int bufferPos_ = 0;
};

}  // namespace Telk
