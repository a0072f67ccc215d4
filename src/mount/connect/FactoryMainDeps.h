#pragma once

#include <memory>

#include "mount/connect/ControllerWatch.h"
#include "pointing/model/ConnectedObjContainer.h"

namespace Telk {

class AltRange;
class AppCore;
class AutoAlignTaskStatus;
class IAlignment;
class IAstroCalc;
class IAstroFormat;
class IAlignmentDataContainer;
class IAutoAlignSampleSource;
class IBlockingAzAltSensor;
class ICancellableThreadContext;
class IClock;
class IConnectionSettings;
class ILocation;
class IMountAxis;
class IPAE;
class IParkDataOption;
class IPerMountData;
class IShortMessageSink;
class ISyncManager;
class ITCCancellable;
class ITelkDevice;
class ITrailPointsListMaker;
class SunGuard;

// What start-up builds once and every connection's mount stack shares. The
// mount factory reads the fields at each connect; the task factory keeps the
// whole record. Fields in the order start-up fills them.
struct FactoryMainDeps {
    std::shared_ptr<ILocation> location;                          // 0
    std::shared_ptr<IClock> clock;                                // 1
    std::shared_ptr<IAstroCalc> astroCalc;                        // 2
    std::shared_ptr<AltRange> altRange;                           // 3
    std::shared_ptr<IAlignment> alignment;                        // 4
    std::shared_ptr<IPerMountData> perMountData;                  // 5
    std::shared_ptr<AppCore> appCore;                             // 6
    std::shared_ptr<IConnectionSettings> connectionSettings;      // 7
    std::shared_ptr<IShortMessageSink> shortMessageSink;          // 8
    std::shared_ptr<IParkDataOption> parkDataOption;              // 9
    std::shared_ptr<IPAE> pae;                                    // 10
    std::shared_ptr<ConnectedObjContainer<IMountAxis>> connectedAxis;     // 11
    std::shared_ptr<ConnectedObjContainer<ITelkDevice>> connectedDevice;  // 12
    std::shared_ptr<ITrailPointsListMaker> trailPointsListMaker;  // 13
    std::shared_ptr<ISyncManager> syncManager;                    // 14
    // The sky position at the centre of the camera's field for the
    // auto-alignment; nothing provides one, so it stays empty.
    std::shared_ptr<IAutoAlignSampleSource> autoAlignSampleSource;  // 15
    std::shared_ptr<IAstroFormat> astroFormat;                    // 16
    std::shared_ptr<AutoAlignTaskStatus> autoAlignTaskStatus;     // 17
    std::shared_ptr<IBlockingAzAltSensor> blockingAzAltSensor;    // 18
    // Both set by makeMountConnection, to one and the same object.
    std::shared_ptr<ITCCancellable> cancellable;                  // 19
    std::shared_ptr<ICancellableThreadContext> threadContext;     // 20
    // The check every Go-To passes before the mount moves.
    std::shared_ptr<SunGuard> sunGuard;                           // 21
    // The current alignment, which the auto-alignment replaces.
    std::shared_ptr<IAlignmentDataContainer> alignmentDataContainer;  // 22
    // How long a motor controller may stay silent, and when it is looked at.
    ControllerWatch::Timing controllerWatchTiming;                // 23
};

}  // namespace Telk
