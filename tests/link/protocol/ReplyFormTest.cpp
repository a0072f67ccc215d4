// How a byte-stream link tells whose a reply can be: by what the reply
// says and what the frame asks.
#include <gtest/gtest.h>

#include <string>

#include "link/protocol/ReplyForm.h"
#include "link/protocol/TelkCmd.h"

using namespace Telk;
using Expect = ReplyForm::Expect;
using Kind = ReplyForm::Kind;

// Checks both halves of the rule: the reply shape each encoded frame expects, then which reply
// kinds may stand as an answer to each expectation.
TEST(ReplyForm, FramesAndReplies)
{
    // Bare frames expect only "=" and a carriage return back, while Data frames expect "="
    // followed by a value.
    const struct {
        CBytes frame;
        Expect expect;
    } frames[] = {
        {TelkCmd(AXIS1, 'K').encode(), Expect::Bare},
        {TelkCmd(AXIS2, 'L').encode(), Expect::Bare},
        {TelkCmd::x(AXIS1, 0x02, CBytes("0000000000000000")).encode(), Expect::Bare},
        {TelkCmd(AXIS1, 'G', CBytes("30")).encode(), Expect::Bare},
        {TelkCmd(AXIS1, 'j').encode(), Expect::Data},
        {TelkCmd(AXIS2, 'f').encode(), Expect::Data},
        {TelkCmd(AXIS1, 'e').encode(), Expect::Data},
        {TelkCmd::extendedInquire(AXIS1, 1).encode(), Expect::Data},
        {TelkCmd::xRead(AXIS2, 0x03).encode(), Expect::Data},
        {TelkCmd::x(AXIS1, 0x0F, CBytes("00000000")).encode(), Expect::Data},
        // Frames the application does not send, and frames not whole.
        {TelkCmd::x(AXIS1, 0x03, CBytes()).encode(), Expect::Any},
        {TelkCmd(AXIS1, 'c').encode(), Expect::Any},
        {CBytes(":X1\r"), Expect::Any},
        {CBytes(":X1G0\r"), Expect::Any},
        {CBytes("garbage"), Expect::Any},
        {CBytes(":"), Expect::Any},
    };
    // The frame's text is streamed into a failure, so the failing row is named.
    for (const auto& f : frames)
        EXPECT_EQ(ReplyForm::expectedFor(f.frame), f.expect) << f.frame.StdString();

    // Each reply text, with the Kind it parses to and whether it may answer a Bare or a Data
    // frame.
    const struct {
        const char* reply;
        Kind kind;
        bool answersBare, answersData;
    } replies[] = {
        {"=\r", Kind::Bare, true, false},
        {"=000001\r", Kind::Data, false, true},
        {"=0A\r", Kind::Data, false, true},
        {"!0\r", Kind::Refusal, true, true},
    };
    // For example, "!0\r" answers either expectation, while "=0A\r" answers only Data.
    for (const auto& r : replies) {
        SCOPED_TRACE(r.reply);
        EXPECT_EQ(ReplyForm::of(CBytes(r.reply)), r.kind);
        EXPECT_EQ(ReplyForm::mayAnswer(Expect::Bare, r.kind), r.answersBare);
        EXPECT_EQ(ReplyForm::mayAnswer(Expect::Data, r.kind), r.answersData);
        // Any admits every kind, so an unrecognised frame never turns a reply away.
        EXPECT_TRUE(ReplyForm::mayAnswer(Expect::Any, r.kind));
    }
}
