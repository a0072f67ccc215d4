/*
 * Guides a polar alignment on one star, using the Maz/Mel pair the alignment data gives. A pick
 * stores the star and that pair and slews to it. Centre reads the mount's position, keeps it as
 * the centred RA/Dec, and slews to the position removeFactor_Mel derives from it. The user adjusts
 * latitude and presses Next, which refits and slews to the position removeFactor_Maz derives.
 * After the azimuth adjustment, a second Next refits again and closes the pages. Each Go-To names
 * the step that follows it through a member-function pointer, and state_ and goTo_ are shared
 * across threads under mutex_.
 */
#include "procedures/align/PolarAlignmentRoutine.h"

#include <QCoreApplication>
#include <thread>

#include "astro/coords/IAstroCalc.h"
#include "core/ui/IShortMessageSink.h"
#include "mount/connect/IMountConnection.h"
#include "pointing/alignment/IPolarAligner.h"
#include "pointing/store/IAlignmentDataContainer.h"
#include "procedures/align/AlignStarListUIStubs.h"
#include "procedures/align/IAlignStarCalculator.h"
#include "procedures/align/InstructionStepUIStub.h"
#include "procedures/common/PressMoment.h"
#include "procedures/goto/CenteringUIStub.h"
#include "procedures/info/InfoText.h"

namespace Telk {

namespace {

// Only marked for translation here; translated each time the list title is made.
const char* const kNoMelMaz = QT_TRANSLATE_NOOP("mount", "No measured Mel Maz. Please perform alignment with 2 or 3 stars.");

}  // namespace

PolarAlignmentRoutine::PolarAlignmentRoutine(std::shared_ptr<IAlignStarCalculator> calculator,
                                             std::shared_ptr<IMountConnection> mountConnection,
                                             std::shared_ptr<AlignStarListUIStubs> listUI,
                                             std::shared_ptr<CenteringUIStub> centeringUI,
                                             std::shared_ptr<InstructionStepUIStub> instructionUI,
                                             std::shared_ptr<IAstroCalc> astroCalc,
                                             std::shared_ptr<IPolarAligner> polarAligner,
                                             std::shared_ptr<IAlignmentDataContainer> alignmentData,
                                             std::shared_ptr<IShortMessageSink> messageSink, QObject* parent)
    : QObject(parent),
      calculator_(std::move(calculator)),
      mountConnection_(std::move(mountConnection)),
      listUI_(std::move(listUI)),
      centeringUI_(std::move(centeringUI)),
      instructionUI_(std::move(instructionUI)),
      astroCalc_(std::move(astroCalc)),
      polarAligner_(std::move(polarAligner)),
      alignmentData_(std::move(alignmentData)),
      messageSink_(std::move(messageSink))
{
}

PolarAlignmentRoutine::~PolarAlignmentRoutine()
{
    // No Go-To end, Next, Centre or pick of this routine runs after this.
    guard_.release();
}

PolarAlignmentRoutine::State PolarAlignmentRoutine::state()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Copy under the lock; the steps read the star and errors from this copy.
    return state_;
}

void PolarAlignmentRoutine::toast(const char* text)
{
    // The source text is translated at the moment of showing.
    messageSink_->showShortMessage(trMount(text).c_str());
}

std::string PolarAlignmentRoutine::instructionTextLoc(bool azimuth)
{
    // The translation's one "%s" is filled by hand: a translation is no
    // format to hand to printf.
    std::string text = trMount(QT_TRANSLATE_NOOP("mount", "Adjust %s of mount to bring star to center of eyepiece"));
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) {
        // false is the elevation step (latitude knob), true the azimuth step.
        const char* part = azimuth ? QT_TRANSLATE_NOOP("mount", "Azimuth") : QT_TRANSLATE_NOOP("mount", "Latitude");
        text.replace(at, 2, trMount(part));
    }
    // At most 198 bytes, cut between characters.
    constexpr std::size_t kMaxBytes = 198;
    if (text.size() > kMaxBytes) {
        std::size_t cut = kMaxBytes;
        // Steps back over UTF-8 continuation bytes (10xxxxxx). Example: a 3-byte character at
        // bytes 197..199 gives cut 197, so bytes 0..196 are kept.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text.resize(cut);
    }
    return text;
}

void PolarAlignmentRoutine::start()
{
    // Takes the list page's picks over from whichever routine set the callback before.
    listUI_->setCallback(guard_.bind([](PolarAlignmentRoutine& self, int index012, int indexInList) {
        self.listUI_itemSelected(index012, indexInList);
    }));
    {
        // A Go-To of an earlier run no longer leads anywhere.
        std::lock_guard<std::mutex> lock(mutex_);
        goTo_.reset();
    }
    // Decided once at start; a retranslated title keeps the same choice.
    const bool measured = alignmentData_->alignedStarCount() >= 2;
    calculator_->calculatePolarAlignment();
    listUI_->show(0, [measured] {
        return QString::fromStdString(measured ? trMount(QT_TRANSLATE_NOOP("mount", "Choose Polar Align Star"))
                                                : trMount(kNoMelMaz));
    });
}

void PolarAlignmentRoutine::listUI_itemSelected(int /*index012*/, int indexInList)
{
    if (!mountConnection_->connected())
        return;
    // The pick asks for the Go-To to the star, which follows once the model
    // gave its errors.
    const MotionGate::Moment pressed = pressMoment(*mountConnection_);
    // The list is always the polar-alignment list (list 0).
    if (indexInList < 0 || static_cast<std::size_t>(indexInList) >= calculator_->list0().size())
        return;
    // After a one-star alignment the list's title says the errors were
    // never measured; a pick still runs with the pair the model gives.
    const AlignStar star = calculator_->listItem(0, indexInList);
    // first is stored as maz, second as mel.
    const std::pair<double, double> mazMel = alignmentData_->calculateMelMaz();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        state_.name = star.name;
        state_.coord = star.coord;
        state_.maz = mazMel.first;
        state_.mel = mazMel.second;
    }
    // On a good Go-To end, slewToDone_Star runs next.
    slewTo(star.coord, &PolarAlignmentRoutine::slewToDone_Star, pressed);
}

void PolarAlignmentRoutine::slewTo(const U_ASTRO_COORD& rdJNow, void (PolarAlignmentRoutine::*done)(CmdRet),
                                   const MotionGate::Moment& pressed)
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    if (!mount)
        return;
    // The target's name is the star name stored by the pick.
    const MountTarget target{state().name, AstroCoord{rdJNow, RDJNow}, TrackingRate::Sidereal};
    {
        // The end of the Go-To this one replaces is not heard.
        std::lock_guard<std::mutex> lock(mutex_);
        goTo_.reset();
    }
    std::shared_ptr<GoToHandle> goTo;
    {
        const MotionGate::AskedAt asked(pressed);
        // The AskedAt object lives only across the startGoTo call inside this block.
        goTo = mount->startGoTo(target);
    }
    if (!goTo)
        return;  // refused: it never ends
    {
        std::lock_guard<std::mutex> lock(mutex_);
        goTo_ = goTo;
    }
    goTo->onEnded(guard_.bind(
        [done, weak = std::weak_ptr<GoToHandle>(goTo)](PolarAlignmentRoutine& self, CmdRet result) {
            {
                std::lock_guard<std::mutex> lock(self.mutex_);
                // A later slewTo or start() has replaced or reset goTo_; resetting it here makes
                // each end act at most once.
                if (!self.goTo_ || self.goTo_ != weak.lock())
                    return;  // a Go-To this run no longer waits for
                self.goTo_.reset();
            }
            (self.*done)(result);
        }));
}

void PolarAlignmentRoutine::slewToDone_Star(CmdRet result)
{
    // A failed Go-To leaves the list page on top; a new pick starts over.
    if (!result.ok())
        return;
    const State s = state();
    centeringUI_->showTarget(s.name, AstroCoord{s.coord, RDJNow},
                             guard_.bind([](PolarAlignmentRoutine& self) { self.centeringUI_centered(); }));
}

void PolarAlignmentRoutine::centeringUI_centered()
{
    if (!mountConnection_->connected())
        return;
    // Centre asks for the Go-To to the star without the elevation error: the
    // user's press, though the Go-To reaches the mount only after the
    // position read below. A Stop pressed meanwhile wins over it.
    const MotionGate::Moment pressed = pressMoment(*mountConnection_);
    // The centring page closes before the mount work begins on its own thread.
    emit centeringUI_->shouldInclusivePop();
    std::thread(guard_.bind([pressed](PolarAlignmentRoutine& self) { self.bg_centeringUI_centered(pressed); }))
        .detach();
}

void PolarAlignmentRoutine::bg_centeringUI_centered(const MotionGate::Moment& pressed)
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    if (!mount)
        return;
    // A failed read ends the run here with a message; no Go-To follows.
    const CmdResp<U_ASTRO_COORD> read = mount->readHDObsv();
    if (!read.isOk()) {
        toast(QT_TRANSLATE_NOOP("mount", "Error: Cannot read axis coordinates"));
        return;
    }
    const U_ASTRO_COORD p = read.value();
    // Stored as RA/Dec so the azimuth step can convert it back later.
    const U_ASTRO_COORD centred = astroCalc_->calcCoord(AstroCoord{p, HDObsv}, RDJNow).coord;
    double mel;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        state_.centred = centred;
        mel = state_.mel;
    }
    // Worked in HDObsv, then converted to RA/Dec for the Go-To target.
    const U_ASTRO_COORD noMel = polarAligner_->removeFactor_Mel(p, mel);
    slewTo(astroCalc_->calcCoord(AstroCoord{noMel, HDObsv}, RDJNow).coord, &PolarAlignmentRoutine::slewToDone_NoMel,
           pressed);
}

void PolarAlignmentRoutine::slewToDone_NoMel(CmdRet result)
{
    if (!result.ok())
        return;
    // The callback is set before the page opens, so its Next always reaches this step.
    instructionUI_->setCallback(guard_.bind([](PolarAlignmentRoutine& self) { self.adjustDone_NoMel(); }));
    instructionUI_->show([] { return QString::fromStdString(instructionTextLoc(false)); });
}

void PolarAlignmentRoutine::adjustDone_NoMel()
{
    if (!mountConnection_->connected())
        return;
    // Next asks for the Go-To to the star without the azimuth error, which
    // follows the model's rewrite.
    const MotionGate::Moment pressed = pressMoment(*mountConnection_);
    // Refits with mel = true; on failure the pages are closed and no Go-To follows.
    if (!_redoAlignment(true))
        return;
    const State s = state();
    // The centred RA/Dec kept by the Centre step is converted back to HDObsv here, not taken from
    // the earlier read.
    const U_ASTRO_COORD q = astroCalc_->calcCoord(AstroCoord{s.centred, RDJNow}, HDObsv).coord;
    const U_ASTRO_COORD noMaz = polarAligner_->removeFactor_Maz(q, s.maz);
    slewTo(astroCalc_->calcCoord(AstroCoord{noMaz, HDObsv}, RDJNow).coord, &PolarAlignmentRoutine::slewToDone_NoMaz,
           pressed);
}

void PolarAlignmentRoutine::slewToDone_NoMaz(CmdRet result)
{
    if (!result.ok())
        return;
    instructionUI_->setCallback(guard_.bind([](PolarAlignmentRoutine& self) { self.adjustDone_NoMaz(); }));
    instructionUI_->show([] { return QString::fromStdString(instructionTextLoc(true)); });
}

void PolarAlignmentRoutine::adjustDone_NoMaz()
{
    if (!mountConnection_->connected())
        return;
    if (!_redoAlignment(false))
        return;
    // Pops from list 0 up, closing every page of the polar alignment.
    emit listUI_->shouldInclusivePop(0);
    toast(QT_TRANSLATE_NOOP("mount", "Polar alignment finished"));
}

bool PolarAlignmentRoutine::_redoAlignment(bool mel)
{
    const State s = state();
    // Passes the Mel and Maz stored at the pick; mel selects which step is refitted.
    const bool ok = polarAligner_->redoAlignment(mel, s.mel, s.maz);
    if (!ok) {
        // Any failure ends the whole run: all pages from list 0 up close.
        emit listUI_->shouldInclusivePop(0);
        toast(QT_TRANSLATE_NOOP("mount", "Failed to update alignment data"));
    }
    return ok;
}

}  // namespace Telk
