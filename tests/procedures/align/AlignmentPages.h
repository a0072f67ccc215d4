#pragma once

// The pages the alignment procedures drive, as their stubs' signals drive
// them on the pages' thread: every opening and closing, in order, in one log
// ("list 1: <title>", "pop list 0", "selection: <title> | <row a> <row b> |",
// "centre: <name> <coordinate>", "pop centre", "instruction: <text>"), and
// the texts of pages made again after a change of language ("again list 0:
// <title>").
#include <QCoreApplication>
#include <QObject>
#include <mutex>
#include <string>
#include <vector>

#include "core/ui/LanguageManager.h"
#include "procedures/align/AlignSelectionUIStub.h"
#include "procedures/align/AlignStarListUIStubs.h"
#include "procedures/align/InstructionStepUIStub.h"
#include "procedures/goto/CenteringUIStub.h"

namespace aligntest {

struct AlignmentPages : QObject {
    AlignmentPages(Telk::AlignStarListUIStubs& lists, Telk::AlignSelectionUIStub& selection,
                   Telk::CenteringUIStub& centring, Telk::InstructionStepUIStub& instruction)
    {
        // A page's texts made again in another language log as its opening
        // does, after "again ".
        for (const std::string again : {"", "again "}) {
            const auto signal = [&again](auto opening, auto remade) { return again.empty() ? opening : remade; };
            connect(&lists, signal(&Telk::AlignStarListUIStubs::shouldShow, &Telk::AlignStarListUIStubs::retranslated),
                    this, [this, again](int i, QString title) {
                        add(again + "list " + std::to_string(i) + ": " + title.toStdString());
                    });
            connect(&selection,
                    signal(&Telk::AlignSelectionUIStub::shouldShow, &Telk::AlignSelectionUIStub::retranslated), this,
                    [this, again](QString title, std::vector<Telk::AstroListUIItem> rows) {
                        std::string text = again + "selection: " + title.toStdString() + " |";
                        for (const Telk::AstroListUIItem& r : rows)
                            text += " " + r.a + " " + r.b + " |";
                        add(text);
                    });
            connect(&instruction,
                    signal(&Telk::InstructionStepUIStub::shouldShow, &Telk::InstructionStepUIStub::retranslated), this,
                    [this, again](QString text) { add(again + "instruction: " + text.toStdString()); });
        }
        connect(&centring, &Telk::CenteringUIStub::shouldShow, this, [this](QString name, QString coord) {
            add("centre: " + name.toStdString() + " " + coord.toStdString());
            centringOpen = true;
        });
        connect(&centring, &Telk::CenteringUIStub::retranslated, this, [this](QString name, QString coord) {
            add("again centre: " + name.toStdString() + " " + coord.toStdString());
        });
        connect(&centring, &Telk::CenteringUIStub::shouldInclusivePop, this, [this] {
            add("pop centre");
            centringOpen = false;
        });
        connect(&lists, &Telk::AlignStarListUIStubs::shouldInclusivePop, this,
                [this](int i) { add("pop list " + std::to_string(i)); });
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

// Every text of the application in another language ("[text text]") while
// it lives.
struct OtherLanguage {
    OtherLanguage() { QCoreApplication::installTranslator(&translator); }
    ~OtherLanguage() { QCoreApplication::removeTranslator(&translator); }
    Telk::LanguageManager::DoubleLengthTranslator translator;
};

}  // namespace aligntest
