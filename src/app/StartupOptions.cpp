#include "app/StartupOptions.h"

#include <QCommandLineParser>

#include "core/MzLog.h"

namespace Telk {

StartupOptions parseStartupOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption emulator(QStringLiteral("emulator"));
    parser.addOption(emulator);
    if (!parser.parse(arguments))
        MzLog("Start-up: %s", parser.errorText().toUtf8().constData());

    StartupOptions options;
    options.emulator = parser.isSet(emulator);
    return options;
}

}  // namespace Telk
