// Replies of the mount's Wi-Fi module to the AT commands of the Wi-Fi page:
// any replies end every query with true or false, and what a query accepts
// is what its users rely on - a known mode, an SSID and password of legal
// lengths, a known security, dotted IPv4 addresses - and the field codec
// reads back what it writes.
//
// Input: the replies to the commands in the order they are sent, separated
// by the byte 0x1E (the replies themselves hold CR LF).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzLink.h"
#include "wifi/WMProgrammer.h"

using namespace Telk;

namespace {

// Four groups of digits; a final dot may follow.
bool dottedIPv4(std::string s)
{
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    int dots = 0;
    for (char c : s) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 3;
}

void checkFieldCodec(const WMProgrammer& wm, const std::string& packed)
{
    std::vector<std::string> fields;
    if (!wm.UnpackStr(packed, fields))
        return;
    std::string again;
    if (!WMProgrammer::PackStr(fields, std::vector<bool>(fields.size(), true), again))
        return;  // a field holds CR or LF, which no command can carry
    std::vector<std::string> back;
    fuzz::check(wm.UnpackStr(again, back) && back == fields, "quoted fields do not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 16384)
        return 0;
    WMProgrammer wm(std::make_shared<fuzz::ScriptedConverser>(data, size, '\x1e', '\x1e'), "192.168.4.1");
    if (!wm.connect())
        return 0;
    WifiMode_::E mode;
    WMState_::E state;
    if (wm.getWMState(mode, state))
        fuzz::check(mode == WifiMode_::STA || mode == WifiMode_::AP || mode == WifiMode_::Both, "unknown Wi-Fi mode");
    WifiAPSetting ap;
    if (wm.getAPSetting(ap)) {
        fuzz::check(!ap.ssid.empty() && ap.ssid.size() <= 32, "access-point SSID of illegal length");
        fuzz::check(ap.pass.empty() || (ap.pass.size() >= 8 && ap.pass.size() <= 64), "password of illegal length");
        fuzz::check(ap.wifiSec == WifiSec_::Open || ap.wifiSec == WifiSec_::WPA_PSK || ap.wifiSec == WifiSec_::WPA2_PSK
                        || ap.wifiSec == WifiSec_::WPA_WPA2_PSK,
                    "unknown security");
    }
    WifiSTASetting sta;
    if (wm.getSTASetting(sta))
        fuzz::check(sta.ssid.size() <= 32 && sta.pass.empty(), "station SSID too long or a password kept");
    std::string ip;
    if (wm.getAPIP(ip)) {
        fuzz::note("address [%s]", ip.c_str());
        fuzz::check(dottedIPv4(ip), "access-point address not dotted IPv4");
    }
    bool joined = false;
    if (wm.getSTAIP(joined, ip)) {
        fuzz::note("address [%s]", ip.c_str());
        fuzz::check(dottedIPv4(ip), "station address not dotted IPv4");
    }
    (void)wm.setSTA_EnableDHCP();
    (void)wm.setSTA_FixedIP("192.168.1.20");

    // The field codec on the raw input, in both command forms.
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkFieldCodec(wm, text);
    return 0;
}
