#pragma once

// Stand-ins for a mount's motor controller, for tests of the link and of
// everything above it. FakeMotorController answers frames from a small
// model of a controller (or from a test's own handler); FakeUdpController
// serves it on a loopback UDP socket, FakePtyController on the far end of
// a pseudo-terminal. Replies can be delayed, withheld or garbled. Nothing
// here sends anywhere but 127.0.0.1 or the pty.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace Telk::Test {

// What the controller does with one frame.
struct FakeReply {
    FakeReply() = default;
    FakeReply(std::optional<std::string> b, int delay = 0, std::optional<int> again = {})
        : bytes(std::move(b)), delayMs(delay), againAfterMs(again)
    {
    }
    std::optional<std::string> bytes;  // nothing: stay silent
    int delayMs = 0;
    // Set: the same reply once more, this long after the first (a datagram
    // the network duplicated, a controller answering a frame twice).
    std::optional<int> againAfterMs;
};

class FakeMotorController {
public:
    enum class Mode {
        Answer,   // answer from the model
        Silent,   // never answer
        Late,     // answer from the model after lateMs
        Garbage,  // answer "ok" (neither "=" nor "!")
    };
    using Handler = std::function<FakeReply(const std::string& frame)>;

    virtual ~FakeMotorController() = default;

    // The model; change before frames arrive, or under the test's own care.
    struct Model {
        std::string version = "032710";  // "e" reply digits: AA BB CC
        std::string version2;             // second axis, empty: same as the first
        int stepsPerRev[2] = {4096000, 4096000};
        // "b" tells it in 24 bits, and a controller steps at the frequency
        // it tells: setModel refuses one that does not fit.
        int stepTimerHz = 16000000;
        std::string axisStatus[2] = {"101", "101"};  // "f" reply characters
        std::string extInquiry = "000000";         // "q" code 1 reply digits
        bool nakExtInquiry = false;
        unsigned clockTicksPerSecond = 1000;
        std::string noisePrefix;  // bytes sent before every reply
    };

    // A lossy way back: of the replies the controller gives, `loss` (0 to 1)
    // never reach the application although the frame was obeyed, and of
    // those that do, `duplicate` arrive twice. Drawn from `seed`, so a run
    // loses the same replies each time.
    struct ReplyLoss {
        double loss = 0;
        double duplicate = 0;
        std::uint32_t seed = 1;
    };

    // Throws std::invalid_argument for a step timer frequency "b" cannot
    // carry (the application would compute every speed from another one).
    void setModel(const Model& m);
    Model model() const;
    void setReplyLoss(const ReplyLoss& l);
    // Replies lost and duplicated so far.
    int lostReplies() const;
    int duplicatedReplies() const;
    void setMode(Mode m, int lateMs = 0);
    // Replaces the model for every frame (until reset with nullptr).
    void setHandler(Handler h);

    // Every frame received, in order, without the carriage return.
    std::vector<std::string> frames() const;
    int frameCount() const;
    int countFrames(const std::string& frame) const;
    void clearFrames();
    // On by default; off for long runs (benchmarks) so memory stays flat.
    void setRecordFrames(bool on);

    // The model's reply to one frame (":" letter axis data), carriage
    // return already stripped.
    std::string modelReply(const std::string& frame) const;

protected:
    FakeReply replyFor(const std::string& frame);

private:
    FakeReply throughLossyLine(FakeReply r);

    mutable std::mutex mutex_;
    Model model_;
    Mode mode_ = Mode::Answer;
    int lateMs_ = 0;
    Handler handler_;
    std::vector<std::string> frames_;
    bool record_ = true;
    ReplyLoss replyLoss_;
    std::mt19937 random_{1};
    int lost_ = 0;
    int duplicated_ = 0;
};

// Replies that come due at their time, sent by the serving loop.
struct PendingReply {
    std::chrono::steady_clock::time_point due;
    std::string bytes;
    std::vector<unsigned char> to;  // transport address, opaque
};

// The controller on 127.0.0.1, on the given port or (0) one the system
// picks.
class FakeUdpController : public FakeMotorController {
public:
    explicit FakeUdpController(std::uint16_t port = 0);
    ~FakeUdpController() override;
    std::uint16_t port() const { return port_; }
    // Answer from a second socket (another port), as a stranger would.
    void setAnswerFromOtherPort(bool on) { otherPort_ = on; }
    // Held up (its process stopped, a link that stalls for a while): the
    // frames that arrive meanwhile wait, unread, and are taken and answered
    // in their order once it goes on again, as after a pause.
    void setHeld(bool on);
    // The frames waiting while it is held up, in order, without the
    // carriage return: what the application put on the wire meanwhile.
    std::vector<std::string> heldFrames() const;

private:
    void run();
    struct Held {
        std::string frame;
        std::vector<unsigned char> from;
    };
    mutable std::mutex heldMutex_;
    bool held_ = false;
    std::vector<Held> heldFrames_;
    int fd_ = -1;
    int otherFd_ = -1;
    int wakeFd_[2] = {-1, -1};
    std::uint16_t port_ = 0;
    std::atomic<bool> otherPort_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The controller on the master side of a pseudo-terminal; the application
// opens slavePath() as its serial port.
//
// slavePath() is a name of this line's own (a link to the pseudo-terminal
// in a directory made for it), never given out again. A serial port locks
// its line by the line's name, in a directory every process on the machine
// shares, and a pseudo-terminal's name is given out again as soon as it is
// free: the port of another process that closed its line a moment ago (or
// ended without letting go) may still hold that name's lock, and a port
// opening the line by the same name would be refused.
class FakePtyController : public FakeMotorController {
public:
    FakePtyController();
    ~FakePtyController() override;
    const std::string& slavePath() const { return slavePath_; }
    // Writes bytes to the application at once, outside any exchange.
    void inject(const std::string& bytes);
    // Closes the far end of the line for good, as an adapter pulled: the
    // application's side of the pseudo-terminal hangs up, and the line's
    // name goes.
    void hangUp();
    // Closes the far end for good as the `frame`-th frame from now on
    // arrives, on the controller's own thread, before it is answered (0:
    // never): the application's side hangs up while that exchange waits.
    void hangUpAtFrame(int frame) { hangUpAt_ = framesSeen_.load() + frame; }
    // Whether the far end closed (hangUp, or at the frame asked).
    bool hungUp() const { return hungUp_.load(); }
    // Replies written to the line so far.
    int repliesSent() const { return repliesSent_.load(); }

private:
    void run();
    int master_ = -1;
    int slave_ = -1;
    int wakeFd_[2] = {-1, -1};
    std::string nameDir_;
    std::string slavePath_;
    std::mutex writeMutex_;
    std::atomic<int> repliesSent_{0};
    std::atomic<int> framesSeen_{0};
    std::atomic<int> hangUpAt_{0};
    std::atomic<bool> hungUp_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace Telk::Test
