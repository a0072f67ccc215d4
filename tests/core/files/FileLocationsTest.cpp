/*
 * Exercises QtFileUtil against the real file system under Qt's test-mode standard paths. It covers
 * where the writable directory goes and what comes back when it cannot be made, how local-file
 * checks treat URL and plain forms, where bundled assets are looked for, and how directory copying
 * handles overwrites and missing parents. The version texts and application id are checked too.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/WriteFile.h"
#include "core/files/QtFileUtil.h"
#include "core/ui/AppVersion.h"

using Telk::QtFileUtil;
using Telk::Test::writeFile;

namespace {
// Empty on any failure to open, so a missing file compares unequal to any nonempty expected
// content.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST(FileLocations, WritableDirIsBesideAppData)
{
    QtFileUtil fu(Telk::AppVersion::appID());
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Only a place the standard paths named is cleared, never the directory
    // the test runs in.
    ASSERT_TRUE(QDir::isAbsolutePath(appData)) << appData.toStdString();
    // A first start: not even the platform's directories exist yet.
    QDir(QFileInfo(appData).absolutePath()).removeRecursively();
    // The writable directory is expected beside the app-data location, as a sibling named by the
    // application id, not as the app-data directory itself.
    const QString expected = QDir(QFileInfo(appData).absolutePath()).absoluteFilePath("MirazonPro");
    QDir(expected).removeRecursively();
    // writableDir() must create the whole path, as the exists() check after it shows, because the
    // tree above it was just removed.
    EXPECT_EQ(QString::fromStdString(fu.writableDir()), expected);
    EXPECT_TRUE(QDir(expected).exists());
}

TEST(FileLocations, FailedCreationIsNotThePrefix)
{
    // A file standing where the directory should be: creation fails, and
    // the parent directory must not be returned instead.
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(QDir::isAbsolutePath(appData)) << appData.toStdString();
    const QDir parent(QFileInfo(appData).absolutePath());
    QDir().mkpath(parent.absolutePath());
    const QString blocker = parent.absoluteFilePath("BlockedAppId");
    QDir(blocker).removeRecursively();
    // A plain file takes the name the directory would have, so the directory cannot be made there.
    writeFile(blocker, "not a directory");
    QtFileUtil fu("BlockedAppId");
    // The intended path still comes back, not the parent directory.
    EXPECT_EQ(QString::fromStdString(fu.writableDir()), blocker);
    QFile::remove(blocker);
}

TEST(FileLocations, LocalFileExistsForms)
{
    QtFileUtil fu("x");
    QTemporaryDir tmp;
    const QString file = tmp.filePath("present.txt");
    writeFile(file, "1");
    // An android_asset URL counts as present with no file behind it, while an absent qrc resource
    // does not.
    EXPECT_TRUE(fu.localFileExists("file:///android_asset/nothing/here"));
    EXPECT_TRUE(fu.localFileExists("file://" + file.toStdString()));
    EXPECT_TRUE(fu.localFileExists(file.toStdString()));
    EXPECT_FALSE(fu.localFileExists(tmp.filePath("absent").toStdString()));
    EXPECT_FALSE(fu.localFileExists("qrc:/no/such/resource.qml"));
}

TEST(FileLocations, BundledAssetsSitBesideTheExecutable)
{
    QtFileUtil fu("x");
    const std::string p = fu.bundledAssetLocalPath("data/a.txt");
    EXPECT_EQ(QDir::cleanPath(QString::fromStdString(p)),
              QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources/data/a.txt"));
    EXPECT_EQ(fu.bundledAssetUrl("data/a.txt"), "file://" + p);
}

TEST(FileLocations, RecursiveCopy)
{
    QtFileUtil fu("x");
    QTemporaryDir tmp;
    const QString src = tmp.filePath("src"), dst = tmp.filePath("dst");
    QDir().mkpath(src + "/sub");
    writeFile(src + "/a.txt", "new a");
    writeFile(src + "/sub/b.txt", "b");
    // With overwrite false, a copy into a fresh destination succeeds.
    ASSERT_TRUE(fu.recursiveCopyDirectory(src.toStdString(), dst.toStdString(), false));
    EXPECT_EQ(readFile(dst + "/sub/b.txt"), "b");

    writeFile(dst + "/a.txt", "old a");
    // Once a target file exists, a copy with overwrite false fails and leaves it untouched; with
    // true it replaces the file.
    EXPECT_FALSE(fu.recursiveCopyDirectory(src.toStdString(), dst.toStdString(), false));
    EXPECT_EQ(readFile(dst + "/a.txt"), "old a");
    EXPECT_TRUE(fu.recursiveCopyDirectory(src.toStdString(), dst.toStdString(), true));
    EXPECT_EQ(readFile(dst + "/a.txt"), "new a");

    // A destination whose parents do not exist fails, and none of those parents are created.
    EXPECT_FALSE(fu.recursiveCopyDirectory(src.toStdString(), tmp.filePath("missing/parent/dst").toStdString(), false));
    EXPECT_FALSE(QDir(tmp.filePath("missing")).exists());
}

TEST(AppVersion, TextsAndId)
{
    // The version string also appears in the version text and title, so these expectations change
    // together.
    EXPECT_EQ(Telk::AppVersion::version(), "2.4.18");
    Telk::AppVersion v;
    EXPECT_EQ(v.versionText(), QString("Voz 2.4.18"));
    EXPECT_EQ(Telk::AppVersion::appTitle(), QString("Mirazon Voz - 2.4.18"));
    EXPECT_EQ(Telk::AppVersion::appID(), "MirazonPro");
}
