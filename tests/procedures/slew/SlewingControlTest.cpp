/*
 * Checks SlewingControl, which turns the held state of eight direction buttons into axis slews on
 * the connected mount, a mask of buttons that may be pressed, a ten-step speed index and a
 * per-axis prompt for axes last moved negatively. From the cases, buttons 0 to 3 are right, left,
 * up and down, 4 to 7 are up right, down right, up left and down left. Axis 0 follows right and
 * left, axis 1 up and down. The fixture connects the mount at construction; slews are read back
 * from the fake mount's record, which tests clear between steps.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "procedures/fakes/ProceduresTestSupport.h"
#include "link/protocol/AxisMotionConstants.h"
#include "procedures/slew/SlewingControl.h"

namespace Telk {
namespace {

using ProceduresTest::MountRig;

// An eight-entry mask with the given indices set; used both for held states and for expected
// enabled masks.
std::vector<bool> held(std::initializer_list<int> buttons)
{
    std::vector<bool> down(8, false);
    for (int b : buttons)
        down[static_cast<std::size_t>(b)] = true;
    return down;
}

struct SlewingControlTest : ::testing::Test {
    SlewingControlTest() { rig.connect(); }

    MountRig rig;
    SlewingControl control{rig.connection};
};

// Each held state maps to the held directions plus their neighbours. The first rule in the table's
// order that holds decides: {0, 1} gets right's mask, and {5, 6} gets up left's.
TEST_F(SlewingControlTest, OnlyTheNeighboursOfTheHeldButtonsStayEnabled)
{
    const struct {
        const char* rule;
        std::vector<bool> down;
        std::vector<bool> enabled;
    } cases[] = {
        {"up left", held({6}), held({1, 2, 6})},
        {"left and up", held({1, 2}), held({1, 2, 6})},
        {"up right", held({4}), held({0, 2, 4})},
        {"right and up", held({0, 2}), held({0, 2, 4})},
        {"down left", held({7}), held({1, 3, 7})},
        {"left and down", held({1, 3}), held({1, 3, 7})},
        {"down right", held({5}), held({0, 3, 5})},
        {"right and down", held({0, 3}), held({0, 3, 5})},
        {"right", held({0}), held({0, 2, 3, 4, 5})},
        {"left", held({1}), held({1, 2, 3, 6, 7})},
        {"up", held({2}), held({0, 1, 2, 4, 6})},
        {"down", held({3}), held({0, 1, 3, 5, 7})},
        {"nothing", held({}), held({0, 1, 2, 3, 4, 5, 6, 7})},
        // The first rule that holds decides, even for a state the pad
        // never passes.
        {"right and left", held({0, 1}), held({0, 2, 3, 4, 5})},
        {"up left and down right", held({5, 6}), held({1, 2, 6})},
    };
    for (const auto& c : cases) {
        control.inputButtons(c.down);
        EXPECT_EQ(control.enButton(), c.enabled) << c.rule;
    }
}

TEST_F(SlewingControlTest, RightAndUpTogetherSlewBothAxesPositivelyAtTheChosenSpeed)
{
    QSignalSpy enChanged(&control, &ISlewingControl::enButtonChanged);
    control.inputButtons(held({0}));
    control.inputButtons(held({0, 2}));

    // Two slews, not three: pressing up while right stays held sends only axis 1, and the second
    // and third checks expect the same speed. The mask changes twice, right's and then right and
    // up's.
    const double speed = 64 * AxisMotion::kSiderealRateRps;  // speed index 5 at start
    const auto slews = rig.mount->slews();
    ASSERT_EQ(slews.size(), 2u);
    EXPECT_EQ(slews[0].axis, 0);
    EXPECT_DOUBLE_EQ(slews[0].speed, speed);
    EXPECT_EQ(slews[1].axis, 1);
    EXPECT_DOUBLE_EQ(slews[1].speed, speed);
    EXPECT_EQ(control.enButton(), held({0, 2, 4}));
    EXPECT_EQ(enChanged.count(), 2);
}

TEST_F(SlewingControlTest, OppositeDirectionsOfOneAxisCancelAndStopIt)
{
    control.inputButtons(held({0}));
    // Left is disabled now, but a state with it held is still obeyed.
    EXPECT_FALSE(control.enButton()[1]);
    // Right plus left cancels on axis 0, so its second slew has speed 0.
    control.inputButtons(held({0, 1}));

    const auto slews = rig.mount->slews();
    ASSERT_EQ(slews.size(), 2u);
    EXPECT_EQ(slews[1].axis, 0);
    EXPECT_EQ(slews[1].speed, 0.0);
}

TEST_F(SlewingControlTest, ReleasingEveryButtonStopsEachMovingAxisAndEnablesAllButtons)
{
    // Clearing calls first leaves only the slews the release itself causes.
    control.inputButtons(held({5}));  // down right: both axes move
    rig.mount->clearCalls();
    control.inputButtons(held({}));

    const auto slews = rig.mount->slews();
    ASSERT_EQ(slews.size(), 2u);
    EXPECT_EQ(slews[0].axis, 0);
    EXPECT_EQ(slews[0].speed, 0.0);
    EXPECT_EQ(slews[1].axis, 1);
    EXPECT_EQ(slews[1].speed, 0.0);
    EXPECT_EQ(control.enButton(), std::vector<bool>(8, true));

    // Nothing moves any more: a second release sends nothing.
    rig.mount->clearCalls();
    // Only axes recorded as moving are stopped, so a release with nothing moving sends no command.
    control.inputButtons(held({}));
    EXPECT_TRUE(rig.mount->slews().empty());
}

TEST_F(SlewingControlTest, AShortStateReadsTheMissingButtonsAsReleased)
{
    // The four missing entries read as released; down alone slews axis 1 negatively.
    control.inputButtons({false, false, false, true});  // down, four entries
    const auto slews = rig.mount->slews();
    ASSERT_EQ(slews.size(), 1u);
    EXPECT_EQ(slews[0].axis, 1);
    EXPECT_LT(slews[0].speed, 0.0);
    EXPECT_EQ(control.enButton(), held({0, 1, 3, 5, 7}));
}

// Without a mount the buttons move nothing, and what may be pressed still
// follows what is held: the let-go of a direction held as the mount went
// frees the directions it ruled out, so every direction can be pressed once
// a mount connects again.
TEST_F(SlewingControlTest, WithoutAMountButtonsMoveNothingAndWhatIsEnabledFollowsWhatIsHeld)
{
    control.inputButtons(held({0}));
    EXPECT_EQ(control.enButton(), held({0, 2, 3, 4, 5}));
    rig.disconnect();
    rig.mount->clearCalls();
    QSignalSpy enChanged(&control, &ISlewingControl::enButtonChanged);

    // The mask still follows the buttons with no mount, and this release frees it in one change.
    control.inputButtons(held({}));
    EXPECT_EQ(control.enButton(), std::vector<bool>(8, true)) << "the directions right ruled out";
    EXPECT_EQ(enChanged.count(), 1);
    control.inputButtons(held({3}));
    EXPECT_EQ(control.enButton(), held({0, 1, 3, 5, 7}));
    control.inputButtons(held({}));
    EXPECT_TRUE(rig.mount->slews().empty()) << "a command without a mount";

    rig.connect();
    // Left is enabled and slews axis 0 negatively once a mount is back.
    control.inputButtons(held({1}));
    const auto slews = rig.mount->slews();
    ASSERT_EQ(slews.size(), 1u) << "left, once connected again";
    EXPECT_EQ(slews[0].axis, 0);
    EXPECT_LT(slews[0].speed, 0.0);
}

// The index starts at 5 and stays within 0 to 9. Six increments change it 4 times; eleven
// decrements then change it 9 times, 13 in all. Index 9 slews at 800 and index 0 at 0.5 times the
// sidereal rate.
TEST_F(SlewingControlTest, TheSpeedIndexStaysWithinItsTenStepsAndSetsTheSlewSpeed)
{
    QSignalSpy changed(&control, &ISlewingControl::intRateChanged);
    for (int i = 0; i < 6; ++i)
        control.incrementIntRate(true);
    EXPECT_EQ(control.intRate(), 9);
    EXPECT_EQ(changed.count(), 4);  // 5 -> 9; the last two change nothing

    control.inputButtons(held({1}));
    ASSERT_EQ(rig.mount->slews().size(), 1u);
    EXPECT_DOUBLE_EQ(rig.mount->slews()[0].speed, -800 * AxisMotion::kSiderealRateRps);

    for (int i = 0; i < 11; ++i)
        control.incrementIntRate(false);
    EXPECT_EQ(control.intRate(), 0);
    EXPECT_EQ(changed.count(), 13);
    // Left is released first so that up alone gives the last slew, at the speed of index 0.
    control.inputButtons(held({}));
    control.inputButtons(held({2}));
    EXPECT_DOUBLE_EQ(rig.mount->slews().back().speed, 0.5 * AxisMotion::kSiderealRateRps);
}

// The prompt is all false until the centring page enables it, and again with no mount.
// promptButtonChanged callbacks and the Qt signal fire together, as the equal counts show.
TEST_F(SlewingControlTest, ThePromptMarksTheAxesLastMovedNegativelyWhileTheCentringPageAsks)
{
    int raised = 0;
    control.promptButtonChanged.append([&] { ++raised; });
    QSignalSpy raisedQ(&control, &ISlewingControl::promptButtonChanged_q);

    control.inputButtons(held({1}));  // left: the first axis negative
    control.inputButtons(held({}));
    EXPECT_EQ(control.promptButton(), std::vector<bool>({false, false})) << "the page does not ask yet";

    control.setEnablePromptButton(true);
    EXPECT_EQ(control.promptButton(), std::vector<bool>({true, false}));

    const int before = raised;
    control.inputButtons(held({0}));  // right: positive again
    EXPECT_GT(raised, before) << "a manual slew raises the prompt change";
    EXPECT_EQ(control.promptButton(), std::vector<bool>({false, false}));
    EXPECT_EQ(raised, raisedQ.count());

    // Directions the fake mount reports change the prompt without any slew from the control.
    rig.mount->setLastSlewDirections(true, false);
    EXPECT_EQ(control.promptButton(), std::vector<bool>({false, true}));
    control.setEnablePromptButton(false);
    EXPECT_EQ(control.promptButton(), std::vector<bool>({false, false}));
    rig.disconnect();
    control.setEnablePromptButton(true);
    EXPECT_EQ(control.promptButton(), std::vector<bool>({false, false}));
}

// Changing the mount raises the prompt change once, and a change of direction reported by the new
// mount raises it again, so the control listens to the new mount.
TEST_F(SlewingControlTest, ANewMountIsFollowedAndAnnouncedOnce)
{
    rig.disconnect();
    int raised = 0;
    control.promptButtonChanged.append([&] { ++raised; });
    auto other = std::make_shared<MountTest::FakeMount>();
    rig.connection->setMount(other);
    EXPECT_EQ(raised, 1);
    other->setLastSlewDirections(false, true);
    EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace Telk
