/*
 * Maps controller keys to application events through keyMap_ (event-key number to event bit). The
 * constructor loads the stored map and subscribes directly to the controller's
 * handleControllerChanged. load decodes the stored Base64 and passes the JSON to uploadMapping;
 * text that does not parse installs defaultMapping, which saves, so the store is rewritten.
 * handleControllerEvent converts each key with convertEventKey and looks up its event. It records
 * active events in the bitmask events_ and their keys in activeEventKeys_, so each event's DOWN
 * and UP are emitted once.
 */
#include "peripherals/HandleControllerListener.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <stdexcept>

#include "core/log/MzLog.h"
#include "core/values/Base64.h"

namespace Telk {

namespace {

const char* const kKeyMapKey = "gamepad_keymap";
// Example: a stick at 0.5 selects its positive direction key but stays below kActivate, so it can
// only end that direction's event, never start it; at 0.8 it starts the event.
constexpr float kSplit = 0.3f;     // a stick axis points one way beyond this
constexpr float kActivate = 0.7f;  // and raises its event from this deflection

}  // namespace

HandleControllerListener::HandleControllerListener(std::shared_ptr<IKVStore> store,
                                                   std::shared_ptr<HandleController> controller, QObject* parent)
    : QObject(parent), store_(std::move(store)), controller_(std::move(controller))
{
    load();
    // Direct connection: each key change is mapped synchronously in the emitting thread.
    if (controller_) {
        connect(controller_.get(), &HandleController::handleControllerChanged, this,
                &HandleControllerListener::handleControllerEvent, Qt::DirectConnection);
    }
}

QString HandleControllerListener::load()
{
    // Without a store keyMap_ stays as it was, empty on construction.
    if (!store_)
        return QString();
    // A missing setting yields an empty string, which decodes to empty JSON and so installs the
    // default map.
    const std::string stored = store_->loadString(kKeyMapKey, "");
    std::string decoded;
    try {
        decoded = base64_decode(stored);
    } catch (const std::exception& e) {
        // A damaged setting must not stop the start: the default map
        // replaces it.
        MzLog("Game controller: stored key map unreadable (%s); default map", e.what());
        // Empty text fails to parse in uploadMapping, so the default map replaces the damaged one.
        decoded.clear();
    }
    const QString json = QString::fromUtf8(decoded.data(), static_cast<int>(decoded.size()));
    uploadMapping(json);
    return json;
}

void HandleControllerListener::save(const QString& json)
{
    if (!store_)
        return;
    const QByteArray utf8 = json.toUtf8();
    store_->saveString(kKeyMapKey, base64_encode(std::string(utf8.constData(), static_cast<size_t>(utf8.size()))));
    uploadMapping(json);
}

void HandleControllerListener::uploadMapping(const QString& json)
{
    keyMap_.clear();
    QByteArray utf8 = json.toUtf8();
    // Only the text before the first NUL byte is parsed.
    const int nul = utf8.indexOf('\0');
    if (nul >= 0)
        utf8.truncate(nul);
    const QJsonDocument doc = QJsonDocument::fromJson(utf8);
    // A null document installs the default map; defaultMapping calls save, which calls back into
    // this method with valid JSON, so keyMap_ ends up holding the defaults.
    if (doc.isNull()) {
        defaultMapping();
        return;
    }
    // An array document leaves keyMap_ empty, and no default map is installed.
    const QJsonObject object = doc.object();  // empty when the document is an array
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A non-numeric key maps under 0 (NONE); convertEventKey never returns NONE for lookup, so
        // such an entry is never used.
        const int eventKey = it.key().toInt();  // 0 when not a number
        int event = static_cast<int>(HandleControllerEvent::NONE);
        // Values must be strings: "64" becomes 64, while the number 64 or the string "x" become
        // NONE, which handleControllerEvent ignores.
        if (it.value().isString()) {
            bool ok = false;
            const int n = it.value().toString().toInt(&ok);
            event = ok ? n : static_cast<int>(HandleControllerEvent::NONE);
        }
        // Keys converting to the same number overwrite each other; the last one in object order
        // wins.
        keyMap_[eventKey] = event;
    }
}

void HandleControllerListener::defaultMapping()
{
    using K = HandleControllerEventKey;
    using E = HandleControllerEvent;
    // Several keys may share an event (Y and right stick up both give UI_ADD), and they share its
    // bit in events_. While one holds it, the other's DOWN is ignored.
    const std::pair<K, E> defaults[] = {
        {K::DPAD_LEFT, E::UI_LEFT},
        {K::DPAD_RIGHT, E::UI_RIGHT},
        {K::DPAD_UP, E::UI_UP},
        {K::DPAD_DOWN, E::UI_DOWN},
        {K::GAMEPAD_A, E::UI_OK},
        {K::GAMEPAD_B, E::UI_CANCEL},
        {K::GAMEPAD_Y, E::UI_ADD},
        {K::GAMEPAD_X, E::UI_MINUS},
        {K::GAMEPAD_R2, E::UI_TRACKING},
        {K::GAMEPAD_R1, E::UI_INFORMATION},
        {K::GAMEPAD_SELECT, E::UI_TAB},
        {K::GAMEPAD_L2, E::UI_HIDE_FOOTER},
        {K::GAMEPAD_START, E::MOUNT_CONNECT},
        {K::JOYSTICK_LEFT_X_LEFT, E::MOUNT_LEFT},
        {K::JOYSTICK_LEFT_X_RIGHT, E::MOUNT_RIGHT},
        {K::JOYSTICK_LEFT_Y_UP, E::MOUNT_UP},
        {K::JOYSTICK_LEFT_Y_DOWN, E::MOUNT_DOWN},
        {K::JOYSTICK_THUMB_L, E::MOUNT_ALIGN},
        {K::JOYSTICK_THUMB_R, E::MOUNT_GOTO_STOP},
        {K::JOYSTICK_RIGHT_Y_UP, E::UI_ADD},
        {K::JOYSTICK_RIGHT_Y_DOWN, E::UI_MINUS},
        {K::JOYSTICK_RIGHT_X_RIGHT, E::MOUNT_SPEEND_ADD},
        {K::JOYSTICK_RIGHT_X_LEFT, E::MOUNT_SPEEND_MINUS},
        {K::GAMEPAD_L1, E::MOUNT_COARSE_ALIGN},
    };
    // Only these entries are set. Called from uploadMapping, keyMap_ was already cleared; called
    // directly, other entries keep their values.
    for (const auto& [key, event] : defaults)
        keyMap_[static_cast<int>(key)] = static_cast<int>(event);

    QJsonObject object;
    for (const auto& [key, event] : keyMap_)
        object.insert(QString::number(key), QString::number(event));
    // save stores this JSON and reinstalls it through uploadMapping, which clears keyMap_ and
    // parses the same content back.
    save(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

HandleControllerListener::HandleControllerEventKey HandleControllerListener::convertEventKey(
    HandleController::HandleControllerKey key, HandleController::HandleControllerAction, float value)
{
    const int k = static_cast<int>(key);
    // Buttons 0..17 shift up by one because NONE occupies 0 among event keys: DPAD_LEFT 0 becomes
    // 1, GAMEPAD_GUIDE 17 becomes 18.
    if (k >= static_cast<int>(HandleController::HandleControllerKey::DPAD_LEFT)
        && k <= static_cast<int>(HandleController::HandleControllerKey::GAMEPAD_GUIDE))
        return static_cast<HandleControllerEventKey>(k + 1);
    // The thumb buttons 22 and 23 do not follow the shift and map to 27 and 28.
    if (key == HandleController::HandleControllerKey::JOYSTICK_THUMB_L)
        return HandleControllerEventKey::JOYSTICK_THUMB_L;
    if (key == HandleController::HandleControllerKey::JOYSTICK_THUMB_R)
        return HandleControllerEventKey::JOYSTICK_THUMB_R;

    // A stick axis: (below -0.3, above 0.3); inside the band, whichever of
    // its directions is active, tried in this order.
    HandleControllerEventKey negative, positive;
    switch (key) {
    case HandleController::HandleControllerKey::JOYSTICK_LEFT_X:
        negative = HandleControllerEventKey::JOYSTICK_LEFT_X_LEFT;
        positive = HandleControllerEventKey::JOYSTICK_LEFT_X_RIGHT;
        break;
    case HandleController::HandleControllerKey::JOYSTICK_LEFT_Y:
        negative = HandleControllerEventKey::JOYSTICK_LEFT_Y_DOWN;
        positive = HandleControllerEventKey::JOYSTICK_LEFT_Y_UP;
        break;
    case HandleController::HandleControllerKey::JOYSTICK_RIGHT_X:
        negative = HandleControllerEventKey::JOYSTICK_RIGHT_X_LEFT;
        positive = HandleControllerEventKey::JOYSTICK_RIGHT_X_RIGHT;
        break;
    case HandleController::HandleControllerKey::JOYSTICK_RIGHT_Y:
        negative = HandleControllerEventKey::JOYSTICK_RIGHT_Y_DOWN;
        positive = HandleControllerEventKey::JOYSTICK_RIGHT_Y_UP;
        break;
    default:
        return HandleControllerEventKey::NONE;
    }
    // Example on LEFT_Y: -0.5 gives LEFT_Y_DOWN. A later 0.1 returns LEFT_Y_DOWN only while that
    // key is active, so its release can be emitted. Otherwise it returns NONE and is dropped.
    if (value < -kSplit)
        return negative;
    if (value > kSplit)
        return positive;
    if (activeEventKeys_.contains(static_cast<int>(negative)))
        return negative;
    if (activeEventKeys_.contains(static_cast<int>(positive)))
        return positive;
    return HandleControllerEventKey::NONE;
}

void HandleControllerListener::handleControllerEvent(HandleController::HandleControllerKey key,
                                                     HandleController::HandleControllerAction action, float value)
{
    const HandleControllerEventKey eventKey = convertEventKey(key, action, value);
    if (eventKey == HandleControllerEventKey::NONE)
        return;
    const auto found = keyMap_.find(static_cast<int>(eventKey));
    if (found == keyMap_.end() || found->second == static_cast<int>(HandleControllerEvent::NONE))
        return;
    const int event = found->second;

    // Buttons arrive as DOWN or UP with value 0; sticks always arrive as UP, so for them only a
    // deflection of at least 0.7 activates.
    if (action == HandleController::HandleControllerAction::DOWN || std::fabs(value) >= kActivate) {
        // The bit may already be set by this key or by another key mapped to the same event; no
        // second DOWN is emitted.
        if (events_ & event)
            return;
        events_ |= event;
        // convertEventKey reads this list to find the direction once the stick returns inside the
        // ±0.3 band.
        activeEventKeys_.append(static_cast<int>(eventKey));
        emit eventChanged(static_cast<HandleControllerEvent>(event), key, HandleController::HandleControllerAction::DOWN, value);
    } else {
        // Ending an event that is not active emits nothing.
        if (!(events_ & event))
            return;
        events_ &= ~event;
        activeEventKeys_.removeOne(static_cast<int>(eventKey));
        emit eventChanged(static_cast<HandleControllerEvent>(event), key, HandleController::HandleControllerAction::UP, value);
    }
}

}  // namespace Telk
