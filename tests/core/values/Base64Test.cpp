#include <gtest/gtest.h>

#include <stdexcept>

#include "core/values/Base64.h"

TEST(Base64, EncodeTable)
{
    struct Case { std::string in; bool url; const char* want; };
    const Case cases[] = {
        {"abc", false, "YWJj"}, {"ab", false, "YWI="}, {"a", false, "YQ=="},
        {"a", true, "YQ.."}, {"\xFB\xFF", true, "-_8."}, {"", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base64_encode(c.in, c.url), c.want);
}

TEST(Base64, DecodeTable)
{
    struct Case { const char* in; const char* want; };
    const Case cases[] = {
        {"YQ", "a"}, {"YQ==", "a"}, {"YQ..", "a"}, {"-_8=", "\xFB\xFF"}, {"+/8=", "\xFB\xFF"},
        {"YQ==YQ==", "aa"}, {"YQ=x", "a"}, {"YWJ", "ab"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base64_decode(std::string(c.in)), c.want) << c.in;
}

TEST(Base64, DecodeErrors)
{
    for (const char* bad : {"YWJjY", "YW Jj", "YWJj\r\nYWJj", "Y*=="}) {
        try {
            base64_decode(std::string(bad), true);
            FAIL() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Input is not valid base64-encoded data.");
        }
    }
    EXPECT_EQ(base64_decode(std::string("YW\nJj"), true), "abc");
    EXPECT_THROW(base64_decode(std::string("YW\nJj"), false), std::runtime_error);
}

TEST(Base64, LineBrokenForms)
{
    const std::string pem48 = base64_encode_pem(std::string(48, 'x'));
    EXPECT_EQ(pem48.find('\n'), std::string::npos);
    const std::string pem49 = base64_encode_pem(std::string(49, 'x'));
    EXPECT_EQ(pem49.size(), 69u);
    EXPECT_EQ(pem49.find('\n'), 64u);
    EXPECT_EQ(pem49.rfind('\n'), 64u);
    const std::string pem96 = base64_encode_pem(std::string(96, 'x'));  // 128 characters
    EXPECT_EQ(std::count(pem96.begin(), pem96.end(), '\n'), 1);
    const std::string mime = base64_encode_mime(std::string(300, 'y'));
    EXPECT_EQ(mime.find('\n'), 76u);
    EXPECT_EQ(base64_decode(mime, true), std::string(300, 'y'));
}
