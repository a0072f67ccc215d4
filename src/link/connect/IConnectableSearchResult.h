#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace Telk {

// One entry of a helper's device list as the connect pop-up shows it.
class IConnectableSearchResult {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
public:
    QString title;
    QString subtitle;

    bool operator==(const IConnectableSearchResult& o) const { return title == o.title && subtitle == o.subtitle; }
};

}  // namespace Telk

Q_DECLARE_METATYPE(Telk::IConnectableSearchResult)
