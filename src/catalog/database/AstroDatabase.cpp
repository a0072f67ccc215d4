#include "catalog/database/AstroDatabase.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlRecord>
#include <atomic>
#include <sstream>
#include <vector>

#include "core/log/MzLog.h"

namespace Telk {

namespace {

const char* const kReadOnly = "QSQLITE_OPEN_READONLY";

// The tables and name prefixes a column name may be made of.
bool isCatalogNameColumn(const QString& table, const QString& prefix)
{
    if (table == QLatin1String("tblConstellation"))
        return prefix == QLatin1String("constName_");
    return prefix == QLatin1String("name_")
        && (table == QLatin1String("tblNamedStar") || table == QLatin1String("tblDoubleStar")
            || table == QLatin1String("tblDsoName"));
}

std::string errorText(const QSqlDatabase& db)
{
    QString text;
    QDebug(&text) << db.lastError();
    return text.toStdString();
}

bool openReadOnly(QSqlDatabase& db, const QString& path)
{
    db.setDatabaseName(path);
    db.setConnectOptions(QString::fromLatin1(kReadOnly));
    const bool opened = db.open();
    if (opened && db.isValid() && db.isOpen() && !db.isOpenError())
        return true;
    MzLog("Database: open failed: %s", errorText(db).c_str());
    return false;
}

// The connections this thread made for other threads' databases; removed
// when the thread ends, after every handle on them is gone.
struct ThreadConnections {
    std::vector<QString> names;
    ~ThreadConnections()
    {
        for (const QString& name : names) {
            {
                QSqlDatabase db = QSqlDatabase::database(name, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
    }
};
thread_local ThreadConnections tlsConnections;

std::atomic<unsigned> instanceCounter {0};

}  // namespace

AstroDatabase::AstroDatabase(std::shared_ptr<ILanguageManager> languageManager, std::shared_ptr<IFileUtil> fileUtil)
    : languageManager_(std::move(languageManager)),
      fileUtil_(std::move(fileUtil)),
      ownerThread_(std::this_thread::get_id()),
      id_(instanceCounter.fetch_add(1))
{
    languageHandle_ = languageManager_->languageChanged.append([this] { languageChanged(); });
    openDb();
}

AstroDatabase::~AstroDatabase() { languageManager_->languageChanged.remove(languageHandle_); }

void AstroDatabase::openDb()
{
    db_ = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), true);
    if (!db_.isValid())
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    path_ = QString::fromStdString(fileUtil_->bundledAssetLocalPath(kFileName));
    openReadOnly(db_, path_);
}

QSqlDatabase AstroDatabase::database()
{
    if (std::this_thread::get_id() == ownerThread_)
        return db_;
    return threadConnection();
}

QSqlDatabase AstroDatabase::threadConnection()
{
    // Named for this database object and this thread: two objects on one
    // thread, or one object on two threads, never share a connection.
    std::ostringstream tid;
    tid << std::this_thread::get_id();
    const QString name = QStringLiteral("skyobj-%1-%2").arg(id_).arg(QString::fromStdString(tid.str()));
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name, false);
    tlsConnections.names.push_back(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    openReadOnly(db, path_);
    return db;
}

bool AstroDatabase::hasColumn(const QString& table, const QString& column)
{
    // The table's column list only; no row is read.
    return database().record(table).indexOf(column) >= 0;
}

QString AstroDatabase::localizedColumn(const QString& table, const QString& columnPrefix)
{
    if (!isCatalogNameColumn(table, columnPrefix)) {
        MzLog("Database: no name column %s* in %s", columnPrefix.toStdString().c_str(), table.toStdString().c_str());
        return {};
    }
    // A column of that exact name exists, so whatever the language code
    // holds, only a real column name reaches a statement.
    const QString candidate = columnPrefix + QString::fromStdString(languageManager_->language());
    if (hasColumn(table, candidate))
        return candidate;
    return columnPrefix + QStringLiteral("en");
}

}  // namespace Telk
