#pragma once

#include <QCoreApplication>
#include <QString>

namespace Telk {

// The name an object read from where the mount points gets.
inline QString currentObjectName() { return QCoreApplication::translate("mount", "Current object"); }

// "<field> is not a number", the field's label translated (context "mount").
inline QString notANumber(const char* fieldLabel)
{
    return QCoreApplication::translate("mount", "%1 is not a number")
        .arg(QCoreApplication::translate("mount", fieldLabel));
}

}  // namespace Telk
