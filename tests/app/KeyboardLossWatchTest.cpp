// The window system's focus events as the X11 platform hands them to the
// application's native event filters: which of them tell that one of the
// application's windows lost the keyboard, and that the keys read before
// the loss reach the window before the loss is told.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QKeyEvent>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <string>
#include <vector>
#include <xcb/xcb.h>

#include "app/KeyboardLossWatch.h"

using namespace Telk;

namespace {

// Hands the event to the application's native event filters, as the X11
// platform does with every event it reads.
void handToTheFilters(xcb_focus_out_event_t event, const QByteArray& type = "xcb_generic_event_t")
{
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent(type, &event, &result);
}

xcb_focus_out_event_t focusEvent(std::uint8_t responseType, WId window, std::uint8_t detail, std::uint8_t mode)
{
    xcb_focus_out_event_t e{};
    e.response_type = responseType;
    e.detail = detail;
    e.event = static_cast<xcb_window_t>(window);
    e.mode = mode;
    return e;
}

}  // namespace

TEST(KeyboardLossWatch, TellsTheLossesOfTheApplicationsWindows)
{
    QWindow window;
    QWindow dialog;
    window.create();
    dialog.create();
    KeyboardLossWatch watch;
    std::vector<QWindow*> told;
    QObject::connect(&watch, &KeyboardLossWatch::keyboardLost, [&](QWindow* w) { told.push_back(w); });
    const WId none = std::max(window.winId(), dialog.winId()) + 1000;

    struct Case {
        const char* what;
        xcb_focus_out_event_t event;
        QWindow* told;
    };
    const Case cases[] = {
        {"the focus to another program's window",
         focusEvent(XCB_FOCUS_OUT, window.winId(), XCB_NOTIFY_DETAIL_NONLINEAR, XCB_NOTIFY_MODE_NORMAL), &window},
        {"the keyboard grabbed by another program",
         focusEvent(XCB_FOCUS_OUT, window.winId(), XCB_NOTIFY_DETAIL_NONLINEAR, XCB_NOTIFY_MODE_GRAB), &window},
        {"the focus to the window's frame",
         focusEvent(XCB_FOCUS_OUT, window.winId(), XCB_NOTIFY_DETAIL_ANCESTOR, XCB_NOTIFY_MODE_NORMAL), &window},
        {"sent by another program",
         focusEvent(XCB_FOCUS_OUT | 0x80, window.winId(), XCB_NOTIFY_DETAIL_NONLINEAR, XCB_NOTIFY_MODE_NORMAL),
         &window},
        {"the application's other window",
         focusEvent(XCB_FOCUS_OUT, dialog.winId(), XCB_NOTIFY_DETAIL_NONLINEAR, XCB_NOTIFY_MODE_NORMAL), &dialog},
        {"only the pointer over the window",
         focusEvent(XCB_FOCUS_OUT, window.winId(), XCB_NOTIFY_DETAIL_POINTER, XCB_NOTIFY_MODE_NORMAL), nullptr},
        {"the focus coming back",
         focusEvent(XCB_FOCUS_IN, window.winId(), XCB_NOTIFY_DETAIL_NONLINEAR, XCB_NOTIFY_MODE_NORMAL), nullptr},
        {"a window not the application's",
         focusEvent(XCB_FOCUS_OUT, none, XCB_NOTIFY_DETAIL_NONLINEAR, XCB_NOTIFY_MODE_NORMAL), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        handToTheFilters(c.event);
        EXPECT_EQ(told, c.told ? std::vector<QWindow*>{c.told} : std::vector<QWindow*>{});
    }
    // Another platform's events are not read as the window system's.
    told.clear();
    handToTheFilters(focusEvent(XCB_FOCUS_OUT, window.winId(), XCB_NOTIFY_DETAIL_NONLINEAR, XCB_NOTIFY_MODE_NORMAL),
                     "windows_generic_MSG");
    EXPECT_TRUE(told.empty());
}

// The platform reads the window system's events in batches and hands the
// keys among them to the windows after the whole batch: a key read before
// the loss reaches the window before the loss is told, so that letting go
// of what the keys hold comes after it.
TEST(KeyboardLossWatch, KeysReadBeforeTheLossReachTheWindowFirst)
{
    class KeyRecorder : public QObject {
    public:
        explicit KeyRecorder(std::vector<std::string>& seen) : seen_(seen) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
                seen_.push_back(e->type() == QEvent::KeyPress ? "press" : "release");
            return false;
        }

    private:
        std::vector<std::string>& seen_;
    };

    QWindow window;
    window.create();
    std::vector<std::string> seen;
    KeyRecorder recorder(seen);
    window.installEventFilter(&recorder);
    KeyboardLossWatch watch;
    QObject::connect(&watch, &KeyboardLossWatch::keyboardLost, [&](QWindow*) { seen.push_back("lost"); });

    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        &window, QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        &window, QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    EXPECT_TRUE(seen.empty()) << "the keys were handed over at once";
    handToTheFilters(focusEvent(XCB_FOCUS_OUT, window.winId(), XCB_NOTIFY_DETAIL_NONLINEAR, XCB_NOTIFY_MODE_NORMAL));
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "release", "lost"}));
}

// Off X11 (here the offscreen platform), and for a key event the
// application made itself (scan code 0), the watch cannot say whether a key
// is down: it says nothing rather than "up" or "down", and the slew pad
// keeps to its timed wait.
TEST(KeyboardLossWatch, SaysNothingOfTheKeysWhereItCannotAsk)
{
    KeyboardLossWatch watch;
    for (quint32 scanCode : {0u, 114u, 300u}) {
        SCOPED_TRACE(scanCode);
        EXPECT_FALSE(watch.isKeyDown(scanCode).isValid());
    }
}

// The keys that press a framed button are the platform's: Space wherever
// Qt Quick runs (here the offscreen platform's theme), as key codes a page
// compares with a key event's.
TEST(KeyboardLossWatch, TellsTheKeysThatPressAFramedButton)
{
    KeyboardLossWatch watch;
    const QVariantList keys = watch.property("buttonPressKeys").toList();
    EXPECT_TRUE(keys.contains(QVariant(static_cast<int>(Qt::Key_Space))));
    for (const QVariant& key : keys)
        EXPECT_EQ(key.typeId(), QMetaType::Int) << key.toString().toStdString();
}
