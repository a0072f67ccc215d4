#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "common/LogCapture.h"
#include "common/WaitUntil.h"
#include "link/fakes/LinkTestUtil.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

// The threads of this process by name.
QStringList threadNames()
{
    QStringList names;
    QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(id + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll().trimmed());
    }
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
