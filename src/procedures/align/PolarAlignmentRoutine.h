#pragma once

#include <QObject>
#include <memory>
#include <mutex>
#include <string>

#include "core/math/U_ASTRO_COORD.h"
#include "link/protocol/CmdRet.h"
#include "procedures/common/CallbackGuard.h"
#include "mount/object/GoToHandle.h"
#include "mount/tasks/MotionGate.h"

namespace Telk {

class AlignStarListUIStubs;
class CenteringUIStub;
class IAlignStarCalculator;
class IAlignmentDataContainer;
class IAstroCalc;
class IMountConnection;
class IPolarAligner;
class IShortMessageSink;
class InstructionStepUIStub;

// Helps the user correct the polar axis after a 2- or 3-star alignment
// ("inj_polarAlignmentRoutine"). The model of such an alignment measures
// the polar axis's elevation (Mel) and azimuth (Maz) errors. The mount slews
// to a star the user picks and the user centres it; then the mount slews to
// where the star would be without the elevation error, the user turns the
// latitude screws until the star is centred again, and the model is
// rewritten for the corrected axis; the same follows for the azimuth error.
//
// Without a model of two stars or more there is no measured error to
// correct: the star list says so, and a pick is refused.
//
// Threads: start, the pick, Centre and Next on the pages' thread; the
// Go-To's ends on the Go-To task's thread; the position read after Centre on
// a thread of its own. The state is guarded.
class PolarAlignmentRoutine : public QObject {
    Q_OBJECT
public:
    PolarAlignmentRoutine(std::shared_ptr<IAlignStarCalculator> calculator,
                          std::shared_ptr<IMountConnection> mountConnection,
                          std::shared_ptr<AlignStarListUIStubs> listUI, std::shared_ptr<CenteringUIStub> centeringUI,
                          std::shared_ptr<InstructionStepUIStub> instructionUI, std::shared_ptr<IAstroCalc> astroCalc,
                          std::shared_ptr<IPolarAligner> polarAligner,
                          std::shared_ptr<IAlignmentDataContainer> alignmentData,
                          std::shared_ptr<IShortMessageSink> messageSink, QObject* parent = nullptr);
    ~PolarAlignmentRoutine() override;

    Q_INVOKABLE void start();

    // The steps. Each Go-To is asked by the user's press it follows (the
    // pick, Centre, Next), never by the end of the Go-To before, which only
    // opens a page: `pressed` is that press's moment.
    void listUI_itemSelected(int index012, int indexInList);
    void slewToDone_Star(CmdRet result);
    void centeringUI_centered();
    void bg_centeringUI_centered(const MotionGate::Moment& pressed);
    void slewToDone_NoMel(CmdRet result);
    void adjustDone_NoMel();
    void slewToDone_NoMaz(CmdRet result);
    void adjustDone_NoMaz();

    // "Adjust Latitude/Azimuth of mount to bring star to center of eyepiece".
    static std::string instructionTextLoc(bool azimuth);

private:
    struct State {
        std::string name;
        U_ASTRO_COORD coord;  // right ascension, declination of date
        double maz = 0.0;
        double mel = 0.0;
        U_ASTRO_COORD centred;  // right ascension, declination of date
    };

    State state();
    bool _redoAlignment(bool mel);
    // Go-To to a position of date, named as the chosen star, as asked at
    // `pressed`.
    void slewTo(const U_ASTRO_COORD& rdJNow, void (PolarAlignmentRoutine::*done)(CmdRet),
                const MotionGate::Moment& pressed);
    void toast(const char* text);

    std::shared_ptr<IAlignStarCalculator> calculator_;
    std::shared_ptr<IMountConnection> mountConnection_;
    std::shared_ptr<AlignStarListUIStubs> listUI_;
    std::shared_ptr<CenteringUIStub> centeringUI_;
    std::shared_ptr<InstructionStepUIStub> instructionUI_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IPolarAligner> polarAligner_;
    std::shared_ptr<IAlignmentDataContainer> alignmentData_;
    std::shared_ptr<IShortMessageSink> messageSink_;

    std::mutex mutex_;
    State state_;
    // The Go-To of the step in progress: only its end leads to the next.
    std::shared_ptr<GoToHandle> goTo_;
    CallbackGuard<PolarAlignmentRoutine> guard_{this};
};

}  // namespace Telk
