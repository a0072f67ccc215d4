#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QSemaphore>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "app/SingleInstance.h"
#include "common/LogCapture.h"
#include "common/WaitUntil.h"

using namespace Telk;

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    // A socket of this test's own, never the user's.
    QString name() const { return dir.filePath("instance.sock"); }
    // What lies beside the socket, other than it and the start-up lock: the
    // claims the starts left.
    QStringList claims() const
    {
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
        left.removeAll(QStringLiteral("instance.sock"));
        left.removeAll(QStringLiteral("instance.sock.lock"));
        return left;
    }
    QTemporaryDir dir;
};

// What a later start made of its hand-over.
struct LaterStart {
    bool handedOver = false;
    bool listens = false;
    // It runs on its own and acts on its URLs itself.
    bool actsOnItsUrls = false;
};

// Holds a later start back until the test lets it go: `ready` is released
// once its thread runs (with all a thread of its own needs), and it hands
// itself over once `go` is released.
struct StartGate {
    QSemaphore ready;
    QSemaphore go;
};

// A later start on a thread of its own (where a second process would
// run), under way: what it made of its hand-over is in `start` once the
// thread has ended.
std::unique_ptr<QThread> startLater(const QString& name, const QStringList& urls, LaterStart& start,
                                    std::chrono::milliseconds answerWait = SingleInstance::kAnswerWait,
                                    StartGate* gate = nullptr)
{
    std::unique_ptr<QThread> thread(QThread::create([name, urls, &start, answerWait, gate] {
        if (gate) {
            gate->ready.release();
            gate->go.acquire();
        }
        SingleInstance later(name, answerWait);
        start.handedOver = later.handOverOrListen(urls);
        start.listens = later.listening();
        start.actsOnItsUrls = !start.handedOver && later.actsOnItsUrls();
    }));
    thread->start();
    return thread;
}

// Leaves this process only `count` more file descriptors until it is
// released, as a start whose descriptors are used up meets it: every free
// one below them is taken here, and the process limit keeps out those
// above.
class FewDescriptors {
public:
    explicit FewDescriptors(int count)
    {
        if (getrlimit(RLIMIT_NOFILE, &limit_) != 0)
            return;
        const auto unused = [](int fd) { return fcntl(fd, F_GETFD) == -1 && errno == EBADF; };
        while (true) {
            // The system hands out the lowest free descriptor: every one
            // below this is in use.
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                return;
            taken_.push_back(fd);
            bool freeAbove = true;
            for (int i = 1; i <= count; ++i)
                freeAbove = freeAbove && unused(fd + i);
            if (!freeAbove)
                continue;
            rlimit fewer = limit_;
            fewer.rlim_cur = static_cast<rlim_t>(fd + count + 1);
            limited_ = fewer.rlim_cur <= limit_.rlim_cur && setrlimit(RLIMIT_NOFILE, &fewer) == 0;
            return;
        }
    }
    ~FewDescriptors() { release(); }
    FewDescriptors(const FewDescriptors&) = delete;
    FewDescriptors& operator=(const FewDescriptors&) = delete;

    bool limited() const { return limited_; }
    void release()
    {
        if (limited_)
            setrlimit(RLIMIT_NOFILE, &limit_);
        limited_ = false;
        for (const int fd : taken_)
            ::close(fd);
        taken_.clear();
    }

private:
    rlimit limit_ {};
    bool limited_ = false;
    std::vector<int> taken_;
};

// A later start runs where a second process would: on a thread of its own,
// so that the running one keeps serving its event loop meanwhile.
bool laterStart(const QString& name, const QStringList& urls)
{
    LaterStart start;
    const auto thread = startLater(name, urls, start);
    while (!thread->wait(10))
        QCoreApplication::processEvents();
    return start.handedOver;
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

// The running application's event loop is busy until a later start has
// given up waiting for it: that start runs on its own with its URLs, and
// leaves the socket to the running one, which does not act on them once
// its loop turns again; later starts still reach it.
TEST_F(SingleInstanceTest, ALaterStartThatGaveUpWaitingIsNotActedOn)
{
    Telk::Test::LogCapture log;
    SingleInstance first(name());
    ASSERT_FALSE(first.handOverOrListen({}));
    QSignalSpy received(&first, &SingleInstance::received);

    LaterStart start;
    const auto later = startLater(name(), {"com-quorvantis-mirazon:/connect?returnUrl=x%3A%2F%2Fy"}, start,
                                  std::chrono::milliseconds(100));
    // This thread's events wait meanwhile, the running application's
    // among them.
    later->wait();
    EXPECT_FALSE(start.handedOver);
    EXPECT_FALSE(start.listens) << "it took the running application's socket";

    ASSERT_TRUE(Telk::Test::waitUntil([&] {
        return received.count() > 0 || log.contains("withdrew its URLs before they were taken");
    }));
    EXPECT_EQ(received.count(), 0) << "acted on by both";
    EXPECT_EQ(claims(), QStringList());

    EXPECT_TRUE(laterStart(name(), {"com-quorvantis-mirazon:/goto?ra=1&dec=2"}));
    ASSERT_TRUE(received.count() > 0 || received.wait(5000));
    EXPECT_EQ(received.at(0).at(0).toStringList().join(' ').toStdString(), "com-quorvantis-mirazon:/goto?ra=1&dec=2");
}

// The running application took the URLs, but its answer never reached the
// start (the connection went first): the start ends as handed over, and
// does not run on its own with them as well.
TEST_F(SingleInstanceTest, AStartWhoseUrlsWereTakenEndsWithoutTheAnswer)
{
    // A running application that takes what it is handed, and ends before
    // it answers.
    auto running = std::make_unique<QLocalServer>();
    ASSERT_TRUE(running->listen(name()));
    LaterStart start;
    const auto later = startLater(name(), {"com-quorvantis-mirazon:/connect"}, start);
    ASSERT_TRUE(running->waitForNewConnection(30000));
    QLocalSocket* connection = running->nextPendingConnection();
    ASSERT_NE(connection, nullptr);
    QByteArray handOver;
    while (!handOver.endsWith("\n\n")) {
        ASSERT_TRUE(connection->bytesAvailable() > 0 || connection->waitForReadyRead(30000));
        handOver += connection->readAll();
    }
    const QStringList left = claims();
    ASSERT_EQ(left.size(), 1) << "no claim beside the socket";
    ASSERT_TRUE(QFile::remove(dir.filePath(left.first())));
    running.reset();
    later->wait();
    EXPECT_TRUE(start.handedOver);
    EXPECT_FALSE(start.listens);
}

// The running application ends (its window has closed) while a start is
// handing itself over: that start runs on its own at once, and listens for
// the later ones in its place.
TEST_F(SingleInstanceTest, AHandOverAnEndingApplicationHasNotTakenRunsOnItsOwn)
{
    SingleInstance first(name());
    ASSERT_FALSE(first.handOverOrListen({}));
    QSignalSpy received(&first, &SingleInstance::received);

    LaterStart start;
    const auto later = startLater(name(), {"com-quorvantis-mirazon:/goto?ra=1&dec=2"}, start);
    // It has connected once its claim lies beside the socket.
    ASSERT_TRUE(Telk::Test::pollUntil([&] { return !claims().isEmpty(); }));
    first.close();
    EXPECT_FALSE(first.listening());
    while (!later->wait(10))
        QCoreApplication::processEvents();
    EXPECT_FALSE(start.handedOver);
    EXPECT_TRUE(start.listens);
    EXPECT_EQ(received.count(), 0);
    EXPECT_EQ(claims(), QStringList());
}

// A start whose descriptors are used up when it would leave its claim
// hands over without one, and then cannot withdraw its URLs: whatever the
// running application does, exactly one copy acts on them. One that took
// them in time keeps them; one busy until the start gave up acts on them
// once its loop turns again, and the start runs on its own without them
// and leaves it the socket; one that ends without taking them leaves them
// to the start, which listens in its place.
TEST_F(SingleInstanceTest, AStartThatCannotLeaveItsClaimHasItsUrlsActedOnOnce)
{
    enum class Running { AnswersInTime, BusyUntilTheStartGaveUp, EndsWithoutTakingThem };
    struct Case {
        const char* what;
        Running running;
        std::chrono::milliseconds answerWait;
        bool handedOver;
        bool startActs;
        bool startListens;
        int runningActs;
    };
    const Case cases[] = {
        {"answers in time", Running::AnswersInTime, SingleInstance::kAnswerWait, true, false, false, 1},
        {"busy until the start gave up", Running::BusyUntilTheStartGaveUp, std::chrono::milliseconds(100), false,
         false, false, 1},
        {"ends without taking them", Running::EndsWithoutTakingThem, SingleInstance::kAnswerWait, false, true, true,
         0},
    };
    const QStringList urls{"com-quorvantis-mirazon:/connect?returnUrl=x%3A%2F%2Fy"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseDir;
        const QString socket = caseDir.filePath("instance.sock");
        Telk::Test::LogCapture log;
        SingleInstance first(socket);
        ASSERT_FALSE(first.handOverOrListen({}));
        QSignalSpy received(&first, &SingleInstance::received);

        StartGate gate;
        LaterStart start;
        const auto later = startLater(socket, urls, start, c.answerWait, &gate);
        gate.ready.acquire();
        {
            // Enough for the start-up lock and the connection, none for
            // the claim. This thread runs no events meanwhile: the running
            // application has none left to take the connection with.
            FewDescriptors few(2);
            ASSERT_TRUE(few.limited());
            gate.go.release();
            const bool unclaimed = Telk::Test::pollUntil([&] {
                return log.contains("cannot leave a claim") || log.contains("cannot listen")
                       || log.contains("no start-up lock");
            });
            few.release();
            ASSERT_TRUE(unclaimed && log.contains("cannot leave a claim")) << "the start met no shortage at its claim";
        }
        switch (c.running) {
        case Running::AnswersInTime:
            break;
        case Running::BusyUntilTheStartGaveUp:
            later->wait();
            ASSERT_TRUE(Telk::Test::waitUntil([&] { return received.count() > 0; }));
            break;
        case Running::EndsWithoutTakingThem:
            first.close();
            break;
        }
        while (!later->wait(10))
            QCoreApplication::processEvents();

        EXPECT_EQ(start.handedOver, c.handedOver);
        EXPECT_EQ(start.actsOnItsUrls, c.startActs);
        EXPECT_EQ(start.listens, c.startListens);
        EXPECT_EQ(received.count(), c.runningActs);
        EXPECT_EQ(received.count() + (start.actsOnItsUrls ? 1 : 0), 1) << "the copies that act on the URLs";
        if (received.count() > 0) {
            EXPECT_EQ(received.at(0).at(0).toStringList(), urls);
        }
    }
}

// A start gives up waiting at the very moment the running application
// takes its hand-over, the answer still on its way: it withdraws its URLs
// by removing its claim, and must find the claim gone, so that it counts
// them as taken instead of acting on them as well.
TEST_F(SingleInstanceTest, AStartGivingUpAsItsUrlsAreTakenFindsItsClaimGone)
{
    const QString claim = name() + ".take-1-standin";
    int taken = 0;
    bool withdrawn = false;
    SingleInstance first(name());
    ASSERT_FALSE(first.handOverOrListen({}));
    QFile file(claim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    file.close();
    QObject::connect(&first, &SingleInstance::received, [&] {
        ++taken;
        withdrawn = QFile::remove(claim);
    });

    QLocalSocket start;
    start.connectToServer(name());
    ASSERT_TRUE(start.waitForConnected(30000));
    start.write("#1-standin\ncom-quorvantis-mirazon:/connect\n\n");
    ASSERT_TRUE(Telk::Test::waitUntil([&] { return taken > 0; }));
    EXPECT_FALSE(withdrawn) << "the start could withdraw URLs the running application acts on";
    EXPECT_EQ(claims(), QStringList());
}

// The running application has taken a start's connection and read the
// first part of its hand-over when its window closes: the connection is
// closed unanswered (the start then comes up on its own with its URLs),
// never answered "taken" by a copy that no longer acts on them. So with a
// claim and without one.
TEST_F(SingleInstanceTest, AHandOverUnderWayAsTheWindowClosesIsClosedUnanswered)
{
    struct Case {
        const char* what;
        QByteArray claimName;
    };
    const Case cases[] = {{"with its claim", "1-standin"}, {"without a claim", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseDir;
        const QString socket = caseDir.filePath("instance.sock");
        SingleInstance first(socket);
        ASSERT_FALSE(first.handOverOrListen({}));
        QSignalSpy received(&first, &SingleInstance::received);
        QByteArray firstPart;
        if (!c.claimName.isEmpty()) {
            QFile claim(socket + ".take-" + QString::fromLatin1(c.claimName));
            ASSERT_TRUE(claim.open(QIODevice::WriteOnly | QIODevice::NewOnly));
            firstPart = "#" + c.claimName + "\n";
        }
        firstPart += "com-quorvantis-mirazon:/connect\n";

        QByteArray answer;
        QLocalSocket start;
        QObject::connect(&start, &QLocalSocket::readyRead, [&] { answer += start.readAll(); });
        start.connectToServer(socket);
        ASSERT_TRUE(start.waitForConnected(30000));
        start.write(firstPart);
        ASSERT_TRUE(start.waitForBytesWritten(30000));
        // Read by the running application: none of it waits in the start's
        // socket any more.
        ASSERT_TRUE(Telk::Test::waitUntil([&] {
            int queued = -1;
            return ioctl(static_cast<int>(start.socketDescriptor()), SIOCOUTQ, &queued) == 0 && queued == 0;
        }));
        first.close();
        // The rest, as the start goes on writing.
        start.write("\n");
        ASSERT_TRUE(Telk::Test::waitUntil([&] { return start.state() == QLocalSocket::UnconnectedState; }));
        answer += start.readAll();
        EXPECT_EQ(answer.toStdString(), "");
        EXPECT_EQ(received.count(), 0);
    }
}
