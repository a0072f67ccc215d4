// A motor controller as a process of its own, on 127.0.0.1, for running the
// application against it by hand or from scripts:
//
//   fake_motor_controller [port]      (default: a port the system picks)
//
// It answers as a current controller does (periodic-error correction, a
// polar-scope LED, both equatorial and altazimuth mode, axes that move in
// time) and prints "port <n>" once it listens. Signals: SIGUSR1 stops it
// answering, or lets it answer again; SIGUSR2 restarts it as after a power
// cut (axes at 0, not initialised); SIGTERM or SIGINT ends it.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "link/fakes/FakeController.h"
#include "mount/fakes/SimulatedController.h"

int main(int argc, char** argv)
{
    const long port = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "usage: %s [port]\n", argv[0]);
        return 2;
    }
    // Taken by sigwait below, never delivered to a thread.
    sigset_t signals;
    sigemptyset(&signals);
    for (int s : {SIGUSR1, SIGUSR2, SIGTERM, SIGINT})
        sigaddset(&signals, s);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        Telk::Test::FakeUdpController controller(static_cast<std::uint16_t>(port));
        controller.setRecordFrames(false);
        Telk::MountTest::SimulatedController simulated(controller,
                                                        Telk::MountTest::SimulatedController::realController());
        std::printf("port %u\n", static_cast<unsigned>(controller.port()));
        std::fflush(stdout);
        bool silent = false;
        for (;;) {
            int s = 0;
            if (sigwait(&signals, &s) != 0)
                return 1;
            if (s == SIGUSR1) {
                silent = !silent;
                simulated.setSilent(silent);
                std::printf("%s\n", silent ? "silent" : "answering");
            } else if (s == SIGUSR2) {
                simulated.restart();
                std::printf("restarted\n");
            } else {
                return 0;
            }
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fake_motor_controller: %s\n", e.what());
        return 1;
    }
}
