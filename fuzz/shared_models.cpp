// Replies to pointing-model sharing's requests, as other copies on the
// network send them, then the user loading every listed model. The first
// byte says whether a mount is connected; the rest are replies separated by
// 0x1E, each: sender (one of four), form, payload. Form 1 sends the payload
// as a record list sealed and in Base64 ("Ok,AlignmentDataGet,<text>"), so
// that models reach the record parser; form 2 as a device name
// ("Ok,ServerDeviceNameGet,<name>"); any other as the datagram itself.
//
// The list holds no more models than allowed, each row names a mount mode,
// the sender with at most one device name of bounded length, and a
// version; loading a row, with or without a mount, never fails and leaves
// the model in force finite.
#include <chrono>
#include <cstdint>
#include <future>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "FuzzNet.h"
#include "core/values/Base64.h"
#include "pointing/SealedRecord.h"
#include "link/udp/IUDPBroadcaster.h"
#include "net/PMSharing.h"

using namespace Telk;

namespace {

// Hands the replies of the input over in one pass of the loop and tells
// the target so; sends nothing anywhere.
class FuzzBroadcaster : public IUDPBroadcaster {
public:
    std::list<UDPBroadcasterResult> broadcast(const CBytes&) override { return {}; }
    std::string broadcastInfoText() override { return {}; }
    void broadcastLoop(std::uint16_t, const std::list<CBytes>&, StopRule stop, ReplyHandler onReply) override
    {
        for (const UDPBroadcasterResult& r : replies)
            onReply(r);
        delivered.set_value();
        while (!stop()) {
        }
    }

    std::vector<UDPBroadcasterResult> replies;
    std::promise<void> delivered;
};

std::string senderOf(unsigned char b) { return "127.0.0." + std::to_string(1 + b % 4); }

std::vector<UDPBroadcasterResult> repliesOf(const std::string& input)
{
    std::vector<UDPBroadcasterResult> out;
    std::size_t at = 0;
    while (at < input.size()) {
        std::size_t end = input.find('\x1e', at);
        if (end == std::string::npos)
            end = input.size();
        const std::string piece = input.substr(at, end - at);
        at = end + 1;
        if (piece.size() < 2)
            continue;
        const std::string payload = piece.substr(2);
        std::string datagram;
        if (piece[1] == 1) {
            const CBytes sealed = pointingtest::seal(CBytes(payload));
            datagram = "Ok,AlignmentDataGet," + base64_encode(sealed.data(), sealed.size(), false);
        } else if (piece[1] == 2) {
            datagram = "Ok,ServerDeviceNameGet," + payload;
        } else {
            datagram = payload;
        }
        out.push_back(UDPBroadcasterResult{"127.0.0.1", senderOf(static_cast<unsigned char>(piece[0])),
                                           "127.255.255.255", CBytes(datagram)});
    }
    return out;
}

struct SharingHarness : fuzz::ServerWorld {
    std::shared_ptr<Test::SilentMessages> messages = std::make_shared<Test::SilentMessages>();
};

void checkRows(const std::vector<AstroListUIItem>& rows)
{
    fuzz::check(rows.size() <= PMSharing::kMaxModels, "more models listed than allowed");
    for (const AstroListUIItem& row : rows) {
        fuzz::check(row.a == "AZ" || row.a == "EQ", "a row without its mount mode");
        fuzz::check(row.b.compare(0, 8, "127.0.0.") == 0, "a row without its sender");
        fuzz::check(row.b.size() <= 9 + 1 + PMSharing::kMaxDeviceNameBytes, "a device name longer than allowed");
        fuzz::check(!row.c.empty() && row.c.size() < 16, "a row without its version");
    }
}

}  // namespace

MZ_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    static SharingHarness harness;
    harness.connection->setMount((data[0] & 1) ? std::shared_ptr<IMount>(harness.mount) : nullptr);

    auto network = std::make_shared<FuzzBroadcaster>();
    network->replies = repliesOf(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    std::future<void> delivered = network->delivered.get_future();
    std::vector<AstroListUIItem> rows;
    {
        PMSharing sharing(harness.alignmentData, harness.connection, network, harness.messages, harness.store,
                          std::chrono::milliseconds(1));
        sharing.setActive(true);
        delivered.wait();
        rows = sharing.list();
        checkRows(rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            sharing.loadItem(static_cast<int>(i));
            if (harness.model->hasValue())
                fuzz::check(harness.model->value().isFinite(), "a loaded model that is not finite");
        }
        sharing.setActive(false);
    }
    return 0;
}
