#pragma once

#include <QTimer>
#include <functional>
#include <memory>
#include <mutex>

#include "procedures/ui/IUiBlockingMessage.h"

namespace Telk {

// Shows "Please wait" ("inj_uiBlockingMessage") for a fixed time, then runs
// the last action it was given. The notice gives the user a moment to see
// that another program is about to act on the mount before it does.
// Lives on the main thread; showBlockingMessage may be called from any.
class UiBlockingMessage : public IUiBlockingMessage {
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)
public:
    static constexpr int kDefaultShowMs = 2000;

    explicit UiBlockingMessage(int showMs = kDefaultShowMs, QObject* parent = nullptr);
    ~UiBlockingMessage() override;

    void showBlockingMessage(std::function<void()> action) override;
    // True from showBlockingMessage until the action has returned.
    bool showing() const;

public slots:
    // (Re)starts the wait; always on this object's thread.
    void startTimer();

signals:
    void showingChanged();

private:
    void timerFired();

    std::unique_ptr<QTimer> timer_;
    mutable std::mutex mutex_;  // guards action_ and showing_
    std::function<void()> action_;
    bool showing_ = false;
};

}  // namespace Telk
