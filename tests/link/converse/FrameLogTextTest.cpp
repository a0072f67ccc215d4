/*
 * Checks that maskWifiPasswords replaces the password field of Wi-Fi module join and access-point
 * frames, and of their replies, with ***, keeping the network name, the later fields and the line
 * endings, and that it leaves every other frame, status replies and queries included, untouched.
 * frameLogText then escapes the quotes and control characters of the masked text for the log.
 */
#include <gtest/gtest.h>

#include "link/converse/FrameLogText.h"

using namespace Telk;

TEST(FrameLogText, MasksThePasswordsOfWifiModuleFramesOnly)
{
    struct Case { const char* raw; const char* masked; };
    // A slash escapes a quote or a comma inside a quoted field, so "p/,q//r/"s" is masked as one
    // password; an empty password is still masked.
    const Case cases[] = {
        {"AT+CWJAP_DEF=\"home\",\"secret99\"\r\n", "AT+CWJAP_DEF=\"home\",\"***\"\r\n"},
        {"AT+CWJAP=\"home\",\"secret99\"\r\n", "AT+CWJAP=\"home\",\"***\"\r\n"},
        {"AT+CWJAP_CUR=\"a/\"b\",\"p/,q//r/\"s\"\r\n", "AT+CWJAP_CUR=\"a/\"b\",\"***\"\r\n"},
        {"AT+CWSAP_DEF=\"Mount\",\"\",6,0,4,0\r\n", "AT+CWSAP_DEF=\"Mount\",\"***\",6,0,4,0\r\n"},
        {"+CWSAP_CUR:\"Mount\",\"pass,word\",6,3,4,0\r\n\r\nOK\r\n",
         "+CWSAP_CUR:\"Mount\",\"***\",6,3,4,0\r\n\r\nOK\r\n"},
        {"+CWSAP:\"M\",\"one\",1,3\r\n+CWSAP:\"N\",\"two\",2,3\r\n", "+CWSAP:\"M\",\"***\",1,3\r\n+CWSAP:\"N\",\"***\",2,3\r\n"},
        // An unterminated password runs to the end of its line.
        {"AT+CWJAP_DEF=\"home\",\"secr\r\nX", "AT+CWJAP_DEF=\"home\",\"***\r\nX"},
        {"AT+CWJAP_DEF=home,secret99\r\n", "AT+CWJAP_DEF=home,***\r\n"},
        // The station's status names the network's hardware address, no password.
        {"+CWJAP_DEF:\"home\",\"0a:1b:2c:3d:4e:5f\",6,-58\r\n", "+CWJAP_DEF:\"home\",\"0a:1b:2c:3d:4e:5f\",6,-58\r\n"},
        {"AT+CWSAP_CUR?\r\n", "AT+CWSAP_CUR?\r\n"},
        {"AT+CWJAP_DEF=\"only-ssid\"\r\n", "AT+CWJAP_DEF=\"only-ssid\"\r\n"},
        {"AT+CWMODE_DEF=3\r\n", "AT+CWMODE_DEF=3\r\n"},
        {":e1\r", ":e1\r"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(maskWifiPasswords(CBytes(c.raw)).StdString(), c.masked) << c.raw;

    EXPECT_EQ(frameLogText(CBytes("AT+CWJAP=\"h\",\"pw\"\r\n")), "AT+CWJAP=\\\"h\\\",\\\"***\\\"\\r\\n");
}
