#include <gtest/gtest.h>

#include "app/StartupOptions.h"

using Telk::parseStartupOptions;

TEST(StartupOptions, EmulatorFlag)
{
    struct Case {
        QStringList arguments;
        bool emulator;
    };
    const Case cases[] = {
        {{"mirazon"}, false},
        {{"mirazon", "--emulator"}, true},
        // Arguments it does not know never stop the start, nor hide the flag.
        {{"mirazon", "--unknown", "--emulator", "stray"}, true},
        {{"mirazon", "--unknown"}, false},
        // Only the long form counts: "-emulator" is not the flag.
        {{"mirazon", "-emulator"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseStartupOptions(c.arguments).emulator, c.emulator) << c.arguments.join(' ').toStdString();
}

// The desktop starts the application with the URL that was opened; only
// URLs of the application's own scheme are taken.
TEST(StartupOptions, UrlsOfTheApplicationsScheme)
{
    struct Case {
        QStringList arguments;
        QStringList urls;
    };
    const Case cases[] = {
        {{"mirazon"}, {}},
        {{"mirazon", "com-quorvantis-mirazon:/connect?returnUrl=a%3A%2F%2Fb"},
         {"com-quorvantis-mirazon:/connect?returnUrl=a%3A%2F%2Fb"}},
        {{"mirazon", "--emulator", "COM-QUORVANTIS-MIRAZON:/goto?ra=1", "com-quorvantis-mirazon:/getAlignData"},
         {"COM-QUORVANTIS-MIRAZON:/goto?ra=1", "com-quorvantis-mirazon:/getAlignData"}},
        // Other schemes, files and words are not the application's.
        {{"mirazon", "https://example.org/", "/home/user/notes.txt", "stray"}, {}},
        {{"mirazon", "com-quorvantis-mirazonx:/connect", "com-quorvantis-mirazon:/connect"},
         {"com-quorvantis-mirazon:/connect"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseStartupOptions(c.arguments).urls, c.urls) << c.arguments.join(' ').toStdString();
}

// Tests and demonstrations point the comet download at a local server.
TEST(StartupOptions, CometSourceTakesOnlyWebAddresses)
{
    struct Case {
        QStringList arguments;
        std::string url;  // empty: the comet file's default
    };
    const Case cases[] = {
        {{"mirazon"}, ""},
        {{"mirazon", "--comet-source", "http://127.0.0.1:8080/CometEls.txt"}, "http://127.0.0.1:8080/CometEls.txt"},
        {{"mirazon", "--comet-source=https://example.org/c.txt", "--emulator"}, "https://example.org/c.txt"},
        {{"mirazon", "--comet-source", "file:///etc/passwd"}, ""},
        {{"mirazon", "--comet-source", "not a url"}, ""},
        {{"mirazon", "--comet-source"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseStartupOptions(c.arguments).cometSourceUrl, c.url) << c.arguments.join(' ').toStdString();
}
