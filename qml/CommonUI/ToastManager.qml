import QtQuick

// Short messages over the whole window (`inj_toaster`), newest at the
// bottom, older ones moving up. Also shows the messages the object graph
// sends through "inj_toastManagerUIStub".
ListView {
    id: root

    property int nextId: 0

    function show(text, durationMs) {
        toasts.insert(0, {
            "toastId": nextId++,
            "text": String(text),
            "duration": durationMs === undefined ? 3000 : durationMs
        })
    }

    function removeToast(toastId) {
        for (var i = 0; i < toasts.count; ++i) {
            if (toasts.get(i).toastId === toastId) {
                toasts.remove(i)
                return
            }
        }
    }

    enabled: false  // never takes input from the pages below
    interactive: false
    verticalLayoutDirection: ListView.BottomToTop
    spacing: 5
    bottomMargin: 10
    model: ListModel { id: toasts }

    delegate: Toast {
        text: model.text
        duration: model.duration
        onFinished: root.removeToast(model.toastId)
    }

    displaced: Transition {
        NumberAnimation { properties: "y"; duration: 200 }
    }

    Connections {
        target: typeof inj_toastManagerUIStub !== "undefined" ? inj_toastManagerUIStub : null
        ignoreUnknownSignals: true
        function onShouldToast(textLoc) { root.show(textLoc) }
    }
}
