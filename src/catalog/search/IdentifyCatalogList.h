#pragma once

#include <memory>
#include <string>
#include <vector>

#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "astro/objects/ICatalogListRaw.h"
#include "catalog/search/IIdentifyCatalogList.h"
#include "catalog/MountReadWorker.h"
#include "catalog/search/IdObjType.h"
#include "mount/connect/IMountConnection.h"
#include "mount/IOriSensor.h"

namespace Telk {

// Identifies the objects around the pointing. Every identification
// replaces the shown lists as a whole, on the main thread; an answer that
// arrives after a newer refresh began is dropped. The mount is read, and the
// list around its pointing built, on a worker of this object's own, one
// refresh after another; destroying the list waits for the one under way.
class IdentifyCatalogList : public IIdentifyCatalogList {
    Q_OBJECT
public:
    // Objects at most this far from the pointing are listed (20 degrees).
    static constexpr double kMaxSeparationRad = 0.3490658503988659;

    struct Candidate {
        AstroObj object;
        IdObjType kind;
        double separation;  // radians
    };
    struct Found {
        std::vector<Candidate> candidates;
        std::vector<AstroListUIItem> rows;
    };

    IdentifyCatalogList(std::shared_ptr<ICatalogListRaw> stars, std::shared_ptr<ICatalogListRaw> solarSystem,
                        std::shared_ptr<ICatalogListRaw> dso, std::shared_ptr<IAstroCalc> astroCalc,
                        std::shared_ptr<IAstroFormat> astroFormat, std::shared_ptr<IOriSensor> oriSensor,
                        std::shared_ptr<IMountConnection> connection, QObject* parent = nullptr);
    ~IdentifyCatalogList() override;

    AstroObj getAstroObj(int index) override;
    void refresh() override;
    const std::vector<AstroListUIItem>& list() const override { return list_; }
    bool useDeviceOri() const override { return useDeviceOri_; }
    void setUseDeviceOri(bool on) override;
    std::string azAlt() const override { return azAlt_; }
    std::string raDec() const override { return raDec_; }

    // The objects near raDecNow (right ascension and declination of date),
    // nearest first, with their rows. Safe to call from any thread.
    Found receivedUpdatedTarget(U_ASTRO_COORD raDecNow) const;
    // The display text of a kind, translated.
    static std::string kindText(IdObjType kind);
    // Makes the shown texts again, in the language of the moment, for the
    // same pointing; reads nothing. Main thread.
    void retranslate();
    // Waits until the mount reads of the refreshes so far were made; their
    // answers then wait in the event loop. For tests.
    void waitForMountReads() { reader_.drain(); }

private:
    struct Pointing {
        U_ASTRO_COORD raDecNow;
        U_ASTRO_COORD azAltObsv;
        std::string azAlt;
        std::string raDec;
        Found found;
    };
    // On the worker: the mount's pointing and the list around it; nothing
    // without a mount; readFailed when the mount did not answer.
    struct MountAnswer {
        bool readFailed = false;
        Nullable<Pointing> pointing;
    };
    MountAnswer readMount() const;
    void deviceReading(unsigned generation, U_ASTRO_COORD azAltObsv);
    void show(Pointing pointing);

    std::shared_ptr<ICatalogListRaw> stars_;
    std::shared_ptr<ICatalogListRaw> solarSystem_;
    std::shared_ptr<ICatalogListRaw> dso_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAstroFormat> astroFormat_;
    std::shared_ptr<IOriSensor> oriSensor_;
    std::shared_ptr<IMountConnection> connection_;

    bool useDeviceOri_ = false;
    unsigned generation_ = 0;  // of the latest refresh
    U_ASTRO_COORD pointing_;
    U_ASTRO_COORD azAltObsv_;
    std::string azAlt_;
    std::string raDec_;
    std::vector<Candidate> candidates_;
    std::vector<AstroListUIItem> list_;
    // Last: goes first, so no read outlives what it uses.
    MountReadWorker reader_;
};

}  // namespace Telk
