// A motor controller as a process of its own, on 127.0.0.1, for running the
// application against it by hand or from scripts:
//
//   fake_motor_controller [port] [--extended] [--loss P] [--duplicate P] [--seed N]
//                         [--steps N] [--count-refresh MS[-MS]]
//
// port: default a port the system picks. --extended: firmware with the
// extended command set (else the letter commands only). --loss: the share
// (0 to 1) of replies lost on the way back although the frame was obeyed;
// --duplicate: the share of the others that arrive twice; --seed: which
// ones (default 1), so a run can be repeated. --steps: the steps of one
// turn of each axis (default 4,096,000; at most 16,777,215).
// --count-refresh: the counts it reports are refreshed on a timer, every MS
// milliseconds or every MS to MS (drawn each time), and stand in between,
// as some controllers do (default: the counts as they stand).
//
// It answers as a current controller does (periodic-error correction, a
// polar-scope LED, both equatorial and altazimuth mode, axes that move in
// time) and prints "port <n>" once it listens. Signals: SIGUSR1 stops it
// answering, or lets it answer again; SIGUSR2 restarts it as after a power
// cut (axes at 0, not initialised); SIGHUP prints where its axes stand
// ("axes <steps> <steps>") and the replies lost and duplicated so far;
// SIGTERM or SIGINT ends it.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "link/fakes/FakeController.h"
#include "mount/fakes/SimulatedController.h"

namespace {

int usage(const char* self)
{
    std::fprintf(stderr,
                 "usage: %s [port] [--extended] [--loss P] [--duplicate P] [--seed N] [--steps N] "
                 "[--count-refresh MS[-MS]]\n",
                 self);
    return 2;
}

// A whole number from lo to hi, all of the text, or nothing.
bool parseWhole(const char* text, long lo, long hi, long& out)
{
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && out >= lo && out <= hi;
}

// "MS" or "MS-MS", the first no more than the second, both above 0.
bool parseRefresh(const std::string& text, int& lo, int& hi)
{
    const std::size_t dash = text.find('-');
    long a = 0;
    long b = 0;
    if (!parseWhole(text.substr(0, dash).c_str(), 1, 60000, a))
        return false;
    if (dash == std::string::npos)
        b = a;
    else if (!parseWhole(text.substr(dash + 1).c_str(), a, 60000, b))
        return false;
    lo = static_cast<int>(a);
    hi = static_cast<int>(b);
    return true;
}

// A share from 0 to 1, or nothing.
bool parseShare(const char* text, double& out)
{
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= 0 && out <= 1;
}

}  // namespace

int main(int argc, char** argv)
{
    long port = 0;
    bool extended = false;
    long stepsPerRev = 0;
    int refreshMinMs = 0;
    int refreshMaxMs = 0;
    Telk::Test::FakeMotorController::ReplyLoss loss;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--extended") {
            extended = true;
        } else if (arg == "--loss" && hasValue) {
            if (!parseShare(argv[++i], loss.loss))
                return usage(argv[0]);
        } else if (arg == "--duplicate" && hasValue) {
            if (!parseShare(argv[++i], loss.duplicate))
                return usage(argv[0]);
        } else if (arg == "--seed" && hasValue) {
            char* end = nullptr;
            const unsigned long seed = std::strtoul(argv[++i], &end, 10);
            if (*end != '\0')
                return usage(argv[0]);
            loss.seed = static_cast<std::uint32_t>(seed);
        } else if (arg == "--steps" && hasValue) {
            // The "a" reply carries it in 24 bits.
            if (!parseWhole(argv[++i], 1, 0xFFFFFF, stepsPerRev))
                return usage(argv[0]);
        } else if (arg == "--count-refresh" && hasValue) {
            if (!parseRefresh(argv[++i], refreshMinMs, refreshMaxMs))
                return usage(argv[0]);
        } else {
            char* end = nullptr;
            port = std::strtol(arg.c_str(), &end, 10);
            if (arg.empty() || *end != '\0' || port < 0 || port > 65535)
                return usage(argv[0]);
        }
    }
    // Taken by sigwait below, never delivered to a thread.
    sigset_t signals;
    sigemptyset(&signals);
    for (int s : {SIGUSR1, SIGUSR2, SIGHUP, SIGTERM, SIGINT})
        sigaddset(&signals, s);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        Telk::Test::FakeUdpController controller(static_cast<std::uint16_t>(port));
        controller.setRecordFrames(false);
        Telk::MountTest::SimulatedController::Features features =
            Telk::MountTest::SimulatedController::realController();
        features.extendedCommands = extended;
        features.stepsPerRev = static_cast<int>(stepsPerRev);
        features.countRefreshMinMs = refreshMinMs;
        features.countRefreshMaxMs = refreshMaxMs;
        Telk::MountTest::SimulatedController simulated(controller, features);
        controller.setReplyLoss(loss);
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
            } else if (s == SIGHUP) {
                std::printf("axes %d %d moving %d %d; replies lost %d, duplicated %d\n", simulated.steps(0),
                            simulated.steps(1), simulated.moving(0) ? 1 : 0, simulated.moving(1) ? 1 : 0,
                            controller.lostReplies(), controller.duplicatedReplies());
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
