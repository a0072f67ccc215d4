// The game-controller source driven through SDL's virtual joysticks: SDL's
// game-controller layer maps them like any standard pad, so everything
// above the kernel's input devices runs as with a real controller.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>
#include <vector>

#include "astro/AstroTestSupport.h"
#include "peripherals/HandleController.h"
#include "peripherals/HandleControllerListener.h"
#include "peripherals/HandleControllerNative.h"
#include "peripherals/SdlGamepadManager.h"

using namespace Telk;
using Key = HandleController::HandleControllerKey;

namespace {

// A standard gamepad plugged in while it lives.
class VirtualPad {
public:
    // For the game-controller type, the masks mark as present every button up to D-pad right (15
    // of them, mask 0x7FFF) and all six axes. Other types are attached without masks.
    explicit VirtualPad(SDL_JoystickType type = SDL_JOYSTICK_TYPE_GAMECONTROLLER)
    {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = static_cast<Uint16>(type);
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
        if (type == SDL_JOYSTICK_TYPE_GAMECONTROLLER) {
            desc.button_mask = (1u << desc.nbuttons) - 1;
            desc.axis_mask = (1u << desc.naxes) - 1;
        }
        desc.name = "virtual pad";
        // The attach returns the device index that SDL_JoystickOpen expects.
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = SDL_JoystickOpen(index);
        // Triggers rest at the bottom of the joystick's range.
        axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
        axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // The SDL button enum value serves as the virtual button index, which works because nbuttons
    // follows that enum's order.
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    void axis(SDL_GameControllerAxis a, int value) { SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(value)); }
    // A stick deflection -1..1 with y up-positive, as SDL's raw axes (y down).
    void stick(bool left, float x, float y)
    {
        // ±1 becomes ±32767, and y is negated. For example, y = 0.2 writes -6553.
        axis(left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX, static_cast<int>(x * 32767));
        axis(left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY, static_cast<int>(-y * 32767));
    }
    int playerIndex() const { return SDL_JoystickGetPlayerIndex(joystick_); }

    // Detach takes a device index, so the saved instance id is looked up among the current devices
    // after the close. Clearing joystick_ lets the destructor do nothing after an explicit unplug.
    void unplug()
    {
        if (!joystick_)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
        }
    }

private:
    SDL_Joystick* joystick_ = nullptr;
};

// Records which of the source's three signals carried an event.
enum Kind { DPad, GamePad, Joystick };

// The arguments of one signal. The integer values from D-pad and button signals are stored as
// floats.
struct Seen {
    Kind kind;
    int id;
    int key;
    float value;
};

std::ostream& operator<<(std::ostream& os, const Seen& s)
{
    return os << "{kind " << s.kind << ", id " << s.id << ", key " << s.key << ", " << s.value << "}";
}

class Gamepads : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Keeps SDL up between sources, so pads can be plugged in before one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    // The pads are detached before the source is destroyed and before the subsystem shuts down.
    void TearDown() override
    {
        pads.clear();
        native.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // Each lambda captures this, so the source must go before the fixture does, which TearDown
    // ensures.
    void startSource()
    {
        native = std::make_unique<HandleControllerNative>();
        QObject::connect(native.get(), &IHandleControllerNative::triggerHandleDPadEvent,
                         [this](int id, int key, int v) { seen.push_back({DPad, id, key, float(v)}); });
        QObject::connect(native.get(), &IHandleControllerNative::triggerHandleGamePadEvent,
                         [this](int id, int key, int v) { seen.push_back({GamePad, id, key, float(v)}); });
        QObject::connect(native.get(), &IHandleControllerNative::triggerHandleJoystickEvent,
                         [this](int id, int key, float v) { seen.push_back({Joystick, id, key, v}); });
    }

    VirtualPad& plugIn()
    {
        pads.push_back(std::make_unique<VirtualPad>());
        return *pads.back();
    }

    // What the source passed on since the last call.
    std::vector<Seen> step()
    {
        native->bridge().poll();
        std::vector<Seen> out;
        out.swap(seen);
        return out;
    }

    std::vector<std::unique_ptr<VirtualPad>> pads;
    std::unique_ptr<HandleControllerNative> native;
    std::vector<Seen> seen;
};

// The ASSERT returns only from this helper: with a wrong count, the field checks are skipped but
// the test goes on.
void expectOne(const std::vector<Seen>& got, Kind kind, int id, int key, float value)
{
    ASSERT_EQ(got.size(), 1u) << (got.empty() ? "nothing" : "more than one");
    EXPECT_EQ(got[0].kind, kind) << got[0];
    EXPECT_EQ(got[0].id, id) << got[0];
    EXPECT_EQ(got[0].key, key) << got[0];
    EXPECT_NEAR(got[0].value, value, 1e-4) << got[0];
}

TEST_F(Gamepads, StartsWithNoController)
{
    startSource();
    EXPECT_TRUE(native->bridge().available());
    EXPECT_TRUE(step().empty());
    EXPECT_TRUE(native->getHandleControllers().isEmpty());
}

TEST_F(Gamepads, ButtonsBecomeKeysPressedOneReleasedZero)
{
    startSource();
    plugIn();
    // Discards whatever plugging in produced, so each case sees only its own events.
    step();
    struct Case {
        SDL_GameControllerButton button;
        Kind kind;
        Key key;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DPad, Key::DPAD_LEFT},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DPad, Key::DPAD_RIGHT},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, DPad, Key::DPAD_UP},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DPad, Key::DPAD_DOWN},
        {SDL_CONTROLLER_BUTTON_X, GamePad, Key::GAMEPAD_X},
        {SDL_CONTROLLER_BUTTON_Y, GamePad, Key::GAMEPAD_Y},
        {SDL_CONTROLLER_BUTTON_A, GamePad, Key::GAMEPAD_A},
        {SDL_CONTROLLER_BUTTON_B, GamePad, Key::GAMEPAD_B},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamePad, Key::GAMEPAD_L1},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamePad, Key::GAMEPAD_R1},
        {SDL_CONTROLLER_BUTTON_START, GamePad, Key::GAMEPAD_START},
        {SDL_CONTROLLER_BUTTON_BACK, GamePad, Key::GAMEPAD_SELECT},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamePad, Key::JOYSTICK_THUMB_L},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamePad, Key::JOYSTICK_THUMB_R},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
        pads[0]->button(c.button, true);
        // Id 0 is the player slot of the only pad.
        expectOne(step(), c.kind, 0, int(c.key), 1);
        pads[0]->button(c.button, false);
        expectOne(step(), c.kind, 0, int(c.key), 0);
    }
    // The guide button belongs to the system: it produces nothing.
    pads[0]->button(SDL_CONTROLLER_BUTTON_GUIDE, true);
    EXPECT_TRUE(step().empty());
}

TEST_F(Gamepads, TriggersReportTheirPressedStateNotTheirPressure)
{
    startSource();
    plugIn();
    step();
    // The joystick's trigger range -32768..32767 is the pad's 0..1.
    pads[0]->axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -16384);  // a quarter
    EXPECT_TRUE(step().empty());
    pads[0]->axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX);
    expectOne(step(), GamePad, 0, int(Key::GAMEPAD_L2), 1);
    // About 0.75. No event follows because the pressed state has not changed.
    pads[0]->axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384);  // three quarters: still pressed
    EXPECT_TRUE(step().empty());
    pads[0]->axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    expectOne(step(), GamePad, 0, int(Key::GAMEPAD_L2), 0);
    pads[0]->axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    expectOne(step(), GamePad, 0, int(Key::GAMEPAD_R2), 1);
}

TEST_F(Gamepads, SticksSendOnlyTheAxisThatChangedWithYUp)
{
    startSource();
    plugIn();
    step();
    // 0.5 is sent as 16383, which reads back within the 1e-4 tolerance.
    pads[0]->stick(true, 0.5f, 0);
    expectOne(step(), Joystick, 0, int(Key::JOYSTICK_LEFT_X), 0.5f);
    // Only y changes, so only LEFT_Y is reported.
    pads[0]->stick(true, 0.5f, 0.2f);  // pushed up
    expectOne(step(), Joystick, 0, int(Key::JOYSTICK_LEFT_Y), 0.2f);
    pads[0]->stick(false, 0, -0.8f);  // right stick down
    expectOne(step(), Joystick, 0, int(Key::JOYSTICK_RIGHT_Y), -0.8f);
    pads[0]->stick(false, -1, -0.8f);
    expectOne(step(), Joystick, 0, int(Key::JOYSTICK_RIGHT_X), -1);
}

TEST_F(Gamepads, ControllersShareTheLastStickValues)
{
    startSource();
    plugIn();
    plugIn();
    step();
    pads[0]->stick(true, 0.5f, 0);
    expectOne(step(), Joystick, 0, int(Key::JOYSTICK_LEFT_X), 0.5f);
    // The value to compare against is the last one passed on by any pad, not one kept per pad.
    pads[1]->stick(true, 0.5f, 0);  // the same x as the last one passed on
    EXPECT_TRUE(step().empty());
    pads[1]->stick(true, 0.9f, 0);
    expectOne(step(), Joystick, 1, int(Key::JOYSTICK_LEFT_X), 0.9f);
}

TEST_F(Gamepads, FourPlayerSlotsAndTheLowestFreeOneOnReconnect)
{
    startSource();
    for (int i = 0; i < 5; ++i)
        plugIn();
    step();
    // Slots are listed in plug order, with -1 for a pad that has no slot.
    EXPECT_EQ(native->getHandleControllers(), (QList<int> {0, 1, 2, 3, -1}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pads[size_t(i)]->playerIndex(), i);

    // The fifth has no slot: its events carry -1.
    pads[4]->button(SDL_CONTROLLER_BUTTON_A, true);
    expectOne(step(), GamePad, -1, int(Key::GAMEPAD_A), 1);

    pads[1]->unplug();
    step();
    EXPECT_EQ(native->getHandleControllers(), (QList<int> {0, 2, 3, -1}));
    // The new pad takes the lowest free slot, 1, and is appended at the end of the list.
    VirtualPad& again = plugIn();
    step();
    EXPECT_EQ(again.playerIndex(), 1);
    EXPECT_EQ(native->getHandleControllers(), (QList<int> {0, 2, 3, -1, 1}));
    again.button(SDL_CONTROLLER_BUTTON_B, true);
    expectOne(step(), GamePad, 1, int(Key::GAMEPAD_B), 1);
}

// With no controller the source only looks for one now and then (the
// application idles all night on battery); with one it polls often enough
// to follow the sticks, and slows again when the last one goes.
TEST_F(Gamepads, PollsOftenOnlyWhileAControllerIsThere)
{
    startSource();
    EXPECT_EQ(native->bridge().pollIntervalMs(), SdlGamepadManager::kIdlePollIntervalMs);
    plugIn();
    plugIn();
    step();
    EXPECT_EQ(native->bridge().pollIntervalMs(), SdlGamepadManager::kPollIntervalMs);
    pads[0]->unplug();
    step();
    EXPECT_EQ(native->bridge().pollIntervalMs(), SdlGamepadManager::kPollIntervalMs) << "one is left";
    pads[1]->unplug();
    step();
    EXPECT_EQ(native->bridge().pollIntervalMs(), SdlGamepadManager::kIdlePollIntervalMs);

    // A pad present at start is polled for at once.
    plugIn();
    native.reset();
    startSource();
    EXPECT_EQ(native->bridge().pollIntervalMs(), SdlGamepadManager::kPollIntervalMs);
}

TEST_F(Gamepads, PadsPresentAtStartCountAndOtherJoysticksDoNot)
{
    plugIn();
    // Pushed into pads so that TearDown detaches it as well.
    pads.push_back(std::make_unique<VirtualPad>(SDL_JOYSTICK_TYPE_FLIGHT_STICK));
    startSource();
    EXPECT_EQ(native->getHandleControllers(), (QList<int> {0}));
    pads[0]->button(SDL_CONTROLLER_BUTTON_A, true);
    expectOne(step(), GamePad, 0, int(Key::GAMEPAD_A), 1);
}

// From the pad to the application's event, with the default key map, on
// the source's own polling timer.
TEST_F(Gamepads, PressReachesTheKeyMap)
{
    // Builds its own source chain, with no fixture source. The press is delivered by the source's
    // timer, not by step().
    auto source = std::make_shared<HandleControllerNative>();
    auto controller = std::make_shared<HandleController>(source);
    HandleControllerListener listener(std::make_shared<MemoryKVStore>(), controller);
    QSignalSpy events(&listener, &HandleControllerListener::eventChanged);
    VirtualPad& pad = plugIn();
    // One explicit poll registers the pad, so the slot list can be checked before the press.
    source->bridge().poll();
    ASSERT_EQ(source->getHandleControllers(), (QList<int> {0}));

    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    // QSignalSpy::wait runs an event loop for up to 2000 ms, which lets the source's polling timer
    // fire.
    ASSERT_TRUE(events.wait(2000));
    EXPECT_EQ(events.at(0).at(0).value<HandleControllerListener::HandleControllerEvent>(),
              HandleControllerListener::HandleControllerEvent::UI_OK);
    EXPECT_EQ(controller->getDownKeys(), (QList<Key> {Key::GAMEPAD_A}));
}

}  // namespace
