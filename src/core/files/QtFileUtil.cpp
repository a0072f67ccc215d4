#include "core/files/QtFileUtil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/log/MzLog.h"

namespace Telk {

namespace {
std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }
QString qs(const std::string& s) { return QString::fromUtf8(s.c_str(), static_cast<int>(s.size())); }

bool startsWith(const std::string& s, const char* prefix)
{
    // rfind starting at position 0 matches only at the start of s, so it never scans the rest of
    // s.
    return s.rfind(prefix, 0) == 0;
}
}  // namespace

std::string QtFileUtil::writableDir()
{
    if (!QCoreApplication::instance())
        return utf8(QDir(".").absolutePath());
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QString target;
    // For example, an appData of /d/v/app with the id z gives /d/v/z; with no id, the target is
    // appData itself.
    if (!appId_.empty()) {
        // The parent by name: on a first start neither directory exists yet,
        // and QDir::cdUp() would refuse to move.
        target = QDir(QFileInfo(appData).absolutePath()).absoluteFilePath(qs(appId_));
    } else {
        target = QDir(appData).absolutePath();
    }
    if (!QDir().mkpath(target))
        MzLog("Warning: cannot create data directory: %s", utf8(target).c_str());
    return utf8(target);
}

std::string QtFileUtil::temporaryDir()
{
    return utf8(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
}

std::string QtFileUtil::bundledAssetLocalPath(const std::string& name)
{
    const QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                        : QDir(".").absolutePath();
    return utf8(QDir(exeDir).filePath("../Resources/" + qs(name)));
}

std::string QtFileUtil::bundledAssetUrl(const std::string& name)
{
    return "file://" + bundledAssetLocalPath(name);
}

bool QtFileUtil::localFileExists(const std::string& text)
{
    // Android asset URLs are reported as present without any check.
    if (startsWith(text, "file:///android_asset/"))
        return true;
    if (startsWith(text, "file://"))
        return QFileInfo::exists(qs(text.substr(7)));
    if (startsWith(text, "qrc:/"))
        return QFileInfo::exists(":/" + qs(text.substr(5)));
    return QFileInfo::exists(qs(text));
}

bool QtFileUtil::recursiveCopyDirectory(const std::string& source, const std::string& destination, bool overwrite)
{
    QDir dst(qs(destination));
    // mkdir creates only one level, so the parent of destination must already exist.
    if (!dst.exists() && !QDir().mkdir(qs(destination)))
        return false;
    const QDir src(qs(source));
    const QFileInfoList entries = src.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& e : entries) {
        const QString target = dst.filePath(e.fileName());
        if (e.isDir()) {
            if (!recursiveCopyDirectory(utf8(e.absoluteFilePath()), utf8(target), overwrite))
                return false;
        } else {
            // Without overwrite, an existing target makes QFile::copy fail. The whole copy then
            // stops there, and whatever was already copied stays in place.
            if (overwrite && QFileInfo::exists(target))
                QFile::remove(target);
            if (!QFile::copy(e.absoluteFilePath(), target))
                return false;
        }
    }
    return true;
}

}  // namespace Telk
