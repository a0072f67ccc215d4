/*
 * Answers true for a qrc: URL of an existing resource or a file: URL of an existing local file,
 * else false.
 */
#include "PageFiles.h"

#include <QFile>
#include <QUrl>

namespace Telk {

bool PageFiles::exists(const QString& url) const
{
    const QUrl u(url);
    if (u.scheme() == QLatin1String("qrc"))
        return QFile::exists(QLatin1Char(':') + u.path());
    if (u.isLocalFile())
        return QFile::exists(u.toLocalFile());
    return false;
}

}  // namespace Telk
