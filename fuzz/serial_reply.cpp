// Replies of a motor controller on a serial line, as a byte stream that may
// hold noise, echoes, cut and run-together replies: the serial converser
// returns at most one reply per exchange, starting at a reply marker and
// ending at its first CR with no marker inside it (or cut at the length
// cap), and the protocol converser classifies it as its contract says.
#include <cstdint>
#include <deque>
#include <memory>

#include "FuzzLink.h"
#include "core/threads/NullCancellable.h"
#include "link/converse/TelkConverser.h"
#include "link/serial/ISerialPort.h"
#include "link/serial/TelkSerialPortConverser.h"

using namespace Telk;

namespace {

// The bytes of each line arrive after the frame written before them.
class ScriptedPort : public ISerialPort {
public:
    ScriptedPort(const std::uint8_t* data, std::size_t size) : script_(data, size) {}
    void open() override {}
    bool valid() override { return true; }
    bool write(const CBytes&) override
    {
        for (const CBytes& piece : script_.nextWrite())
            buffer_.insert(buffer_.end(), piece.begin(), piece.end());
        return true;
    }
    bool readByte(unsigned, char& out) override
    {
        if (buffer_.empty())
            return false;
        out = static_cast<char>(buffer_.front());
        buffer_.pop_front();
        return true;
    }
    void clearReadBuffer() override { buffer_.clear(); }
    bool setBaudRate(unsigned) override { return true; }
    bool setRTS(bool) override { return true; }
    bool isCTSSet(bool& out) override
    {
        out = false;
        return true;
    }
    bool hungUp() override { return false; }
    bool exhausted() const { return script_.exhausted(); }

private:
    fuzz::ArrivalScript script_;
    std::deque<unsigned char> buffer_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 16384)
        return 0;
    auto port = std::make_shared<ScriptedPort>(data, size);
    TelkSerialPortConverser serial(std::make_shared<fuzz::InstantSettings>(1), port, std::make_shared<NullCancellable>());
    const CBytes frame(":j1\r");
    for (int exchange = 0; exchange < 32 && !port->exhausted(); ++exchange) {
        const CmdResp<CBytes> raw = serial.converse(frame);
        if (raw.ret.type != CmdRetType_::Ok)
            continue;
        const CBytes& b = raw.value();
        fuzz::check(!b.empty() && (b[0] == '=' || b[0] == '!'), "serial reply does not start at a marker");
        for (std::size_t i = 0; i + 1 < b.size(); ++i)
            fuzz::check(b[i] != '\r', "serial reply runs past its CR");
        for (std::size_t i = 1; i < b.size(); ++i)
            fuzz::check(b[i] != '=' && b[i] != '!', "serial reply holds the start of another reply");
        fuzz::check(b.size() <= 1500, "serial reply past the length cap");
        fuzz::checkClassified(TelkConverser::classify(frame, b));
    }
    return 0;
}
