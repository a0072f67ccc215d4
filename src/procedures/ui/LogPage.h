#pragma once

#include <QObject>
#include <QString>

namespace Telk {

// The debug log file as the log page shows it ("inj_logPage"). Main thread.
class LogPage : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The whole file as text.
    Q_INVOKABLE QString logString() const;
    Q_INVOKABLE void clearLog();
    // Puts the whole file on the system clipboard.
    Q_INVOKABLE void copyToClipboard() const;
};

}  // namespace Telk
