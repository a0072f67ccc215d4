// Page-stack helpers shared by the window and the pages. Every pop is done
// one page at a time, so that each page's StackView.onActivating and
// StackView.onDeactivating run in balance (the visibility stacks rely on it).
.pragma library

function stackView_indexOf(stackView, page) {
    for (var i = 0; i < stackView.depth; ++i) {
        if (stackView.get(i) === page)
            return i
    }
    return -1
}

// Pops one page at a time until the depth is `depth`; stops early if the
// view refuses a pop (it keeps its last page).
function stackView_popToDepth(stackView, depth) {
    while (stackView.depth > depth) {
        var before = stackView.depth
        stackView.pop()
        if (stackView.depth === before)
            break
    }
}

// Shows `page`: pushes it when it is not on the stack, otherwise pops the
// pages above it.
function stackView_ensureShow(stackView, page) {
    var index = stackView_indexOf(stackView, page)
    if (index < 0)
        stackView.push(page)
    else
        stackView_popToDepth(stackView, index + 1)
}

// Pops `page` and every page above it; a page not on the stack changes
// nothing.
function stackView_inclusivePop(stackView, page) {
    var index = stackView_indexOf(stackView, page)
    if (index >= 0)
        stackView_popToDepth(stackView, index)
}
