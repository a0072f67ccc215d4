#pragma once

#include <QObject>
#include <functional>

namespace Telk {

// The "Please wait" notice the object graph can put over the whole window,
// and a message kept there until the user closes it.
class IUiBlockingMessage : public QObject {
    Q_OBJECT
public:
    explicit IUiBlockingMessage(QObject* parent = nullptr) : QObject(parent) {}
    ~IUiBlockingMessage() override = default;

    // Shows the notice and runs `action` when it ends. A second call while
    // the notice shows replaces the waiting action (the first never runs)
    // and starts the wait again.
    virtual void showBlockingMessage(std::function<void()> action) = 0;
    // Keeps a message up until the user closes it; a new one replaces it.
    // `sourceText` is a text of the translation context `context`, shown in
    // the language of the moment (it follows a switch). Any thread.
    virtual void keepMessage(const char* context, const char* sourceText) = 0;
};

}  // namespace Telk
