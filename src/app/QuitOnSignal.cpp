/*
 * Turns SIGTERM, SIGINT and SIGHUP into an orderly quit: the handler writes a byte into a socket
 * pair, a notifier on the read end wakes the event loop, and the slot closes the windows before
 * quitting.
 */
#include "app/QuitOnSignal.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/log/MzLog.h"

namespace Telk {

namespace {

// The signal handler may only write to a descriptor; the event loop reads
// the other end.
int g_fds[2] = {-1, -1};
const int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_fds[0], &byte, 1);
}

}  // namespace

QuitOnSignal::QuitOnSignal(QObject* parent) : QObject(parent)
{
    // On failure no handlers are installed, so these signals keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0) {
        MzLog("Start-up: no orderly end on signals");
        return;
    }
    // Non-blocking, so a handler's write into a full buffer fails instead of hanging, and the
    // drain loop stops once the buffer is empty.
    for (int fd : g_fds)
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(g_fds[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &QuitOnSignal::quitInOrder);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Lets system calls that the signal interrupts resume rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    for (int s : kSignals)
        ::sigaction(s, &action, nullptr);
}

QuitOnSignal::~QuitOnSignal()
{
    for (int s : kSignals)
        ::signal(s, SIG_DFL);
    notifier_.reset();
    for (int& fd : g_fds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void QuitOnSignal::quitInOrder()
{
    char buffer[16];
    while (::read(g_fds[1], buffer, sizeof buffer) > 0) {
    }
    for (QWindow* window : QGuiApplication::topLevelWindows())
        window->close();
    QCoreApplication::quit();
}

}  // namespace Telk
