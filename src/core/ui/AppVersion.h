#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <string>

namespace Telk {

// Which application and version this is. The application id names the data
// directory and must never change between versions.
class AppVersion : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString string READ versionText CONSTANT)
    Q_PROPERTY(QString appTitle READ appTitle CONSTANT)
public:
    explicit AppVersion(QObject* parent = nullptr) : QObject(parent) {}

    static const std::array<unsigned char, 3> parts;
    static std::string postfix;

    static std::string version();
    QString versionText() const;
    static QString appTitle();
    static std::string appID();
};

}  // namespace Telk
