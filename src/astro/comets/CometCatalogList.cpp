/*
 * Keeps the comet list in step with the comet file. The constructor subscribes to the file's
 * change callback and its downloading signal, and the destructor removes both. loadAsync either
 * reports the list loaded at once or starts a download. awaitingDownload_ tells the signal handler
 * that a download it sees ending brought no new file. all() reads the file on every call, parses
 * it again only when its bytes change, and computes every comet for the current moment.
 */
#include "astro/comets/CometCatalogList.h"

#include <cstdio>

#include "astro/comets/CalcCometDetail.h"
#include "astro/comets/ParseCometLine.h"
#include "core/log/MzLog.h"

namespace Telk {

CometCatalogList::CometCatalogList(std::shared_ptr<IAstroClock> astroClock, std::shared_ptr<ILocation> location,
                                   std::shared_ptr<ICometFile> cometFile, std::shared_ptr<IClock> clock)
    : astroClock_(std::move(astroClock)),
      location_(std::move(location)),
      cometFile_(std::move(cometFile)),
      clock_(std::move(clock))
{
    // Both subscriptions capture this, which is why the destructor disconnects them before the
    // object goes away.
    fileChangedHandle_ = cometFile_->fileChanged.append([this] { cometFile_fileChanged(); });
    downloadingConnection_ = QObject::connect(cometFile_.get(), &ICometFile::downloadingChanged, [this] {
        // The end of a download that brought no new file.
        if (awaitingDownload_ && !cometFile_->downloading()) {
            awaitingDownload_ = false;
            loaded();
        }
    });
}

CometCatalogList::~CometCatalogList()
{
    QObject::disconnect(downloadingConnection_);
    cometFile_->fileChanged.remove(fileChangedHandle_);
}

void CometCatalogList::loadAsync()
{
    const long long nowSec = clock_->unixMs() / 1000;
    const long long stamp = cometFile_->downloadTimeUnixSec();
    // A time stamp in the future counts as fresh; one before 1970 was never
    // written by a download (and would overflow the age): a download is due.
    if (stamp >= 0 && nowSec - stamp <= kMaxAgeSec) {
        loaded();
        return;
    }
    // The flag is set before the download starts, so that the downloadingChanged which ends it can
    // be recognised.
    awaitingDownload_ = true;
    cometFile_->downloadAsync();
}

std::vector<AstroObj> CometCatalogList::all()
{
    std::FILE* stream = cometFile_->open();
    if (!stream)
        return {};
    std::string text;
    char buffer[65536];
    // The whole file is read in 64 KiB chunks before the lock is taken.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
        text.append(buffer, n);
    std::fclose(stream);

    std::lock_guard<std::mutex> lock(mutex_);
    // The parsing is reused only when the bytes are identical to those last parsed.
    if (!parsed_ || text != parsedText_) {
        // The file as it is now, read line by line from the bytes just read.
        parsed_.emplace();
        malformed_ = 0;
        if (!text.empty()) {
            // Parsing from the bytes just compared means the cache matches parsedText_ exactly.
            std::FILE* memory = fmemopen(text.data(), text.size(), "r");
            if (memory) {
                CometOrbitalElements elements;
                while (ParseCometLine(memory, elements, &malformed_))
                    parsed_->push_back(elements);
                std::fclose(memory);
            }
        }
        parsedText_ = std::move(text);
    }

    // The time and the place are read once, so every comet in the list is computed for the same
    // moment.
    const double jd = astroClock_->jd();
    const CLocation loc = location_->location();
    std::vector<AstroObj> list;
    list.reserve(parsed_->size());
    for (const CometOrbitalElements& elements : *parsed_)
        list.push_back(calcCometDetail(jd, elements, loc.longitudeRad, loc.latitudeRad, loc.altitudeMeter));
    if (malformed_ > 0)
        MzLog("CometCatalogList: skipped %d malformed lines of the comet file", malformed_);
    return list;
}

void CometCatalogList::cometFile_fileChanged()
{
    awaitingDownload_ = false;
    loaded();
}

}  // namespace Telk
