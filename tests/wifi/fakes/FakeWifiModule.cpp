/*
 * Plays a Wi-Fi module's AT firmware for tests. converse() is the single entry: it waits at an
 * optional gate, turns frames away while the link is down, records the rest, holds back silenced
 * commands and hands the others to handle(), which parses them and changes the Setting. The link
 * counts as up only while the identity of the network joined at rejoin() still matches the
 * setting, so a command that changes it loses its reply and later frames time out. One mutex
 * guards all state; the *Locked helpers and identity() expect it held.
 */
#include "FakeWifiModule.h"

#include <vector>

namespace Telk::WifiTest {

namespace {

// kOk starts with a blank line, kError does not; handlers append them after any reply lines.
const char* kOk = "\r\nOK\r\n";
const char* kError = "ERROR\r\n";

// The module's escaping: "/" before a comma, a slash or a double quote.
std::string escaped(const std::string& s)
{
    std::string out;
    for (char c : s) {
        // Example: a,b becomes a/,b, so the comma is read back as text, not as a separator.
        if (c == ',' || c == '/' || c == '"')
            out += '/';
        out += c;
    }
    return out;
}

// Example: my"ap gives "my/"ap".
std::string q(const std::string& s) { return "\"" + escaped(s) + "\""; }

// Splits a command's argument list: comma-separated, quotes removed,
// escapes resolved.
std::vector<std::string> arguments(const std::string& text)
{
    // Starts with one empty argument, so an empty text yields one empty argument, never none.
    std::vector<std::string> out(1);
    bool inQuotes = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Example: "a/,b",x gives {a,b} and {x}; a trailing slash with nothing after it is kept as
        // itself.
        if (c == '/' && i + 1 < text.size())
            out.back() += text[++i];
        else if (c == '"')
            inQuotes = !inQuotes;
        else if (c == ',' && !inQuotes)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// A start longer than s never matches; an empty start matches every frame.
bool startsWith(const std::string& s, const std::string& start) { return s.compare(0, start.size(), start) == 0; }

}  // namespace

// Both via_ and joined_ start at the access point, so the link is up while mode keeps bit 2 and
// the access point setting does not change.
FakeWifiModule::FakeWifiModule() { joined_ = identity(Via::AccessPoint); }

FakeWifiModule::Setting FakeWifiModule::setting() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return s_;
}

void FakeWifiModule::setSetting(const Setting& s)
{
    std::lock_guard<std::mutex> lock(mutex_);
    s_ = s;
}

void FakeWifiModule::addNetwork(const std::string& ssid, const std::string& pass)
{
    std::lock_guard<std::mutex> lock(mutex_);
    networks_[ssid] = pass;
}

void FakeWifiModule::setLegacy(bool legacy)
{
    std::lock_guard<std::mutex> lock(mutex_);
    legacy_ = legacy;
}

void FakeWifiModule::silence(const std::string& commandStart)
{
    std::lock_guard<std::mutex> lock(mutex_);
    silent_.insert(commandStart);
}

void FakeWifiModule::unsilence(const std::string& commandStart)
{
    std::lock_guard<std::mutex> lock(mutex_);
    silent_.erase(commandStart);
}

void FakeWifiModule::closeGate()
{
    std::lock_guard<std::mutex> lock(mutex_);
    gateClosed_ = true;
}

void FakeWifiModule::openGate()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        gateClosed_ = false;
    }
    gateCv_.notify_all();
}

bool FakeWifiModule::waitingAtGate() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return waitingAtGate_;
}

std::string FakeWifiModule::stationIpLocked() const
{
    // An address only when bit 1 is set, an SSID is chosen and a network of that SSID with the
    // same password is in range.
    if (!(s_.mode & 1) || s_.staSsid.empty())
        return "0.0.0.0";
    const auto it = networks_.find(s_.staSsid);
    if (it == networks_.end() || it->second != s_.staPass)
        return "0.0.0.0";
    return s_.staDhcp ? kDhcpIp : s_.staFixedIp;
}

std::string FakeWifiModule::stationIp() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return stationIpLocked();
}

// What must stay the same for the application to stay on its network.
std::string FakeWifiModule::identity(Via via) const
{
    // Example: mode 3, access point Mount-0042 with password x gives ap:Mount-0042/x; a new
    // password or clearing bit 2 changes it and the link drops.
    if (via == Via::AccessPoint)
        return (s_.mode & 2) ? "ap:" + s_.apSsid + "/" + s_.apPass : "ap:off";
    const std::string ip = stationIpLocked();
    return ip == "0.0.0.0" ? "sta:off" : "sta:" + s_.staSsid + "/" + ip;
}

bool FakeWifiModule::linkUpLocked() const
{
    const std::string now = identity(via_);
    // The off identities never count as up, even when joined_ holds the same one.
    return now == joined_ && now != "ap:off" && now != "sta:off";
}

bool FakeWifiModule::linkUp() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return linkUpLocked();
}

bool FakeWifiModule::rejoin(Via via)
{
    std::lock_guard<std::mutex> lock(mutex_);
    via_ = via;
    // Taking the identity as it is now, a rejoin after any change brings the link back if that
    // network exists.
    joined_ = identity(via);
    return linkUpLocked();
}

std::string FakeWifiModule::linkAddress() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return via_ == Via::AccessPoint ? kApIp : stationIpLocked();
}

std::vector<std::string> FakeWifiModule::received() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

int FakeWifiModule::receivedCount(const std::string& commandStart) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const std::string& f : received_)
        n += startsWith(f, commandStart) ? 1 : 0;
    return n;
}

void FakeWifiModule::clearReceived()
{
    std::lock_guard<std::mutex> lock(mutex_);
    received_.clear();
}

CmdResp<CBytes> FakeWifiModule::converse(const CBytes& frame)
{
    const std::string f = frame.StdString();
    std::unique_lock<std::mutex> lock(mutex_);
    // True only while a frame sleeps on a closed gate; wait releases the mutex, so openGate and
    // the accessors run meanwhile.
    waitingAtGate_ = gateClosed_;
    gateCv_.wait(lock, [this] { return !gateClosed_; });
    waitingAtGate_ = false;
    // A frame sent while the link is down is not recorded.
    if (!linkUpLocked())
        return CmdResp<CBytes>(CmdRetType_::Timeout);
    received_.push_back(f);
    // Silenced frames are recorded but get no reply and change nothing.
    for (const std::string& start : silent_) {
        if (startsWith(f, start))
            return CmdResp<CBytes>(CmdRetType_::Timeout);
    }
    // Runs under the lock and may change s_, and with it the link's identity.
    const std::string reply = handle(f);
    // The step that moved the application off its network loses its reply.
    if (!linkUpLocked())
        return CmdResp<CBytes>(CmdRetType_::Timeout);
    return CmdResp<CBytes>::ok(CBytes(reply));
}

std::string FakeWifiModule::handle(const std::string& frame)
{
    // Example: AT+CWMODE_CUR=1 with CRLF gives body CWMODE_CUR=1, name CWMODE, suffix _CUR,
    // arguments {1}; AT+ with only CRLF has no operator and gives ERROR.
    if (!startsWith(frame, "AT+") || frame.size() < 5 || frame.compare(frame.size() - 2, 2, "\r\n") != 0)
        return kError;
    const std::string body = frame.substr(3, frame.size() - 5);
    const size_t op = body.find_first_of("?=");
    if (op == std::string::npos)
        return kError;
    std::string name = body.substr(0, op);
    std::string suffix;
    // A stripped suffix is kept and repeated in the reply head.
    for (const char* sfx : {"_CUR", "_DEF"}) {
        if (name.size() > 4 && name.compare(name.size() - 4, 4, sfx) == 0) {
            suffix = sfx;
            name.resize(name.size() - 4);
        }
    }
    if (legacy_ && !suffix.empty())
        return kError;
    const bool isQuery = body[op] == '?';
    const std::vector<std::string> args = isQuery ? std::vector<std::string>() : arguments(body.substr(op + 1));
    const std::string head = "+" + name + suffix + ":";

    if (name == "CWMODE") {
        if (isQuery)
            return head + std::to_string(s_.mode) + "\r\n" + kOk;
        // Only 1 to 3 are taken; 0 or 4 gives ERROR and leaves the mode.
        const int m = std::stoi(args.at(0));
        if (m < 1 || m > 3)
            return kError;
        s_.mode = m;
        return kOk;
    }
    if (name == "CWSAP") {
        if (isQuery) {
            return head + q(s_.apSsid) + "," + q(s_.apPass) + "," + std::to_string(s_.apChannel) + ","
                   + std::to_string(s_.apSec) + ",4,0\r\n" + kOk;
        }
        // Extra arguments past the fourth are ignored.
        if (args.size() < 4)
            return kError;
        s_.apSsid = args[0];
        s_.apPass = args[1];
        s_.apChannel = std::stoi(args[2]);
        s_.apSec = std::stoi(args[3]);
        return kOk;
    }
    if (name == "CWJAP") {
        if (isQuery) {
            // With no SSID the reply has no head line.
            if (s_.staSsid.empty())
                return std::string("No AP\r\n") + "OK\r\n";
            return head + q(s_.staSsid) + ",\"0a:1b:2c:3d:4e:5f\",6,-58\r\n" + kOk;
        }
        if (args.size() < 2)
            return kError;
        s_.staSsid = args[0];
        s_.staPass = args[1];
        // Credentials stay stored even when the join fails; then FAIL replaces OK.
        if (stationIpLocked() == "0.0.0.0")
            return "+CWJAP:3\r\n\r\nFAIL\r\n";
        return std::string("WIFI CONNECTED\r\nWIFI GOT IP\r\n") + kOk;
    }
    if (name == "CWDHCP") {
        if (isQuery)
            return head + std::to_string(1 | (s_.staDhcp ? 2 : 0)) + "\r\n" + kOk;
        s_.staDhcp = true;
        s_.staFixedIp.clear();
        return kOk;
    }
    if (name == "CIPSTA") {
        if (isQuery) {
            const std::string ip =
                suffix == "_DEF" ? (s_.staDhcp ? "0.0.0.0" : s_.staFixedIp) : stationIpLocked();
            return head + "ip:" + q(ip) + "\r\n" + head + "gateway:\"192.168.1.1\"\r\n" + head
                   + "netmask:\"255.255.255.0\"\r\n" + kOk;
        }
        // With the station joined, a new address changes its identity, so a link through the
        // station drops.
        s_.staDhcp = false;
        s_.staFixedIp = args.at(0);
        return kOk;
    }
    // The access point address can only be queried; a set, like any unknown command, gives ERROR.
    if (name == "CIPAP" && isQuery)
        return head + "ip:" + q(kApIp) + "\r\n" + head + "netmask:\"255.255.255.0\"\r\n" + kOk;
    return kError;
}

}  // namespace Telk::WifiTest
