#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>

#include "app/UrlScheme.h"

// The build tree's desktop entry, as scripts/install-desktop-entry.sh
// registers it: the desktop starts the application with the URL when one of
// its scheme is opened.
TEST(DesktopEntry, ClaimsTheSchemeAndPassesTheUrl)
{
    QFile file(QStringLiteral(MZ_DESKTOP_ENTRY));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << MZ_DESKTOP_ENTRY;
    QMap<QString, QString> keys;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const int at = line.indexOf('=');
        if (at > 0)
            keys.insert(line.left(at), line.mid(at + 1));
    }
    EXPECT_EQ(keys.value("Type"), "Application");
    EXPECT_TRUE(keys.value("MimeType").split(';').contains(QString("x-scheme-handler/") + Telk::kAppUrlScheme))
        << keys.value("MimeType").toStdString();

    // Exec=<the built program> %u: the one URL comes as the argument. The
    // path is quoted only when it has to be.
    const QRegularExpression exec(R"re(^(?:"([^"]+)"|([^" ]+)) %u$)re");
    const QRegularExpressionMatch m = exec.match(keys.value("Exec"));
    ASSERT_TRUE(m.hasMatch()) << keys.value("Exec").toStdString();
    const QString program = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    EXPECT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();

    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (validate.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    QProcess check;
    check.start(validate, {file.fileName()});
    ASSERT_TRUE(check.waitForFinished(10000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
}
