/*
 * Looks up one deep-sky object by catalogue and number in the catalogue database and keeps it for
 * display and Go-To. Each setter stores its value and calls refresh(), which runs refresh_inner()
 * and rebuilds show_ from the result; valueChanged follows every refresh, found or not. result_
 * holds the object with its position of date and horizon position, and startGoTo() sends that
 * stored position. catalogColumn() maps the chosen catalogue to the column searched and the prefix
 * of the fallback name.
 */
#include "catalog/search/SearchDSO.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "catalog/raw/DsoNumbers.h"
#include "core/log/MzLog.h"

namespace Telk {

namespace {

struct CatalogColumn {
    const char* column;
    const char* prefix;
};

// The column searched comes from this table only, never from input.
CatalogColumn catalogColumn(DeepSkyCatalog_::E type)
{
    switch (type) {
    case DeepSkyCatalog_::IdM:
        return {"idM", "M"};
    case DeepSkyCatalog_::IdC:
        return {"idC", "C"};
    case DeepSkyCatalog_::IdIc:
        return {"idIc", "IC"};
    case DeepSkyCatalog_::IdNgc:
    // Any value outside the enumeration is searched as NGC.
    default:
        return {"idNgc", "NGC"};
    }
}

}  // namespace

SearchDSO::SearchDSO(std::shared_ptr<IAstroDatabase> database, std::shared_ptr<IClock> clock,
                     std::shared_ptr<IAstroFormat> astroFormat, std::shared_ptr<IAstroCalc> astroCalc,
                     std::shared_ptr<IMountConnection> connection, std::shared_ptr<ICatalogSettings> settings,
                     QObject* parent)
    : ISearchDSO(parent),
      database_(std::move(database)),
      clock_(std::move(clock)),
      astroFormat_(std::move(astroFormat)),
      astroCalc_(std::move(astroCalc)),
      connection_(std::move(connection)),
      settings_(std::move(settings))
{
}

void SearchDSO::setDsoType(DeepSkyCatalog_::E type)
{
    // No equality check: setting the same value queries the database again.
    dsoType_ = type;
    refresh();
}

void SearchDSO::setNumberID(int number)
{
    numberID_ = number;
    refresh();
}

AstroObj SearchDSO::getAstroObj() { return result_.hasValue() ? result_.value().object : AstroObj {}; }

void SearchDSO::startGoTo()
{
    if (!result_.hasValue())
        return;
    // Without a connection or a connected mount the call does nothing and reports nothing.
    const std::shared_ptr<IMount> mount = connection_ ? connection_->mountShared() : nullptr;
    if (!mount)
        return;
    const AstroObj& o = result_.value().object;
    // The position sent is the one from the last lookup; it is not recomputed for the present
    // moment here.
    mount->slewToAsync({o.name, {o.rdjNow, RDJNow}, TrackingRate::Sidereal});
}

Nullable<SearchDSO::Result> SearchDSO::refresh_inner() const
{
    // Numbers below 1, the initial -1 included, find nothing without a query.
    if (numberID_ < 1)
        return {};
    const CatalogColumn catalog = catalogColumn(dsoType_);
    const QString nameCol = database_->localizedColumn(QStringLiteral("tblDsoName"), QStringLiteral("name_"));
    const QString constCol =
        database_->localizedColumn(QStringLiteral("tblConstellation"), QStringLiteral("constName_"));
    // An empty column name ends the lookup as not found.
    if (nameCol.isEmpty() || constCol.isEmpty())
        return {};

    QSqlQuery query(database_->database());
    query.setForwardOnly(true);
    // The number is bound as a value; the column names come from the
    // catalogue's own lists.
    query.prepare(QStringLiteral("        SELECT \n            idNgc, idIc, idM, idC, j2kRaRad, j2kDecRad, vmag, \n"
                                 "            ")
                  + nameCol + QStringLiteral(" AS nameLoc, \n            ") + constCol
                  + QStringLiteral(" AS constNameLoc \n        FROM tblDso AS D \n            LEFT JOIN tblDsoName AS "
                                   "N ON D.idStel = N.idStel \n            JOIN tblConstellation AS C ON D.constId = "
                                   "C.constId \n        WHERE \n            ")
                  + QString::fromLatin1(catalog.column) + QStringLiteral(" = :number \n        ; \n    "));
    query.bindValue(QStringLiteral(":number"), numberID_);
    // A failed query is logged and treated the same as not found.
    if (!query.exec()) {
        MzLog("Database: deep-sky search: %s", query.lastError().text().toStdString().c_str());
        return {};
    }
    // No row means not found; when several rows match, only the first one read is used.
    if (!query.next())
        return {};

    Result r;
    AstroObj& o = r.object;
    o.vmag = query.value("vmag").toFloat();
    o.name = query.value("nameLoc").toString().toStdString();
    // Fallback name, e.g. NGC and 7000 give "NGC7000", with no space.
    if (o.name.empty())
        o.name = catalog.prefix + std::to_string(numberID_);
    o.setValueLoc(AstroObjKey::Constellation, query.value("constNameLoc").toString().toStdString());
    setDsoNumbers(o, query.value("idM").toInt(), query.value("idC").toInt(), query.value("idNgc").toInt(),
                  query.value("idIc").toInt());
    o.rdj2000 = {query.value("J2kRaRad").toDouble(), query.value("J2kDecRad").toDouble()};
    // The stored J2000 position is converted to the position of date, and that in turn to
    // azimuth/altitude.
    o.rdjNow = astroCalc_->calcCoordsFromRDJ2000(o.rdj2000, RDJNow, 0.0, 0.0).get(RDJNow).value().coord;
    r.azAlt = astroCalc_->calcCoord({o.rdjNow, RDJNow}, AzAlt).coord;
    // Go-To is allowed only when the settings report no prohibition for this position.
    r.slewToOk = !settings_->slewToProhibition(o.rdjNow, r.azAlt).hasValue();
    return r;
}

void SearchDSO::refresh()
{
    // show_ is reset so a failed lookup shows an empty item rather than the previous object.
    result_ = refresh_inner();
    show_ = AstroListUIItem {};
    if (result_.hasValue()) {
        const Result& r = result_.value();
        show_.a = r.object.name;
        if (r.object.hasVmag())
            show_.b = QCoreApplication::translate("mount", "Magnitude").toStdString() + ": "
                + astroFormat_->vmag(r.object.vmag);
        show_.c = astroFormat_->azAlt_00(r.azAlt);
        show_.d = r.object.valueLoc(AstroObjKey::Constellation);
    }
    emit valueChanged();
}

}  // namespace Telk
