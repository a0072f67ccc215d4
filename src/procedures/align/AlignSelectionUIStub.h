#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "astro/AstroListUIItem.h"
#include "procedures/common/StubCallback.h"

namespace Telk {

// The bridge of the page that shows the chosen alignment stars
// ("inj_alignSelectionUIStub"); start() is its Begin Alignment button.
class AlignSelectionUIStub : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void setCallback(std::function<void()> callback) { callback_.set(std::move(callback)); }
    Q_INVOKABLE void start() { callback_.call(); }

signals:
    void shouldShow(QString alignmentType, std::vector<Telk::AstroListUIItem> list);

private:
    StubCallback<> callback_;
};

}  // namespace Telk
