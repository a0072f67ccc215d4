#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace Telk {

// The summary of the last trail the mount followed, for the pages: the
// target's name, its point count and how the run ended (a CmdRet and its
// text). Until `ended` the result holds the placeholder the run starts
// with, which is no outcome to show.
struct TrailPointsTaskInfo {
    Q_GADGET
    Q_PROPERTY(QString objectName MEMBER objectName)
    Q_PROPERTY(unsigned totalPoints MEMBER totalPoints)
    Q_PROPERTY(QVariant cmdRet MEMBER cmdRet)
    Q_PROPERTY(QString cmdRet_string MEMBER cmdRet_string)
    Q_PROPERTY(bool ended MEMBER ended)
public:
    QString objectName;
    unsigned totalPoints = 0;
    QVariant cmdRet;
    QString cmdRet_string;
    bool ended = false;
};

}  // namespace Telk
