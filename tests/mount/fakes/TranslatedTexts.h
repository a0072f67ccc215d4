#pragma once

// The mount layer's messages as the application says them in each language
// it offers: from the compiled catalogs it loads and, for whether a text is
// finished, from the translation files (MZ_TRANSLATION_DIR).

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>
#include <vector>

namespace Telk::MountTest {

// How the application says it, in a language of its translation files:
// the text as its catalog gives it, and whether the files hold it finished.
struct Said {
    QString text;
    bool finished = false;
};

// The translation of `source` (context "mount") in language `code`: from
// the compiled catalog the application loads, finished as its file says.
inline Said saidIn(const QString& code, const char* source)
{
    if (code == QLatin1String("en"))
        return {QString::fromUtf8(source), true};
    Said said;
    QTranslator catalog;
    if (catalog.load(QStringLiteral(":/translation/app_%1.qm").arg(code)))
        said.text = catalog.translate("mount", source);
    QFile file(QStringLiteral(MZ_TRANSLATION_DIR "/app_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return said;
    QXmlStreamReader ts(&file);
    QString context;
    bool inMessage = false;
    bool ours = false;
    while (!ts.atEnd()) {
        ts.readNext();
        if (!ts.isStartElement())
            continue;
        if (ts.name() == QLatin1String("name"))
            context = ts.readElementText();
        else if (ts.name() == QLatin1String("message"))
            inMessage = true;
        else if (inMessage && ts.name() == QLatin1String("source"))
            ours = context == QLatin1String("mount") && ts.readElementText() == QString::fromUtf8(source);
        else if (ours && ts.name() == QLatin1String("translation")) {
            said.finished = ts.attributes().value(QLatin1String("type")).isEmpty() && !ts.readElementText().isEmpty();
            return said;
        }
    }
    return said;
}

// The codes of the languages the application offers, English first.
inline std::vector<QString> offeredLanguages()
{
    std::vector<QString> codes{QStringLiteral("en")};
    QFile list(QStringLiteral(":/translation/info.json"));
    if (!list.open(QIODevice::ReadOnly))
        return codes;
    for (const QJsonValue& language : QJsonDocument::fromJson(list.readAll()).array())
        codes.push_back(language.toObject().value(QStringLiteral("languageCode")).toString());
    return codes;
}

}  // namespace Telk::MountTest
