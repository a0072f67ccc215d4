#pragma once

#include <QSqlDatabase>
#include <QString>

#include "core/threads/CallbackList.h"

namespace Telk {

// The read-only sky catalogue database "skyobj.sqlite", shared by every
// catalogue reader.
class IAstroDatabase {
public:
    virtual ~IAstroDatabase() = default;

    // The connection for the calling thread. A Qt database connection may
    // be used only by the thread that made it, so each thread that reads
    // gets its own, on the same file.
    virtual QSqlDatabase database() = 0;
    // The column of `table` holding the texts of the current language
    // (columnPrefix + language code), or columnPrefix + "en" when the table
    // has none. Only the catalogue's own tables and name prefixes are
    // answered; anything else gives an empty text.
    virtual QString localizedColumn(const QString& table, const QString& columnPrefix) = 0;

    // Called after the user-interface language changed.
    CallbackList<void()> languageChanged;
};

}  // namespace Telk
