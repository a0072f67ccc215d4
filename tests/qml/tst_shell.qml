import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/CommonUI"
import "qrc:/Script/AppUI.js" as AppUI

// The window shell's page stack and visibility stacks, as the pages use
// them: values pushed when a page becomes active and popped when it leaves.
TestCase {
    id: testCase
    name: "Shell"
    width: 400
    height: 400
    visible: true
    when: windowShown

    property var events: []

    MainUIUtil {
        id: util
        stackView: stack
    }

    StackView {
        id: stack
        anchors.fill: parent
        pushEnter: null
        pushExit: null
        popEnter: null
        popExit: null
        initialItem: Item { objectName: "home" }
    }

    // A page that hides the header while it is the active page and records
    // its activations.
    Component {
        id: headerlessPage
        Item {
            StackView.onActivating: {
                util.showHeader.push(false)
                testCase.events.push("+" + objectName)
            }
            StackView.onDeactivating: {
                util.showHeader.pop()
                testCase.events.push("-" + objectName)
            }
        }
    }

    Component {
        id: plainPage
        Item {
            StackView.onActivating: testCase.events.push("+" + objectName)
            StackView.onDeactivating: testCase.events.push("-" + objectName)
        }
    }

    function init() {
        util.goHome()
        events = []
    }

    function test_valueStack() {
        var vs = util.showCatalogMenu
        compare(vs.value, false)
        vs.push(1)
        vs.push(2)
        compare(vs.value, 2)
        vs.pop()
        compare(vs.value, 1)
        vs.pop()
        compare(vs.value, false)
        vs.pop()  // an extra pop leaves the default in place
        compare(vs.value, false)
    }

    function test_headerReturnsOnlyAfterBothPagesLeft() {
        var seen = []
        var record = function () { seen.push(util.showHeader.value) }
        util.showHeader.valueChanged.connect(record)
        stack.push(headerlessPage, { objectName: "a" })
        compare(util.showHeader.value, false)
        stack.push(headerlessPage, { objectName: "b" })
        compare(util.showHeader.value, false)
        stack.pop()
        compare(util.showHeader.value, false, "the page below still hides the header")
        stack.pop()
        compare(util.showHeader.value, true)
        util.showHeader.valueChanged.disconnect(record)
        compare(seen[seen.length - 1], true)
        compare(util.showHeader.list.length, 0)
    }

    function test_goHomeRunsEveryLeaveHandler() {
        stack.push(plainPage, { objectName: "a" })
        stack.push(headerlessPage, { objectName: "b" })
        stack.push(plainPage, { objectName: "c" })
        stack.push(headerlessPage, { objectName: "d" })
        compare(util.showHeader.value, false)
        events = []
        util.goHome()
        compare(stack.depth, 1)
        compare(stack.currentItem.objectName, "home")
        // Each page on the way down is left once and each page below it
        // becomes active once, top first.
        compare(events, ["-d", "+c", "-c", "+b", "-b", "+a", "-a"])
        compare(util.showHeader.value, true)
        compare(util.showHeader.list.length, 0)
    }

    function test_goHomeOnHomePageDoesNothing() {
        util.goHome()
        compare(stack.depth, 1)
        compare(events, [])
    }

    function test_ensureShowPopsOnlyThePagesAbove() {
        var a = stack.push(plainPage, { objectName: "a" })
        stack.push(plainPage, { objectName: "b" })
        stack.push(plainPage, { objectName: "c" })
        events = []
        AppUI.stackView_ensureShow(stack, a)
        compare(stack.depth, 2)
        compare(stack.currentItem, a)
        compare(events, ["-c", "+b", "-b", "+a"])

        events = []
        AppUI.stackView_ensureShow(stack, a)  // already on top: nothing happens
        compare(stack.depth, 2)
        compare(events, [])
    }

    function test_ensureShowPushesAPageNotOnTheStack() {
        var page = plainPage.createObject(testCase, { objectName: "prebuilt", visible: false })
        AppUI.stackView_ensureShow(stack, page)
        compare(stack.depth, 2)
        compare(stack.currentItem, page)
        verify(page.visible)
        stack.pop()
        page.destroy()
    }

    function test_inclusivePop() {
        stack.push(plainPage, { objectName: "a" })
        var b = stack.push(plainPage, { objectName: "b" })
        stack.push(plainPage, { objectName: "c" })

        var stranger = plainPage.createObject(testCase, { objectName: "stranger" })
        events = []
        AppUI.stackView_inclusivePop(stack, stranger)
        compare(stack.depth, 4, "a page not on the stack changes nothing")
        compare(events, [])
        stranger.destroy()

        AppUI.stackView_inclusivePop(stack, b)
        compare(stack.depth, 2)
        compare(stack.currentItem.objectName, "a")
        compare(events, ["-c", "+b", "-b", "+a"])
    }
}
