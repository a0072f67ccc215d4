/*
 * Applies the protocol to a transport's reply: converse() passes any non-Ok result through
 * unchanged, classify() finds the reply inside the raw bytes and grades it Ok, Nak or Other, and
 * readNumber() turns an Ok reply into an int with a TelkCmdCoder decoder.
 */
#include "link/converse/TelkConverser.h"

#include <stdexcept>

#include "core/log/MzLog.h"
#include "link/converse/FrameLogText.h"
#include "link/protocol/TelkCmdCoder.h"

namespace Telk {

namespace {

void logErrorResp(const CBytes& frame, const CBytes& reply)
{
    MzLog("Conv error resp: Cmd=%d [%s] Resp=%d [%s]", static_cast<int>(frame.size()),
          frameLogText(frame).c_str(), static_cast<int>(reply.size()), frameLogText(reply).c_str());
}

// A transport failure or a Nak keeps its own outcome; an Ok reply that does not decode becomes
// Other without a value.
template <typename Decode>
CmdResp<int> readNumber(const CmdResp<CBytes>& r, Decode decode)
{
    if (!r.isOk())
        return CmdResp<int>(r.ret);
    const Nullable<int> v = decode(r.value());
    if (v.isNull())
        return CmdResp<int>(CmdRetType_::Other);
    return CmdResp<int>::ok(v.value());
}

}  // namespace

TelkConverser::TelkConverser(std::shared_ptr<IConverser> converser) : converser_(std::move(converser)) {}

CmdResp<CBytes> TelkConverser::converse(const TelkCmd& cmd) { return converse(cmd.encode()); }

CmdResp<CBytes> TelkConverser::converse(const CBytes& frame)
{
    const CmdResp<CBytes> r = converser_->converse(frame);
    if (!r.isOk())
        return r;
    return classify(frame, r.value());
}

CmdResp<CBytes> TelkConverser::classify(const CBytes& frame, const CBytes& raw)
{
    // Bytes before the first marker are skipped, e.g. "xx=12\r" becomes "=12\r"; with no marker at
    // all the raw bytes come back as Other.
    size_t start = raw.size();
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '=' || raw[i] == '!') {
            start = i;
            break;
        }
    }
    if (start == raw.size()) {
        logErrorResp(frame, raw);
        return CmdResp<CBytes>(CmdRetType_::Other, raw);
    }
    CBytes reply = start == 0 ? raw : raw.Slice(start, raw.size());
    // A lone marker or a reply without a final CR is cut short and graded Other, so "!" alone is
    // Other, not Nak, while "=\r" passes as Ok.
    if (reply.size() < 2 || reply[reply.size() - 1] != '\r') {
        logErrorResp(frame, reply);
        return CmdResp<CBytes>(CmdRetType_::Other, std::move(reply));
    }
    if (reply[0] == '!') {
        logErrorResp(frame, reply);
        return CmdResp<CBytes>(CmdRetType_::Nak, std::move(reply));
    }
    return CmdResp<CBytes>::ok(std::move(reply));
}

CmdResp<int> TelkConverser::converseReadInt(const TelkCmd& cmd)
{
    return readNumber(converse(cmd), &TelkCmdCoder::decodeInt);
}

CmdResp<int> TelkConverser::converseReadX32Int(const TelkCmd& cmd) { return converseReadX32Int(cmd.encode()); }

CmdResp<int> TelkConverser::converseReadX32Int(const CBytes& frame)
{
    return readNumber(converse(frame), &TelkCmdCoder::decodeX32Int);
}

}  // namespace Telk
