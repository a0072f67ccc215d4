#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "astro/location/ILocation.h"
#include "core/ui/IShortMessageSink.h"
#include "core/values/Nullable.h"
#include "pointing/model/AlignmentModelHolder.h"
#include "pointing/model/IAlignment.h"
#include "pointing/store/IAlignmentDataContainer.h"
#include "pointing/store/IPerMountData.h"

namespace Telk {

// Owns the model in force. Loads the stored model when a mount is adopted
// (only when it was made within 200 m of the current location), follows the
// location with a default model, and persists every lasting change per
// mount. A model or an error term that is not finite is refused (logged):
// it would pass every check downstream and end as a NaN axis target.
//
// Threads: the pages, the server thread, the auto-alignment task, the
// procedures' workers and the connect worker all reach it. The model sits in
// the shared holder as an immutable snapshot; the samples are copied in and
// out under a short lock that also keeps model and samples in step for
// getTad. Writers are taken one at a time (an error term is read, changed
// and written back; the stored record follows the model), and the
// notifications run after the writer has let go, so a listener may call in
// again from any thread.
class AlignmentDataContainer : public IAlignmentDataContainer {
    Q_OBJECT
public:
    // Farthest a stored model may have been made from here to be loaded.
    static constexpr double kLoadRadiusMeter = 200.0;

    AlignmentDataContainer(std::shared_ptr<ILocation> location, std::shared_ptr<IPerMountData> perMountData,
                           std::shared_ptr<AlignmentModelHolder> model, std::shared_ptr<IAlignment> alignment,
                           std::shared_ptr<IShortMessageSink> messages, std::shared_ptr<IAstroCalc> astroCalc,
                           std::shared_ptr<IAstroFormat> astroFormat, QObject* parent = nullptr);
    ~AlignmentDataContainer() override;

    bool hasAlignmentData() override;
    ALIGNMENT_DATA alignmentData() override;
    SyncSamples syncSamples() override;
    void setAlignmentData(const ALIGNMENT_DATA* ad, SyncSamples&& samples) override;
    void reset() override;
    void resetKeepingChNp() override;
    int alignedStarCount() override;
    double idAmin() override;
    double chAmin() override;
    double npAmin() override;
    double melAmin() override;
    double mazAmin() override;
    double tiltAmin() override;
    void setChAmin(double amin) override;
    void setNpAmin(double amin) override;
    std::pair<double, double> calculateMelMaz() override;
    std::vector<AstroListUIItem> syncSamples_UI() override;
    bool tadIdentityMatchesCurrent(const TransportAlignmentData& tad) override;
    void loadTad(const TransportAlignmentData& tad) override;
    TransportAlignmentData getTad() override;
    TransportAlignmentData getAnyTad() override;

    // Great-circle distance in metres between two locations (haversine on a
    // sphere of the Earth's mean diameter).
    static double distanceMeter(const CLocation& a, const CLocation& b);

private:
    // The writers' parts that run under writeMutex_; they notify nobody.
    void set_noPersist(const CLocation* location, const ALIGNMENT_DATA* ad, SyncSamples&& samples);
    // Both return whether they stored: a model that is not finite is
    // refused (logged) and nothing changes.
    bool store_locked(const ALIGNMENT_DATA* ad, SyncSamples&& samples);
    bool resetKeepingChNp_locked();
    void persist(const TransportAlignmentData& tad);
    void fireChanged();
    TransportAlignmentData makeTad_fromCurrentId(const ALIGNMENT_DATA& ad, SyncSamples samples);
    ALIGNMENT_DATA makeDefaultAd_fromCurrentId();
    void loadTad_noPersist(const TransportAlignmentData& tad);
    void setErrorTermAmin(double ALIGNMENT_DATA::*term, double amin);
    void onMountChanged();
    // A take-over undone: the model and samples in force before the mount
    // changed are back, as they were.
    void onMountRestored();
    void onLocationChanged();

    std::shared_ptr<ILocation> location_;
    std::shared_ptr<IPerMountData> perMountData_;
    std::shared_ptr<AlignmentModelHolder> model_;
    std::shared_ptr<IAlignment> alignment_;
    std::shared_ptr<IShortMessageSink> messages_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAstroFormat> astroFormat_;
    // One writer at a time; recursive, as the location and mount listeners
    // a writer sets off come back on the same thread.
    std::recursive_mutex writeMutex_;
    // Guards samples_ and the replacing of model and samples together.
    // Held only around copies in and out, never while calling a listener.
    mutable std::mutex stateMutex_;
    SyncSamples samples_;
    std::atomic<bool> settingLocation_{false};
    CallbackList<void()>::Handle locationHandle_ = 0;
    CallbackList<void()>::Handle mountHandle_ = 0;
    CallbackList<void()>::Handle restoredHandle_ = 0;
    // What was in force as the mount last changed, for a take-over undone
    // (under writeMutex_).
    struct BeforeMountChange {
        std::shared_ptr<const ALIGNMENT_DATA> model;
        SyncSamples samples;
    };
    std::optional<BeforeMountChange> beforeMountChange_;
};

}  // namespace Telk
