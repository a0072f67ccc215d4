#pragma once

#include <QTimer>
#include <functional>
#include <memory>
#include <mutex>

#include "procedures/ui/IUiBlockingMessage.h"

namespace Telk {

// Shows "Please wait" ("inj_uiBlockingMessage") for a fixed time, then runs
// the last action it was given. The notice gives the user a moment to see
// that another program is about to act on the mount before it does. It also
// keeps a message up until the user closes it (a mount that stopped
// answering). Lives on the main thread; showBlockingMessage and keepMessage
// may be called from any.
class UiBlockingMessage : public IUiBlockingMessage {
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)
    // The kept message: its translation context and source text, both empty
    // while none is kept.
    Q_PROPERTY(QString messageContext READ messageContext NOTIFY messageChanged)
    Q_PROPERTY(QString messageText READ messageText NOTIFY messageChanged)
public:
    static constexpr int kDefaultShowMs = 2000;

    explicit UiBlockingMessage(int showMs = kDefaultShowMs, QObject* parent = nullptr);
    ~UiBlockingMessage() override;

    void showBlockingMessage(std::function<void()> action) override;
    // True from showBlockingMessage until the action has returned.
    bool showing() const;

    void keepMessage(const char* context, const char* sourceText) override;
    QString messageContext() const { return messageContext_; }
    QString messageText() const { return messageText_; }
    // The user closed the kept message.
    Q_INVOKABLE void closeMessage();

public slots:
    // (Re)starts the wait; always on this object's thread.
    void startTimer();

signals:
    void showingChanged();
    void messageChanged();

private:
    void timerFired();

    std::unique_ptr<QTimer> timer_;
    mutable std::mutex mutex_;  // guards action_ and showing_
    std::function<void()> action_;
    bool showing_ = false;
    // The kept message; on this object's thread only.
    QString messageContext_;
    QString messageText_;
};

}  // namespace Telk
