#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "astro/objects/AstroListUIItem.h"
#include "procedures/common/StubCallback.h"
#include "procedures/common/TextMaker.h"

namespace Telk {

// The bridge of the page that shows the chosen alignment stars
// ("inj_alignSelectionUIStub"); start() is its Begin Alignment button.
// A page opened with show() gets its texts made again, in the language of
// the moment, by retranslate() (retranslated).
class AlignSelectionUIStub : public QObject {
    Q_OBJECT
public:
    // The alignment's name and the rows of the chosen stars.
    using Texts = std::pair<QString, std::vector<AstroListUIItem>>;

    using QObject::QObject;

    void setCallback(std::function<void()> callback) { callback_.set(std::move(callback)); }
    Q_INVOKABLE void start() { callback_.call(); }

    void show(std::function<Texts()> texts)
    {
        const Texts now = texts_.set(std::move(texts));
        emit shouldShow(now.first, now.second);
    }

    // Makes the texts of the page opened last again; opens nothing.
    void retranslate()
    {
        if (const auto texts = texts_.remake())
            emit retranslated(texts->first, texts->second);
    }

signals:
    void shouldShow(QString alignmentType, std::vector<Telk::AstroListUIItem> list);
    void retranslated(QString alignmentType, std::vector<Telk::AstroListUIItem> list);

private:
    StubCallback<> callback_;
    TextMaker<Texts> texts_;
};

}  // namespace Telk
