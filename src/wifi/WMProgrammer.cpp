/*
 * Speaks the Wi-Fi module's AT commands through the converser. Each public operation resets the
 * answered flag, sends one or more commands, and accepts a reply only when it ends in OK and holds
 * the expected prefixed line, whose fields UnpackStr splits. Setters build their command text with
 * the encode_ helpers; a text EncodeStr cannot escape ends the operation before anything is sent.
 * connect probes once whether commands carry the _CUR and _DEF suffixes, and every later command
 * and reply prefix follows that choice.
 */
#include "wifi/WMProgrammer.h"

#include <sstream>

#include "core/values/NumberText.h"

namespace Telk {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kOkTrailer = "OK\r\n";
constexpr size_t kSsidMin = 1;
constexpr size_t kSsidMax = 32;
constexpr size_t kPassMin = 8;
constexpr size_t kPassMax = 64;

// Writes out only when liParseInt32 yields a value, so a failed parse leaves the caller's variable
// untouched.
bool parseInt(const std::string& text, int& out)
{
    const Nullable<std::int32_t> v = liParseInt32(text);
    if (v.isNull())
        return false;
    out = v.value();
    return true;
}

bool ssidLengthOk(const std::string& ssid) { return ssid.size() >= kSsidMin && ssid.size() <= kSsidMax; }

// Four pieces separated by dots, each one to three decimal digits worth
// 0..255 (no sign, no blanks: the text is shown and compared as it is). The
// pieces are read as a stream would give them, so a final dot adds no empty
// piece.
bool isDottedIPv4(const std::string& text)
{
    std::istringstream in(text);
    std::string piece;
    int count = 0;
    while (std::getline(in, piece, '.')) {
        if (++count > 4 || piece.empty() || piece.size() > 3)
            return false;
        int v = 0;
        for (char c : piece) {
            if (c < '0' || c > '9')
                return false;
            // Three digits at most keep v at or below 999, so it cannot overflow before the range
            // check.
            v = v * 10 + (c - '0');
        }
        if (v > 255)
            return false;
    }
    return count == 4;
}

std::string quoted(const std::string& escaped) { return "\"" + escaped + "\""; }

}  // namespace

WMProgrammer::WMProgrammer(std::shared_ptr<IConverser> converser, std::string linkAddress)
    : converser_(std::move(converser)), linkAddress_(std::move(linkAddress))
{
}

// What an earlier operation heard says nothing of this one: one that fails
// before any exchange (a text that cannot be sent) was not answered.
void WMProgrammer::beginOperation() { lastAnswered_ = false; }

// setMode picks _CUR for the running mode and _DEF for the stored default; in the legacy form both
// give the bare command.
const char* WMProgrammer::curSuffix() const { return legacyAtCommands_ ? "" : "_CUR"; }
const char* WMProgrammer::defSuffix() const { return legacyAtCommands_ ? "" : "_DEF"; }

bool WMProgrammer::atConversation(const CBytes& command, std::string& reply, bool expectOk)
{
    const CmdResp<CBytes> r = converser_->converse(command);
    // A refusal (Nak) counts as answered, so a later lastFailureAnswered can tell a refusing
    // module from a silent one; only Ok goes on to the reply text.
    lastAnswered_ = r.ret.type == CmdRetType_::Ok || r.ret.type == CmdRetType_::Nak;
    if (r.ret.type != CmdRetType_::Ok)
        return false;
    std::string text = r.value().StdString();
    if (expectOk) {
        const size_t n = std::char_traits<char>::length(kOkTrailer);
        if (text.size() < n || text.compare(text.size() - n, n, kOkTrailer) != 0)
            return false;
        text.resize(text.size() - n);
    }
    reply = std::move(text);
    return true;
}

bool WMProgrammer::atConversation_Unpack(const CBytes& command, const std::string& prefix,
                                         std::vector<std::string>& fields)
{
    std::string reply;
    std::string packed;
    std::vector<std::string> parsed;
    if (!atConversation(command, reply, true) || !LineToPackedStr(reply, prefix, packed)
        || !UnpackStr(packed, parsed))
        return false;
    fields = std::move(parsed);
    return true;
}

bool WMProgrammer::query(const std::string& command, const std::string& prefix, std::vector<std::string>& fields)
{
    return atConversation_Unpack(CBytes(command), prefix, fields);
}

bool WMProgrammer::exchangeOk(const std::string& command)
{
    std::string reply;
    return atConversation(CBytes(command), reply, true);
}

// Example: a,b"c/d becomes a/,b/"c//d. CR and LF have no escape in this scheme, so a text holding
// either is refused whole.
bool WMProgrammer::EncodeStr(const std::string& text, std::string& escaped)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\r':
        case '\n':
            return false;
        case '"':
        case ',':
        case '/':
            out += '/';
            out += c;
            break;
        default:
            out += c;
        }
    }
    escaped = std::move(out);
    return true;
}

// Example: fields {"My,Net", "6"} with quotedFields {true} give "My/,Net",6; fields past the end
// of quotedFields stay unquoted, and one unencodable field fails the whole pack.
bool WMProgrammer::PackStr(const std::vector<std::string>& fields, const std::vector<bool>& quotedFields,
                           std::string& packed)
{
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        std::string escaped;
        if (!EncodeStr(fields[i], escaped))
            return false;
        if (i > 0)
            out += ',';
        out += i < quotedFields.size() && quotedFields[i] ? quoted(escaped) : escaped;
    }
    packed = std::move(out);
    return true;
}

// Walks the text once as a small state machine: an opening quote is allowed only at a field's
// start, a closing quote ends the field and must be followed by a comma or the end, a bare comma
// ends an unquoted field, and a slash takes the next character literally, inside quotes or out.
// Example: "My/,Net",3 gives {"My,Net", "3"}.
bool WMProgrammer::UnpackStr(const std::string& packed, std::vector<std::string>& fields) const
{
    std::vector<std::string> list;
    std::string field;
    bool inQuotes = false;
    bool escaped = false;
    for (size_t i = 0; i < packed.size(); ++i) {
        const char c = packed[i];
        if (escaped) {
            if (c != ',' && c != '/' && c != '"')
                return false;
            field += c;
            escaped = false;
        } else if (c == '"' && !inQuotes) {
            if (!field.empty())
                return false;
            inQuotes = true;
        } else if (c == '"') {
            inQuotes = false;
            list.push_back(std::move(field));
            field.clear();
            if (i + 1 < packed.size()) {
                if (packed[i + 1] != ',') {
                    if (!legacyAtCommands_)
                        return false;
                    // Old firmware follows the last text with more data.
                    fields = std::move(list);
                    return true;
                }
                // Skips the comma after the closing quote so it does not also end an empty field.
                ++i;
            }
        } else if (c == ',') {
            if (inQuotes)
                return false;
            list.push_back(std::move(field));
            field.clear();
        } else if (c == '/') {
            escaped = true;
        } else {
            field += c;
        }
    }
    if (inQuotes || escaped)
        return false;
    // An empty last field is not added, so "a," gives one field and an empty packed text gives
    // none; a quoted empty field such as "" is kept.
    if (!field.empty())
        list.push_back(std::move(field));
    fields = std::move(list);
    return true;
}

// Example: reply "+CWMODE_CUR:x\r\n\r\n" with prefix "+CWMODE_CUR:" gives "x". A last line without
// CR LF is never examined, and no matching line means failure.
bool WMProgrammer::LineToPackedStr(const std::string& reply, const std::string& prefix, std::string& rest)
{
    size_t start = 0;
    for (;;) {
        const size_t end = reply.find(kCrLf, start);
        if (end == std::string::npos)
            return false;
        // The length test keeps compare from reading past the current line into the next one.
        if (end - start >= prefix.size() && reply.compare(start, prefix.size(), prefix) == 0) {
            rest = reply.substr(start + prefix.size(), end - start - prefix.size());
            return true;
        }
        start = end + 2;
    }
}

bool WMProgrammer::connect()
{
    beginOperation();
    std::string reply;
    // The reply is taken whole, without the OK check, so an error text is looked at rather than
    // failing the probe.
    if (!atConversation(CBytes("AT+CWMODE_CUR?\r\n"), reply, false))
        return false;
    // Any "ERR" in the reply switches every later command to the unsuffixed form; a later
    // successful probe without it sets this back to 0.
    legacyAtCommands_ = reply.find("ERR") != std::string::npos ? 1 : 0;
    return true;
}

bool WMProgrammer::getMode(WifiMode_::E& mode)
{
    beginOperation();
    std::vector<std::string> f;
    const std::string cur = curSuffix();
    int v;
    if (!query("AT+CWMODE" + cur + "?\r\n", "+CWMODE" + cur + ":", f) || f.size() != 1 || !parseInt(f[0], v)
        || v < WifiMode_::STA || v > WifiMode_::Both)
        return false;
    mode = static_cast<WifiMode_::E>(v);
    return true;
}

bool WMProgrammer::getWMState(WifiMode_::E& mode, WMState_::E& state)
{
    beginOperation();
    WifiMode_::E m;
    if (!getMode(m))
        return false;
    WMState_::E s;
    // Access point only and station only need no further query; with both modes the station's
    // address tells how the application reaches the module.
    switch (m) {
    case WifiMode_::AP:
        s = WMState_::AA;
        break;
    case WifiMode_::STA:
        s = WMState_::SS;
        break;
    default: {
        bool joined;
        std::string ip;
        if (!getSTAIP(joined, ip))
            return false;
        s = !joined ? WMState_::Ad : (ip == linkAddress_ ? WMState_::SD : WMState_::AD);
    }
    }
    mode = m;
    state = s;
    return true;
}

bool WMProgrammer::getAPSetting(WifiAPSetting& out)
{
    beginOperation();
    std::vector<std::string> f;
    const std::string cur = curSuffix();
    // At least four fields: SSID, password, channel, security; any further fields are ignored.
    if (!query("AT+CWSAP" + cur + "?\r\n", "+CWSAP" + cur + ":", f) || f.size() < 4)
        return false;
    WifiAPSetting r;
    r.ssid = f[0];
    r.pass = f[1];
    int sec;
    // The password must be empty or 8 to 64 characters, and the security value one of the four
    // accepted below; anything else fails the whole read.
    if (!ssidLengthOk(r.ssid) || !(r.pass.empty() || (r.pass.size() >= kPassMin && r.pass.size() <= kPassMax))
        || !parseInt(f[2], r.channel) || !parseInt(f[3], sec))
        return false;
    if (sec != WifiSec_::Open && sec != WifiSec_::WPA_PSK && sec != WifiSec_::WPA2_PSK
        && sec != WifiSec_::WPA_WPA2_PSK)
        return false;
    r.wifiSec = static_cast<WifiSec_::E>(sec);
    out = std::move(r);
    return true;
}

bool WMProgrammer::getSTASetting(WifiSTASetting& out)
{
    beginOperation();
    const std::string def = defSuffix();
    std::string reply;
    if (!atConversation(CBytes("AT+CWJAP" + def + "?\r\n"), reply, true))
        return false;
    std::string ssid;
    // After the OK ending is cut, "No AP\r\n" means no network is stored; the SSID then stays
    // empty and the read goes on.
    if (reply != "No AP\r\n") {
        std::string packed;
        std::vector<std::string> f;
        if (!LineToPackedStr(reply, "+CWJAP" + def + ":", packed) || !UnpackStr(packed, f) || f.empty()
            || !ssidLengthOk(f[0]))
            return false;
        ssid = f[0];
    }
    std::vector<std::string> dhcp;
    int dhcpBits;
    if (!query("AT+CWDHCP" + def + "?\r\n", "+CWDHCP" + def + ":", dhcp) || dhcp.empty()
        || !parseInt(dhcp[0], dhcpBits))
        return false;
    std::string fixedIp;
    // Bit 2 is the station's DHCP; without it the station has a fixed address.
    if (!(dhcpBits & 2)) {
        std::vector<std::string> ip;
        if (!query("AT+CIPSTA" + def + "?\r\n", "+CIPSTA" + def + ":ip:", ip) || ip.empty())
            return false;
        // With DHCP on, fixedIp stays empty, which the planner's run sends back as
        // setSTA_EnableDHCP.
        fixedIp = ip[0];
    }
    out.ssid = std::move(ssid);
    // The module's password is never read back, so pass is always returned empty.
    out.pass.clear();
    out.fixedIp = std::move(fixedIp);
    return true;
}

bool WMProgrammer::getAPIP(std::string& ip)
{
    beginOperation();
    std::vector<std::string> f;
    const std::string cur = curSuffix();
    if (!query("AT+CIPAP" + cur + "?\r\n", "+CIPAP" + cur + ":ip:", f) || f.empty() || !isDottedIPv4(f[0]))
        return false;
    ip = f[0];
    return true;
}

bool WMProgrammer::getSTAIP(bool& connected, std::string& ip)
{
    beginOperation();
    std::vector<std::string> f;
    const std::string cur = curSuffix();
    if (!query("AT+CIPSTA" + cur + "?\r\n", "+CIPSTA" + cur + ":ip:", f) || f.empty() || !isDottedIPv4(f[0]))
        return false;
    ip = f[0];
    connected = ip != "0.0.0.0";
    return true;
}

std::string WMProgrammer::encode_setMode(WifiMode_::E mode, bool current) const
{
    // Example: the running mode in the suffixed form gives "AT+CWMODE_CUR=<mode>\r\n"; the legacy
    // form drops the suffix.
    return std::string("AT+CWMODE") + (current ? curSuffix() : defSuffix()) + "=" + liFormatInt32(mode) + kCrLf;
}

std::string WMProgrammer::encode_setAP_SSID_Pass_Chan_Sec(const std::string& ssid, const std::string& pass,
                                                         int channel, WifiSec_::E sec) const
{
    std::string s;
    std::string p;
    // An empty return is the failure signal that the set operations check before sending.
    if (!EncodeStr(ssid, s) || !EncodeStr(pass, p))
        return {};
    // At most four stations; the SSID is broadcast.
    return std::string("AT+CWSAP") + defSuffix() + "=" + quoted(s) + "," + quoted(p) + "," + liFormatInt32(channel)
           + "," + liFormatInt32(sec) + ",4,0" + kCrLf;
}

std::string WMProgrammer::encode_setSTA_SSID_Pass(const std::string& ssid, const std::string& pass) const
{
    std::string s;
    std::string p;
    if (!EncodeStr(ssid, s) || !EncodeStr(pass, p))
        return {};
    return std::string("AT+CWJAP") + defSuffix() + "=" + quoted(s) + "," + quoted(p) + kCrLf;
}

std::string WMProgrammer::encode_setSTA_FixedIP(const std::string& ip) const
{
    std::string e;
    if (!EncodeStr(ip, e))
        return {};
    return std::string("AT+CIPSTA") + defSuffix() + "=" + quoted(e) + kCrLf;
}

bool WMProgrammer::setMode(WifiMode_::E mode, bool current)
{
    beginOperation();
    return exchangeOk(encode_setMode(mode, current));
}

bool WMProgrammer::setAP_SSID_Pass_Chan_Sec(std::string ssid, std::string pass, int channel, WifiSec_::E sec)
{
    beginOperation();
    const std::string command = encode_setAP_SSID_Pass_Chan_Sec(ssid, pass, channel, sec);
    // An empty command fails before any exchange, so lastFailureAnswered stays false for it.
    return !command.empty() && exchangeOk(command);
}

bool WMProgrammer::setSTA_SSID_Pass(std::string ssid, std::string pass)
{
    beginOperation();
    const std::string command = encode_setSTA_SSID_Pass(ssid, pass);
    return !command.empty() && exchangeOk(command);
}

bool WMProgrammer::setSTA_EnableDHCP()
{
    beginOperation();
    // A fixed text with nothing to escape, so it cannot fail before the exchange.
    return exchangeOk(std::string("AT+CWDHCP") + defSuffix() + "=1,1\r\n");
}

bool WMProgrammer::setSTA_FixedIP(std::string ip)
{
    beginOperation();
    const std::string command = encode_setSTA_FixedIP(ip);
    return !command.empty() && exchangeOk(command);
}

}  // namespace Telk
