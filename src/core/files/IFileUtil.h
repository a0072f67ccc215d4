#pragma once

#include <string>

namespace Telk {

// Where the application keeps its own files. All texts are UTF-8.
class IFileUtil {
public:
    virtual ~IFileUtil() = default;
    virtual std::string writableDir() = 0;
    virtual std::string temporaryDir() = 0;
    virtual std::string bundledAssetUrl(const std::string& name) = 0;
    virtual std::string bundledAssetLocalPath(const std::string& name) = 0;
    virtual bool localFileExists(const std::string& pathOrUrl) = 0;
    virtual bool recursiveCopyDirectory(const std::string& source, const std::string& destination,
                                        bool overwrite) = 0;
};

}  // namespace Telk
