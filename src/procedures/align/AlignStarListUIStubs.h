#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "procedures/common/StubCallback.h"
#include "procedures/common/TextMaker.h"

namespace Telk {

// The bridge of the three alignment-star pick pages
// ("inj_alignStarListUIStubs"): shouldShow opens page index012 with its
// title, shouldInclusivePop closes it and everything above it, select()
// hands the user's pick to the procedure that set the callback last.
// A page opened with show() gets its title made again, in the language of
// the moment, by retranslate() (retranslated).
class AlignStarListUIStubs : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void setCallback(std::function<void(int, int)> callback) { callback_.set(std::move(callback)); }
    Q_INVOKABLE void select(int index012, int indexInList) { callback_.call(index012, indexInList); }

    // Opens page index012 (0 to 2) with the title `title` makes.
    void show(int index012, std::function<QString()> title)
    {
        if (index012 < 0 || index012 > 2)
            return;
        emit shouldShow(index012, titles_[static_cast<std::size_t>(index012)].set(std::move(title)));
    }

    // Makes the title of every page opened so far again; opens nothing.
    void retranslate()
    {
        for (int i = 0; i < 3; ++i) {
            if (const auto title = titles_[static_cast<std::size_t>(i)].remake())
                emit retranslated(i, *title);
        }
    }

signals:
    void shouldShow(int index012, QString title);
    void retranslated(int index012, QString title);
    void shouldInclusivePop(int index012);

private:
    StubCallback<int, int> callback_;
    std::array<TextMaker<QString>, 3> titles_;
};

}  // namespace Telk
