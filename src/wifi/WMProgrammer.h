#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/values/CBytes.h"
#include "link/converse/IConverser.h"
#include "wifi/IWMProgrammer.h"

namespace Telk {

// The AT-command dialogue with the Wi-Fi module over the link's transport
// converser. A query's answer is the line that starts with the command's
// reply prefix, its fields comma-separated, quoted where they are texts,
// with "/" escaping a comma, a slash or a double quote. Keeps no SSID and
// no password. Used from one thread at a time; the converser serialises
// these exchanges with the mount's own.
class WMProgrammer : public IWMProgrammer {
public:
    // linkAddress: the mount's address as this application reaches it;
    // compared with the station's address to tell through which network the
    // application talks to the module.
    WMProgrammer(std::shared_ptr<IConverser> converser, std::string linkAddress);

    bool connect() override;
    bool getWMState(WifiMode_::E& mode, WMState_::E& state) override;
    bool getAPSetting(WifiAPSetting& out) override;
    bool getSTASetting(WifiSTASetting& out) override;
    bool getAPIP(std::string& ip) override;
    bool getSTAIP(bool& connected, std::string& ip) override;
    bool setMode(WifiMode_::E mode, bool current) override;
    bool setAP_SSID_Pass_Chan_Sec(std::string ssid, std::string pass, int channel, WifiSec_::E sec) override;
    bool setSTA_SSID_Pass(std::string ssid, std::string pass) override;
    bool setSTA_EnableDHCP() override;
    bool setSTA_FixedIP(std::string ip) override;
    bool lastFailureAnswered() const override { return lastAnswered_; }

    bool getMode(WifiMode_::E& mode);

    // One exchange; with expectOk the reply must end in "OK\r\n", which is
    // cut off. An Ok outcome without reply bytes is a logic error.
    bool atConversation(const CBytes& command, std::string& reply, bool expectOk);
    // Exchange, find the answer line with `prefix`, split it into fields.
    bool atConversation_Unpack(const CBytes& command, const std::string& prefix, std::vector<std::string>& fields);

    // Escapes a text for a quoted field; fails on CR or LF, which no field
    // can carry.
    static bool EncodeStr(const std::string& text, std::string& escaped);
    // Escapes each field, quotes those marked, joins them with commas.
    static bool PackStr(const std::vector<std::string>& fields, const std::vector<bool>& quoted, std::string& packed);
    // The inverse of PackStr. Old firmware may put text after a closing
    // quote; in the legacy command form the fields up to that quote count.
    bool UnpackStr(const std::string& packed, std::vector<std::string>& fields) const;
    // The rest of the first complete line (ended by CR LF) that begins with
    // `prefix`.
    static bool LineToPackedStr(const std::string& reply, const std::string& prefix, std::string& rest);

    // The command texts of the set operations; empty when a text cannot be
    // encoded.
    std::string encode_setMode(WifiMode_::E mode, bool current) const;
    std::string encode_setAP_SSID_Pass_Chan_Sec(const std::string& ssid, const std::string& pass, int channel,
                                                WifiSec_::E sec) const;
    std::string encode_setSTA_SSID_Pass(const std::string& ssid, const std::string& pass) const;
    std::string encode_setSTA_FixedIP(const std::string& ip) const;

    // 1 once the module has refused the suffixed command form ("_CUR",
    // "_DEF"); every command is then sent without suffix.
    int legacyAtCommands() const { return legacyAtCommands_; }

private:
    void beginOperation();
    const char* curSuffix() const;
    const char* defSuffix() const;
    bool query(const std::string& command, const std::string& prefix, std::vector<std::string>& fields);
    bool exchangeOk(const std::string& command);

    std::shared_ptr<IConverser> converser_;
    std::string linkAddress_;
    int legacyAtCommands_ = 0;
    // Whether the last exchange of the operation under way, or last run, got
    // a reply (a refusal counts); false while it has had none.
    bool lastAnswered_ = false;
};

}  // namespace Telk
