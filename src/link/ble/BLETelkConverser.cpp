/*
 * Maps the byte-stream hooks of ByteStreamConverser one-to-one onto the ITelkBLE transport: frames
 * go out through write, input comes in through read bounded by the given milliseconds, unread
 * input is dropped by clearReadBuffer, and the reply wait is the transport's notification wait.
 */
#include "link/ble/BLETelkConverser.h"

namespace Telk {

BLETelkConverser::BLETelkConverser(std::shared_ptr<ITelkBLE> ble, std::shared_ptr<IConnectionSettings> settings,
                                   std::shared_ptr<ICancellable> cancellable)
    : ByteStreamConverser(std::move(settings), std::move(cancellable), false), ble_(std::move(ble))
{
}

bool BLETelkConverser::writeFrame(const CBytes& frame) { return ble_->write(frame); }

CBytes BLETelkConverser::readSome(unsigned upToMs) { return ble_->read(upToMs); }

void BLETelkConverser::dropInput() { ble_->clearReadBuffer(); }

unsigned BLETelkConverser::replyWaitMs() { return ble_->notificationWaitMs(); }

}  // namespace Telk
