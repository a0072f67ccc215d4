/*
 * Builds a catalogue list from one SQL statement. The name and constellation columns of the
 * current language are put into the statement, and each row goes through the subclass's readRow()
 * and then calcCoordsFromRDJ2000. The result is cached under a mutex until a language change
 * clears isLoaded_.
 */
#include "catalog/raw/DatabaseCatalogList.h"

#include <QSqlError>

#include "core/log/MzLog.h"

namespace Telk {

namespace {
// Joins the name column to the constellation column, e.g. head + "name_fr as nameLoc,
// constName_fr" + tail, where tail begins " as constNameLoc".
const char* const kNameAs = " as nameLoc, \n            ";
}

DatabaseCatalogList::DatabaseCatalogList(std::shared_ptr<IAstroCalc> astroCalc,
                                         std::shared_ptr<IAstroDatabase> database, Statement statement)
    : astroCalc_(std::move(astroCalc)), database_(std::move(database)), statement_(statement)
{
    // Only marks the list stale; the next allShared() reloads. The destructor removes this
    // callback before the object goes.
    languageHandle_ = database_->languageChanged.append([this] { isLoaded_ = false; });
}

DatabaseCatalogList::~DatabaseCatalogList() { database_->languageChanged.remove(languageHandle_); }

void DatabaseCatalogList::loadAsync() { loaded(); }

// Copies the cached vector; allShared() avoids the copy.
std::vector<AstroObj> DatabaseCatalogList::all() { return *allShared(); }

std::shared_ptr<const std::vector<AstroObj>> DatabaseCatalogList::allShared()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The flag is lowered before reading, so a language change during the
    // reload leaves it lowered and the next call reads again.
    if (!isLoaded_.exchange(true)) {
        auto objects = std::make_shared<std::vector<AstroObj>>();
        reload(*objects);
        // A failed reload still stores its empty vector with isLoaded_ raised, so it is not
        // retried until the language changes.
        objects_ = std::move(objects);
    }
    // Callers never get a null pointer.
    if (!objects_)
        objects_ = std::make_shared<const std::vector<AstroObj>>();
    return objects_;
}

void DatabaseCatalogList::reload(std::vector<AstroObj>& objects)
{
    const QString nameColumn = database_->localizedColumn(QString::fromLatin1(statement_.nameTable),
                                                          QStringLiteral("name_"));
    const QString constColumn = database_->localizedColumn(QStringLiteral("tblConstellation"),
                                                           QStringLiteral("constName_"));
    // An empty column name means the table or prefix is not a catalogue one, so nothing is read.
    if (nameColumn.isEmpty() || constColumn.isEmpty())
        return;
    const QString sql = QString::fromLatin1(statement_.head) + nameColumn + QString::fromLatin1(kNameAs)
        + constColumn + QString::fromLatin1(statement_.tail);

    QSqlQuery query(database_->database());
    // The rows are read in a single pass, front to back.
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        MzLog("Database: %s: %s", statement_.nameTable, query.lastError().text().toStdString().c_str());
        return;
    }
    findColumns(query.record());
    while (query.next()) {
        AstroObj object;
        if (!readRow(query, object))
            continue;
        object.rdjNow = astroCalc_->calcCoordsFromRDJ2000(object.rdj2000, RDJNow, 0.0, 0.0)
                            .get(RDJNow)
                            .value()
                            .coord;
        objects.push_back(std::move(object));
    }
}

}  // namespace Telk
