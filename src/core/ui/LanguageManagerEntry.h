#pragma once

#include <QObject>
#include <QString>

namespace Telk {

// One language the user can choose: its code and its name in itself.
struct LanguageManagerEntry {
    Q_GADGET
    Q_PROPERTY(QString languageCode MEMBER languageCode)
    Q_PROPERTY(QString nativeName MEMBER nativeName)

public:
    QString languageCode;
    QString nativeName;

    bool operator==(const LanguageManagerEntry& o) const
    {
        return languageCode == o.languageCode && nativeName == o.nativeName;
    }
};

}  // namespace Telk
