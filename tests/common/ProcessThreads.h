#pragma once

// The threads of this process as the kernel lists them, by system id, with
// the name each carries (the first 15 bytes of it).

#include <QDir>
#include <QFile>
#include <QString>
#include <map>

namespace Telk::Test {

inline std::map<QString, QString> processThreads()
{
    std::map<QString, QString> threads;
    QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(id + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            threads[id] = QString::fromUtf8(comm.readAll().trimmed());
    }
    return threads;
}

}  // namespace Telk::Test
