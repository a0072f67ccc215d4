#pragma once

#include <QMetaObject>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "astro/comets/CometOrbitalElements.h"
#include "astro/comets/ICometFile.h"
#include "astro/location/ILocation.h"
#include "astro/objects/ICatalogListRaw.h"
#include "core/time/IAstroClock.h"
#include "core/time/IClock.h"

namespace Telk {

// Every comet of the comet elements file with its place and brightness for
// the current time and observer. all() reads the whole file and computes
// every comet anew; only the parsing of the lines is kept, for as long as
// the file holds the same bytes. The file counts as fresh for three days
// (259200 s) after its last download.
class CometCatalogList : public ICatalogListRaw {
public:
    static constexpr long long kMaxAgeSec = 259200;

    CometCatalogList(std::shared_ptr<IAstroClock> astroClock, std::shared_ptr<ILocation> location,
                     std::shared_ptr<ICometFile> cometFile, std::shared_ptr<IClock> clock);
    ~CometCatalogList() override;

    // Runs the "loaded" callbacks at once while the file is fresh; otherwise
    // starts a download, after which they run: with the new file, or with
    // the file at hand when the download failed.
    void loadAsync() override;
    std::vector<AstroObj> all() override;
    bool useDsoVmagLimit() override { return true; }

    void cometFile_fileChanged();

private:
    std::shared_ptr<IAstroClock> astroClock_;
    std::shared_ptr<ILocation> location_;
    std::shared_ptr<ICometFile> cometFile_;
    std::shared_ptr<IClock> clock_;
    CallbackList<void()>::Handle fileChangedHandle_ = 0;
    QMetaObject::Connection downloadingConnection_;
    bool awaitingDownload_ = false;

    // The last file's bytes and their comets (with the count of lines left
    // out); empty until the first all().
    std::mutex mutex_;
    std::string parsedText_;
    std::optional<std::vector<CometOrbitalElements>> parsed_;
    int malformed_ = 0;
};

}  // namespace Telk
