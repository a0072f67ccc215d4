/*
 * Table checks of the wire format: TelkCmd frames are ':' followed by the letter, the axis digit
 * and any data, then '\r'. TelkCmdCoder puts 24-bit values least significant byte first and 32-bit
 * X values most significant first. The tests also cover the firmware version parse, CmdResp's
 * construction and read rules, and CmdRet's texts.
 */
#include <gtest/gtest.h>

#include "link/protocol/CmdResp.h"
#include "link/protocol/TelkCmd.h"
#include "link/protocol/TelkCmdCoder.h"

using namespace Telk;

TEST(TelkCmd, FramesTable)
{
    struct Case { TelkCmd cmd; const char* want; };
    // Traced numbers: 0x800000 has the bytes 00 00 80, so it is sent as "000080". 115200 / 100 *
    // 256 + 0x0D is 1152 * 256 + 13 = 0x04800D, which is sent as "0D8004". xRead puts sub-command
    // "00" before item "03", while xOperation uses "05".
    const Case cases[] = {
        {TelkCmd(AXIS2, 'J'), ":J2\r"},
        {TelkCmd(AXIS1, 'J'), ":J1\r"},
        {TelkCmd(AXIS2, 'K'), ":K2\r"},
        {TelkCmd(AXIS1, 'E', TelkCmdCoder::encodeInt(0x800000)), ":E1000080\r"},
        {TelkCmd::extendedSetting(AXIS1, 8), ":W1080000\r"},
        {TelkCmd::extendedSetting(AXIS1, 115200 / 100 * 256 + 0x0D), ":W10D8004\r"},
        {TelkCmd::extendedInquire(AXIS1, 1), ":q1010000\r"},
        {TelkCmd::xRead(AXIS2, 3), ":X20003\r"},
        {TelkCmd::xOperation(AXIS1, 3), ":X10503\r"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.cmd.encode().StdString(), c.want);
}

TEST(TelkCmdCoder, DecodeIntTable)
{
    struct Case { const char* reply; bool valid; int value; };
    // "563412" reverses by byte pairs to 0x123456. Two, four or six digits are accepted. Five
    // digits, a lowercase hex digit, no digits or eight digits give null.
    const Case cases[] = {
        {"=563412\r", true, 0x123456},
        {"=FF\r", true, 255},
        {"=FFFF\r", true, 65535},
        {"=FFFFFF\r", true, 16777215},
        {"=12345\r", false, 0},
        {"=56341a\r", false, 0},
        {"=\r", false, 0},
        {"=56341234\r", false, 0},
    };
    for (const auto& c : cases) {
        const Nullable<int> r = TelkCmdCoder::decodeInt(CBytes(c.reply));
        EXPECT_EQ(r.hasValue(), c.valid) << c.reply;
        if (c.valid) {
            EXPECT_EQ(r.value(), c.value) << c.reply;
        }
    }
    EXPECT_EQ(TelkCmdCoder::encodeInt(1193046).StdString(), "563412");
    EXPECT_EQ(TelkCmdCoder::encodeInt(8).StdString(), "080000");
    // Only the low 24 bits are encoded: 0x7123456 gives the same "563412" as 0x123456.
    EXPECT_EQ(TelkCmdCoder::encodeInt(0x7123456).StdString(), "563412");
}

TEST(TelkCmdCoder, X32AndTime)
{
    // X values are read as two's complement, so FFFFFFFE is -2, and exactly one trailing carriage
    // return is required.
    EXPECT_EQ(TelkCmdCoder::decodeX32Int(CBytes("=FFFFFFFE\r")).value(), -2);
    EXPECT_TRUE(TelkCmdCoder::decodeX32Int(CBytes("=FFFFFFFE")).isNull());
    EXPECT_TRUE(TelkCmdCoder::decodeX32Int(CBytes("=FFFFFFFE\r\r")).isNull());
    EXPECT_EQ(TelkCmdCoder::encodeX32Int(-2).StdString(), "FFFFFFFE");
    EXPECT_EQ(TelkCmdCoder::cmdXEncodeTime(1500, 1000).StdString(), "00000000000005DC");
    // The conversion truncates: 1999 with 1 gives 1, not 2.
    EXPECT_EQ(TelkCmdCoder::cmdXEncodeTime_MsToInt(1999, 1), 1);
}

TEST(TelkCmdCoder, FirmwareVersion)
{
    // The bytes come in the order sent: b1=0x03, b2=0x27, b3=0x10. asInt puts b3 highest
    // (0x102703), and firmwareRevision is b1 then b2 (0x0327). Text before '=' is skipped.
    const auto v = TelkCmdCoder::parseMCVersion(CBytes("=032710\r"));
    ASSERT_TRUE(v.hasValue());
    EXPECT_EQ(v.value().b1, 0x03);
    EXPECT_EQ(v.value().b2, 0x27);
    EXPECT_EQ(v.value().b3, 0x10);
    EXPECT_EQ(v.value().asInt(), 0x102703);
    EXPECT_EQ(v.value().firmwareRevision(), 0x0327);
    EXPECT_TRUE(TelkCmdCoder::parseMCVersion(CBytes("noise=032710\r")).hasValue());
    for (const char* bad : {"=032710", "=032710\r\r", "", "032710\r", "=03271g\r"})
        EXPECT_TRUE(TelkCmdCoder::parseMCVersion(CBytes(bad)).isNull()) << bad;
}

TEST(CmdResp, Invariants)
{
    // An Ok result must carry a value, and reading the value of a failed one throws, while a Nak
    // may carry the raw reply bytes.
    EXPECT_THROW(CmdResp<int>(CmdRet(CmdRetType_::Ok)), std::logic_error);
    const CmdResp<int> timeout(CmdRetType_::Timeout);
    try {
        (void)timeout.value();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "CmdResp: read invalid");
    }
    const auto nak = CmdResp<CBytes>(CmdRetType_::Nak, CBytes("!2\r"));
    EXPECT_EQ(nak.value().StdString(), "!2\r");
    EXPECT_EQ(CmdResp<int>::ok(3).value(), 3);
    EXPECT_TRUE(CmdRet(CmdRetType_::Nak) < CmdRet(CmdRetType_::Timeout));
}

TEST(CmdRet, Texts)
{
    EXPECT_EQ(CmdRetTypeString(CmdRetType_::Ok), "Successful");
    EXPECT_EQ(CmdRetTypeString(CmdRetType_::Nak), "Negative response");
    EXPECT_EQ(CmdRetTypeString(CmdRetType_::Timeout), "Communication error");
    EXPECT_EQ(CmdRetTypeString(CmdRetType_::Cancel), "Operation canceled");
    EXPECT_EQ(CmdRetTypeString(CmdRetType_::Other), "Unexpected response");
}
