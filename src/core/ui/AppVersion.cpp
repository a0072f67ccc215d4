/*
 * Builds the version text from the three numeric parts and the postfix, and the title shown in the
 * user interface.
 */
#include "core/ui/AppVersion.h"

#include <QCoreApplication>

namespace Telk {

const std::array<unsigned char, 3> AppVersion::parts = {2, 4, 18};
std::string AppVersion::postfix;

std::string AppVersion::version()
{
    // For example, parts 2, 4 and 18 give "2.4.18", followed by the postfix.
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]) + postfix;
}

QString AppVersion::versionText() const
{
    return QString::fromUtf8("Voz " + version());
}

QString AppVersion::appTitle()
{
    // Only the name is translated; the version follows after " - ".
    const std::string title = QCoreApplication::translate("mount", "Mirazon Voz").toStdString() + " - " + version();
    return QString::fromStdString(title);
}

std::string AppVersion::appID() { return "MirazonPro"; }

}  // namespace Telk
