// A reply of the mount over Bluetooth LE arrives split over notifications,
// which may also carry noise and the unfinished rest of an earlier
// attempt's reply: the converser hands on at most one reply per exchange,
// from a reply marker to its first CR with no marker inside it (or cut at
// the length cap), and the protocol converser classifies it as its
// contract says.
#include <cstdint>
#include <deque>
#include <memory>

#include "FuzzLink.h"
#include "core/threads/NullCancellable.h"
#include "link/ble/BLETelkConverser.h"
#include "link/ble/ITelkBLE.h"
#include "link/converse/ReplyAssembler.h"
#include "link/converse/TelkConverser.h"

using namespace Telk;

namespace {

class ScriptedBle : public ITelkBLE {
public:
    ScriptedBle(const std::uint8_t* data, std::size_t size) : script_(data, size) {}
    bool valid() override { return true; }
    bool write(const CBytes&) override
    {
        for (const CBytes& n : script_.nextWrite())
            notifications_.push_back(n);
        return true;
    }
    CBytes read(unsigned) override
    {
        if (notifications_.empty())
            return {};
        CBytes n = notifications_.front();
        notifications_.pop_front();
        return n;
    }
    unsigned notificationWaitMs() override { return 0; }
    void clearReadBuffer() override { notifications_.clear(); }
    bool exhausted() const { return script_.exhausted(); }

private:
    fuzz::ArrivalScript script_;
    std::deque<CBytes> notifications_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 16384)
        return 0;
    auto ble = std::make_shared<ScriptedBle>(data, size);
    auto transport = std::make_shared<BLETelkConverser>(ble, std::make_shared<fuzz::InstantSettings>(1, ConnectionType_::BLE),
                                                        std::make_shared<NullCancellable>());
    const CBytes frame(":j1\r");
    for (int exchange = 0; exchange < 32 && !ble->exhausted(); ++exchange) {
        const CmdResp<CBytes> raw = transport->converse(frame);
        if (raw.ret.type != CmdRetType_::Ok)
            continue;
        const CBytes& b = raw.value();
        fuzz::check(!b.empty() && (b[0] == '=' || b[0] == '!'), "reply does not start at a marker");
        fuzz::check(b.size() <= ReplyAssembler::kMaxReplyBytes, "reply past the length cap");
        for (std::size_t i = 1; i < b.size(); ++i) {
            fuzz::check(b[i] != '=' && b[i] != '!', "reply holds the start of another reply");
            fuzz::check(b[i] != '\r' || i + 1 == b.size(), "reply runs past its CR");
        }
        fuzz::checkClassified(TelkConverser::classify(frame, b));
    }
    return 0;
}
