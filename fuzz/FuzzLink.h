#pragma once

// Shared by the motor-controller fuzz targets: the input read as what the
// controller sends, and connection settings that never wait.
//
// Input form (so that seeds are readable reply texts): each line ('\n') is
// what arrives after one frame is written, in order; within a line '|'
// separates the pieces that arrive one by one (datagrams, notifications, or
// parts of the serial byte stream). A frame written after the lines ran out
// gets nothing back.
#include <deque>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/values/CBytes.h"
#include "link/connect/IConnectionSettings.h"
#include "link/converse/IConverser.h"
#include "link/protocol/CmdResp.h"

namespace fuzz {

// Replies whose own text holds line ends (the Wi-Fi module's) use other
// separators.
inline std::vector<std::vector<Telk::CBytes>> arrivals(const std::uint8_t* data, std::size_t size,
                                                       char lineSep = '\n', char pieceSep = '|')
{
    std::vector<std::vector<Telk::CBytes>> out(1);
    std::string piece;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == lineSep || c == pieceSep) {
            if (!piece.empty())
                out.back().push_back(Telk::CBytes(piece));
            piece.clear();
            if (c == lineSep)
                out.emplace_back();
        } else {
            piece.push_back(c);
        }
    }
    if (!piece.empty())
        out.back().push_back(Telk::CBytes(piece));
    return out;
}

// Hands out the arrival of each written frame in turn.
class ArrivalScript {
public:
    ArrivalScript(const std::uint8_t* data, std::size_t size, char lineSep = '\n', char pieceSep = '|')
        : lines_(arrivals(data, size, lineSep, pieceSep))
    {
    }
    // The pieces that arrive after the next write (none once all are used).
    std::vector<Telk::CBytes> nextWrite()
    {
        if (next_ >= lines_.size())
            return {};
        return lines_[next_++];
    }
    bool exhausted() const { return next_ >= lines_.size(); }

private:
    std::vector<std::vector<Telk::CBytes>> lines_;
    std::size_t next_ = 0;
};

// A transport converser whose every exchange answers with the next line,
// joined, as the raw reply bytes (no reply once the lines ran out).
class ScriptedConverser : public Telk::IConverser {
public:
    ScriptedConverser(const std::uint8_t* data, std::size_t size, char lineSep = '\n', char pieceSep = '|')
        : script_(data, size, lineSep, pieceSep)
    {
    }
    Telk::CmdResp<Telk::CBytes> converse(const Telk::CBytes&) override
    {
        if (script_.exhausted())
            return Telk::CmdResp<Telk::CBytes>(Telk::CmdRetType_::Timeout);
        Telk::CBytes reply;
        for (const Telk::CBytes& piece : script_.nextWrite())
            reply.Append(piece);
        if (reply.empty())
            return Telk::CmdResp<Telk::CBytes>(Telk::CmdRetType_::Timeout);
        return Telk::CmdResp<Telk::CBytes>::ok(std::move(reply));
    }

private:
    ArrivalScript script_;
};

// Settings of a link whose waits end at once (the transports under test
// answer from memory) with the given resends.
class InstantSettings : public Telk::IConnectionSettings {
public:
    explicit InstantSettings(int retries, Telk::ConnectionType_::E type = Telk::ConnectionType_::UDP)
        : retries_(retries), type_(type)
    {
    }
    Telk::DualModeChoice_::E dualModeChoice() override { return Telk::DualModeChoice_::PromptMode; }
    void setDualModeChoice(Telk::DualModeChoice_::E) override {}
    bool connectAtLaunch() override { return false; }
    void setConnectAtLaunch(bool) override {}
    Telk::ConnectionType_::E type() override { return type_; }
    void setType(Telk::ConnectionType_::E) override {}
    int readTimeoutMs_other() override { return 0; }
    void setReadTimeoutMs_other(unsigned) override {}
    int maxRetryCount() override { return retries_; }
    void setMaxRetryCount(unsigned) override {}
    bool searchIP() override { return false; }
    void setSearchIP(bool) override {}
    std::string fixedIP() override { return "127.0.0.1"; }
    void setFixedIP(const std::string&) override {}
    bool serialPortSupported() override { return true; }
    bool serialPortNeedsPortName() override { return true; }
    std::vector<std::string> foundSerialPorts() override { return {}; }
    void detectSerialPorts() override {}
    std::string serialPortName() override { return {}; }
    void setSerialPortName(const std::string&) override {}
    unsigned maxUpgradeBaud() override { return 115200; }
    void setMaxUpgradeBaud(unsigned) override {}
    bool bleSupported() override { return true; }
    int discoveryTimeoutMs_BLE() override { return 0; }
    void setDiscoveryTimeoutMs_BLE(unsigned) override {}
    int readTimeoutMs_BLE() override { return 0; }
    void setReadTimeoutMs_BLE(unsigned) override {}

private:
    int retries_;
    Telk::ConnectionType_::E type_;
};

// What the protocol converser promises of a classified reply.
inline void checkClassified(const Telk::CmdResp<Telk::CBytes>& r)
{
    namespace R = Telk::CmdRetType_;
    if (r.ret.type == R::Ok) {
        fuzz::check(r.valid, "Ok without a reply");
        const Telk::CBytes& b = r.value();
        fuzz::check(b.size() >= 2 && b[0] == '=' && b[b.size() - 1] == '\r', "Ok reply not of the form '=' ... CR");
    } else if (r.ret.type == R::Nak) {
        fuzz::check(r.valid && r.value().size() >= 2 && r.value()[0] == '!', "Nak reply not of the form '!' ... CR");
    }
}

}  // namespace fuzz
