#include <gtest/gtest.h>

#include "app/StartupOptions.h"
#include "core/ui/AppVersion.h"

using Telk::CommandLine;
using Telk::readCommandLine;
using Request = Telk::CommandLine::Request;

namespace {

Telk::StartupOptions optionsOf(const QStringList& arguments)
{
    const CommandLine commandLine = readCommandLine(arguments);
    EXPECT_EQ(commandLine.request, Request::Run) << arguments.join(' ').toStdString();
    return commandLine.options;
}

}  // namespace

// The command-line conventions: help and version are texts instead of a
// run, an option that is not there is a mistake shown with the usage.
TEST(StartupOptions, HelpVersionAndMistakesAreAnsweredInsteadOfARun)
{
    const QString version = QString::fromStdString(Telk::AppVersion::version());
    struct Case {
        QStringList arguments;
        Request request;
        QStringList inText;  // lines or parts the text holds
    };
    const Case cases[] = {
        {{"build/bin/mirazon", "--help"},
         Request::Help,
         {"Usage: build/bin/mirazon [options] [url...]", "-h, --help", "-v, --version", "--emulator",
          "--comet-source <url>", "com-quorvantis-mirazon:/connect?returnUrl=", "Mirazon Voz - " + version}},
        {{"mirazon", "-h"}, Request::Help, {"Usage: mirazon [options] [url...]"}},
        // Help wins over everything else the line asks.
        {{"mirazon", "--emulator", "--help", "com-quorvantis-mirazon:/connect"}, Request::Help, {"--emulator"}},
        {{"/opt/bin/mirazon", "--version"}, Request::Version, {"mirazon " + version + "\n"}},
        {{"mirazon", "-v"}, Request::Version, {"mirazon " + version + "\n"}},
        {{"mirazon", "--bogus", "--emulator"},
         Request::Error,
         {"mirazon: Unknown option 'bogus'.\n", "Usage: mirazon [options] [url...]", "--comet-source <url>"}},
        // Only the long form is the flag.
        {{"mirazon", "-emulator"}, Request::Error, {"Unknown options: e, m, u, l, a, t, o, r."}},
        {{"mirazon", "--comet-source"}, Request::Error, {"Missing value after '--comet-source'."}},
        {{"mirazon", "--emulator=yes"}, Request::Error, {"Unexpected value after '--emulator'."}},
        // After "--" nothing is an option.
        {{"mirazon", "--", "--help"}, Request::Run, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine commandLine = readCommandLine(c.arguments);
        EXPECT_EQ(commandLine.request, c.request);
        for (const QString& part : c.inText)
            EXPECT_TRUE(commandLine.text.contains(part))
                << part.toStdString() << " in\n" << commandLine.text.toStdString();
        if (c.request != Request::Run) {
            EXPECT_TRUE(commandLine.text.endsWith('\n'));
        }
    }
}

TEST(StartupOptions, EmulatorFlag)
{
    EXPECT_FALSE(optionsOf({"mirazon"}).emulator);
    EXPECT_TRUE(optionsOf({"mirazon", "--emulator"}).emulator);
    EXPECT_TRUE(optionsOf({"mirazon", "com-quorvantis-mirazon:/connect", "--emulator", "stray"}).emulator);
}

// The desktop starts the application with the URL that was opened; only
// URLs of the application's own scheme are taken, other arguments noted.
TEST(StartupOptions, UrlsOfTheApplicationsScheme)
{
    struct Case {
        QStringList arguments;
        QStringList urls;
        int notes;
    };
    const Case cases[] = {
        {{"mirazon"}, {}, 0},
        {{"mirazon", "com-quorvantis-mirazon:/connect?returnUrl=a%3A%2F%2Fb"},
         {"com-quorvantis-mirazon:/connect?returnUrl=a%3A%2F%2Fb"},
         0},
        {{"mirazon", "--emulator", "COM-QUORVANTIS-MIRAZON:/goto?ra=1", "com-quorvantis-mirazon:/getAlignData"},
         {"COM-QUORVANTIS-MIRAZON:/goto?ra=1", "com-quorvantis-mirazon:/getAlignData"},
         0},
        // Other schemes, files and words are not the application's.
        {{"mirazon", "https://example.org/", "/home/user/notes.txt", "stray"}, {}, 3},
        {{"mirazon", "com-quorvantis-mirazonx:/connect", "com-quorvantis-mirazon:/connect"},
         {"com-quorvantis-mirazon:/connect"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine commandLine = readCommandLine(c.arguments);
        EXPECT_EQ(commandLine.options.urls, c.urls);
        EXPECT_EQ(commandLine.notes.size(), c.notes) << commandLine.notes.join('\n').toStdString();
    }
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
    };
    for (const Case& c : cases)
        EXPECT_EQ(optionsOf(c.arguments).cometSourceUrl, c.url) << c.arguments.join(' ').toStdString();
}
