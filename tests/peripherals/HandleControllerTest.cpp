/*
 * Drives a HandleController through a scripted native source and a HandleControllerListener backed
 * by an in-memory store. It checks which keys count as held, which listener events start and end,
 * and how the key map is kept as Base64-encoded JSON under "gamepad_keymap". Native signals or
 * direct trigger calls go into the controller, the controller reports to the listener, and the
 * listener's eventChanged emissions collect in a list that each test drains with take().
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <memory>
#include <vector>

#include "astro/AstroTestSupport.h"
#include "core/values/Base64.h"
#include "peripherals/HandleController.h"
#include "peripherals/HandleControllerListener.h"

using namespace Telk;
using astrotest::MemoryKVStore;
using Key = HandleController::HandleControllerKey;
using Action = HandleController::HandleControllerAction;
using Event = HandleControllerListener::HandleControllerEvent;

namespace {

// A controller source the test drives.
class ScriptedNative : public IHandleControllerNative {
public:
    // Reports no controllers and only records whether it was started or stopped; all input comes
    // from the tests emitting its trigger signals by hand.
    QList<int> getHandleControllers() const override { return {}; }
    void start() override { started = true; }
    void stop() override { started = false; }
    bool started = false;
};

// The enums are held as ints so that gtest can compare vectors of emissions with == and print them
// through operator<< on failure; the float is compared exactly.
struct Emitted {
    int event;
    int key;
    int action;
    float value;
    bool operator==(const Emitted& o) const
    {
        return event == o.event && key == o.key && action == o.action && value == o.value;
    }
};

Emitted ev(Event e, Key k, Action a, float v)
{
    return {static_cast<int>(e), static_cast<int>(k), static_cast<int>(a), v};
}

std::ostream& operator<<(std::ostream& os, const Emitted& e)
{
    return os << "{" << e.event << ", " << e.key << ", " << e.action << ", " << e.value << "}";
}

class ControllerTest : public ::testing::Test {
protected:
    // Members are initialized in declaration order, so the listener receives an already built
    // store and controller. The connection is made in the body, after every member exists, and
    // appends events in emission order.
    ControllerTest()
    {
        QObject::connect(listener.get(), &HandleControllerListener::eventChanged,
                         [this](Event e, Key k, Action a, float v) {
                             emitted.push_back({static_cast<int>(e), static_cast<int>(k), static_cast<int>(a), v});
                         });
    }

    // What one move emitted, then forgotten.
    std::vector<Emitted> take()
    {
        // Swapping leaves emitted empty, so the next take() returns only what came after this
        // call.
        std::vector<Emitted> out;
        out.swap(emitted);
        return out;
    }

    QJsonObject storedMap() const
    {
        // QJsonDocument::object() yields an empty object when the text is not a JSON object, so a
        // failed read shows up as size 0.
        const std::string json = base64_decode(store->loadString("gamepad_keymap", ""));
        return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    }

    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<ScriptedNative> native = std::make_shared<ScriptedNative>();
    std::shared_ptr<HandleController> controller = std::make_shared<HandleController>(native);
    std::shared_ptr<HandleControllerListener> listener =
        std::make_shared<HandleControllerListener>(store, controller);
    std::vector<Emitted> emitted;
};

TEST_F(ControllerTest, ButtonsAreHeldInPressOrderAndReportedOnce)
{
    QSignalSpy changed(controller.get(), &HandleController::handleControllerChanged);
    EXPECT_TRUE(native->started);
    emit native->triggerHandleGamePadEvent(0, int(Key::GAMEPAD_A), 1);
    emit native->triggerHandleGamePadEvent(1, int(Key::GAMEPAD_B), 1);  // another controller: merged
    emit native->triggerHandleGamePadEvent(0, int(Key::GAMEPAD_A), 1);  // already held
    // Held keys are listed in press order across controller indices 0 and 1, and the repeated A
    // press adds no second entry.
    EXPECT_EQ(controller->getDownKeys(), (QList<Key> {Key::GAMEPAD_A, Key::GAMEPAD_B}));
    emit native->triggerHandleGamePadEvent(0, int(Key::GAMEPAD_A), 0);
    emit native->triggerHandleDPadEvent(0, int(Key::DPAD_UP), 0);  // not held: nothing
    EXPECT_EQ(controller->getDownKeys(), (QList<Key> {Key::GAMEPAD_B}));
    // Three changes: A down, B down, A up. The repeated press and the release of an unheld D-pad
    // key are not counted.
    EXPECT_EQ(changed.count(), 3);

    // Sticks never count as held.
    emit native->triggerHandleJoystickEvent(0, int(Key::JOYSTICK_LEFT_X), 0.5f);
    EXPECT_EQ(controller->getDownKeys(), (QList<Key> {Key::GAMEPAD_B}));
    // The stick is still reported through handleControllerChanged, with action UP and the raw
    // value, although it adds nothing to the held list.
    ASSERT_EQ(changed.count(), 4);
    EXPECT_EQ(changed.last().at(1).value<Action>(), Action::UP);
    EXPECT_EQ(changed.last().at(2).toFloat(), 0.5f);
}

TEST_F(ControllerTest, FirstStartStoresTheDefaultMap)
{
    const QJsonObject map = storedMap();
    // Keys and values are decimal strings, the same form the saved maps in
    // SavedMapsReplaceTheDefault use.
    EXPECT_EQ(map.size(), 24);
    EXPECT_EQ(map.value("7").toString(), "64");  // A: OK
    EXPECT_EQ(map.value("16").toString(), "1048576");  // select: tab
    EXPECT_FALSE(map.contains("13"));  // L3 unmapped
    EXPECT_EQ(listener->keyMap().size(), 24u);
    // Compact text, as the listener writes it.
    EXPECT_EQ(base64_decode(store->loadString("gamepad_keymap", "")).find(' '), std::string::npos);
}

TEST_F(ControllerTest, PressAndReleaseRaiseAndEndTheEvent)
{
    controller->triggerDownKeys(Key::GAMEPAD_A, Action::DOWN);
    // While A is held, the listener reports 64, the value the default map stores under "7";
    // release brings it back to 0.
    EXPECT_EQ(listener->getEvents(), 64);
    controller->triggerDownKeys(Key::GAMEPAD_A, Action::UP);
    EXPECT_EQ(listener->getEvents(), 0);
    EXPECT_EQ(take(), (std::vector<Emitted> {ev(Event::UI_OK, Key::GAMEPAD_A, Action::DOWN, 1.0f),
                                             ev(Event::UI_OK, Key::GAMEPAD_A, Action::UP, 0.0f)}));
}

TEST_F(ControllerTest, StickDirectionsAcrossTheThresholds)
{
    struct Step {
        float value;
        std::vector<Emitted> expected;
    };
    // Traced: 0.5 starts nothing, 0.8 starts MOUNT_RIGHT and 0.6 already ends it; a fall from 0.8
    // to 0.1 ends it in one step. Every emission carries the raw value, and -0.9 starts MOUNT_LEFT
    // on the same axis.
    const Step steps[] = {
        {0.5f, {}},
        {0.8f, {ev(Event::MOUNT_RIGHT, Key::JOYSTICK_LEFT_X, Action::DOWN, 0.8f)}},
        {0.6f, {ev(Event::MOUNT_RIGHT, Key::JOYSTICK_LEFT_X, Action::UP, 0.6f)}},
        {0.0f, {}},
        {0.8f, {ev(Event::MOUNT_RIGHT, Key::JOYSTICK_LEFT_X, Action::DOWN, 0.8f)}},
        // Straight into the band: ended through the active direction.
        {0.1f, {ev(Event::MOUNT_RIGHT, Key::JOYSTICK_LEFT_X, Action::UP, 0.1f)}},
        {0.3f, {}},  // exactly at the split counts as neither side
        {-0.9f, {ev(Event::MOUNT_LEFT, Key::JOYSTICK_LEFT_X, Action::DOWN, -0.9f)}},
    };
    for (const Step& s : steps) {
        // All steps share one controller, so each one starts from the state the previous step
        // left.
        controller->triggerJosytickKeys(Key::JOYSTICK_LEFT_X, s.value);
        EXPECT_EQ(take(), s.expected) << "at " << s.value;
    }
}

TEST_F(ControllerTest, EventsArePerEventNotPerKey)
{
    controller->triggerDownKeys(Key::GAMEPAD_Y, Action::DOWN);  // UI_ADD
    take();
    // The right stick's Y axis also maps to UI_ADD. Because the event is tracked rather than the
    // key, this second source emits nothing, and the drop to 0.5 ends UI_ADD while GAMEPAD_Y is
    // still down.
    controller->triggerJosytickKeys(Key::JOYSTICK_RIGHT_Y, 0.8f);  // UI_ADD again: already active
    EXPECT_TRUE(take().empty());
    controller->triggerJosytickKeys(Key::JOYSTICK_RIGHT_Y, 0.5f);  // ends UI_ADD, Y still held
    EXPECT_EQ(take(), (std::vector<Emitted> {ev(Event::UI_ADD, Key::JOYSTICK_RIGHT_Y, Action::UP, 0.5f)}));
    EXPECT_EQ(listener->getEvents(), 0);
}

TEST_F(ControllerTest, SavedMapsReplaceTheDefault)
{
    struct Case {
        const char* json;
        Event eventOfA;  // what A raises afterwards, NONE for nothing
        Event eventOfB;
        bool storedAsGiven;
    };
    // The cases run in order on one listener, each save replacing the previous map. Only the
    // unparsable text is refused; it brings back the default, which maps A to UI_OK and B to
    // UI_CANCEL.
    const Case cases[] = {
        {R"({"7":"128"})", Event::UI_CANCEL, Event::NONE, true},
        {R"({"7":128})", Event::NONE, Event::NONE, true},  // a number, not a string: NONE
        {R"([1,2])", Event::NONE, Event::NONE, true},      // a document, but no object: empty map
        {"not json", Event::UI_OK, Event::UI_CANCEL, false},  // default restored and stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        listener->save(QString::fromUtf8(c.json));
        const std::string stored = base64_decode(store->loadString("gamepad_keymap", ""));
        if (c.storedAsGiven) {
            EXPECT_EQ(stored, c.json);
        } else {
            EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(stored)).object().size(), 24);
        }
        // Each key is released and drained again, so the next key and the next case start with no
        // active event.
        for (auto [key, expected] : {std::pair {Key::GAMEPAD_A, c.eventOfA}, std::pair {Key::GAMEPAD_B, c.eventOfB}}) {
            controller->triggerDownKeys(key, Action::DOWN);
            const std::vector<Emitted> got = take();
            if (expected == Event::NONE) {
                EXPECT_TRUE(got.empty());
            } else {
                ASSERT_EQ(got.size(), 1u);
                EXPECT_EQ(got[0].event, static_cast<int>(expected));
            }
            controller->triggerDownKeys(key, Action::UP);
            take();
        }
    }
}

TEST(ControllerStore, DamagedOrMissingStore)
{
    // Text that is no Base64 at all gives the default map instead of failing.
    auto store = std::make_shared<MemoryKVStore>();
    // This text is not Base64; the listener falls back to the 24-entry default and replaces the
    // stored text.
    store->saveString("gamepad_keymap", "%%%");
    HandleControllerListener damaged(store, nullptr);
    EXPECT_EQ(damaged.keyMap().size(), 24u);
    EXPECT_NE(store->loadString("gamepad_keymap", ""), "%%%");

    // Without a store nothing is loaded or saved.
    HandleControllerListener none;
    // With no store, load() gives an empty QString and save() leaves the map empty.
    EXPECT_EQ(none.load(), QString());
    EXPECT_TRUE(none.keyMap().empty());
    none.save(R"({"7":"64"})");
    EXPECT_TRUE(none.keyMap().empty());
}

}  // namespace
