/*
 * Turns an argument list into a CommandLine: either a text to print for help, version or a parse
 * mistake, or run options plus notes on what was dropped. readCommandLine declares its options on
 * a local QCommandLineParser and parses. It then decides in a fixed order: failure first, then
 * help, then version, and only after those does it fill StartupOptions. helpText serves the text
 * paths, so that the usage line names the program from the given arguments.
 */
#include "app/StartupOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include "app/UrlScheme.h"
#include "core/ui/AppVersion.h"

namespace Telk {

namespace {

// The usage line names the program as these arguments started it, whether
// or not an application object (which the parser would ask) exists.
QString helpText(const QCommandLineParser& parser, const QString& program)
{
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    // This is the name Qt itself puts after "Usage: ": the application's first argument when an
    // application object with arguments exists, otherwise the placeholder.
    const QString named = QCoreApplication::instance() && !QCoreApplication::arguments().isEmpty()
        ? QCoreApplication::arguments().constFirst()
        : QStringLiteral("<executable_name>");
    // Only that exact prefix is rewritten, so "Usage: <executable_name> [options] [url...]"
    // becomes "Usage: " followed by program; any other text comes back unchanged.
    if (text.startsWith(usage + named))
        text.replace(usage.size(), named.size(), program);
    return text;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    // An empty list still gets a fixed program name, so no printed text starts with an empty name.
    const QString program = arguments.isEmpty() ? QStringLiteral("mirazon") : arguments.first();
    const QString scheme = QString::fromLatin1(kAppUrlScheme);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        AppVersion::appTitle()
        + QStringLiteral("\nControls a motorised telescope mount. One copy runs per user: a later start hands its "
                         "URLs to the running copy, brings its window forward and ends."));
    // Qt's own help and version options without "--help-all": Qt's options
    // are listed only once an application object exists, which a request for
    // help does not make.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    const QCommandLineOption emulator(
        QStringLiteral("emulator"),
        QStringLiteral("Uses the emulated mount for this run; the stored connection settings stay as they are."));
    const QCommandLineOption cometSource(
        QStringLiteral("comet-source"),
        QStringLiteral("Downloads the comet elements file from <url>, an http or https address."),
        QStringLiteral("url"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(emulator);
    parser.addOption(cometSource);
    parser.addPositionalArgument(
        QStringLiteral("url"),
        QStringLiteral("A URL of the application's scheme (%1:/connect?returnUrl=..., %1:/getAlignData?returnUrl=...), "
                       "as the desktop hands it over; a running copy receives it.")
            .arg(scheme),
        QStringLiteral("[url...]"));

    CommandLine result;
    // parse() fails on an unknown option or on a value option given no value. This is checked
    // before help, so "--bogus --help" yields Error, not Help.
    if (!parser.parse(arguments)) {
        result.request = CommandLine::Request::Error;
        // The message starts with the bare file name, so "/usr/bin/x" gives "x: ...", while the
        // usage part keeps program as given.
        result.text = QStringLiteral("%1: %2\n\n%3")
                          .arg(QFileInfo(program).fileName(), parser.errorText(), helpText(parser, program));
        return result;
    }
    if (parser.isSet(help)) {
        result.request = CommandLine::Request::Help;
        result.text = helpText(parser, program);
        return result;
    }
    if (parser.isSet(version)) {
        result.request = CommandLine::Request::Version;
        result.text = QStringLiteral("%1 %2\n").arg(QFileInfo(program).fileName(),
                                                   QString::fromStdString(AppVersion::version()));
        return result;
    }

    StartupOptions& options = result.options;
    options.emulator = parser.isSet(emulator);
    if (parser.isSet(cometSource)) {
        // A value such as "http:foo" parses but has an empty host, so it only adds a note and the
        // default source stays.
        const QUrl url(parser.value(cometSource), QUrl::StrictMode);
        if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
            && !url.host().isEmpty())
            options.cometSourceUrl = url.toString().toStdString();
        else
            result.notes << QStringLiteral("--comet-source needs an http or https address; the default is kept");
    }
    // Matching arguments are kept as typed and in their given order; anything that is not a URL of
    // the application's scheme only adds a note.
    for (const QString& argument : parser.positionalArguments()) {
        const QUrl url(argument, QUrl::StrictMode);
        if (url.isValid() && url.scheme() == scheme)
            options.urls << argument;
        else
            result.notes << QStringLiteral("ignored argument %1").arg(argument);
    }
    return result;
}

}  // namespace Telk
