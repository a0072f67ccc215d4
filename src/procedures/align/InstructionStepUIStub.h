#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "procedures/common/StubCallback.h"
#include "procedures/common/TextMaker.h"

namespace Telk {

// The bridge of the page that tells the user what to do next and waits for
// the Next button ("inj_instructionStepUIStub"). A page opened with show()
// gets its instruction made again, in the language of the moment, by
// retranslate() (retranslated).
class InstructionStepUIStub : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void setCallback(std::function<void()> callback) { callback_.set(std::move(callback)); }
    Q_INVOKABLE void pressNext() { callback_.call(); }

    void show(std::function<QString()> instruction) { emit shouldShow(instruction_.set(std::move(instruction))); }

    // Makes the instruction shown last again; opens nothing.
    void retranslate()
    {
        if (const auto instruction = instruction_.remake())
            emit retranslated(*instruction);
    }

signals:
    void shouldShow(QString instruction);
    void retranslated(QString instruction);

private:
    StubCallback<> callback_;
    TextMaker<QString> instruction_;
};

}  // namespace Telk
