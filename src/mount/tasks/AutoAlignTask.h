#pragma once

#include <memory>
#include <vector>

#include "astro/coords/AstroCoord.h"
#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "astro/location/ILocation.h"
#include "core/threads/ITCCancellable.h"
#include "link/device/IMountAxis.h"
#include "link/protocol/MountMode.h"
#include "mount/axis/IMountAxisUtil.h"
#include "mount/sensor/IBlockingAzAltSensor.h"
#include "mount/tasks/IAutoAlignSampleSource.h"
#include "mount/tasks/IAutoAlignTaskOutput.h"
#include "mount/tasks/IMountTask.h"
#include "mount/tasks/ITaskAzTracker.h"
#include "pointing/alignment/ISyncManager.h"
#include "pointing/model/AlignSamplePair.h"
#include "pointing/model/IAlignment.h"
#include "pointing/store/IAlignmentDataContainer.h"

namespace Telk {

// Builds a pointing model without the user: moves the mount through a fixed
// plan of sky positions and at each has the sample source solve where the
// telescope really points, adding each solved position with the mount's
// axes as a sync sample. Every final approach to a position is made in the
// positive direction of each axis, so the gear play is always taken up the
// same way.
//
// The plan replaces the samples and model in force; until it has run
// through they are kept aside, and a run that ends early (cancelled or
// failed) puts them back, so the user never ends up without a model.
class AutoAlignTask : public IMountTask {
public:
    struct Deps {
        std::shared_ptr<ITCCancellable> cancellable;
        std::shared_ptr<IMountAxis> axis;
        std::shared_ptr<IMountAxisUtil> axisUtil;
        std::shared_ptr<IBlockingAzAltSensor> sensor;
        std::shared_ptr<IAutoAlignSampleSource> sampleSource;
        std::shared_ptr<ISyncManager> syncManager;
        std::shared_ptr<IAlignmentDataContainer> alignmentStore;
        std::shared_ptr<IAlignment> alignment;
        std::shared_ptr<IAstroCalc> astroCalc;
        std::shared_ptr<IAstroFormat> astroFormat;
        std::shared_ptr<ILocation> location;
        std::shared_ptr<ITaskAzTracker> tracker;
        std::shared_ptr<IAutoAlignTaskOutput> output;
    };

    // Backlash take-up before a final approach, rad.
    static constexpr double kTakeUpEq = 0.005817764173314431;  // 1/3 degree
    static constexpr double kTakeUpAz = 0.01308996938995747;   // 0.75 degree
    static constexpr double kPoleKeepOutDeg = 15.0;
    // Spacing of the altitudes of one grid column in azimuth, rad.
    static constexpr double kGridColumnStep = 0.002187634753566422;
    static constexpr unsigned long kSlewPollMs = 200;
    static constexpr unsigned long kOffsetPollMs = 100;
    static constexpr unsigned long kReadRetryMs = 200;
    static constexpr unsigned long kCommandRetryMs = 100;
    static constexpr unsigned long kSamplePollMs = 200;

    AutoAlignTask(Deps deps, MountMode_::E mode, unsigned count);

    std::uint32_t tag() const override;
    std::set<MountResource> requiredResources() const override;
    CmdRet run() override;

    // The number of positions the plan for a mode and request samples: on
    // an equatorial mount always 31 (some may be skipped near the pole); on
    // an alt-az mount the largest of 26, 14, 4, 3, 2 not above the request,
    // at least 2.
    static unsigned plannedCount(MountMode_::E mode, unsigned requested);
    // The equatorial plan's targets (observed azimuth, altitude), east side
    // first.
    static std::vector<AstroCoord> eqLocs();

private:
    struct AxisMove {
        double current;
        double offset;
    };

    CmdRet runAz(unsigned count);
    CmdRet runEq();
    CmdResp<AlignSamplePair> az_sampleFirstPos();
    // Moves the axis so the sensor's reading comes to the first position;
    // the target (rad), or where the axis stands when the sensor has none.
    CmdResp<double> az_useSensorMoveToFirstPos(AXISID axis);
    CmdRet az_sample_3_4(double az0, unsigned count);
    CmdRet az_sample_grid(double az0, unsigned count);
    CmdRet slewToAndSample(const AstroCoord& target);
    CmdRet slewToBl(AxisMove axis1, AxisMove axis2);
    CmdRet slewToOffsetWait(AXISID axis, double offset);
    CmdResp<AxisPositionTime> readAxis(AXISID axis);
    CmdRet startEqTracking();
    // True when cancelled.
    bool waitUntilTrackingStablized();
    CmdResp<AlignSamplePair> readSample(const AstroCoord& hint);
    void logOutput(const AstroCoord& target, const CmdResp<AlignSamplePair>& sample);
    void clearSamples();
    void addSample(const AstroCoord& target, const AlignSamplePair& sample);
    // Ends the tracker's run and waits until it has let go of the axes.
    CmdRet stopTracker();
    double takeUp() const;
    void text(const std::string& line);

    Deps d_;
    MountMode_::E mode_;
    unsigned count_;
};

}  // namespace Telk
