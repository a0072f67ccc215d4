#include "app/StartupOptions.h"

#include <QCommandLineParser>
#include <QUrl>

#include "app/UrlScheme.h"
#include "core/log/MzLog.h"

namespace Telk {

StartupOptions parseStartupOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption emulator(QStringLiteral("emulator"));
    const QCommandLineOption cometSource(QStringLiteral("comet-source"), QString(), QStringLiteral("url"));
    parser.addOption(emulator);
    parser.addOption(cometSource);
    if (!parser.parse(arguments))
        MzLog("Start-up: %s", parser.errorText().toUtf8().constData());

    StartupOptions options;
    options.emulator = parser.isSet(emulator);
    if (parser.isSet(cometSource)) {
        const QUrl url(parser.value(cometSource), QUrl::StrictMode);
        if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
            && !url.host().isEmpty())
            options.cometSourceUrl = url.toString().toStdString();
        else
            MzLog("Start-up: --comet-source needs an http or https address; the default is kept");
    }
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
