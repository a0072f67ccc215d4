#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "procedures/common/StubCallback.h"

namespace Telk {

// The bridge of the three alignment-star pick pages
// ("inj_alignStarListUIStubs"): shouldShow opens page index012 with its
// title, shouldInclusivePop closes it and everything above it, select()
// hands the user's pick to the procedure that set the callback last.
class AlignStarListUIStubs : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void setCallback(std::function<void(int, int)> callback) { callback_.set(std::move(callback)); }
    Q_INVOKABLE void select(int index012, int indexInList) { callback_.call(index012, indexInList); }

signals:
    void shouldShow(int index012, QString title);
    void shouldInclusivePop(int index012);

private:
    StubCallback<int, int> callback_;
};

}  // namespace Telk
