// A reply of the mount over Bluetooth LE arrives split over notifications,
// which may also carry the unfinished rest of an earlier attempt's reply:
// the converser joins them into one reply that ends with CR (or stops at the
// length cap), taken from the last reply marker, and the protocol converser
// classifies it as its contract says.
#include <cstdint>
#include <deque>
#include <memory>

#include "FuzzLink.h"
#include "core/threads/NullCancellable.h"
#include "link/ble/BLETelkConverser.h"
#include "link/ble/ITelkBLE.h"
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
    CBytes read() override
    {
        if (notifications_.empty())
            return {};
        CBytes n = notifications_.front();
        notifications_.pop_front();
        return n;
    }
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
        fuzz::check(!b.empty(), "empty reply");
        const bool capped = b.size() > BLETelkConverser::kMaxReplyBytes;
        fuzz::check(capped || b[b.size() - 1] == '\r', "reply handed on before its CR");
        if (!capped) {
            // From the last marker on: no marker after the first byte.
            for (std::size_t i = 1; i < b.size(); ++i)
                fuzz::check(b[i] != '=' && b[i] != '!', "reply holds the start of another reply");
        }
        fuzz::checkClassified(TelkConverser::classify(frame, b));
    }
    return 0;
}
