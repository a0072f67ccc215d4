#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "astro/coords/IAstroCalc.h"
#include "astro/objects/ICatalogListRaw.h"
#include "catalog/database/IAstroDatabase.h"

namespace Telk {

// A catalogue read from the database: the table is read once, on the first
// all(), and read again only after the language changed. all() may be
// called from any thread: a lock spans the reload and the hand-out, so
// every caller gets one complete load.
class DatabaseCatalogList : public ICatalogListRaw {
public:
    ~DatabaseCatalogList() override;

    // The objects are made on the first all(): ready at once.
    void loadAsync() override;
    std::vector<AstroObj> all() override;
    std::shared_ptr<const std::vector<AstroObj>> allShared() override;

protected:
    // The statement is head + name column + " as nameLoc, ..." +
    // constellation-name column + tail.
    struct Statement {
        const char* nameTable;
        const char* head;
        const char* tail;
    };

    DatabaseCatalogList(std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAstroDatabase> database,
                        Statement statement);

    // Finds the result columns by name (letter case ignored), once per
    // statement.
    virtual void findColumns(const QSqlRecord& record) = 0;
    // Fills the object's name, magnitude and texts and its J2000 position
    // from the current row; false leaves the row out.
    virtual bool readRow(const QSqlQuery& row, AstroObj& object) = 0;

private:
    // Reads the table into `objects`.
    void reload(std::vector<AstroObj>& objects);

    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAstroDatabase> database_;
    Statement statement_;
    CallbackList<void()>::Handle languageHandle_ = 0;

    std::mutex mutex_;
    // Replaced whole by a reload: what allShared() handed out stays as it was.
    std::shared_ptr<const std::vector<AstroObj>> objects_;
    // Cleared by a language change without waiting for a running reload.
    std::atomic<bool> isLoaded_ {false};
};

}  // namespace Telk
