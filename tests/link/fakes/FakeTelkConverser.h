/*
 * Answers each frame from per-prefix reply queues held under one mutex, with no transport or
 * timing involved. converse(CBytes) is the single path: the TelkCmd overloads encode and forward
 * to it, and the integer reads decode its reply afterwards. Scripts and the frame record can be
 * changed from the test thread while exchanges run. onFrame, though, is a plain public member and
 * is not guarded by that mutex.
 */
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "link/converse/ITelkConverser.h"
#include "link/protocol/TelkCmdCoder.h"

namespace Telk::MotionTest {

// A scripted motor controller at the protocol level. Every frame is
// recorded. Replies are chosen by the longest scripted prefix of the frame
// (":f1", ":X10F"): a script's replies are used in order and its last one
// repeats. Unscripted frames get "=\r". The reply "TIMEOUT" is a silent
// controller. onFrame runs first and may answer instead of the script.
class FakeTelkConverser : public ITelkConverser {
public:
    static constexpr const char* kTimeout = "TIMEOUT";

    // Replaces any earlier queue for the same prefix and starts it from its first reply. An empty
    // list still claims the prefix, but its frames then get the default "=\r".
    void script(const std::string& prefix, std::vector<std::string> replies)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        scripts_[prefix] = std::deque<std::string>(replies.begin(), replies.end());
    }

    std::vector<std::string> frames() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return frames_;
    }
    void clearFrames()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        frames_.clear();
    }

    // Runs after the script has been consulted, and outside the lock. It may therefore call
    // script() or frames() itself. Returning nullopt keeps the scripted reply.
    std::function<std::optional<std::string>(const std::string& frame)> onFrame;

    CmdResp<CBytes> converse(const TelkCmd& cmd) override { return converse(cmd.encode()); }

    CmdResp<CBytes> converse(const CBytes& frame) override
    {
        const std::string f = frame.StdString();
        std::string reply = "=\r";
        {
            std::lock_guard<std::mutex> lock(mutex_);
            frames_.push_back(f);
            auto best = scripts_.end();
            // Picks the longest matching key. With scripts for ":f" and ":f1", the frame ":f1"
            // takes ":f1" because 3 > 2, while ":f2" falls back to ":f".
            for (auto it = scripts_.begin(); it != scripts_.end(); ++it) {
                if (f.compare(0, it->first.size(), it->first) == 0
                    && (best == scripts_.end() || it->first.size() > best->first.size()))
                    best = it;
            }
            if (best != scripts_.end() && !best->second.empty()) {
                reply = best->second.front();
                // The last reply is never popped, so it repeats. For the script {"=A", "=B"}, the
                // replies are "=A", then "=B" on every later frame.
                if (best->second.size() > 1)
                    best->second.pop_front();
            }
        }
        if (onFrame) {
            if (auto r = onFrame(f))
                reply = *r;
        }
        // Only the first character classifies a reply. Any other text, including an empty string
        // from onFrame, becomes Other and still carries its bytes.
        if (reply == kTimeout)
            return CmdResp<CBytes>(CmdRetType_::Timeout);
        if (!reply.empty() && reply[0] == '=')
            return CmdResp<CBytes>::ok(CBytes(reply));
        if (!reply.empty() && reply[0] == '!')
            return CmdResp<CBytes>(CmdRetType_::Nak, CBytes(reply));
        return CmdResp<CBytes>(CmdRetType_::Other, CBytes(reply));
    }

    CmdResp<int> converseReadInt(const TelkCmd& cmd) override
    {
        return decode(converse(cmd), &TelkCmdCoder::decodeInt);
    }
    CmdResp<int> converseReadX32Int(const TelkCmd& cmd) override { return converseReadX32Int(cmd.encode()); }
    CmdResp<int> converseReadX32Int(const CBytes& frame) override
    {
        return decode(converse(frame), &TelkCmdCoder::decodeX32Int);
    }

private:
    // A failed exchange keeps its own result type, such as Timeout or Nak. A reply that fn cannot
    // decode becomes Other.
    static CmdResp<int> decode(const CmdResp<CBytes>& r, Nullable<int> (*fn)(const CBytes&))
    {
        if (!r.isOk())
            return CmdResp<int>(r.ret);
        const Nullable<int> v = fn(r.value());
        return v.isNull() ? CmdResp<int>(CmdRetType_::Other) : CmdResp<int>::ok(v.value());
    }

    mutable std::mutex mutex_;
    std::map<std::string, std::deque<std::string>> scripts_;
    std::vector<std::string> frames_;
};

}  // namespace Telk::MotionTest
