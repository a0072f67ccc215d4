#pragma once

// The pages the alignment procedures drive, as their stubs' signals drive
// them on the pages' thread: every opening and closing, in order, in one log
// ("list 1: <title>", "pop list 0", "selection: <title> | <row a> <row b> |",
// "centre: <name> <coordinate>", "pop centre", "instruction: <text>").
#include <QObject>
#include <mutex>
#include <string>
#include <vector>

#include "procedures/align/AlignSelectionUIStub.h"
#include "procedures/align/AlignStarListUIStubs.h"
#include "procedures/align/InstructionStepUIStub.h"
#include "procedures/goto/CenteringUIStub.h"

namespace aligntest {

struct AlignmentPages : QObject {
    AlignmentPages(Telk::AlignStarListUIStubs& lists, Telk::AlignSelectionUIStub& selection,
                   Telk::CenteringUIStub& centring, Telk::InstructionStepUIStub& instruction)
    {
        connect(&lists, &Telk::AlignStarListUIStubs::shouldShow, this, [this](int i, QString title) {
            add("list " + std::to_string(i) + ": " + title.toStdString());
        });
        connect(&lists, &Telk::AlignStarListUIStubs::shouldInclusivePop, this,
                [this](int i) { add("pop list " + std::to_string(i)); });
        connect(&selection, &Telk::AlignSelectionUIStub::shouldShow, this,
                [this](QString title, std::vector<Telk::AstroListUIItem> rows) {
                    std::string text = "selection: " + title.toStdString() + " |";
                    for (const Telk::AstroListUIItem& r : rows)
                        text += " " + r.a + " " + r.b + " |";
                    add(text);
                });
        connect(&centring, &Telk::CenteringUIStub::shouldShow, this, [this](QString name, QString coord) {
            add("centre: " + name.toStdString() + " " + coord.toStdString());
            centringOpen = true;
        });
        connect(&centring, &Telk::CenteringUIStub::shouldInclusivePop, this, [this] {
            add("pop centre");
            centringOpen = false;
        });
        connect(&instruction, &Telk::InstructionStepUIStub::shouldShow, this,
                [this](QString text) { add("instruction: " + text.toStdString()); });
    }

    // Also for the test's own events, from any thread.
    void add(const std::string& what)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        log_.push_back(what);
    }
    std::vector<std::string> log() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return log_;
    }
    int count(const std::string& prefix) const
    {
        int n = 0;
        for (const std::string& l : log())
            n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    bool centringOpen = false;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> log_;
};

}  // namespace aligntest
