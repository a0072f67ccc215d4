#include "procedures/ui/UiBlockingMessage.h"

#include "core/threads/QThreadPoster.h"

namespace Telk {

UiBlockingMessage::UiBlockingMessage(int showMs, QObject* parent)
    : IUiBlockingMessage(parent), timer_(std::make_unique<QTimer>())
{
    timer_->setSingleShot(true);
    timer_->setInterval(showMs);
    connect(timer_.get(), &QTimer::timeout, this, &UiBlockingMessage::timerFired);
}

UiBlockingMessage::~UiBlockingMessage() = default;

void UiBlockingMessage::showBlockingMessage(std::function<void()> action)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        action_ = std::move(action);
        showing_ = true;
    }
    emit showingChanged();
    // A QTimer starts only on its own thread: directly from there, queued
    // from any other.
    QThreadPoster::runOrPost(this, [this] { startTimer(); });
}

bool UiBlockingMessage::showing() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return showing_;
}

void UiBlockingMessage::startTimer() { timer_->start(); }

void UiBlockingMessage::timerFired()
{
    std::function<void()> action;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        action.swap(action_);
    }
    if (action)
        action();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The action may have asked for the notice again: then it stays.
        if (action_ || timer_->isActive())
            return;
        showing_ = false;
    }
    emit showingChanged();
}

void UiBlockingMessage::keepMessage(const char* context, const char* sourceText)
{
    const QString c = QString::fromUtf8(context ? context : "");
    const QString t = QString::fromUtf8(sourceText ? sourceText : "");
    // The pages hear of it on this object's thread only.
    QThreadPoster::runOrPost(this, [this, c, t] {
        if (c == messageContext_ && t == messageText_)
            return;
        messageContext_ = c;
        messageText_ = t;
        emit messageChanged();
    });
}

void UiBlockingMessage::closeMessage()
{
    if (messageText_.isEmpty() && messageContext_.isEmpty())
        return;
    messageContext_.clear();
    messageText_.clear();
    emit messageChanged();
}

}  // namespace Telk
