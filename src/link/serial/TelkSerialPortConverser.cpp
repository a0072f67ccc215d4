#include "link/serial/TelkSerialPortConverser.h"

#include <algorithm>

#include "link/converse/ReplyAssembler.h"

namespace Telk {

TelkSerialPortConverser::TelkSerialPortConverser(std::shared_ptr<IConnectionSettings> settings,
                                                 std::shared_ptr<ISerialPort> port,
                                                 std::shared_ptr<ICancellable> cancellable)
    : ByteStreamConverser(std::move(settings), std::move(cancellable), true),
      port_(std::move(port)),
      alive_(std::make_shared<Alive>())
{
    alive_->self = this;
    hungUpHandle_ = port_->hungUpListeners.append([alive = alive_] {
        std::lock_guard<std::mutex> lock(alive->mutex);
        if (alive->self)
            emit alive->self->lineHungUp();
    });
}

TelkSerialPortConverser::~TelkSerialPortConverser()
{
    port_->hungUpListeners.remove(hungUpHandle_);
    std::lock_guard<std::mutex> lock(alive_->mutex);
    alive_->self = nullptr;
}

bool TelkSerialPortConverser::writeFrame(const CBytes& frame) { return port_->write(frame); }

CBytes TelkSerialPortConverser::readSome(unsigned upToMs)
{
    CBytes got;
    char c = 0;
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
    return static_cast<unsigned>(std::max(settings()->readTimeoutMsForType(), 0));
}

}  // namespace Telk
