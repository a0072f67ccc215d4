/*
 * Checks AstroDatabase against a small fixture file. It covers which language column each table
 * yields for the current language, how the Qt SQL connection is shared, opened read-only and kept
 * per thread, and what happens when the file is missing. The shared SwitchableLanguage lets each
 * test change the language after the database is built and watch the database follow.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <thread>

#include "catalog/CatalogTestSupport.h"
#include "catalog/database/AstroDatabase.h"
#include "catalog/raw/NamedStarCatalogList.h"

using namespace Telk;
using namespace catalogtest;

namespace {

class AstroDatabaseTest : public ::testing::Test {
protected:
    std::shared_ptr<SwitchableLanguage> language = std::make_shared<SwitchableLanguage>("en");
    std::shared_ptr<AstroDatabase> open(const std::string& path)
    {
        // Each call builds a new AstroDatabase on the same language object, so several instances
        // can be compared against one file.
        return std::make_shared<AstroDatabase>(language, std::make_shared<AssetFileUtil>(path));
    }
};

// The fixture has German constellation names but no German deep-sky
// names, and French deep-sky names but no French constellation names.
TEST_F(AstroDatabaseTest, LanguageColumnIsChosenTableByTable)
{
    auto db = open(fixtureDb("small.sqlite"));
    struct Case {
        const char* language;
        const char* dsoNames;
        const char* constellations;
        const char* starNames;
    };
    // Where the fixture lacks a column for the language, that table falls back to the English one.
    // An unknown code, an SQL fragment and an empty code all fall back the same way.
    const Case cases[] = {
        {"en", "name_en", "constName_en", "name_en"},
        {"de", "name_en", "constName_de", "name_de"},
        {"fr", "name_fr", "constName_en", "name_en"},
        {"ja", "name_en", "constName_en", "name_en"},
        // A language code is never trusted as a column name.
        {"en, sqlite_version() as", "name_en", "constName_en", "name_en"},
        {"", "name_en", "constName_en", "name_en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        language->switchTo(c.language);
        EXPECT_EQ(db->localizedColumn("tblDsoName", "name_"), c.dsoNames);
        EXPECT_EQ(db->localizedColumn("tblConstellation", "constName_"), c.constellations);
        EXPECT_EQ(db->localizedColumn("tblNamedStar", "name_"), c.starNames);
    }
    // Only the catalogue's own tables and prefixes make column names.
    EXPECT_EQ(db->localizedColumn("sqlite_master", "name_"), "");
    EXPECT_EQ(db->localizedColumn("tblConstellation", "name_"), "");
    EXPECT_EQ(db->localizedColumn("tblDso", "idNgc"), "");
}

TEST_F(AstroDatabaseTest, ReusesTheDefaultConnectionAndOpensReadOnly)
{
    auto first = open(fixtureDb("small.sqlite"));
    // The connection names before the second open; equality afterwards shows the second instance
    // added none.
    const QStringList before = QSqlDatabase::connectionNames();
    auto second = open(fixtureDb("small.sqlite"));
    EXPECT_EQ(QSqlDatabase::connectionNames(), before);
    EXPECT_EQ(second->database().connectionName(), QLatin1String(QSqlDatabase::defaultConnection));
    ASSERT_TRUE(second->database().isOpen());

    QSqlQuery write(second->database());
    // The delete must fail, and the count of 10 below shows the table was left whole.
    EXPECT_FALSE(write.exec("DELETE FROM tblConstellation"));
    QSqlQuery read(second->database());
    ASSERT_TRUE(read.exec("SELECT count(*) FROM tblConstellation"));
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.value(0).toInt(), 10);
}

TEST_F(AstroDatabaseTest, MissingFileGivesEmptyListsAndCreatesNothing)
{
    // A path in the fixture folder where no file exists; the test also checks that opening did not
    // create it.
    const std::string path = std::string(MZ_CATALOG_FIXTURE_DIR) + "/missing.sqlite";
    auto db = open(path);
    EXPECT_FALSE(db->database().isOpen());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    NamedStarCatalogList stars(std::make_shared<HandPlacedSky>(), db);
    EXPECT_TRUE(stars.all().empty());
}

TEST_F(AstroDatabaseTest, LanguageChangeIsPassedOnOncePerChange)
{
    auto db = open(fixtureDb("small.sqlite"));
    int calls = 0;
    db->languageChanged.append([&] { ++calls; });
    language->switchTo("de");
    language->switchTo("fr");
    EXPECT_EQ(calls, 2);
}

TEST_F(AstroDatabaseTest, OtherThreadReadsThroughAConnectionOfItsOwn)
{
    auto db = open(fixtureDb("small.sqlite"));
    QString workerConnection;
    int rows = -1;
    // rows stays -1 if the query fails, and -2 marks a thread whose second database() call gave
    // another connection, so rows reads 10 only when both steps worked.
    std::thread worker([&] {
        QSqlDatabase mine = db->database();
        workerConnection = mine.connectionName();
        QSqlQuery q(mine);
        if (q.exec("SELECT count(*) FROM tblNamedStar") && q.next())
            rows = q.value(0).toInt();
        // Asked again, the thread keeps its connection.
        if (db->database().connectionName() != workerConnection)
            rows = -2;
    });
    worker.join();
    EXPECT_EQ(rows, 10);
    // The worker's connection must differ from the one this thread gets.
    EXPECT_NE(workerConnection, db->database().connectionName());
    // Gone with its thread.
    EXPECT_FALSE(QSqlDatabase::contains(workerConnection));
}

}  // namespace
