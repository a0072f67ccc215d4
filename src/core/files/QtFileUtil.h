#pragma once

#include "core/files/IFileUtil.h"

namespace Telk {

class QtFileUtil : public IFileUtil {
public:
    explicit QtFileUtil(std::string appId) : appId_(std::move(appId)) {}

    // The directory named by the application id beside the platform's
    // application-data directory, created when missing. A directory that
    // cannot be created is logged, and its path still returned, so files
    // never land in the parent by accident.
    std::string writableDir() override;
    std::string temporaryDir() override;
    // Files shipped with the application: "../Resources" beside the executable.
    std::string bundledAssetUrl(const std::string& name) override;
    std::string bundledAssetLocalPath(const std::string& name) override;
    bool localFileExists(const std::string& pathOrUrl) override;
    bool recursiveCopyDirectory(const std::string& source, const std::string& destination,
                                bool overwrite) override;

private:
    std::string appId_;
};

}  // namespace Telk
