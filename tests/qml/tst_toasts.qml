import QtQuick
import QtTest
import "qrc:/CommonUI"

// Short messages: order, lifetime, and the messages of the object graph.
TestCase {
    id: testCase
    name: "Toasts"
    width: 400
    height: 600
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
    }

    // Stands in for the object graph's toast channel.
    QtObject {
        id: inj_toastManagerUIStub
        signal shouldToast(string textLoc)
    }

    ToastManager {
        id: toaster
        anchors.fill: parent
    }

    function cleanup() {
        while (toaster.count > 0)
            toaster.model.remove(0)
    }

    function test_newestIsLowest() {
        toaster.show("first", 60000)
        toaster.show("second", 60000)
        toaster.show("third", 60000)
        compare(toaster.count, 3)
        compare(toaster.model.get(0).text, "third")
        compare(toaster.model.get(2).text, "first")
        compare(toaster.model.get(0).toastId, toaster.model.get(2).toastId + 2, "ids count up")
        waitForRendering(toaster)
        var newest = toaster.itemAtIndex(0)
        var oldest = toaster.itemAtIndex(2)
        verify(newest.y > oldest.y, "the newest toast stands at the bottom")
        verify(newest.y + newest.height <= toaster.height - 10 + 0.5, "10 units above the bottom edge")
    }

    function test_toastIsRemovedAfterItsDuration() {
        toaster.show("short", 10)
        toaster.show("stays", 60000)
        compare(toaster.count, 2)
        tryCompare(toaster, "count", 1, 5000)
        compare(toaster.model.get(0).text, "stays")
    }

    function test_removingAGoneToastChangesNothing() {
        toaster.show("kept", 60000)
        toaster.removeToast(-1)
        compare(toaster.count, 1)
    }

    function test_objectGraphMessagesAreShown() {
        inj_toastManagerUIStub.shouldToast("Mount not connected")
        compare(toaster.count, 1)
        compare(toaster.model.get(0).text, "Mount not connected")
        compare(toaster.model.get(0).duration, 3000)
    }

    // Each toast fades in (300 ms), stays its 3000 ms, fades out (300 ms)
    // and is gone: 3600 ms after it appeared, on animation time moved by
    // hand.
    function test_toastsLeave3600msAfterTheyAppeared() {
        testAnimationClock.install()
        try {
            // Each delegate is made when the list lays itself out, and its
            // animation starts at the next turn of the event loop.
            toaster.show("first")
            toaster.forceLayout()
            wait(0)
            testAnimationClock.advance(1000)
            toaster.show("second")
            toaster.forceLayout()
            wait(0)
            testAnimationClock.advance(2500)
            compare(toaster.count, 2, "3500 ms: the first is still fading out")
            testAnimationClock.advance(200)
            compare(toaster.count, 1, "3700 ms: the first is gone")
            compare(toaster.model.get(0).text, "second")
            testAnimationClock.advance(800)
            compare(toaster.count, 1, "the second has been up 3500 ms")
            testAnimationClock.advance(200)
            compare(toaster.count, 0)
        } finally {
            testAnimationClock.uninstall()
        }
    }
}
