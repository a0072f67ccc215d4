#include "astro/comets/CometFile.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "core/files/AtomicFile.h"

namespace Telk {

namespace {
const char* const kCometFileName = "CometEls.txt";
const char* const kTsFileName = "CometEls.ts.txt";
}  // namespace

CometFile::CometFile(std::shared_ptr<IFileUtil> fileUtil, std::string sourceUrl)
    : fileUtil_(std::move(fileUtil)), sourceUrl_(std::move(sourceUrl))
{
    downloader_.finishedCallback = [this](bool ok) { downloadEnded(ok); };
    seedFromAssets();
}

std::string CometFile::cometFilePath() const { return fileUtil_->writableDir() + "/" + kCometFileName; }

std::string CometFile::tsFilePath() const { return fileUtil_->writableDir() + "/" + kTsFileName; }

void CometFile::seedFromAssets()
{
    // A copy shipped with the application gives the list something to show
    // before the first download. Seeds are taken only from the application's
    // own asset directory, never from a path relative to the working
    // directory, and never over an existing file.
    if (QFile::exists(QString::fromStdString(cometFilePath())))
        return;
    for (const char* name : {kCometFileName, kTsFileName}) {
        const QString seed = QString::fromStdString(fileUtil_->bundledAssetLocalPath(name));
        const QString target = QString::fromStdString(fileUtil_->writableDir() + "/" + name);
        if (QFile::exists(seed) && !QFile::exists(target))
            QFile::copy(seed, target);
    }
}

std::FILE* CometFile::open() { return std::fopen(cometFilePath().c_str(), "r"); }

void CometFile::downloadAsync()
{
    downloader_.startAsync(sourceUrl_.c_str(), cometFilePath().c_str());
    emit downloadingChanged();
}

bool CometFile::downloading() { return downloader_.downloading(); }

long long CometFile::downloadTimeUnixSec() const
{
    std::FILE* f = std::fopen(tsFilePath().c_str(), "r");
    if (!f)
        return 0;
    // Decimal seconds as "%lld" reads them, but a number beyond 64 bits
    // reads as 0 (a download is then due) instead of whatever the
    // conversion makes of it.
    char text[64] = {0};
    const size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    text[n] = 0;
    errno = 0;
    char* end = nullptr;
    const long long seconds = std::strtoll(text, &end, 10);
    if (end == text || errno == ERANGE)
        return 0;
    return seconds;
}

void CometFile::downloadEnded(bool ok)
{
    if (!ok) {
        emit downloadingChanged();
        return;
    }
    saveTsFile();
    // The new file is announced before the end of the download, so a
    // listener that sees a download end without a new file knows it failed.
    fileChanged();
    emit fileChanged_q();
    emit downloadingChanged();
}

bool CometFile::saveTsFile()
{
    const long long seconds = std::chrono::duration_cast<std::chrono::microseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count()
        / 1000000;
    // Replaced whole, so a crash never leaves a half-written time stamp.
    writeFileAtomically(tsFilePath(), std::to_string(seconds));
    return true;
}

}  // namespace Telk
