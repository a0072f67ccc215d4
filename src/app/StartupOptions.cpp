#include "app/StartupOptions.h"

#include <QCommandLineParser>
#include <QUrl>

#include "app/UrlScheme.h"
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
    for (const QString& argument : parser.positionalArguments()) {
        const QUrl url(argument, QUrl::StrictMode);
        if (url.isValid() && url.scheme() == QLatin1String(kAppUrlScheme))
            options.urls << argument;
        else
            MzLog("Start-up: ignored argument %s", argument.toUtf8().constData());
    }
    return options;
}

}  // namespace Telk
