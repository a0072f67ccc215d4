// Values of the sky catalogue database as the catalogue readers meet them:
// every column the readers use, of one row of each table, replaced by any
// value of any storage class (NULL, integer, real, text, blob). Every list,
// its sorted and filtered view and the deep-sky search come out without a
// fault.
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>

#include "FuzzSupport.h"
#include "astro/AstroTestSupport.h"
#include "astro/CometTestSupport.h"
#include "astro/coords/AstroCalc.h"
#include "astro/format/QAstroFormat.h"
#include "catalog/CatalogSettings.h"
#include "catalog/CatalogTestSupport.h"
#include "catalog/database/AstroDatabase.h"
#include "catalog/raw/DoubleStarCatalogList.h"
#include "catalog/raw/NamedDsoCatalogList.h"
#include "catalog/raw/NamedStarCatalogList.h"
#include "catalog/search/SearchDSO.h"
#include "catalog/view/CatalogList.h"
#include "mount/connect/WritableMountConnection.h"

using namespace Telk;

namespace {

// Both texts are pasted into the SQL statement as identifiers, so they come only from the fixed
// list below.
struct Column {
    const char* table;
    const char* column;
};

// The columns the catalogue readers read.
const Column kColumns[] = {
    {"tblConstellation", "constName_en"}, {"tblConstellation", "abbr"},
    {"tblDso", "idM"}, {"tblDso", "idC"}, {"tblDso", "idNgc"}, {"tblDso", "idIc"}, {"tblDso", "constId"},
    {"tblDso", "j2kRaRad"}, {"tblDso", "j2kDecRad"}, {"tblDso", "vmag"},
    {"tblDsoName", "idStel"}, {"tblDsoName", "rank"}, {"tblDsoName", "name_en"},
    {"tblNamedStar", "constId"}, {"tblNamedStar", "saoVMag"}, {"tblNamedStar", "saoJ2kRaRad"},
    {"tblNamedStar", "saoJ2kDecRad"}, {"tblNamedStar", "constGreekSymbol"}, {"tblNamedStar", "constAbbr"},
    {"tblNamedStar", "name_en"},
    {"tblDoubleStar", "constId"}, {"tblDoubleStar", "j2kRaRad"}, {"tblDoubleStar", "j2kDecRad"},
    {"tblDoubleStar", "vmag"}, {"tblDoubleStar", "sepArcsec"}, {"tblDoubleStar", "posAngle"},
    {"tblDoubleStar", "name_en"},
};

// The first consumed number picks the storage class. Once the input has run out it reads as 0, so
// any columns still chosen get NULL. Strings and blobs hold at most 64 bytes.
QVariant anyValue(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return QVariant(QMetaType(QMetaType::Double));  // NULL
    case 1:
        return QVariant::fromValue<qlonglong>(in.ConsumeIntegral<qint64>());
    case 2:
        return in.ConsumeFloatingPoint<double>();
    case 3: {
        const std::string s = in.ConsumeRandomLengthString(64);
        return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
    }
    default: {
        const std::string s = in.ConsumeRandomLengthString(64);
        return QByteArray(s.data(), static_cast<int>(s.size()));
    }
    }
}

// A copy of the fixture database with the fuzzed values in the first row of
// each table.
void writeDatabase(const QString& path, FuzzedDataProvider& in)
{
    // QFile::copy refuses an existing target, so the previous input's copy is removed first.
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(MZ_FUZZ_CATALOG_DB), path))
        fuzz::fail("cannot copy the fixture database");
    // Makes the copy writable by its owner, since a copy keeps the fixture file's permissions.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        // A named connection inside its own block, so the handle is gone before the connection is
        // removed after the block.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz-writer"));
        db.setDatabaseName(path);
        if (!db.open())
            fuzz::fail("cannot open the database copy");
        // One transaction and no waiting for the disk: the copy is thrown
        // away after the input.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = OFF"));
        QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        // All updates go into one commit.
        db.transaction();
        for (const Column& c : kColumns) {
            // One consumed flag per column decides whether that column is overwritten at all.
            if (!in.ConsumeBool())
                continue;
            QSqlQuery q(db);
            // Targets the row with the smallest rowid. On an empty table the subquery gives NULL
            // and no row is updated.
            q.prepare(QStringLiteral("UPDATE %1 SET %2 = :v WHERE rowid = (SELECT min(rowid) FROM %1)")
                          .arg(QLatin1String(c.table), QLatin1String(c.column)));
            q.bindValue(QStringLiteral(":v"), anyValue(in));
            q.exec();  // a NOT NULL column refuses NULL: that value is simply not written
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fuzz-writer"));
}

}  // namespace

MZ_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One temporary directory serves the whole run; each input overwrites the same file name in
    // it.
    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/skyobj.sqlite");
    FuzzedDataProvider in(data, size);
    // Consumes the database values first. The settings, list flags, search texts and DSO ids then
    // read whatever input is left, and they get the provider's defaults once it is used up.
    writeDatabase(path, in);

    auto language = std::make_shared<astrotest::FakeLanguageManager>();
    auto store = std::make_shared<MemoryKVStore>();
    auto location = std::make_shared<comettest::FixedLocation>(CLocation{});
    auto astroCalc = std::make_shared<AstroCalc>(location, std::make_shared<astrotest::FakeAstroClock>());
    auto database = std::make_shared<AstroDatabase>(language, std::make_shared<catalogtest::AssetFileUtil>(path.toStdString()));
    auto altRange = std::make_shared<AltRange>(store);
    auto settings = std::make_shared<CatalogSettings>(store, std::make_shared<catalogtest::FakeClock>(), altRange, astroCalc,
                                                      std::make_shared<catalogtest::FakeSunVisibility>());
    // Sort order is taken from 0 to 2, and the filter flag decides whether the magnitude filter
    // acts on the views.
    settings->setSortOrder(static_cast<CatalogSortOrder_::E>(in.ConsumeIntegralInRange(0, 2)));
    settings->setEnableVmagFilter(in.ConsumeBool());
    auto format = std::make_shared<QAstroFormat>(language, std::make_shared<QAstroFormatSettings>(store));

    const std::shared_ptr<ICatalogListRaw> lists[] = {
        std::make_shared<NamedStarCatalogList>(astroCalc, database),
        std::make_shared<NamedDsoCatalogList>(astroCalc, database, in.ConsumeBool()),
        std::make_shared<DoubleStarCatalogList>(astroCalc, database, in.ConsumeBool()),
    };
    for (const auto& raw : lists) {
        // The view is marked as displayed before it is read. Every entry is then fetched by index,
        // and a search text of up to 8 bytes goes through the filter.
        CatalogList view(raw, astroCalc, format, settings);
        view.setDisplayed(true);
        for (int i = 0; i < static_cast<int>(view.list().size()); ++i)
            (void)view.getAstroObj(i);
        view.setSearchText_(in.ConsumeRandomLengthString(8));
    }

    SearchDSO search(database, std::make_shared<catalogtest::FakeClock>(), format, astroCalc,
                     std::make_shared<WritableMountConnection>(), settings);
    // Each of the four catalogue types is asked for an id from -2 to 8000, so negative and missing
    // numbers reach the deep-sky search as well as real ones.
    for (int type = 0; type < 4; ++type) {
        search.setDsoType(static_cast<DeepSkyCatalog_::E>(type));
        search.setNumberID(in.ConsumeIntegralInRange(-2, 8000));
        (void)search.getAstroObj();
    }
    return 0;
}
