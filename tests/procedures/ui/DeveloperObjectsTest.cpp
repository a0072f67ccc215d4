/*
 * Checks two developer-page objects. ScreenRotationSetting offers no setting but keeps and
 * announces every write. LogPage reads, copies to the clipboard and empties the file that MzFLog
 * writes to.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QStandardPaths>
#include <QGuiApplication>
#include <QSignalSpy>

#include "core/log/MzFLog.h"
#include "procedures/ui/LogPage.h"
#include "procedures/ui/ScreenRotationSetting.h"

using namespace Telk;

TEST(ScreenRotationSetting, EveryWriteIsAnnouncedAndNothingIsOffered)
{
    ScreenRotationSetting s;
    EXPECT_FALSE(s.settingAvailable());
    EXPECT_FALSE(s.rotationLocked());
    QSignalSpy changed(&s, &ScreenRotationSetting::valueChanged);
    s.setRotationLocked(false);  // the current value, still announced
    s.setRotationLocked(true);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(s.rotationLocked());
}

TEST(LogPage, ShowsCopiesAndClearsTheDebugLogFile)
{
    // The debug log does not make its directory.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    LogPage page;
    // Clearing first removes lines left by earlier runs.
    page.clearLog();
    EXPECT_EQ(page.logString(), QString());

    MzFLog("first line %d", 1);
    MzFLog("second line, \xc3\xa9t\xc3\xa9");
    // Each MzFLog call adds one line ending in a newline, with %d filled in, and the UTF-8 bytes
    // read back as the same text.
    EXPECT_EQ(page.logString(), QString::fromUtf8("first line 1\nsecond line, \xc3\xa9t\xc3\xa9\n"));

    page.copyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), page.logString());

    page.clearLog();
    EXPECT_EQ(page.logString(), QString());
    MzFLog("after clearing");
    // Only lines written after the clear are shown.
    EXPECT_EQ(page.logString(), QString("after clearing\n"));
}
