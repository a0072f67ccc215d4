#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace Telk {

// Ends the application in order when the session asks it to (SIGTERM at
// log-out, SIGINT from a terminal, SIGHUP when the terminal goes): the
// windows close as if the user closed them, so the window keeps its place
// for the next start, and the event loop ends normally. One per process,
// made after the application object.
class QuitOnSignal : public QObject {
    Q_OBJECT
public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

private:
    void quitInOrder();

    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace Telk
