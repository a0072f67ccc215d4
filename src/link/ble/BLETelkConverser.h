#pragma once

#include <memory>

#include "core/threads/ICancellable.h"
#include "link/connect/IConnectionSettings.h"
#include "link/converse/IConverser.h"
#include "link/converse/UnansweredSends.h"
#include "link/ble/ITelkBLE.h"

namespace Telk {

// Exchanges over Bluetooth LE. A reply may come split over several
// notifications: every notification since the frame was first written is
// kept, and the reply is handed back once the bytes end with a carriage
// return. An attempt ends when the transport's notification wait passes
// with nothing new; the frame is then resent while retries remain.
//
// The notifications carry every reply, in the order of the frames: a reply
// that comes after its exchange stopped waiting is read by a later one. A
// stop takes only a whole reply that may be its own (see UnansweredSends)
// and passes over the others, so it is never counted as taken on another
// frame's reply.
class BLETelkConverser : public IConverser {
    Q_OBJECT
public:
    // A peer that keeps sending without ever ending a reply must not hold
    // the link: past this many bytes the exchange ends with what it has,
    // which the protocol converser rejects.
    static constexpr size_t kMaxReplyBytes = 1500;

    BLETelkConverser(std::shared_ptr<ITelkBLE> ble, std::shared_ptr<IConnectionSettings> settings,
                     std::shared_ptr<ICancellable> cancellable);

    CmdResp<CBytes> converse(const CBytes& frame) override;

private:
    std::shared_ptr<ITelkBLE> ble_;
    std::shared_ptr<IConnectionSettings> settings_;
    std::shared_ptr<ICancellable> cancellable_;
    UnansweredSends unanswered_;
};

}  // namespace Telk
