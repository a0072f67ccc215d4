#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/values/Nullable.h"
#include "mount/object/GoToHandle.h"
#include "mount/tasks/MotionGate.h"
#include "link/protocol/CmdRet.h"
#include "pointing/model/AlignSamplePair.h"
#include "procedures/align/AlignStar.h"
#include "procedures/align/AlignmentType.h"
#include "procedures/common/CallbackGuard.h"

namespace Telk {

class AlignSelectionUIStub;
class AlignStarListUIStubs;
class CenteringUIStub;
class IAlignStarCalculator;
class IAlignmentDataContainer;
class IAstroCalc;
class IAstroFormat;
class IMountConnection;
class IShortMessageSink;
class ISyncManager;

// Leads the user through a star alignment ("inj_alignmentRoutine"): the
// user picks the stars from the pick lists, the mount slews to each in turn,
// the user centres it and presses Centre, and the centred star becomes an
// alignment sample of the pointing model (through the sync manager, which
// refits). Brightest Star: the first star is pointed at by hand and the
// mount's position synced on it; North-Level: the levelled, north-pointing
// tube sets both axes to 0 first.
//
// A failed Go-To or a failed step after centring ends the run without a
// message: the selection page is on top again and Begin Alignment starts
// over with the same stars. A centred star the pointing model refuses ends
// it with a message saying why (stars too close, stars that cannot show the
// collimation error, readings that do not fit the stars, ...); the star's
// list stays for another pick.
//
// Threads: start, the picks, Begin and Centre on the pages' thread; the
// Go-To's end on the Go-To task's thread; the work after Centre on a thread
// of its own. The run's state is guarded.
class AlignmentRoutine : public QObject {
    Q_OBJECT
public:
    AlignmentRoutine(std::shared_ptr<IAlignStarCalculator> calculator, std::shared_ptr<IMountConnection> mountConnection,
                     std::shared_ptr<AlignStarListUIStubs> listUI, std::shared_ptr<CenteringUIStub> centeringUI,
                     std::shared_ptr<AlignSelectionUIStub> selectionUI, std::shared_ptr<IAstroFormat> astroFormat,
                     std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAlignmentDataContainer> alignmentData,
                     std::shared_ptr<ISyncManager> syncManager, std::shared_ptr<IShortMessageSink> messages,
                     QObject* parent = nullptr);
    ~AlignmentRoutine() override;

    Q_INVOKABLE void start(Telk::AlignmentType_::E alignmentType);

    // The steps. A Go-To to a star is asked by the press it follows (Begin,
    // or Centre on the star before), never by the end of the Go-To before,
    // which only opens the centring page: `pressed` is that press's moment.
    void listUI_itemSelected(int index012, int indexInList);
    void selectionUI_started();
    void centeringUI_centered();
    void onSlewToDone(CmdRet result);
    void startSlewTo(const MotionGate::Moment& pressed);
    void bg_centeringUI_centered(const MotionGate::Moment& pressed);

private:
    struct Run {
        AlignmentType_::E type = AlignmentType_::Star1;
        std::vector<AlignStar> stars;
        Nullable<std::uint32_t> current;
        bool northLevelPending = false;
        std::vector<AlignSamplePair> samples;
    };

    Run snapshot();
    Nullable<AlignStar> currentStar();
    // The name is made again when the page is made again in another language.
    void showCentering(std::function<std::string()> name, const U_ASTRO_COORD& coord, CoordType type);
    void showSelection(const Run& run);
    U_ASTRO_COORD hdObsvNow(const U_ASTRO_COORD& rdJNow) const;

    std::shared_ptr<IAlignStarCalculator> calculator_;
    std::shared_ptr<IMountConnection> mountConnection_;
    std::shared_ptr<AlignStarListUIStubs> listUI_;
    std::shared_ptr<CenteringUIStub> centeringUI_;
    std::shared_ptr<AlignSelectionUIStub> selectionUI_;
    std::shared_ptr<IAstroFormat> astroFormat_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAlignmentDataContainer> alignmentData_;
    std::shared_ptr<ISyncManager> syncManager_;
    std::shared_ptr<IShortMessageSink> messages_;

    std::mutex mutex_;
    Run run_;
    // The Go-To to the current star: only its end opens the centring page.
    std::shared_ptr<GoToHandle> goTo_;
    CallbackGuard<AlignmentRoutine> guard_{this};
};

}  // namespace Telk
