#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include "common/LogCapture.h"
#include "common/ProcessThreads.h"
#include "common/WaitUntil.h"
#include "link/fakes/LinkTestUtil.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

// The threads of this process by name.
QStringList threadNames()
{
    QStringList names;
    for (const auto& thread : processThreads())
        names << thread.second;
    return names;
}

// Runs `work` on a thread Qt did not start, as the link's threads are.
void onPlainThread(const std::function<void()>& work) { std::thread(work).join(); }

}  // namespace

TEST(QtSerialPort, ClosedPortRefusesEverything)
{
    QtSerialPort port("/nonexistent/tty");
    char c = 0;
    bool cts = false;
    EXPECT_FALSE(port.valid());
    EXPECT_FALSE(port.write(CBytes(":e1\r")));
    EXPECT_FALSE(port.readByte(10, c));
    EXPECT_FALSE(port.setBaudRate(9600));
    EXPECT_FALSE(port.setRTS(true));
    EXPECT_FALSE(port.isCTSSet(cts));
    port.clearReadBuffer();
    port.open();  // a name that does not exist leaves it closed
    EXPECT_FALSE(port.valid());

    EXPECT_TRUE(hasISerialPortImpl());
    EXPECT_TRUE(iSerialPortImpl_needsPortName());
    EXPECT_TRUE(enumerateSerialPorts().empty());
}

TEST(QtSerialPort, BuffersWhatOneWaitFetches)
{
    FakePtyController fake;
    QtSerialPort port(fake.slavePath());
    port.open();
    ASSERT_TRUE(port.valid());
    EXPECT_TRUE(port.setBaudRate(9600));
    char c = 0;
    EXPECT_FALSE(port.readByte(30, c));  // nothing there: false after the wait

    fake.inject("ABC");
    ASSERT_TRUE(port.readByte(2000, c));
    EXPECT_EQ(c, 'A');
    port.open();  // already open: keeps the port and its buffer
    ASSERT_TRUE(port.readByte(0, c));  // served from the buffer, no wait
    EXPECT_EQ(c, 'B');

    fake.inject("DEF");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    port.clearReadBuffer();  // drops the buffered "C" and the pending "DEF"
    EXPECT_FALSE(port.readByte(30, c));

    ASSERT_TRUE(port.write(CBytes(":e1\r")));
    ASSERT_TRUE(port.readByte(2000, c));
    EXPECT_EQ(c, '=');
    port.close();
    EXPECT_FALSE(port.valid());
    EXPECT_FALSE(port.readByte(0, c));
}

// The link opens, uses and lets go of its port on threads Qt did not start
// (the connect's, the tasks'), each call on another: the port works there
// on a thread of its own that Qt started, so Qt warns of nothing; the
// thread ends with the port.
TEST(QtSerialPort, UsedFromThreadsQtDidNotStartItWorksAndQtWarnsNothing)
{
    FakePtyController fake;
    QtMessageCapture qt;
    auto port = std::make_unique<QtSerialPort>(fake.slavePath());
    onPlainThread([&] {
        port->open();
        EXPECT_TRUE(port->setBaudRate(115200));
    });
    ASSERT_TRUE(port->valid());
    EXPECT_TRUE(threadNames().contains(QStringLiteral("SerialPort"))) << "the port has no thread of its own";
    std::string reply;
    onPlainThread([&] {
        ASSERT_TRUE(port->write(CBytes(":e1\r")));
        char c = 0;
        while (port->readByte(2000, c)) {
            reply.push_back(c);
            if (c == '\r')
                break;
        }
    });
    EXPECT_EQ(reply, "=" + fake.model().version + "\r");
    onPlainThread([&] { port.reset(); });
    // A joined QThread has told its end, but its system thread may still be
    // leaving: it is given the time to go; the bound only tells one that
    // never goes.
    EXPECT_TRUE(pollUntil([] { return !threadNames().contains(QStringLiteral("SerialPort")); }))
        << "the port's thread outlived it";
    EXPECT_EQ(qt.messages(), QStringList());
}

// A device that goes while the port is open (unplugged; here the far end
// of the line closes) would wake the port's thread without end: the port
// closes, and every later call fails as on a closed port.
TEST(QtSerialPort, ADeviceThatGoesClosesThePort)
{
    auto fake = std::make_unique<FakePtyController>();
    QtSerialPort port(fake->slavePath());
    port.open();
    ASSERT_TRUE(port.valid());
    ASSERT_TRUE(port.write(CBytes(":e1\r")));
    fake.reset();
    EXPECT_TRUE(pollUntil([&] { return !port.valid(); })) << "the port stayed open on a device that went";
    char c = 0;
    EXPECT_FALSE(port.write(CBytes(":e1\r")));
    EXPECT_FALSE(port.readByte(10, c));
    EXPECT_FALSE(port.setBaudRate(9600));
}

// The far end of the line closes while the port stands idle, or while a
// read waits for a reply that will not come: the port is closed at once
// (a read waiting ends then, and nothing reads the closed port), the
// listeners are told once, and Qt warns of nothing.
TEST(QtSerialPort, ALineThatHangsUpIsClosedAndToldAtOnce)
{
    for (const bool readWaiting : {false, true}) {
        SCOPED_TRACE(readWaiting ? "a read waiting" : "idle");
        FakePtyController fake;
        fake.setMode(FakeMotorController::Mode::Silent);
        QtMessageCapture qt;
        QtSerialPort port(fake.slavePath());
        std::atomic<int> told{0};
        port.hungUpListeners.append([&] { ++told; });
        port.open();
        ASSERT_TRUE(port.valid());
        std::atomic<bool> readDone{false};
        bool read = true;
        std::thread reader;
        if (readWaiting) {
            // An exchange: its frame goes out, then the wait for the reply
            // (far longer than any run).
            reader = std::thread([&] {
                char c = 0;
                if (port.write(CBytes(":e1\r")))
                    read = port.readByte(60000, c);
                readDone = true;
            });
            ASSERT_TRUE(pollUntil([&] { return fake.countFrames(":e1") == 1; }));
        }
        const auto hungUpAt = std::chrono::steady_clock::now();
        fake.hangUp();
        EXPECT_TRUE(pollUntil([&] { return told.load() > 0; })) << "the hang-up was not told";
        if (readWaiting) {
            EXPECT_TRUE(pollUntil([&] { return readDone.load(); }));
            reader.join();
            EXPECT_FALSE(read);
            EXPECT_LT(std::chrono::steady_clock::now() - hungUpAt, std::chrono::seconds(5))
                << "the read waited on a line that hung up";
        }
        EXPECT_TRUE(port.hungUp());
        EXPECT_FALSE(port.valid());
        char c = 0;
        EXPECT_FALSE(port.readByte(10, c));
        EXPECT_EQ(told.load(), 1);
        EXPECT_EQ(qt.messages(), QStringList());
    }
}

// Qt tells a read that found nothing as a lost resource, as it tells a
// line that hung up. Here the line, put in line mode for a moment (through
// another opening of it: the mode is the line's), brings an end of file:
// the port's read takes it and finds nothing. The line is still up: the
// port stays open, tells no hang-up, and reads what comes next.
//
// That other opening is made before the port's: the port holds its line
// for itself, and only root may open it again meanwhile.
TEST(QtSerialPort, AReadThatFindsNothingLeavesALiveLineOpen)
{
    FakePtyController fake;
    QtSerialPort port(fake.slavePath());
    std::atomic<int> told{0};
    port.hungUpListeners.append([&] { ++told; });
    const int line = ::open(fake.slavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(line, 0);
    port.open();
    ASSERT_TRUE(port.valid());
    termios raw{};
    ASSERT_EQ(::tcgetattr(line, &raw), 0);
    termios lineMode = raw;
    lineMode.c_lflag |= ICANON;
    lineMode.c_cc[VEOF] = 4;
    ASSERT_EQ(::tcsetattr(line, TCSANOW, &lineMode), 0);

    // The end of file, then a line: read in that order, so the line's
    // first byte read means the empty read came and went.
    fake.inject("\x04Z\n");
    char c = 0;
    EXPECT_TRUE(pollUntil([&] { return (port.readByte(50, c) && c == 'Z') || !port.valid(); }));
    ::tcsetattr(line, TCSANOW, &raw);
    ::close(line);
    EXPECT_TRUE(port.valid()) << "a read that found nothing closed a live line";
    EXPECT_FALSE(port.hungUp());
    EXPECT_EQ(told.load(), 0);
    ASSERT_TRUE(port.readByte(2000, c));  // the line's end
    EXPECT_EQ(c, '\n');
    ASSERT_TRUE(port.write(CBytes(":e1\r")));
    ASSERT_TRUE(port.readByte(2000, c));
    EXPECT_EQ(c, '=');
}

// Qt's error on a real line, decided: only the error of a read or of a lost
// resource on a line that the system tells hung up means the line is gone.
// The same errors on a line still up (nothing to read, or bytes waiting)
// do not, nor does any other error.
TEST(QtSerialPort, OnlyAReadOrResourceErrorOnALineThatHungUpMeansItIsGone)
{
    enum class Line { UpAndEmpty, UpWithBytes, HungUp };
    struct Case {
        QSerialPort::SerialPortError error;
        Line line;
        bool gone;
    };
    const Case cases[] = {
        {QSerialPort::ReadError, Line::UpAndEmpty, false},
        {QSerialPort::ResourceError, Line::UpAndEmpty, false},
        {QSerialPort::ReadError, Line::UpWithBytes, false},
        {QSerialPort::ResourceError, Line::UpWithBytes, false},
        {QSerialPort::ReadError, Line::HungUp, true},
        {QSerialPort::ResourceError, Line::HungUp, true},
        {QSerialPort::TimeoutError, Line::HungUp, false},
        {QSerialPort::UnsupportedOperationError, Line::HungUp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.error)) + " on line kind "
                     + std::to_string(static_cast<int>(c.line)));
        int master = -1;
        int slave = -1;
        ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        termios raw{};
        ::tcgetattr(slave, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave, TCSANOW, &raw);
        const auto lineSays = [&](short what) {
            pollfd p{slave, POLLIN, 0};
            return ::poll(&p, 1, 0) > 0 && (p.revents & what) != 0;
        };
        if (c.line == Line::UpWithBytes) {
            ASSERT_EQ(::write(master, "=\r", 2), 2);
            ASSERT_TRUE(pollUntil([&] { return lineSays(POLLIN); }));
        }
        if (c.line == Line::HungUp) {
            ::close(master);
            master = -1;
            ASSERT_TRUE(pollUntil([&] { return lineSays(POLLHUP); }));
        }
        EXPECT_EQ(QtSerialPort::lineHungUp(c.error, slave), c.gone);
        ::close(slave);
        if (master >= 0)
            ::close(master);
    }
}
