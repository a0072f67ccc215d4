#pragma once

#include <memory>

#include "core/threads/ICancellable.h"
#include "link/connect/IConnectionSettings.h"
#include "link/converse/IConverser.h"
#include "link/converse/ReplyAssembler.h"
#include "link/converse/UnansweredSends.h"

namespace Telk {

// An exchange over a link that is one byte stream (serial, Bluetooth LE):
// writes the frame, waits for its reply, sends it again after each wait
// that runs out, up to the settings' resend count.
//
// One stream carries every reply, in the order of the frames, and a reply
// carries no mark of its frame: each whole reply read is judged by what it
// says (see UnansweredSends) and an exchange takes only one that answers a
// send of its own; the others it passes over. So a stop never takes a
// read's reply, late or doubled, and a read never takes a stop's. Because
// replies are told apart, a stop need not wait for the end of another
// exchange's wait: an exchange that may be sent again makes way for a stop
// during its wait (where no part of a reply is under way), as between its
// sends, and is sent again after it; a reply with data that comes for it
// meanwhile is kept for it.
class ByteStreamConverser : public IConverser {
    Q_OBJECT
public:
    CmdResp<CBytes> converse(const CBytes& frame) final;
    bool lineHasHungUp() final { return hungUp(); }

protected:
    // `silentWriteFailure`: a frame the transport refuses ends the exchange
    // in Timeout without converseTimeout().
    ByteStreamConverser(std::shared_ptr<IConnectionSettings> settings, std::shared_ptr<ICancellable> cancellable,
                        bool silentWriteFailure);

    const std::shared_ptr<IConnectionSettings>& settings() const { return settings_; }

    // The transport's side.
    virtual bool writeFrame(const CBytes& frame) = 0;
    // Bytes that came, waiting up to upToMs for the first; empty when none.
    virtual CBytes readSome(unsigned upToMs) = 0;
    // Forget the bytes that came and were not read.
    virtual void dropInput() = 0;
    // How long a send waits for its reply.
    virtual unsigned replyWaitMs() = 0;
    // Whether the line hung up: nothing more can come, so a send waiting
    // for its reply ends at once (Timeout, without converseTimeout()).
    virtual bool hungUp() { return false; }

private:
    enum class Next { Reply, Nothing, Overlong };
    // The next whole reply, waiting up to waitMs for it.
    Next nextReply(unsigned waitMs, CBytes& out);

    std::shared_ptr<IConnectionSettings> settings_;
    std::shared_ptr<ICancellable> cancellable_;
    const bool silentWriteFailure_;
    ReplyAssembler replies_;
    UnansweredSends owed_;
};

}  // namespace Telk
