#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace Telk {

// The summary of the last trail the mount followed, for the pages: the
// target's name, its point count and how the run ended (a CmdRet and its
// text). Until `ended` the result holds the placeholder the run starts
// with, which is no outcome to show. Each run has an id of its own, never
// 0 and never another run's in the process, which its progress reports
// carry too: whoever shows a trail tells its runs apart by it.
struct TrailPointsTaskInfo {
    Q_GADGET
    Q_PROPERTY(QString objectName MEMBER objectName)
    Q_PROPERTY(unsigned totalPoints MEMBER totalPoints)
    Q_PROPERTY(QVariant cmdRet MEMBER cmdRet)
    Q_PROPERTY(QString cmdRet_string MEMBER cmdRet_string)
    Q_PROPERTY(bool ended MEMBER ended)
    Q_PROPERTY(unsigned runId MEMBER runId)
public:
    QString objectName;
    unsigned totalPoints = 0;
    QVariant cmdRet;
    QString cmdRet_string;
    bool ended = false;
    unsigned runId = 0;
};

}  // namespace Telk
