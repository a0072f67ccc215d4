#include <gtest/gtest.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/SingleInstance.h"

using namespace Telk;

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    // A socket of this test's own, never the user's.
    QString name() const { return dir.filePath("instance.sock"); }
    QTemporaryDir dir;
};

// A later start runs where a second process would: on a thread of its own,
// so that the running one keeps serving its event loop meanwhile.
bool laterStart(const QString& name, const QStringList& urls)
{
    bool handedOver = false;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        SingleInstance later(name);
        handedOver = later.handOverOrListen(urls);
    }));
    thread->start();
    while (!thread->wait(10))
        QCoreApplication::processEvents();
    return handedOver;
}

}  // namespace

TEST_F(SingleInstanceTest, LaterStartsHandTheirUrlsToTheFirst)
{
    SingleInstance first(name());
    ASSERT_FALSE(first.handOverOrListen({"com-quorvantis-mirazon:/connect?x=1"}));
    ASSERT_TRUE(first.listening());
    QSignalSpy received(&first, &SingleInstance::received);

    const QStringList urls{"com-quorvantis-mirazon:/goto?ra=1&dec=2",
                           "com-quorvantis-mirazon:/connect?returnUrl=x%3A%2F%2Fy"};
    EXPECT_TRUE(laterStart(name(), urls));
    ASSERT_TRUE(received.count() > 0 || received.wait(5000));
    EXPECT_EQ(received.at(0).at(0).toStringList(), urls);

    // A start without a URL only brings the window forward.
    EXPECT_TRUE(laterStart(name(), {}));
    ASSERT_TRUE(received.count() > 1 || received.wait(5000));
    EXPECT_EQ(received.at(1).at(0).toStringList(), QStringList());

    // Only the user may connect.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(name()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);
}

TEST_F(SingleInstanceTest, AStartOfAnEarlierVersionHandsOverByClosing)
{
    SingleInstance first(name());
    ASSERT_FALSE(first.handOverOrListen({}));
    QSignalSpy received(&first, &SingleInstance::received);
    // Its URLs without the closing empty line, then the end of the
    // connection.
    QLocalSocket earlier;
    earlier.connectToServer(name());
    ASSERT_TRUE(earlier.waitForConnected(30000));
    earlier.write("com-quorvantis-mirazon:/connect\n");
    ASSERT_TRUE(earlier.waitForBytesWritten(30000));
    QTest::qWait(100);
    EXPECT_EQ(received.count(), 0) << "taken before it was whole";
    earlier.disconnectFromServer();
    ASSERT_TRUE(received.count() > 0 || received.wait(30000));
    EXPECT_EQ(received.at(0).at(0).toStringList(), QStringList{"com-quorvantis-mirazon:/connect"});
}

TEST_F(SingleInstanceTest, AStartTheRunningApplicationNeverTakesRunsOnItsOwn)
{
    // An application whose event loop has ended: its listener takes the
    // connection, reads nothing, and goes.
    auto ending = std::make_unique<QLocalServer>();
    ASSERT_TRUE(ending->listen(name()));
    bool handedOver = true;
    bool listens = false;
    std::unique_ptr<QThread> later(QThread::create([&] {
        SingleInstance start(name());
        handedOver = start.handOverOrListen({"com-quorvantis-mirazon:/goto?ra=1&dec=2"});
        listens = start.listening();
    }));
    later->start();
    ASSERT_TRUE(ending->waitForNewConnection(30000));
    // The URLs have arrived when it goes.
    QLocalSocket* connection = ending->nextPendingConnection();
    ASSERT_NE(connection, nullptr);
    while (connection->bytesAvailable() == 0)
        ASSERT_TRUE(connection->waitForReadyRead(30000));
    ending.reset();
    // The start bounds its own wait for an answer. A timed wait here is
    // thrown off when a test run sets the clock to another time.
    later->wait();
    EXPECT_FALSE(handedOver);
    EXPECT_TRUE(listens);
}

TEST_F(SingleInstanceTest, ASocketLeftByACrashedRunIsTakenOver)
{
    // What a crashed run leaves: the socket file, with nobody behind it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name());
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(name()));

    SingleInstance next(name());
    EXPECT_FALSE(next.handOverOrListen({}));
    EXPECT_TRUE(next.listening());
    QSignalSpy received(&next, &SingleInstance::received);
    EXPECT_TRUE(laterStart(name(), {}));
    EXPECT_TRUE(received.count() > 0 || received.wait(5000));
}

TEST_F(SingleInstanceTest, AnOverlongHandOverIsDropped)
{
    SingleInstance first(name());
    ASSERT_FALSE(first.handOverOrListen({}));
    QSignalSpy received(&first, &SingleInstance::received);
    EXPECT_TRUE(laterStart(name(), {QString(SingleInstance::kMaxMessageBytes + 10, 'a')}));
    QTest::qWait(200);
    EXPECT_EQ(received.count(), 0);
    // The first keeps serving.
    EXPECT_TRUE(laterStart(name(), {"com-quorvantis-mirazon:/connect"}));
    ASSERT_TRUE(received.count() > 0 || received.wait(5000));
    EXPECT_EQ(received.at(0).at(0).toStringList(), QStringList{"com-quorvantis-mirazon:/connect"});
}
