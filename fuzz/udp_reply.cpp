// Datagrams from a mount's Wi-Fi module, one or more (late, repeated,
// empty, oversized) after each frame: the UDP converser returns one whole
// datagram per exchange and the protocol converser classifies it - finding
// the reply marker inside it - as its contract says.
#include <cstdint>
#include <deque>
#include <memory>

#include "FuzzLink.h"
#include "core/threads/NullCancellable.h"
#include "link/converse/TelkConverser.h"
#include "link/protocol/TelkCmdCoder.h"
#include "link/udp/IUDP.h"
#include "link/udp/UDPConverser.h"

using namespace Telk;

namespace {

class ScriptedUdp : public IUDP {
public:
    ScriptedUdp(const std::uint8_t* data, std::size_t size) : script_(data, size) {}
    bool valid() override { return true; }
    bool write(const CBytes&) override
    {
        for (const CBytes& d : script_.nextWrite())
            datagrams_.push_back(d);
        return true;
    }
    CBytes read() override { return readWithin(0); }
    void clearReadBuffer() override { datagrams_.clear(); }
    bool changeLocalPort() override
    {
        // Whatever was still on its way went to the port just left.
        datagrams_.clear();
        return true;
    }
    CBytes readWithin(unsigned) override
    {
        if (datagrams_.empty())
            return {};
        CBytes d = datagrams_.front();
        datagrams_.pop_front();
        lastGiven_ = d;
        return d;
    }
    void setReadTimeoutMs(unsigned) override {}
    bool exhausted() const { return script_.exhausted(); }
    const CBytes& lastGiven() const { return lastGiven_; }

private:
    fuzz::ArrivalScript script_;
    std::deque<CBytes> datagrams_;
    CBytes lastGiven_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 16384)
        return 0;
    auto udp = std::make_shared<ScriptedUdp>(data, size);
    auto transport = std::make_shared<UDPConverser>(udp, std::make_shared<fuzz::InstantSettings>(1),
                                                    std::make_shared<NullCancellable>());
    TelkConverser telk(transport);
    const CBytes frame(":j1\r");
    for (int exchange = 0; exchange < 32 && !udp->exhausted(); ++exchange) {
        const CmdResp<CBytes> r = telk.converse(frame);
        fuzz::checkClassified(r);
        if (r.ret.type == CmdRetType_::Ok || r.ret.type == CmdRetType_::Nak) {
            // The reply is the tail of the datagram from its first marker.
            const CBytes& d = udp->lastGiven();
            const CBytes& reply = r.value();
            fuzz::check(reply.size() <= d.size() && d.Slice(d.size() - reply.size(), d.size()) == reply,
                        "reply is not the end of the datagram");
        }
        if (r.ret.type == CmdRetType_::Ok) {
            (void)TelkCmdCoder::decodeInt(r.value());
            (void)TelkCmdCoder::decodeX32Int(r.value());
            (void)TelkCmdCoder::parseMCVersion(r.value());
        }
    }
    return 0;
}
