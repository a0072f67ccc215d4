/*
 * Carries the byte-stream converser's frames over an ISerialPort: writes go to the port, and
 * replies are read a byte at a time from its buffer. The port's hang-up listener reaches this
 * object only through the shared Alive record, so a notice arriving after destruction finds self
 * null. The destructor removes the listener, clears self and waits for notices already under way
 * on other threads.
 */
#include "link/serial/TelkSerialPortConverser.h"

#include <algorithm>

#include "link/converse/ReplyAssembler.h"
#include "link/serial/PortThreadRelease.h"

namespace Telk {

TelkSerialPortConverser::TelkSerialPortConverser(std::shared_ptr<IConnectionSettings> settings,
                                                 std::shared_ptr<ISerialPort> port,
                                                 std::shared_ptr<ICancellable> cancellable)
    : ByteStreamConverser(std::move(settings), std::move(cancellable), true),
      port_(std::move(port)),
      alive_(std::make_shared<Alive>())
{
    // Set before the listener is added, since the port may tell a hang-up on its own thread as
    // soon as it is.
    alive_->self = this;
    hungUpHandle_ = port_->hungUpListeners.append([alive = alive_] {
        TelkSerialPortConverser* self = nullptr;
        const std::thread::id me = std::this_thread::get_id();
        {
            std::lock_guard<std::mutex> lock(alive->mutex);
            self = alive->self;
            if (!self)
                return;
            // Records this thread as telling, so that the destructor waits for it while self is in
            // use.
            alive->telling.push_back(me);
        }
        // Its destructor removes this thread's entry and wakes the destructor, even if the emit
        // throws.
        struct Told {
            Alive& alive;
            std::thread::id me;
            ~Told()
            {
                {
                    std::lock_guard<std::mutex> lock(alive.mutex);
                    // One entry is pushed per notice, so this find always locates one, and nested
                    // notices on one thread each remove their own.
                    alive.telling.erase(std::find(alive.telling.begin(), alive.telling.end(), me));
                }
                alive.told.notify_all();
            }
        } told{*alive, me};
        emit self->lineHungUp();
    });
}

TelkSerialPortConverser::~TelkSerialPortConverser()
{
    // Removed first, so that no new notice starts; those already begun are waited for below.
    port_->hungUpListeners.remove(hungUpHandle_);
    const std::thread::id me = std::this_thread::get_id();
    std::unique_lock<std::mutex> lock(alive_->mutex);
    alive_->self = nullptr;
    // Only notices on the calling thread may remain: such a notice cannot end until this
    // destructor returns, so waiting for it would never finish.
    alive_->told.wait(lock, [&] {
        return std::all_of(alive_->telling.begin(), alive_->telling.end(),
                           [&](std::thread::id teller) { return teller == me; });
    });
}

std::shared_ptr<TelkSerialPortConverser> TelkSerialPortConverser::make(std::shared_ptr<IConnectionSettings> settings,
                                                                       std::shared_ptr<ISerialPort> port,
                                                                       std::shared_ptr<ICancellable> cancellable)
{
    return PortThreadRelease::wrap(
        std::make_shared<TelkSerialPortConverser>(std::move(settings), std::move(port), std::move(cancellable)));
}

bool TelkSerialPortConverser::writeFrame(const CBytes& frame) { return port_->write(frame); }

CBytes TelkSerialPortConverser::readSome(unsigned upToMs)
{
    CBytes got;
    char c = 0;
    // Only the first byte waits, up to upToMs; an empty result means nothing came in that time.
    if (!port_->readByte(upToMs, c))
        return got;
    // And what came with it, without waiting; a line that never stops
    // sending is cut (the assembler finds it overlong).
    do {
        got.push_back(static_cast<unsigned char>(c));
    } while (got.size() < ReplyAssembler::kMaxReplyBytes && port_->readByte(0, c));
    return got;
}

void TelkSerialPortConverser::dropInput() { port_->clearReadBuffer(); }

bool TelkSerialPortConverser::hungUp() { return port_->hungUp(); }

unsigned TelkSerialPortConverser::replyWaitMs()
{
    // A negative setting is clamped, so -1 gives a wait of 0 ms.
    return static_cast<unsigned>(std::max(settings()->readTimeoutMsForType(), 0));
}

}  // namespace Telk
