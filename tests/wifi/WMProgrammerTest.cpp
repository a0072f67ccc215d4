/*
 * Tests WMProgrammer, which speaks AT commands to a Wi-Fi module through an IConverser, here a
 * converser that replays scripted replies. An exchange counts only if the reply has an ok outcome
 * and ends in the OK trailer. connect probes the suffixed mode query and switches to the command
 * form without suffixes when the probe is answered with an error. Answers are found as the first
 * complete line with a given prefix and split into fields by the module's quoting and "/" escapes.
 * Access point settings and IPv4 addresses are checked as the module stores them, and the state
 * comes from the mode plus, for mode 3, the station address compared with the link address. Set
 * commands are checked frame by frame, and texts holding CR or LF are refused before anything is
 * sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>

#include "wifi/WMProgrammer.h"

using namespace Telk;

namespace {

// A module that answers exact frames from a script; each scripted frame's
// replies are used in order, the last one repeating. Unscripted frames get
// no reply.
class ScriptedAtConverser : public IConverser {
public:
    // A plain text reply is wrapped as an ok outcome carrying that text.
    void on(const std::string& frame, std::string reply) { on(frame, CmdResp<CBytes>::ok(CBytes(reply))); }
    // Appends, so several on() calls for one frame give successive replies to successive sends of
    // that frame.
    void on(const std::string& frame, CmdResp<CBytes> reply) { script_[frame].push_back(std::move(reply)); }

    CmdResp<CBytes> converse(const CBytes& frame) override
    {
        // Recorded before the lookup, so unscripted frames show up in frames too.
        frames.push_back(frame.StdString());
        auto it = script_.find(frame.StdString());
        // An unscripted frame acts as a module that never answers.
        if (it == script_.end() || it->second.empty())
            return CmdResp<CBytes>(CmdRetType_::Timeout);
        CmdResp<CBytes> r = it->second.front();
        // The last reply stays in place, so a frame asked again and again keeps getting it.
        if (it->second.size() > 1)
            it->second.pop_front();
        return r;
    }

    std::vector<std::string> frames;

private:
    // Keyed by the exact frame text, CR LF included.
    std::map<std::string, std::deque<CmdResp<CBytes>>> script_;
};

// The address the programmer compares the station's address with; the state test expects SD when
// they are equal.
constexpr const char* kLinkAddress = "192.168.1.77";

struct Programmer {
    std::shared_ptr<ScriptedAtConverser> module = std::make_shared<ScriptedAtConverser>();
    // p is declared after module, so the converser exists when the programmer takes it.
    WMProgrammer p{module, kLinkAddress};

    // Puts the programmer into the command form without suffixes.
    void makeLegacy()
    {
        // An ERROR answer to the suffixed probe selects the form without suffixes; frames is
        // cleared afterwards so a test sees only its own commands.
        module->on("AT+CWMODE_CUR?\r\n", "ERROR\r\n");
        ASSERT_TRUE(p.connect());
        ASSERT_EQ(p.legacyAtCommands(), 1);
        module->frames.clear();
    }
};

// Wraps an answer as the module sends it; for example, line("+CWMODE:2") gives
// "+CWMODE:2\r\n\r\nOK\r\n".
std::string line(const std::string& text) { return text + "\r\n\r\nOK\r\n"; }

}  // namespace

// An exchange succeeds only when the outcome is ok and the reply ends exactly in "OK\r\n". For
// example, "OK\r\n\r\n" fails because of text after the trailer, and a Nak carrying "OK\r\n" fails
// because of its outcome.
TEST(WMProgrammer, ExchangeNeedsTheOkTrailerAndAnOkOutcome)
{
    struct Case { CmdResp<CBytes> reply; bool ok; };
    const Case cases[] = {
        {CmdResp<CBytes>::ok(CBytes("OK\r\n")), true},
        {CmdResp<CBytes>::ok(CBytes("\r\nbusy p...\r\n\r\nOK\r\n")), true},
        {CmdResp<CBytes>::ok(CBytes("ERROR\r\n")), false},
        {CmdResp<CBytes>::ok(CBytes("\r\nFAIL\r\n")), false},
        {CmdResp<CBytes>::ok(CBytes("OK\r\n\r\n")), false},
        {CmdResp<CBytes>::ok(CBytes("ok\r\n")), false},
        {CmdResp<CBytes>::ok(CBytes("K\r\n")), false},  // shorter than the trailer
        {CmdResp<CBytes>::ok(CBytes("")), false},
        {CmdResp<CBytes>(CmdRetType_::Timeout), false},
        {CmdResp<CBytes>(CmdRetType_::Nak, CBytes("OK\r\n")), false},
        {CmdResp<CBytes>(CmdRetType_::Other, CBytes("OK\r\n")), false},
    };
    for (const Case& c : cases) {
        Programmer t;
        t.module->on("AT+CWDHCP_DEF=1,1\r\n", c.reply);
        // Each case sends exactly one frame, so a failed exchange is not retried.
        EXPECT_EQ(t.p.setSTA_EnableDHCP(), c.ok) << c.reply.ret.type;
        EXPECT_EQ(t.module->frames, std::vector<std::string>{"AT+CWDHCP_DEF=1,1\r\n"});
    }

    // The reply text is what precedes the trailer; without a trailer
    // expected it is the whole answer.
    Programmer t;
    t.module->on("X\r\n", "+X:1\r\nOK\r\n");
    std::string reply = "untouched";
    // With the trailer expected, "+X:1\r\nOK\r\n" gives "+X:1\r\n"; the last argument turns the
    // trailer check on or off.
    ASSERT_TRUE(t.p.atConversation(CBytes("X\r\n"), reply, true));
    EXPECT_EQ(reply, "+X:1\r\n");
    ASSERT_TRUE(t.p.atConversation(CBytes("X\r\n"), reply, false));
    EXPECT_EQ(reply, "+X:1\r\nOK\r\n");
}

TEST(WMProgrammer, ConnectChoosesTheCommandFormFromTheProbe)
{
    struct Case { const char* reply; int legacy; };
    // An answered probe keeps the suffixed form (0). An ERROR or error-code answer selects the
    // other form (1). An empty but ok reply still connects and keeps form 0.
    const Case cases[] = {
        {"+CWMODE_CUR:3\r\n\r\nOK\r\n", 0},
        {"AT+CWMODE_CUR?\r\r\nERROR\r\n", 1},
        {"ERR CODE:0x01090000\r\n", 1},
        {"", 0},
    };
    for (const Case& c : cases) {
        Programmer t;
        t.module->on("AT+CWMODE_CUR?\r\n", c.reply);
        EXPECT_TRUE(t.p.connect()) << c.reply;
        EXPECT_EQ(t.p.legacyAtCommands(), c.legacy) << c.reply;
    }

    // An unanswered probe fails and keeps the form found before.
    Programmer t;
    t.module->on("AT+CWMODE_CUR?\r\n", "ERROR\r\n");
    // The first connect gets ERROR; every later one times out, because the last reply repeats.
    t.module->on("AT+CWMODE_CUR?\r\n", CmdResp<CBytes>(CmdRetType_::Timeout));
    EXPECT_TRUE(t.p.connect());
    EXPECT_FALSE(t.p.connect());
    EXPECT_EQ(t.p.legacyAtCommands(), 1);
}

// getMode takes the answer line's only field as the mode and accepts 1, 2 and 3.
TEST(WMProgrammer, ModeQueryTakesExactlyOneModeNumber)
{
    struct Case { const char* reply; bool ok; WifiMode_::E mode; };
    // An echoed command before the answer and a single CR LF before OK are both accepted. Mode
    // numbers outside 1..3, extra fields, empty or non-digit values, another command's prefix, an
    // unterminated line and an ERROR trailer are all rejected.
    const Case cases[] = {
        {"+CWMODE_CUR:3\r\n\r\nOK\r\n", true, WifiMode_::Both},
        {"AT+CWMODE_CUR?\r\r\n+CWMODE_CUR:1\r\n\r\nOK\r\n", true, WifiMode_::STA},  // echoed command
        {"+CWMODE_CUR:2\r\nOK\r\n", true, WifiMode_::AP},
        {"+CWMODE_CUR:4\r\n\r\nOK\r\n", false, {}},
        {"+CWMODE_CUR:0\r\n\r\nOK\r\n", false, {}},
        {"+CWMODE_CUR:3,1\r\n\r\nOK\r\n", false, {}},
        {"+CWMODE_CUR:\r\n\r\nOK\r\n", false, {}},
        {"+CWMODE_CUR:x\r\n\r\nOK\r\n", false, {}},
        {"+CWMODE_DEF:3\r\n\r\nOK\r\n", false, {}},  // another command's answer
        {"+CWMODE_CUR:3OK\r\n", false, {}},          // the answer line never ends
        {"+CWMODE_CUR:3\r\n\r\nERROR\r\n", false, {}},
    };
    for (const Case& c : cases) {
        Programmer t;
        t.module->on("AT+CWMODE_CUR?\r\n", c.reply);
        // Preset to 0, so the check below can show that a failed query leaves mode as it was.
        WifiMode_::E mode = static_cast<WifiMode_::E>(0);
        EXPECT_EQ(t.p.getMode(mode), c.ok) << c.reply;
        EXPECT_EQ(mode, c.ok ? c.mode : static_cast<WifiMode_::E>(0)) << c.reply;
    }
}

TEST(WMProgrammer, LegacyFormDropsTheSuffixesFromCommandsAndAnswers)
{
    Programmer t;
    t.makeLegacy();
    t.module->on("AT+CWMODE?\r\n", line("+CWMODE:2"));
    t.module->on("AT+CWSAP?\r\n", line("+CWSAP:\"Mount\",\"\",6,0,4,0"));
    t.module->on("AT+CWJAP?\r\n", line("+CWJAP:\"home\",\"0a:1b:2c:3d:4e:5f\",6,-58"));
    t.module->on("AT+CWDHCP?\r\n", line("+CWDHCP:1"));
    t.module->on("AT+CIPSTA?\r\n", line("+CIPSTA:ip:\"10.0.0.9\""));
    t.module->on("AT+CIPAP?\r\n", line("+CIPAP:ip:\"192.168.4.1\""));
    // The set commands are scripted only in the form without suffixes, and unscripted frames time
    // out. So a suffixed frame would fail its EXPECT_TRUE, as well as the loop at the end.
    for (const char* set : {"AT+CWMODE=3\r\n", "AT+CWSAP=\"Mount\",\"\",6,0,4,0\r\n", "AT+CWJAP=\"home\",\"secret99\"\r\n",
                            "AT+CWDHCP=1,1\r\n", "AT+CIPSTA=\"10.0.0.9\"\r\n"})
        t.module->on(set, "\r\nOK\r\n");

    WifiMode_::E mode;
    WifiAPSetting ap;
    WifiSTASetting sta;
    std::string ip;
    bool joined;
    EXPECT_TRUE(t.p.getMode(mode));
    EXPECT_EQ(mode, WifiMode_::AP);
    EXPECT_TRUE(t.p.getAPSetting(ap));
    EXPECT_EQ(ap.ssid, "Mount");
    EXPECT_TRUE(t.p.getSTASetting(sta));
    EXPECT_EQ(sta.ssid, "home");
    // In this form the station's fixed address is read too, because the DHCP answer is 1, which
    // the station test shows triggers that read.
    EXPECT_EQ(sta.fixedIp, "10.0.0.9");
    EXPECT_TRUE(t.p.getAPIP(ip));
    EXPECT_TRUE(t.p.getSTAIP(joined, ip));
    EXPECT_TRUE(t.p.setMode(WifiMode_::Both, true));
    EXPECT_TRUE(t.p.setMode(WifiMode_::Both, false));
    EXPECT_TRUE(t.p.setAP_SSID_Pass_Chan_Sec("Mount", "", 6, WifiSec_::Open));
    EXPECT_TRUE(t.p.setSTA_SSID_Pass("home", "secret99"));
    EXPECT_TRUE(t.p.setSTA_EnableDHCP());
    EXPECT_TRUE(t.p.setSTA_FixedIP("10.0.0.9"));
    for (const std::string& f : t.module->frames) {
        EXPECT_EQ(f.find("_CUR"), std::string::npos) << f;
        EXPECT_EQ(f.find("_DEF"), std::string::npos) << f;
    }
}

// UnpackStr splits at unescaped commas and removes quotes around whole fields. A "/" escapes the
// character after it. The command form without suffixes is more lenient about text after a closing
// quote.
TEST(WMProgrammer, SplitsFieldsByTheModulesQuotingAndEscapes)
{
    struct Case {
        const char* packed;
        bool ok;
        std::vector<std::string> fields;
        bool okLegacy;  // in the command form without suffixes
        std::vector<std::string> fieldsLegacy;
    };
    using V = std::vector<std::string>;
    // For example, "a,b," gives two fields, so a trailing comma adds none, and "" gives none at
    // all. An unmatched quote, a trailing "/", "/x", a bare comma inside quotes or a quote
    // starting mid-field fails. Without suffixes, "\"a\"b,c" keeps only "a": what follows the
    // quoted field is dropped rather than refused.
    const Case cases[] = {
        {"a,b,", true, V{"a", "b"}, true, V{"a", "b"}},
        {",a", true, V{"", "a"}, true, V{"", "a"}},
        {"\"\",x", true, V{"", "x"}, true, V{"", "x"}},
        {"\"\"", true, V{""}, true, V{""}},
        {"\"a/,b\",3", true, V{"a,b", "3"}, true, V{"a,b", "3"}},
        {"\"s//l/\"q\"", true, V{"s/l\"q"}, true, V{"s/l\"q"}},
        {"a/,b", true, V{"a,b"}, true, V{"a,b"}},
        {"", true, V{}, true, V{}},
        {"\"open", false, {}, false, {}},
        {"a/", false, {}, false, {}},
        {"/x", false, {}, false, {}},
        {"\"a,b\"", false, {}, false, {}},
        {"ab\"c\"", false, {}, false, {}},
        {"\"a\"b,c", false, {}, true, V{"a"}},
        {"1,\"net\"\"rest\"", false, {}, true, V{"1", "net"}},
    };
    for (const Case& c : cases) {
        for (bool legacy : {false, true}) {
            Programmer t;
            if (legacy)
                t.makeLegacy();
            // Preset to one entry, which shows both that a failure leaves the vector unchanged and
            // that a success replaces it rather than appending.
            std::vector<std::string> fields{"untouched"};
            EXPECT_EQ(t.p.UnpackStr(c.packed, fields), legacy ? c.okLegacy : c.ok) << c.packed << " " << legacy;
            const bool ok = legacy ? c.okLegacy : c.ok;
            EXPECT_EQ(fields, ok ? (legacy ? c.fieldsLegacy : c.fields) : V{"untouched"}) << c.packed;
        }
    }
}

// Texts packed by PackStr, with every field quoted or none, unpack back to the same fields, and
// EncodeStr puts "/" before ",", "/" and the double quote.
TEST(WMProgrammer, PackedTextsSplitBackIntoTheSameFields)
{
    // Commas, slashes, quotes, an empty field and a lone separator each exercise a different
    // escape or quoting path.
    const std::vector<std::string> fields{"a,b/c", "\"quoted\"", "", "/", ",", "plain", "\xC3\xA9t\xC3\xA9 5G"};
    std::string escaped;
    ASSERT_TRUE(WMProgrammer::EncodeStr("a,b/c", escaped));
    EXPECT_EQ(escaped, "a/,b//c");
    ASSERT_TRUE(WMProgrammer::EncodeStr("say \"hi\"", escaped));
    EXPECT_EQ(escaped, "say /\"hi/\"");

    Programmer t;
    for (bool quoteAll : {true, false}) {
        std::string packed;
        // The vector gives a quote flag for each field; both all-quoted and all-bare packing must
        // round-trip.
        ASSERT_TRUE(WMProgrammer::PackStr(fields, std::vector<bool>(fields.size(), quoteAll), packed));
        std::vector<std::string> back;
        ASSERT_TRUE(t.p.UnpackStr(packed, back)) << packed;
        EXPECT_EQ(back, fields) << packed;
    }

    // CR and LF end a command: no field can hold them.
    for (const char* bad : {"a\nb", "a\rb"}) {
        escaped = "untouched";
        EXPECT_FALSE(WMProgrammer::EncodeStr(bad, escaped));
        EXPECT_EQ(escaped, "untouched");
        std::string packed = "untouched";
        EXPECT_FALSE(WMProgrammer::PackStr({"ok", bad}, {true, true}, packed));
        EXPECT_EQ(packed, "untouched");
    }
}

// LineToPackedStr looks only at lines ended by CR LF and takes the first whose start matches the
// prefix. It returns the rest of that line without the prefix and leaves rest untouched when no
// line matches.
TEST(WMProgrammer, AnswerLineIsTheFirstCompleteLineWithThePrefix)
{
    struct Case { const char* reply; bool ok; const char* rest; };
    const Case cases[] = {
        {"+P:1\r\n", true, "1"},
        {"echo\r\r\n+P:1\r\n+P:2\r\n", true, "1"},
        {"+Q:1\r\n+P:\r\n", true, ""},
        {"+P:1\r+P:2\r\n", true, "1\r+P:2"},  // a lone CR does not end a line
        {"+P:1", false, ""},                 // text after the last CR LF is never looked at
        {"x\r\n+P:1", false, ""},
        {"+Q:1\r\n", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        std::string rest = "untouched";
        EXPECT_EQ(WMProgrammer::LineToPackedStr(c.reply, "+P:", rest), c.ok) << c.reply;
        EXPECT_EQ(rest, c.ok ? c.rest : "untouched") << c.reply;
    }
}

// getAPSetting accepts SSIDs of 1 to 32 characters and a password that is empty or 8 to 64
// characters. The channel only needs to be a number (0 and 99 pass). Security values 0, 2, 3 and 4
// pass while 1 and 5 fail, at least four fields are needed, and extra fields are ignored.
TEST(WMProgrammer, AccessPointSettingIsValidatedAsTheModuleStoresIt)
{
    struct Case { const char* fields; bool ok; };
    const Case cases[] = {
        {"\"Mount\",\"\",6,0,4,0", true},
        {"\"Mount\",\"12345678\",1,2", true},
        {"\"Mount\",\"" "1234567890123456789012345678901234567890123456789012345678901234" "\",6,3", true},
        {"\"Mount\",\"1234567\",6,3", false},
        {"\"Mount\",\"" "12345678901234567890123456789012345678901234567890123456789012345" "\",6,3", false},
        {"\"Mount\",\"\",0,0", true},
        {"\"Mount\",\"\",99,4", true},
        {"\"Mount\",\"\",6,1", false},
        {"\"Mount\",\"\",6,5", false},
        {"\"Mount\",\"\",x,0", false},
        {"\"\",\"\",6,0", false},
        {"\"123456789012345678901234567890123\",\"\",6,0", false},
        {"\"12345678901234567890123456789012\",\"\",6,0", true},
        {"\"Mount\",\"\",6", false},
    };
    for (const Case& c : cases) {
        Programmer t;
        t.module->on("AT+CWSAP_CUR?\r\n", line(std::string("+CWSAP_CUR:") + c.fields));
        WifiAPSetting ap;
        ap.ssid = "untouched";
        EXPECT_EQ(t.p.getAPSetting(ap), c.ok) << c.fields;
        if (!c.ok) {
            EXPECT_EQ(ap.ssid, "untouched");
        }
    }

    Programmer t;
    // Escapes are undone in the stored setting: "pa//ss/\"word" becomes pa/ss"word, and security 4
    // is read as WPA_WPA2_PSK.
    t.module->on("AT+CWSAP_CUR?\r\n", line("+CWSAP_CUR:\"Sky/,Cam\",\"pa//ss/\"word\",11,4,4,0"));
    WifiAPSetting ap;
    ASSERT_TRUE(t.p.getAPSetting(ap));
    EXPECT_EQ(ap, (WifiAPSetting{"Sky,Cam", "pa/ss\"word", 11, WifiSec_::WPA_WPA2_PSK}));
}

TEST(WMProgrammer, AddressesMustBeDottedIPv4)
{
    struct Case { const char* ip; bool ok; };
    // Each of the four parts must be 1 to 3 digits no greater than 255, and leading zeros are
    // allowed within three digits. Signs, blanks, line breaks, a missing part or a fifth part all
    // fail, while one trailing dot is accepted.
    const Case cases[] = {
        {"1.2.3.4", true},     {"1.2.3.4.", true},   {"0.0.0.0", true},   {"255.255.255.255", true},
        {"1.2.3.256", false},  {"1.2.3", false},     {"1.2.3.4.5", false}, {"1..3.4", false},
        {"a.b.c.d", false},    {"1.2.3.-1", false},  {"", false},          {".1.2.3", false},
        // Only digits: a sign or blank inside would reach the page and the
        // comparison with the link's address.
        {"10.0.0.\n9", false}, {"1.+2.3.4", false},  {" 1.2.3.4", false},  {"1.2.3.4 ", false},
        {"1.2.3.0004", false}, {"01.002.3.4", true},
    };
    for (const Case& c : cases) {
        Programmer t;
        // Both address queries get the same answer, so one case checks getAPIP and getSTAIP
        // together.
        t.module->on("AT+CIPAP_CUR?\r\n", line(std::string("+CIPAP_CUR:ip:\"") + c.ip + "\""));
        t.module->on("AT+CIPSTA_CUR?\r\n", line(std::string("+CIPSTA_CUR:ip:\"") + c.ip + "\""));
        std::string ip = "untouched";
        bool joined = false;
        EXPECT_EQ(t.p.getAPIP(ip), c.ok) << c.ip;
        EXPECT_EQ(t.p.getSTAIP(joined, ip), c.ok) << c.ip;
        // On failure neither getter touches ip; on success it holds the case's address.
        EXPECT_EQ(ip, c.ok ? c.ip : "untouched");
    }
}

TEST(WMProgrammer, StateTellsTheModeAndTheNetworkTheApplicationIsOn)
{
    struct Case { int mode; const char* staIp; bool ok; WMState_::E state; };
    const Case cases[] = {
        {2, nullptr, true, WMState_::AA},
        {1, nullptr, true, WMState_::SS},
        {3, "0.0.0.0", true, WMState_::Ad},
        {3, kLinkAddress, true, WMState_::SD},
        {3, "192.168.1.78", true, WMState_::AD},
        {3, nullptr, false, {}},  // the station's address is not answered
    };
    for (const Case& c : cases) {
        Programmer t;
        t.module->on("AT+CWMODE_CUR?\r\n", line("+CWMODE_CUR:" + std::to_string(c.mode)));
        if (c.staIp)
            t.module->on("AT+CIPSTA_CUR?\r\n", line(std::string("+CIPSTA_CUR:ip:\"") + c.staIp + "\""));
        WifiMode_::E mode = static_cast<WifiMode_::E>(0);
        // Presets that let a failed call be seen leaving mode at 0.
        WMState_::E state = WMState_::AA;
        EXPECT_EQ(t.p.getWMState(mode, state), c.ok) << c.mode;
        if (c.ok) {
            EXPECT_EQ(mode, c.mode);
            EXPECT_EQ(state, c.state) << c.mode << " " << c.staIp;
        } else {
            EXPECT_EQ(mode, 0);
        }
        // Only both modes need the station's address.
        EXPECT_EQ(t.module->frames.size(), c.mode == 3 ? 2u : 1u);
    }
}

// getSTASetting reads the stored join, then the stored DHCP value, and asks for the fixed address
// only when DHCP is 1. On success it replaces the whole setting, password included, and on failure
// it leaves it as it was.
TEST(WMProgrammer, StationSettingReadsNetworkThenDhcpThenFixedAddress)
{
    struct Case {
        std::string join;
        const char* dhcp;
        bool ok;
        WifiSTASetting sta;
        bool asksFixedAddress;
    };
    const std::string joined = line("+CWJAP_DEF:\"home/,net\",\"0a:1b:2c:3d:4e:5f\",6,-58");
    // "No AP" gives an empty SSID and still succeeds. An empty or 33-character SSID, a bare OK
    // with no answer line, or a non-digit DHCP value fails.
    const Case cases[] = {
        {joined, "1", true, {"home,net", "", "10.0.0.9"}, true},
        {joined, "3", true, {"home,net", "", ""}, false},
        {joined, "2", true, {"home,net", "", ""}, false},
        {"No AP\r\nOK\r\n", "3", true, {"", "", ""}, false},
        {"No AP\r\nOK\r\n", "1", true, {"", "", "10.0.0.9"}, true},
        {line("+CWJAP_DEF:\"\""), "3", false, {}, false},
        {line("+CWJAP_DEF:\"123456789012345678901234567890123\""), "3", false, {}, false},
        {"\r\nOK\r\n", "3", false, {}, false},
        {joined, "x", false, {}, false},
    };
    for (const Case& c : cases) {
        Programmer t;
        t.module->on("AT+CWJAP_DEF?\r\n", c.join);
        t.module->on("AT+CWDHCP_DEF?\r\n", line(std::string("+CWDHCP_DEF:") + c.dhcp));
        t.module->on("AT+CIPSTA_DEF?\r\n", line("+CIPSTA_DEF:ip:\"10.0.0.9\"\r\n+CIPSTA_DEF:gateway:\"10.0.0.1\""));
        WifiSTASetting sta{"untouched", "pw", "x"};
        EXPECT_EQ(t.p.getSTASetting(sta), c.ok) << c.join << c.dhcp;
        EXPECT_EQ(sta, c.ok ? c.sta : (WifiSTASetting{"untouched", "pw", "x"})) << c.join << c.dhcp;
        const bool asked =
            std::find(t.module->frames.begin(), t.module->frames.end(), "AT+CIPSTA_DEF?\r\n") != t.module->frames.end();
        EXPECT_EQ(asked, c.asksFixedAddress) << c.join << c.dhcp;
    }
}

TEST(WMProgrammer, SetCommandsAreSentAsTheModuleExpectsThem)
{
    // Texts are escaped and quoted while numbers go bare. For example, WPA2_PSK goes out as 3,
    // followed by ",4,0" as the expected frame shows.
    struct Case { const char* name; std::function<bool(WMProgrammer&)> call; const char* frame; };
    const Case cases[] = {
        {"mode current", [](WMProgrammer& p) { return p.setMode(WifiMode_::Both, true); }, "AT+CWMODE_CUR=3\r\n"},
        {"mode default", [](WMProgrammer& p) { return p.setMode(WifiMode_::STA, false); }, "AT+CWMODE_DEF=1\r\n"},
        {"access point",
         [](WMProgrammer& p) { return p.setAP_SSID_Pass_Chan_Sec("Sky,Cam", "pa/ss\"word", 11, WifiSec_::WPA2_PSK); },
         "AT+CWSAP_DEF=\"Sky/,Cam\",\"pa//ss/\"word\",11,3,4,0\r\n"},
        {"station", [](WMProgrammer& p) { return p.setSTA_SSID_Pass("home", "secret99"); },
         "AT+CWJAP_DEF=\"home\",\"secret99\"\r\n"},
        {"dhcp", [](WMProgrammer& p) { return p.setSTA_EnableDHCP(); }, "AT+CWDHCP_DEF=1,1\r\n"},
        {"fixed address", [](WMProgrammer& p) { return p.setSTA_FixedIP("10.0.0.9"); },
         "AT+CIPSTA_DEF=\"10.0.0.9\"\r\n"},
    };
    for (const Case& c : cases) {
        Programmer t;
        t.module->on(c.frame, "\r\nOK\r\n");
        EXPECT_TRUE(c.call(t.p)) << c.name;
        // Exactly one frame per set call, sent in the suffixed stored form unless the mode call
        // asks for the current one.
        EXPECT_EQ(t.module->frames, std::vector<std::string>{c.frame}) << c.name;
    }
}

// A text holding CR or LF makes the set call fail before any frame is sent, and it also clears
// what lastFailureAnswered reports from an earlier answered failure.
TEST(WMProgrammer, TextsWithLineBreaksAreNeverSent)
{
    const std::function<bool(WMProgrammer&)> calls[] = {
        [](WMProgrammer& p) { return p.setSTA_SSID_Pass("home", "pass\nAT+RESTORE"); },
        [](WMProgrammer& p) { return p.setSTA_SSID_Pass("ho\rme", "secret99"); },
        [](WMProgrammer& p) { return p.setAP_SSID_Pass_Chan_Sec("Mount\r\n", "", 6, WifiSec_::Open); },
        [](WMProgrammer& p) { return p.setSTA_FixedIP("10.0.0.9\n"); },
    };
    for (const auto& call : calls) {
        Programmer t;
        // An answered operation before: what it heard is not this one's.
        t.module->on("AT+CWDHCP_DEF=1,1\r\n", "ERROR\r\n");
        ASSERT_FALSE(t.p.setSTA_EnableDHCP());
        ASSERT_TRUE(t.p.lastFailureAnswered());
        t.module->frames.clear();
        // Only the text is bad here; each of these calls would otherwise be sent as a normal set
        // command.
        EXPECT_FALSE(call(t.p));
        EXPECT_TRUE(t.module->frames.empty());
        EXPECT_FALSE(t.p.lastFailureAnswered()) << "nothing was sent, so nothing answered";
    }
}
