/*
 * Checks Telk::Url with table-driven cases. path() is expected to return the percent-decoded path,
 * and not a host that follows "//". queryValue() is expected to fully decode values and to take
 * the first of two repeated keys. urlFromAddKv() is expected to percent-encode the key and value
 * and join them into the query, ahead of any fragment.
 */
#include <gtest/gtest.h>

#include "net/Url.h"

using namespace Telk;

TEST(UrlTest, PathIsThePathOfTheUrl)
{
    struct Case {
        const char* url;
        const char* path;
    };
    const Case cases[] = {
        // Two slashes begin an authority: "connect" is the host here.
        {"com-quorvantis-mirazon://connect", ""},
        {"com-quorvantis-mirazon:/connect", "/connect"},
        {"com-quorvantis-mirazon://anyhost/connect?returnUrl=x", "/connect"},
        {"com-quorvantis-mirazon:/get%41lignData", "/getAlignData"},
        {"com-quorvantis-mirazon:/Connect/", "/Connect/"},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE names the URL of a failing case, since one loop covers the whole table.
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Url(c.url).path(), c.path);
    }
}

TEST(UrlTest, QueryValuesAreFullyDecoded)
{
    const Url u("com-quorvantis-mirazon:/connect?returnUrl=https%3A%2F%2Fexample.org%2Fcb%3Fa%3D1%26b%3D2"
                "&name=M%2031&empty=&returnUrl=second");
    // returnUrl appears twice, and the first is expected; its encoded ? and & stay inside the
    // value rather than splitting the outer query.
    EXPECT_EQ(u.queryValue("returnUrl"), "https://example.org/cb?a=1&b=2");
    EXPECT_EQ(u.queryValue("name"), "M 31");
    EXPECT_TRUE(u.hasKey("empty"));
    // An empty value and a missing key both give "", so only hasKey() tells them apart.
    EXPECT_EQ(u.queryValue("empty"), "");
    EXPECT_FALSE(u.hasKey("missing"));
    EXPECT_EQ(u.queryValue("missing"), "");
}

TEST(UrlTest, AddedItemsArePercentEncodedAndJoinTheQuery)
{
    struct Case {
        const char* url;
        const char* key;
        const char* value;
        const char* out;
    };
    // A URL ending in a bare "?" is expected to get no "&" before the new item.
    const Case cases[] = {
        {"https://h.example/cb", "result", "ok", "https://h.example/cb?result=ok"},
        {"https://h.example/cb?a=1", "result", "ok", "https://h.example/cb?a=1&result=ok"},
        {"https://h.example/cb?", "result", "ok", "https://h.example/cb?result=ok"},
        // Base64 signs and anything else but - . _ ~ are encoded.
        {"other-app:/back", "alignData", "a+b/c=", "other-app:/back?alignData=a%2Bb%2Fc%3D"},
        {"other-app:/back", "k y", "\xC3\xA9-._~", "other-app:/back?k%20y=%C3%A9-._~"},
        // The item goes into the query, before a fragment.
        {"https://h.example/cb?a=1#top", "result", "ok", "https://h.example/cb?a=1&result=ok#top"},
        {"https://h.example/cb#top", "result", "ok", "https://h.example/cb?result=ok#top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Url(c.url).urlFromAddKv(c.key, c.value), c.out);
    }
}
