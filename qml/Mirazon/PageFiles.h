#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Telk {

// Whether a page or component is part of this build, for menus and the
// header: an entry whose page the build lacks is shown disabled instead of
// failing when chosen.
class PageFiles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // url: "qrc:/Page/..." or another resource URL.
    Q_INVOKABLE bool exists(const QString& url) const;
};

}  // namespace Telk
