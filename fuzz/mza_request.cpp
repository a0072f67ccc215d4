// Requests of the comma-separated text protocol, over TCP (where a request
// may also start a trail-point upload) and UDP: any bytes get a reply of the
// form status,name[,values] or none, never a fault, and no more replies than
// one datagram may buy; over TCP each read gives no more answers than one
// read may, and one that leaves the rest for later takes something, so
// that the whole stream is read (as it arrives in pieces of a host's
// buffer too); the server keeps answering afterwards; every field reads as
// a number exactly when it says it is one.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzNet.h"
#include "FuzzSupport.h"
#include "net/MzaArgument.h"
#include "net/fakes/MemoryStream.h"

using namespace Telk;

namespace {

void checkReply(const std::string& reply)
{
    if (reply.empty())
        return;
    const std::size_t comma = reply.find(',');
    fuzz::check(comma != std::string::npos && comma > 0, "reply without a status word");
}

template <typename T, typename Read>
void checkField(bool says, Read read)
{
    bool reads = true;
    try {
        (void)read();
    } catch (const std::logic_error&) {
        reads = false;
    }
    fuzz::check(says == reads, "a field's type test and its reading disagree");
}

}  // namespace

MZ_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    static fuzz::MzaHarness harness;
    const std::string request(reinterpret_cast<const char*>(data), size);

    for (const MzaArgument& a : parseMzaArguments(request)) {
        checkField<std::int32_t>(a.isInteger(), [&] { return a.toInteger(); });
        checkField<std::int64_t>(a.isLong(), [&] { return a.toLong(); });
        checkField<double>(a.isDouble(), [&] { return a.toDouble(); });
    }

    // UDP: the datagram is the request, answered now or later.
    for (auto& [id, handler] : harness.host->udp) {
        INetServer::Answer answer = handler(CBytes(request));
        fuzz::check(answer.more.size() < MzaServer::kMaxRequestsPerRead, "one datagram bought too many answers");
        NullCancellable wanted;
        checkReply(answer.work ? answer.work(wanted) : answer.now);
    }

    // TCP: what the client has sent so far, all buffered or read a little
    // more than the longest request at a time; an answer made later comes
    // before the next request is taken, as the host serves it. The handler
    // is called again when it leaves the rest for later (on what was
    // buffered until then), and when the host reads on.
    for (auto& [id, handler] : harness.host->tcp) {
        for (const std::size_t window : {std::size_t(0), MzaServer::kMaxRequestBytes + 100}) {
            Test::MemoryStream stream(request, window);
            while (!request.empty() && !stream.closed) {
                const std::size_t answers = stream.answers;
                const std::size_t taken = stream.taken();
                stream.readLater = false;
                handler.handler(&stream);
                fuzz::check(stream.answers - answers <= MzaServer::kMaxRequestsPerRead,
                            "one read bought too many answers");
                fuzz::check(stream.taken() > taken || !stream.readLater,
                            "a read left the rest for later but took nothing");
                stream.answerPending();
                if (stream.readLater)
                    continue;
                if (!stream.moreThanBuffered())
                    break;
                stream.readOn();
            }
            checkReply(stream.out);
        }
    }

    // Still answering.
    fuzz::check(harness.server->processTextCommand("ServerVersion", 13).rfind("Ok,ServerVersion,", 0) == 0,
                "the server stopped answering");
    return 0;
}
