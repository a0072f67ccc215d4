#pragma once

#include <QObject>
#include <functional>

namespace Telk {

// The "Please wait" notice the object graph can put over the whole window.
class IUiBlockingMessage : public QObject {
    Q_OBJECT
public:
    explicit IUiBlockingMessage(QObject* parent = nullptr) : QObject(parent) {}
    ~IUiBlockingMessage() override = default;

    // Shows the notice and runs `action` when it ends. A second call while
    // the notice shows replaces the waiting action (the first never runs)
    // and starts the wait again.
    virtual void showBlockingMessage(std::function<void()> action) = 0;
};

}  // namespace Telk
