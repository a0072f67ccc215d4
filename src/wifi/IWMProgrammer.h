#pragma once

#include <string>

#include "wifi/WMState.h"
#include "wifi/WifiAPSetting.h"
#include "wifi/WifiMode.h"
#include "wifi/WifiSTASetting.h"
#include "wifi/WifiSec.h"

namespace Telk {

// Reads and writes the mount's Wi-Fi module by AT commands. Every operation
// blocks on the module and returns true on success; out-parameters are
// written only on success.
class IWMProgrammer {
public:
    virtual ~IWMProgrammer() = default;

    // Probes which command form the module speaks.
    virtual bool connect() = 0;
    virtual bool getWMState(WifiMode_::E& mode, WMState_::E& state) = 0;
    virtual bool getAPSetting(WifiAPSetting& out) = 0;
    virtual bool getSTASetting(WifiSTASetting& out) = 0;
    // The access point's own address.
    virtual bool getAPIP(std::string& ip) = 0;
    // Whether the station has joined a network, and its present address.
    virtual bool getSTAIP(bool& connected, std::string& ip) = 0;
    // current: true changes the running mode only, false the stored default.
    virtual bool setMode(WifiMode_::E mode, bool current) = 0;
    virtual bool setAP_SSID_Pass_Chan_Sec(std::string ssid, std::string pass, int channel, WifiSec_::E sec) = 0;
    virtual bool setSTA_SSID_Pass(std::string ssid, std::string pass) = 0;
    virtual bool setSTA_EnableDHCP() = 0;
    virtual bool setSTA_FixedIP(std::string ip) = 0;

    // After an operation failed: whether the module answered its last
    // exchange (with a refusal or a reply that could not be used) rather
    // than not at all.
    virtual bool lastFailureAnswered() const { return false; }
};

}  // namespace Telk
