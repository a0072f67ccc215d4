#pragma once

#include <memory>
#include <string>

#include "astro/comets/ICometFile.h"
#include "core/files/HttpDownloader.h"
#include "core/files/IFileUtil.h"

namespace Telk {

// "CometEls.txt" and its time stamp "CometEls.ts.txt" (decimal Unix seconds
// of the last successful download) in the application's data directory.
// A failed download leaves both files as they were.
class CometFile : public ICometFile {
    Q_OBJECT
public:
    // The comet-orbit list of the Minor Planet Center.
    static constexpr const char* kDefaultSourceUrl = "https://www.minorplanetcenter.net/iau/MPCORB/CometEls.txt";

    explicit CometFile(std::shared_ptr<IFileUtil> fileUtil, std::string sourceUrl = kDefaultSourceUrl);

    std::FILE* open() override;
    void downloadAsync() override;
    bool downloading() override;
    long long downloadTimeUnixSec() const override;

    void downloadEnded(bool ok);
    bool saveTsFile();

private:
    std::string cometFilePath() const;
    std::string tsFilePath() const;
    void seedFromAssets();

    std::shared_ptr<IFileUtil> fileUtil_;
    std::string sourceUrl_;
    HttpDownloader downloader_;
};

}  // namespace Telk
