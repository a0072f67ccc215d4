/*
 * Implements the fake motor controller and two transports for it. FakeMotorController turns each
 * frame into a FakeReply, from a test's handler or else from the Model according to the mode, then
 * passes it through an optional seeded loss and duplication step; its state sits under one mutex.
 * FakeUdpController and FakePtyController each run a serving thread that polls a socket or
 * pseudo-terminal master together with a wake pipe, gets replies through replyFor and sends them
 * once due.
 */
#include "link/fakes/FakeController.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace Telk::Test {

namespace {

std::string hex24LE(int v)
{
    // Three bytes, lowest first, two hex digits each: e.g. 0x123456 gives "563412"; bits above 24
    // are dropped.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
    return buf;
}

std::string hex32BE(unsigned v)
{
    char buf[12];
    // Eight hex digits, most significant first: e.g. 500 gives "000001F4".
    std::snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}

using SteadyClock = std::chrono::steady_clock;

int msUntil(const std::vector<PendingReply>& pending)
{
    // With nothing pending the poll still wakes every 50 ms, so the loop sees stop_ even without a
    // wake byte.
    if (pending.empty())
        return 50;
    auto next = pending.front().due;
    for (const auto& p : pending)
        next = std::min(next, p.due);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - SteadyClock::now()).count();
    // Example: the next reply due in 120 ms gives 50, one already overdue gives 0.
    return static_cast<int>(std::clamp<long long>(left, 0, 50));
}

// Takes the replies that are due, leaving the others.
std::vector<PendingReply> takeDue(std::vector<PendingReply>& pending)
{
    std::vector<PendingReply> due;
    const auto now = SteadyClock::now();
    // Replies not yet due move to the front, keeping their order, so the due ones are taken in the
    // order they were queued.
    auto it = std::stable_partition(pending.begin(), pending.end(), [&](const PendingReply& p) { return p.due > now; });
    due.assign(it, pending.end());
    pending.erase(it, pending.end());
    return due;
}

// Queues a reply (and its repeat, if any) for the serving loop.
void schedule(std::vector<PendingReply>& pending, const FakeReply& r, std::vector<unsigned char> to = {})
{
    if (!r.bytes)
        return;
    PendingReply pr;
    pr.due = SteadyClock::now() + std::chrono::milliseconds(r.delayMs);
    pr.bytes = *r.bytes;
    pr.to = std::move(to);
    // The repeat goes out againAfterMs after the first; here replies are not held behind earlier
    // ones.
    if (r.againAfterMs) {
        PendingReply again = pr;
        again.due += std::chrono::milliseconds(*r.againAfterMs);
        pending.push_back(std::move(again));
    }
    pending.push_back(std::move(pr));
}

}  // namespace

void FakeMotorController::setModel(const Model& m)
{
    // A step timer frequency must fit the three bytes hex24LE writes, 0 to 0xFFFFFF; a failing
    // model is rejected before the lock and leaves the current one in place.
    if (m.stepTimerHz < 0 || m.stepTimerHz > 0xFFFFFF)
        throw std::invalid_argument("FakeMotorController: a step timer frequency \"b\" cannot carry");
    std::lock_guard<std::mutex> lock(mutex_);
    model_ = m;
}

FakeMotorController::Model FakeMotorController::model() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return model_;
}

void FakeMotorController::setReplyLoss(const ReplyLoss& l)
{
    std::lock_guard<std::mutex> lock(mutex_);
    replyLoss_ = l;
    // Reseeding here makes the same seed give the same losses and duplicates over the same
    // sequence of replies.
    random_.seed(l.seed);
}

int FakeMotorController::lostReplies() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lost_;
}

int FakeMotorController::duplicatedReplies() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return duplicated_;
}

FakeReply FakeMotorController::throughLossyLine(FakeReply r)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Absent replies and settings with both probabilities at zero or below pass without a draw, so
    // the random sequence is not advanced.
    if (!r.bytes || (replyLoss_.loss <= 0 && replyLoss_.duplicate <= 0))
        return r;
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    // Loss is drawn first; duplication is drawn only for a reply that survives and has no repeat
    // yet, and adds a repeat 1 ms after it.
    if (draw(random_) < replyLoss_.loss) {
        ++lost_;
        r.bytes.reset();
        return r;
    }
    if (!r.againAfterMs && draw(random_) < replyLoss_.duplicate) {
        ++duplicated_;
        r.againAfterMs = 1;
    }
    return r;
}

void FakeMotorController::setMode(Mode m, int lateMs)
{
    std::lock_guard<std::mutex> lock(mutex_);
    mode_ = m;
    lateMs_ = lateMs;
}

void FakeMotorController::setHandler(Handler h)
{
    std::lock_guard<std::mutex> lock(mutex_);
    handler_ = std::move(h);
}

std::vector<std::string> FakeMotorController::frames() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

int FakeMotorController::frameCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(frames_.size());
}

int FakeMotorController::countFrames(const std::string& frame) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(std::count(frames_.begin(), frames_.end(), frame));
}

void FakeMotorController::setRecordFrames(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    record_ = on;
}

void FakeMotorController::clearFrames()
{
    std::lock_guard<std::mutex> lock(mutex_);
    frames_.clear();
}

std::string FakeMotorController::modelReply(const std::string& frame) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Anything shorter than three characters or not starting with ':' is answered "!0".
    if (frame.size() < 3 || frame[0] != ':')
        return "!0";
    const char letter = frame[1];
    // The third character chooses the axis: '2' gives index 1, anything else index 0.
    const int axis = frame[2] == '2' ? 1 : 0;
    const std::string data = frame.substr(3);
    switch (letter) {
    case 'e':
        // The second axis uses version2 when it is set, otherwise version.
        return "=" + (axis == 1 && !model_.version2.empty() ? model_.version2 : model_.version);
    case 'a':
        return "=" + hex24LE(model_.stepsPerRev[axis]);
    case 'b':
        return "=" + hex24LE(model_.stepTimerHz);
    case 'f':
        return "=" + model_.axisStatus[axis];
    case 'q':
        if (data == "010000")
            return model_.nakExtInquiry ? std::string("!0") : "=" + model_.extInquiry;
        return "=" + hex24LE(0x800000);
    case 'j':
        return "=" + hex24LE(0x800000);
    case 'X':
        // Data starting with "00" selects an item by the characters after it; an unlisted item
        // answers eight zero digits, and other data gets a bare "=".
        if (data.rfind("00", 0) == 0) {
            const std::string item = data.substr(2);
            if (item == "02")
                return "=" + hex32BE(static_cast<unsigned>(model_.stepsPerRev[axis]));
            if (item == "06")
                return "=" + hex32BE(model_.clockTicksPerSecond);
            return "=" + hex32BE(0);
        }
        return "=";
    default:
        return "=";
    }
}

FakeReply FakeMotorController::replyFor(const std::string& frame)
{
    Handler handler;
    Mode mode;
    int lateMs;
    std::string noise;
    {
        // The handler and settings are copied under the lock and used after it, since modelReply
        // and throughLossyLine lock mutex_ again and a handler may call back into this object.
        std::lock_guard<std::mutex> lock(mutex_);
        if (record_)
            frames_.push_back(frame);
        handler = handler_;
        mode = mode_;
        lateMs = lateMs_;
        noise = model_.noisePrefix;
    }
    // A handler overrides the mode; its reply also passes through the lossy line.
    if (handler)
        return throughLossyLine(handler(frame));
    switch (mode) {
    case Mode::Silent:
        // No bytes: nothing is scheduled and the frame stays unanswered.
        return {};
    case Mode::Garbage:
        // Answers "ok" at once, with no model answer, noise prefix or carriage return.
        return throughLossyLine({std::string("ok"), 0});
    case Mode::Late:
        // The model's answer, delayed by the lateMs given to setMode.
        return throughLossyLine({noise + modelReply(frame) + "\r", lateMs});
    case Mode::Answer:
    default:
        return throughLossyLine({noise + modelReply(frame) + "\r", 0});
    }
}

// ---------------------------------------------------------------- UDP

FakeUdpController::FakeUdpController(std::uint16_t port)
{
    // Each socket listens on the loopback interface only; port 0 lets the system choose.
    auto makeSocket = [](std::uint16_t at) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            throw std::runtime_error("fake controller: socket");
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(at);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd);
            throw std::runtime_error("fake controller: bind");
        }
        return fd;
    };
    fd_ = makeSocket(port);
    otherFd_ = makeSocket(0);
    sockaddr_in a{};
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    // Reads back the port actually bound, which differs from the argument when that was 0.
    port_ = ntohs(a.sin_port);
    // The wake pipe lets setHeld and the destructor interrupt the thread's poll.
    if (::pipe2(wakeFd_, O_CLOEXEC) != 0)
        throw std::runtime_error("fake controller: pipe");
    thread_ = std::thread([this] { run(); });
}

FakeUdpController::~FakeUdpController()
{
    // stop_ is set before the wake byte so the woken loop exits; the sockets are closed only after
    // join, so the thread never uses a closed descriptor.
    stop_ = true;
    const char c = 'x';
    (void)!::write(wakeFd_[1], &c, 1);
    thread_.join();
    ::close(fd_);
    ::close(otherFd_);
    ::close(wakeFd_[0]);
    ::close(wakeFd_[1]);
}

void FakeUdpController::setHeld(bool on)
{
    {
        std::lock_guard<std::mutex> lock(heldMutex_);
        held_ = on;
    }
    // The serving loop takes up what waited.
    const char c = 'h';
    (void)!::write(wakeFd_[1], &c, 1);
}

std::vector<std::string> FakeUdpController::heldFrames() const
{
    std::lock_guard<std::mutex> lock(heldMutex_);
    std::vector<std::string> out;
    for (const Held& h : heldFrames_)
        out.push_back(h.frame);
    return out;
}

void FakeUdpController::run()
{
    std::vector<PendingReply> pending;
    unsigned char buf[2048];
    while (!stop_) {
        pollfd p[2] = {{fd_, POLLIN, 0}, {wakeFd_[0], POLLIN, 0}};
        ::poll(p, 2, msUntil(pending));
        if (p[1].revents & POLLIN) {
            // Wake bytes only wake the loop; up to 64 are drained per turn.
            char drained[64];
            (void)!::read(wakeFd_[0], drained, sizeof drained);
        }
        if (p[0].revents & POLLIN) {
            sockaddr_in from{};
            socklen_t len = sizeof from;
            const ssize_t n = ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (n > 0) {
                std::string frame(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
                if (!frame.empty() && frame.back() == '\r')
                    frame.pop_back();
                // The sender's raw address is kept with the frame so its reply goes back to it.
                const auto* fromBytes = reinterpret_cast<unsigned char*>(&from);
                std::lock_guard<std::mutex> lock(heldMutex_);
                heldFrames_.push_back({frame, {fromBytes, fromBytes + sizeof from}});
            }
        }
        std::vector<Held> take;
        {
            std::lock_guard<std::mutex> lock(heldMutex_);
            // While held, frames pile up in heldFrames_ unanswered; once released, the next turn
            // takes all of them at once.
            if (!held_)
                take.swap(heldFrames_);
        }
        for (const Held& h : take)
            schedule(pending, replyFor(h.frame), h.from);
        for (const auto& r : takeDue(pending)) {
            sockaddr_in to{};
            std::memcpy(&to, r.to.data(), sizeof to);
            // With otherPort_ set, replies leave from the second socket, so they come from a
            // different port than the one the frame went to.
            const int fd = otherPort_ ? otherFd_ : fd_;
            ::sendto(fd, r.bytes.data(), r.bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        }
    }
}

// ---------------------------------------------------------------- pty

FakePtyController::FakePtyController()
{
    char name[256] = {0};
    // The slave side's system name is linked under a fresh directory in TMPDIR, or /tmp when that
    // is unset or empty, giving tests a path for the line.
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
        throw std::runtime_error("fake controller: openpty");
    const char* tmp = std::getenv("TMPDIR");
    nameDir_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/mirazon-line-XXXXXX";
    if (::mkdtemp(nameDir_.data()) == nullptr)
        throw std::runtime_error("fake controller: mkdtemp");
    slavePath_ = nameDir_ + "/line";
    if (::symlink(name, slavePath_.c_str()) != 0)
        throw std::runtime_error("fake controller: symlink");
    // Raw both ways, as a serial line: no echo, no line editing, no CR/LF
    // translation. The application's port configures the same on open.
    termios t{};
    ::tcgetattr(slave_, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave_, TCSANOW, &t);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    if (::pipe2(wakeFd_, O_CLOEXEC) != 0)
        throw std::runtime_error("fake controller: pipe");
    thread_ = std::thread([this] { run(); });
}

FakePtyController::~FakePtyController()
{
    hangUp();
    ::close(wakeFd_[0]);
    ::close(wakeFd_[1]);
}

void FakePtyController::inject(const std::string& bytes)
{
    // writeMutex_ keeps this write from racing with hangUp or the serving loop closing master_;
    // once the line is closed, nothing is written.
    std::lock_guard<std::mutex> lock(writeMutex_);
    if (master_ >= 0)
        (void)!::write(master_, bytes.data(), bytes.size());
}

void FakePtyController::hangUp()
{
    // A thread that is no longer joinable has already been joined by an earlier call, so a second
    // call, such as the destructor's, does nothing.
    if (!thread_.joinable())
        return;
    stop_ = true;
    const char c = 'x';
    (void)!::write(wakeFd_[1], &c, 1);
    thread_.join();
    std::lock_guard<std::mutex> lock(writeMutex_);
    // Told before the line goes: whoever sees the application find it gone
    // finds it told here.
    hungUp_ = true;
    if (master_ >= 0) {
        ::close(master_);
        ::close(slave_);
    }
    // Set to -1 on both paths, so inject and later calls see the line as gone.
    master_ = slave_ = -1;
    ::unlink(slavePath_.c_str());
    ::rmdir(nameDir_.c_str());
}

void FakePtyController::run()
{
    std::vector<PendingReply> pending;
    // One frame after the other, as a controller on a line: a reply held
    // up holds up the ones after it.
    SteadyClock::time_point lastDue{};
    const auto scheduleInOrder = [&](const FakeReply& r) {
        if (!r.bytes)
            return;
        // Example: a reply with 100 ms delay queued at t=0 is due at 100; one with no delay queued
        // at t=10 waits behind it and is also due at 100.
        const auto due = std::max(SteadyClock::now() + std::chrono::milliseconds(r.delayMs), lastDue);
        lastDue = due;
        pending.push_back({due, *r.bytes, {}});
        if (r.againAfterMs) {
            lastDue = due + std::chrono::milliseconds(*r.againAfterMs);
            pending.push_back({lastDue, *r.bytes, {}});
        }
    };
    // Bytes gather here across reads until a carriage return ends a frame; the carriage return
    // itself is not part of the frame.
    std::string partial;
    char buf[512];
    while (!stop_) {
        pollfd p[2] = {{master_, POLLIN, 0}, {wakeFd_[0], POLLIN, 0}};
        ::poll(p, 2, msUntil(pending));
        if (p[0].revents & POLLIN) {
            const ssize_t n = ::read(master_, buf, sizeof buf);
            for (ssize_t i = 0; i < n; ++i) {
                if (buf[i] != '\r') {
                    partial.push_back(buf[i]);
                    continue;
                }
                // framesSeen_ counts each frame, including the one that reaches hangUpAt_; the
                // thread then closes the line and returns, and hangUp later only joins it and
                // removes the link.
                if (++framesSeen_ == hangUpAt_.load()) {
                    // Gone with the frame unanswered, as an adapter pulled
                    // while the controller was asked.
                    std::lock_guard<std::mutex> lock(writeMutex_);
                    hungUp_ = true;
                    ::close(master_);
                    ::close(slave_);
                    master_ = slave_ = -1;
                    return;
                }
                scheduleInOrder(replyFor(partial));
                partial.clear();
            }
        }
        // Due replies are written through inject, which takes writeMutex_, and counted in
        // repliesSent_.
        for (const auto& r : takeDue(pending)) {
            inject(r.bytes);
            ++repliesSent_;
        }
    }
}

}  // namespace Telk::Test
