// The keys the watch says are down, under a real X11 server: an Xvfb of the
// test's own, the application on Qt's X11 platform, the keys pressed and
// released through the server's test extension as a keyboard would. Where
// no X server can run here the test is skipped.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QStandardPaths>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "app/KeyboardLossWatch.h"
#include "common/WaitUntil.h"

using namespace Telk;

namespace {

// An Xvfb on a free display of its own, listening on no network port, until
// the object goes.
class VirtualXServer {
public:
    VirtualXServer()
    {
        const QString program = QStandardPaths::findExecutable("Xvfb");
        if (program.isEmpty())
            return;
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const QByteArray path = program.toLocal8Bit();
            execl(path.constData(), "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                  "320x240x24", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The server writes its display number once it takes connections.
        std::string number;
        char c;
        while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            display_ = ":" + number;
    }

    ~VirtualXServer()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

    VirtualXServer(const VirtualXServer&) = delete;
    VirtualXServer& operator=(const VirtualXServer&) = delete;

    // Empty when no server runs.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// A keyboard of the server's test extension, on a connection of its own.
class TestKeyboard {
public:
    explicit TestKeyboard(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr))
    {
        if (xcb_connection_has_error(connection_))
            return;
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection_, &xcb_test_id);
        usable_ = extension && extension->present;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }

    ~TestKeyboard() { xcb_disconnect(connection_); }

    TestKeyboard(const TestKeyboard&) = delete;
    TestKeyboard& operator=(const TestKeyboard&) = delete;

    bool usable() const { return usable_; }

    void press(std::uint8_t keyCode) { fake(XCB_KEY_PRESS, keyCode); }
    void release(std::uint8_t keyCode) { fake(XCB_KEY_RELEASE, keyCode); }

private:
    // Returns once the server has taken the key: it handles a client's
    // requests in order, and the input they make before the next request.
    void fake(std::uint8_t type, std::uint8_t keyCode)
    {
        xcb_test_fake_input(connection_, type, keyCode, XCB_CURRENT_TIME, root_, 0, 0, 0);
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    bool usable_ = false;
};

constexpr std::uint8_t kLeft = 113;
constexpr std::uint8_t kRight = 114;
constexpr std::uint8_t kDown = 116;
constexpr std::uint8_t kSpace = 65;

}  // namespace

// → and ↓ held together, one byte of the server's key map: each reads as
// down while it is held and as up once let go, whatever the other does;
// the keys around them read as up throughout. Space likewise, alone.
TEST(KeyboardLossWatchOnX11, TellsWhichKeysTheServerHasDown)
{
    VirtualXServer server;
    if (server.display().empty())
        GTEST_SKIP() << "no X server can run here";
    qputenv("DISPLAY", QByteArray::fromStdString(server.display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    int argc = 1;
    char name[] = "app_x11_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TestKeyboard keyboard(server.display());
    if (!keyboard.usable())
        GTEST_SKIP() << "the X server has no test extension";
    KeyboardLossWatch watch;
    const auto down = [&](std::uint8_t keyCode) { return watch.isKeyDown(keyCode); };
    const auto reads = [&](std::uint8_t keyCode, bool isDown) {
        return Telk::Test::waitUntil([&] { return down(keyCode) == QVariant(isDown); });
    };

    for (std::uint8_t key : {kLeft, kRight, kDown, kSpace})
        EXPECT_EQ(down(key), QVariant(false)) << int(key) << " before any key is pressed";

    keyboard.press(kRight);
    keyboard.press(kDown);
    EXPECT_TRUE(reads(kRight, true)) << "→ held";
    EXPECT_TRUE(reads(kDown, true)) << "↓ held";
    EXPECT_EQ(down(kLeft), QVariant(false));
    EXPECT_EQ(down(kRight + 1), QVariant(false));

    keyboard.release(kRight);
    EXPECT_TRUE(reads(kRight, false)) << "→ let go while ↓ is held";
    EXPECT_EQ(down(kDown), QVariant(true)) << "↓ still held";

    keyboard.release(kDown);
    EXPECT_TRUE(reads(kDown, false)) << "↓ let go";

    keyboard.press(kSpace);
    EXPECT_TRUE(reads(kSpace, true)) << "Space held";
    keyboard.release(kSpace);
    EXPECT_TRUE(reads(kSpace, false)) << "Space let go";
}
