#pragma once

#include <QObject>
#include <QString>

#include "core/ui/IShortMessageSink.h"

namespace Telk {

// Hands short messages to the pages ("inj_toastManagerUIStub"), which show
// each for 3 s. Callable from any thread; the pages get the signal queued.
class ToastManagerUIStub : public QObject, public IShortMessageSink {
    Q_OBJECT
public:
    explicit ToastManagerUIStub(QObject* parent = nullptr) : QObject(parent) {}
    void showShortMessage(const char* text) override;

signals:
    void shouldToast(QString textLoc);
};

}  // namespace Telk
