#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "procedures/common/StubCallback.h"

namespace Telk {

// The bridge of the page that tells the user what to do next and waits for
// the Next button ("inj_instructionStepUIStub").
class InstructionStepUIStub : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void setCallback(std::function<void()> callback) { callback_.set(std::move(callback)); }
    Q_INVOKABLE void pressNext() { callback_.call(); }

signals:
    void shouldShow(QString instruction);

private:
    StubCallback<> callback_;
};

}  // namespace Telk
