#pragma once

#include <QString>
#include <memory>
#include <thread>

#include "catalog/database/IAstroDatabase.h"
#include "core/files/IFileUtil.h"
#include "core/ui/ILanguageManager.h"

namespace Telk {

// Opens the shipped "skyobj.sqlite" read-only. The thread that builds the
// object uses Qt's default connection, opened here; any other thread that
// asks gets a connection of its own to the same file, opened on first use
// and removed when that thread ends.
class AstroDatabase : public IAstroDatabase {
public:
    static constexpr const char* kFileName = "skyobj.sqlite";

    AstroDatabase(std::shared_ptr<ILanguageManager> languageManager, std::shared_ptr<IFileUtil> fileUtil);
    ~AstroDatabase() override;

    QSqlDatabase database() override;
    QString localizedColumn(const QString& table, const QString& columnPrefix) override;

    // Whether the table of the calling thread's connection has the column.
    bool hasColumn(const QString& table, const QString& column);
    void openDb();

private:
    QSqlDatabase threadConnection();

    std::shared_ptr<ILanguageManager> languageManager_;
    std::shared_ptr<IFileUtil> fileUtil_;
    QSqlDatabase db_;
    QString path_;
    std::thread::id ownerThread_;
    unsigned id_;
    CallbackList<void()>::Handle languageHandle_ = 0;
};

}  // namespace Telk
