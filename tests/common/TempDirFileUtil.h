/*
 * Points the writable and temporary directories at one QTemporaryDir made with the object and
 * removed with it. Bundled assets resolve to an assets folder inside it. Existence checks and
 * copies always report false.
 */
#pragma once

#include <QTemporaryDir>
#include <string>

#include "core/files/IFileUtil.h"

// A file util whose data directory is a fresh temporary directory.
class TempDirFileUtil : public Telk::IFileUtil {
public:
    std::string writableDir() override { return dir.path().toStdString(); }
    std::string temporaryDir() override { return dir.path().toStdString(); }
    std::string bundledAssetUrl(const std::string& name) override { return "file://" + bundledAssetLocalPath(name); }
    std::string bundledAssetLocalPath(const std::string& name) override { return writableDir() + "/assets/" + name; }
    bool localFileExists(const std::string&) override { return false; }
    bool recursiveCopyDirectory(const std::string&, const std::string&, bool) override { return false; }

    QTemporaryDir dir;
};
