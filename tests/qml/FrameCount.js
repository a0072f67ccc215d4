.pragma library

// How busy a test's window is: the frames it swaps. A window swaps none
// while nothing it shows changes; an animation left running, seen or not,
// has it swap one at every tick of the animation timer.

// Waits until the window has swapped `count` frames from now.
function waitForFrames(test, window, count) {
    var frames = 0
    var counter = function () { ++frames }
    window.frameSwapped.connect(counter)
    try {
        window.update()
        test.tryVerify(function () { return frames >= count }, 5000, "the window draws " + count + " frames")
    } finally {
        window.frameSwapped.disconnect(counter)
    }
}

// The frames the window swaps over a second, counted once what has changed
// so far is drawn.
function framesOverASecond(test, window) {
    waitForFrames(test, window, 1)
    var frames = 0
    var counter = function () { ++frames }
    window.frameSwapped.connect(counter)
    try {
        test.wait(1000)
    } finally {
        window.frameSwapped.disconnect(counter)
    }
    return frames
}

// Checks that the window, once `work()` (which starts some work and ends
// it) has run, swaps no more frames over a second than it did before, when
// nothing changed.
function verifyIdleAfter(test, window, work, what) {
    var before = framesOverASecond(test, window)
    work()
    var after = framesOverASecond(test, window)
    test.verify(after <= before, what + ": " + after + " frames in a second after it ended, " + before + " before")
}
