/*
 * Runs a guided star alignment from the star picks to the refit of the pointing model. start()
 * takes over the pick-list and selection callbacks, empties the run and opens list 0. Each pick
 * either computes the next list or opens the selection page once the alignment kind has enough
 * stars. Begin starts the first step by Go-To, by hand-pointing, or on the levelled tube. Each
 * Go-To end opens the centring page, and each Centre moves to a detached thread that records a
 * sample, refits through the sync manager and slews to the next star. run_ and goTo_ are shared by
 * the pages' thread, the Go-To task's thread and that worker thread, so each is read or changed
 * under mutex_.
 */
#include "procedures/align/AlignmentRoutine.h"

#include <QCoreApplication>
#include <thread>

#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "core/ui/IShortMessageSink.h"
#include "mount/connect/IMountConnection.h"
#include "pointing/alignment/ISyncManager.h"
#include "pointing/store/IAlignmentDataContainer.h"
#include "procedures/align/AlignSelectionUIStub.h"
#include "procedures/align/AlignStarListUIStubs.h"
#include "procedures/align/IAlignStarCalculator.h"
#include "procedures/common/PressMoment.h"
#include "procedures/goto/CenteringUIStub.h"
#include "procedures/info/InfoText.h"

namespace Telk {

namespace {

// The page title for the selection page, made again whenever that page is retranslated.
std::string typeTitle(AlignmentType_::E type)
{
    switch (type) {
    case AlignmentType_::Star2:
        return trMount(QT_TRANSLATE_NOOP("mount", "2-Star Alignment"));
    case AlignmentType_::Star3:
        return trMount(QT_TRANSLATE_NOOP("mount", "3-Star Alignment"));
    case AlignmentType_::BrightestStar:
        return trMount(QT_TRANSLATE_NOOP("mount", "Brightest Star Alignment"));
    case AlignmentType_::NorthLevel:
        return trMount(QT_TRANSLATE_NOOP("mount", "North-Level Alignment"));
    // Star1 and any value not named above get the 1-Star title.
    default:
        return trMount(QT_TRANSLATE_NOOP("mount", "1-Star Alignment"));
    }
}

// What the user is told when the pointing model refuses a centred star.
const char* refusalText(AlignOutcome_::E outcome)
{
    // Returns the untranslated source text; QT_TRANSLATE_NOOP only marks the strings for
    // extraction, and the caller translates with trMount.
    switch (outcome) {
    case AlignOutcome_::NonFiniteReading:
        return QT_TRANSLATE_NOOP("mount", "Alignment failed: the mount position could not be read");
    case AlignOutcome_::NearPole:
        return QT_TRANSLATE_NOOP("mount", "Alignment failed: a star is too close to the pole");
    case AlignOutcome_::StarsTooClose:
        return QT_TRANSLATE_NOOP("mount", "Alignment failed: the stars are too close together");
    case AlignOutcome_::StarsOpposite:
        return QT_TRANSLATE_NOOP("mount", "Alignment failed: the stars are almost opposite each other");
    case AlignOutcome_::SingularMatrix:
        return QT_TRANSLATE_NOOP("mount",
                                 "Alignment failed: these stars cannot fix the pointing model. Choose other stars");
    case AlignOutcome_::Undetermined:
        return QT_TRANSLATE_NOOP("mount",
                                 "Alignment failed: these stars cannot show the collimation error. Choose stars at "
                                 "other declinations");
    case AlignOutcome_::NoSolution:
    case AlignOutcome_::DoesNotReproduce:
        return QT_TRANSLATE_NOOP("mount",
                                 "Alignment failed: the readings do not fit these stars. Check that each star was "
                                 "centred");
    // Any outcome not named above, including ones added later to the enum, gets the generic text.
    default:
        return QT_TRANSLATE_NOOP("mount", "Failed to update alignment data");
    }
}

// Any index other than 0 or 1 yields list 2, so the caller checks 0..2 first.
const std::vector<AstroListUIItem>& publishedList(IAlignStarCalculator& calculator, int index012)
{
    return index012 == 0 ? calculator.list0() : index012 == 1 ? calculator.list1() : calculator.list2();
}

}  // namespace

AlignmentRoutine::AlignmentRoutine(std::shared_ptr<IAlignStarCalculator> calculator,
                                   std::shared_ptr<IMountConnection> mountConnection,
                                   std::shared_ptr<AlignStarListUIStubs> listUI,
                                   std::shared_ptr<CenteringUIStub> centeringUI,
                                   std::shared_ptr<AlignSelectionUIStub> selectionUI,
                                   std::shared_ptr<IAstroFormat> astroFormat, std::shared_ptr<IAstroCalc> astroCalc,
                                   std::shared_ptr<IAlignmentDataContainer> alignmentData,
                                   std::shared_ptr<ISyncManager> syncManager,
                                   std::shared_ptr<IShortMessageSink> messages, QObject* parent)
    : QObject(parent),
      calculator_(std::move(calculator)),
      mountConnection_(std::move(mountConnection)),
      listUI_(std::move(listUI)),
      centeringUI_(std::move(centeringUI)),
      selectionUI_(std::move(selectionUI)),
      astroFormat_(std::move(astroFormat)),
      astroCalc_(std::move(astroCalc)),
      alignmentData_(std::move(alignmentData)),
      syncManager_(std::move(syncManager)),
      messages_(std::move(messages))
{
}

AlignmentRoutine::~AlignmentRoutine()
{
    // No step of this routine runs from now on: not a Go-To's end, not the
    // work after Centre, not a page's callback.
    guard_.release();
}

// Copies the whole run under the lock, so the worker thread can then do slow mount reads and
// writes without holding mutex_.
AlignmentRoutine::Run AlignmentRoutine::snapshot()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return run_;
}

Nullable<AlignStar> AlignmentRoutine::currentStar()
{
    // Empty once a new start has begun another run.
    std::lock_guard<std::mutex> lock(mutex_);
    // No current star before Begin, and none when current points past the picks.
    if (!run_.current || run_.current.value() >= run_.stars.size())
        return {};
    return run_.stars[run_.current.value()];
}

// Used both to sync the mount on a hand-pointed star and as the observed side of each sample.
U_ASTRO_COORD AlignmentRoutine::hdObsvNow(const U_ASTRO_COORD& rdJNow) const
{
    return astroCalc_->calcCoord(AstroCoord{rdJNow, RDJNow}, HDObsv).coord;
}

void AlignmentRoutine::start(AlignmentType_::E alignmentType)
{
    // Setting the callbacks takes the list and selection pages' picks over from whichever routine
    // set them before.
    listUI_->setCallback(guard_.bind([](AlignmentRoutine& self, int index012, int indexInList) {
        self.listUI_itemSelected(index012, indexInList);
    }));
    selectionUI_->setCallback(guard_.bind([](AlignmentRoutine& self) { self.selectionUI_started(); }));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The Go-To of an earlier run no longer opens its centring page.
        goTo_.reset();
        run_.type = alignmentType;
        run_.stars.clear();
        run_.current.reset();
    }
    calculator_->calculate0(alignmentType);
    // The lambda, not a fixed string, is kept so retranslate() can make the title in the new
    // language.
    listUI_->show(0, [] { return QString::fromStdString(trMount(QT_TRANSLATE_NOOP("mount", "Choose 1st Star"))); });
}

void AlignmentRoutine::listUI_itemSelected(int index012, int indexInList)
{
    if (index012 < 0 || index012 > 2)
        return;
    // A row the list no longer has (it was rebuilt under the user's finger)
    // picks nothing.
    if (indexInList < 0 || static_cast<std::size_t>(indexInList) >= publishedList(*calculator_, index012).size())
        return;
    // Read before taking mutex_; the calculator is used on the pages' thread only.
    const AlignStar picked = calculator_->listItem(index012, indexInList);
    Run run;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A pick in a list whose earlier lists have no pick (a page left
        // over from an earlier run) would leave holes.
        if (static_cast<std::size_t>(index012) > run_.stars.size())
            return;
        // Resizing to index012 + 1 also drops later picks: re-picking in list 0 with two stars
        // held leaves one, and list 1 is computed again for the new first star.
        run_.stars.resize(static_cast<std::size_t>(index012) + 1);
        run_.stars[static_cast<std::size_t>(index012)] = picked;
        // A copy, so the list calculation and pages below run without the lock.
        run = run_;
    }
    // Example: Star2 needs 2, so a pick in list 1 gives 1 + 1 >= 2 and opens the selection page;
    // for Star1 a pick in list 0 already does (0 + 1 >= 1).
    if (static_cast<unsigned>(index012) + 1 >= AlignmentType_::starsNeeded(run.type)) {
        showSelection(run);
    } else if (index012 == 0) {
        calculator_->calculate1(run.type, run.stars[0]);
        // Star names are captured as they are; only the "Choose" part is translated again on
        // retranslate.
        listUI_->show(1, [first = QString::fromStdString(run.stars[0].name)] {
            return first + ".  " + QString::fromStdString(trMount(QT_TRANSLATE_NOOP("mount", "Choose 2nd Star")));
        });
    } else {
        calculator_->calculate2(run.type, run.stars[0], run.stars[1]);
        listUI_->show(2, [firstTwo = QString::fromStdString(run.stars[0].name) + ", "
                              + QString::fromStdString(run.stars[1].name)] {
            return firstTwo + ".  " + QString::fromStdString(trMount(QT_TRANSLATE_NOOP("mount", "Choose 3rd Star")));
        });
    }
}

void AlignmentRoutine::showSelection(const Run& run)
{
    // Where the stars stand now; made again, the page tells the same
    // positions in other words.
    std::vector<std::pair<std::string, U_ASTRO_COORD>> stars;
    for (const AlignStar& s : run.stars)
        stars.emplace_back(s.name, astroCalc_->calcCoord(AstroCoord{s.coord, RDJNow}, AzAlt).coord);
    // The lambda holds its own copy of the astroFormat_ pointer and the star rows, so it depends
    // on nothing in the run that may change later.
    selectionUI_->show([type = run.type, stars = std::move(stars), format = astroFormat_] {
        std::vector<AstroListUIItem> rows;
        for (const auto& [name, azAlt] : stars) {
            AstroListUIItem item;
            item.isEnableListItem = true;
            item.a = name;
            item.b = format->azAlt_0(azAlt);
            rows.push_back(std::move(item));
        }
        return AlignSelectionUIStub::Texts {QString::fromStdString(typeTitle(type)), std::move(rows)};
    });
}

void AlignmentRoutine::selectionUI_started()
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    // Without a mount, Begin does nothing and the run stays unstarted.
    if (!mount)
        return;
    // Begin asks for the Go-To to the first star, which follows at once.
    const MotionGate::Moment pressed = mount->motionGate().now();
    AlignmentType_::E type;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The selection page of an earlier run may still be there after a
        // new start emptied the picks.
        if (run_.stars.size() < AlignmentType_::starsNeeded(run_.type))
            return;
        // Every kind starts at star 0; only North-Level first takes the extra levelling step.
        run_.current = 0u;
        run_.northLevelPending = run_.type == AlignmentType_::NorthLevel;
        type = run_.type;
    }
    switch (type) {
    case AlignmentType_::BrightestStar:
        // The user points at the star by hand: the mount only tracks.
        mount->setTrackingEnabled(true);
        // No Go-To is made: onSlewToDone is called as if one had succeeded, which opens the
        // centring page for star 0 at once.
        onSlewToDone(CmdRet(CmdRetType_::Ok));
        break;
    case AlignmentType_::NorthLevel:
        // A centring page on Az/Alt 0, 0; its Centre runs the north-level branch of
        // bg_centeringUI_centered because northLevelPending is set.
        showCentering(
            [] { return trMount(QT_TRANSLATE_NOOP("mount", "Level your telescope and point it to north.")); },
            {0.0, 0.0}, AzAlt);
        break;
    default:
        // The press moment taken before the lock is passed on, so the Go-To counts as asked by
        // Begin.
        startSlewTo(pressed);
        break;
    }
}

void AlignmentRoutine::showCentering(std::function<std::string()> name, const U_ASTRO_COORD& coord, CoordType type)
{
    centeringUI_->showTarget(std::move(name), AstroCoord{coord, type},
                             guard_.bind([](AlignmentRoutine& self) { self.centeringUI_centered(); }));
}

void AlignmentRoutine::startSlewTo(const MotionGate::Moment& pressed)
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    if (!mount)
        return;
    const Nullable<AlignStar> star = currentStar();
    if (!star)
        return;
    // Tracks at sidereal rate once there.
    const MountTarget target{star.value().name, AstroCoord{star.value().coord, RDJNow}, TrackingRate::Sidereal};
    {
        // The end of the Go-To this one replaces is not heard.
        std::lock_guard<std::mutex> lock(mutex_);
        goTo_.reset();
    }
    std::shared_ptr<GoToHandle> goTo;
    {
        // The AskedAt object lives only across the startGoTo call inside this block.
        const MotionGate::AskedAt asked(pressed);
        goTo = mount->startGoTo(target);
    }
    if (!goTo)
        return;  // refused: it never ends
    {
        std::lock_guard<std::mutex> lock(mutex_);
        goTo_ = goTo;
    }
    // A weak_ptr, so the callback given to the handle does not itself hold the handle.
    goTo->onEnded(guard_.bind([weak = std::weak_ptr<GoToHandle>(goTo)](AlignmentRoutine& self, CmdRet result) {
        {
            std::lock_guard<std::mutex> lock(self.mutex_);
            // A later start() or startSlewTo has reset or replaced goTo_, so this end is dropped;
            // resetting goTo_ before onSlewToDone makes each end act at most once.
            if (!self.goTo_ || self.goTo_ != weak.lock())
                return;  // a Go-To this run no longer waits for
            self.goTo_.reset();
        }
        self.onSlewToDone(result);
    }));
}

void AlignmentRoutine::onSlewToDone(CmdRet result)
{
    // A failed Go-To opens nothing; the selection page stays on top.
    if (!result.ok())
        return;
    const Nullable<AlignStar> star = currentStar();
    if (star)
        showCentering([name = star.value().name] { return name; }, star.value().coord, RDJNow);
}

void AlignmentRoutine::centeringUI_centered()
{
    // Centre asks for the next star's Go-To (or, levelled and pointing
    // north, the first star's): the user's press, though the Go-To reaches
    // the mount only after the link reads and writes and the refit below.
    // A Stop pressed meanwhile wins over it.
    const MotionGate::Moment pressed = pressMoment(*mountConnection_);
    emit centeringUI_->shouldInclusivePop();
    // The work runs on a detached thread that is never joined; it is bound through guard_ like
    // every other callback here.
    std::thread(guard_.bind([pressed](AlignmentRoutine& self) { self.bg_centeringUI_centered(pressed); })).detach();
}

void AlignmentRoutine::bg_centeringUI_centered(const MotionGate::Moment& pressed)
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    if (!mount)
        return;
    // Works from a snapshot; any later change to run_ is written back under the lock.
    const Run run = snapshot();
    if (!run.current || run.current.value() >= run.stars.size())
        return;
    // Example: North-Level, current 0: axes set to 0, 0, the model reset except for ChNp, then the
    // Go-To to star 0, whose own Centre later adds the first sample.
    if (run.northLevelPending) {
        if (!mount->writeMountAxis(U_ASTRO_COORD{0.0, 0.0}).ok())
            return;
        alignmentData_->resetKeepingChNp();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            run_.northLevelPending = false;
        }
        startSlewTo(pressed);
        return;
    }
    const std::uint32_t current = run.current.value();
    const AlignStar& star = run.stars.at(current);
    // The mount is synced on the star first, so the axes read next belong to that sync.
    if (run.type == AlignmentType_::BrightestStar && current == 0) {
        // Hand-pointed: the mount learns where it points from the star.
        mount->setTrackingEnabled(false);
        alignmentData_->resetKeepingChNp();
        if (!mount->writeHDObsv(hdObsvNow(star.coord)).ok())
            return;
        mount->setTrackingEnabled(true);
    }
    const CmdResp<U_ASTRO_COORD> axes = mount->readMountAxis();
    if (!axes.isOk())
        return;
    AlignSamplePair sample;
    sample.axis = axes.value();
    sample.observed = hdObsvNow(star.coord);
    sample.name = star.name;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Resizing to current + 1 drops samples of later stars left from an earlier attempt.
        run_.samples.resize(current + 1);
        run_.samples[current] = sample;
    }
    // current + 1 is the sample's number: 1 for the first centred star, 2 for the second.
    const AlignOutcome_::E why = syncManager_->tryAddAlign(sample, current + 1);
    if (why != AlignOutcome_::Ok) {
        // current is not advanced, so the run stops on this star.
        messages_->showShortMessage(trMount(refusalText(why)).c_str());
        return;
    }
    // Example: Star3 with current 2 gives 3 >= 3; pages from list 0 up close and the alignment
    // ends.
    if (current + 1 >= AlignmentType_::starsNeeded(run.type)) {
        emit listUI_->shouldInclusivePop(0);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        run_.current = current + 1;
    }
    // The same Centre press asks for the next Go-To.
    startSlewTo(pressed);
}

}  // namespace Telk
