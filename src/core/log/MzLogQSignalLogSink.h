#pragma once

#include <QObject>
#include <QString>

namespace Telk {

// Turns log lines into a Qt signal for the QML log pane. The signal is
// emitted on the logging thread; Qt queues it to receivers elsewhere.
class MzLogQSignalLogSink : public QObject {
    Q_OBJECT
public:
    MzLogQSignalLogSink();
    ~MzLogQSignalLogSink() override;

    void write(const char* line);

signals:
    void writeSignal(QString messageLoc);

private:
    int sinkId_;
};

}  // namespace Telk
