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
