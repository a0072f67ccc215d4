/*
 * Reads every named star with its constellation, from tblNamedStar joined to tblConstellation.
 * readRow() never rejects a row, so the list holds one object per joined row.
 */
#include "catalog/raw/NamedStarCatalogList.h"

namespace Telk {

// saoVMag is renamed vmag in the statement, so findColumns() looks it up by that alias.
NamedStarCatalogList::NamedStarCatalogList(std::shared_ptr<IAstroCalc> astroCalc,
                                           std::shared_ptr<IAstroDatabase> database)
    : DatabaseCatalogList(std::move(astroCalc), std::move(database),
                          {"tblNamedStar",
                           "        SELECT \n            saoVMag as vmag, saoJ2kRaRad, saoJ2kDecRad, constGreekSymbol, "
                           "constAbbr, \n            ",
                           " as constNameLoc \n        FROM tblNamedStar as tns \n            INNER JOIN "
                           "tblConstellation as tc ON tns.constId = tc.constId \n        ; \n    "})
{
}

// A name absent from the result gives -1.
void NamedStarCatalogList::findColumns(const QSqlRecord& r)
{
    name_ = r.indexOf("nameLoc");
    vmag_ = r.indexOf("vmag");
    constName_ = r.indexOf("constNameLoc");
    greek_ = r.indexOf("constGreekSymbol");
    abbr_ = r.indexOf("constAbbr");
    ra_ = r.indexOf("saoJ2kRaRad");
    dec_ = r.indexOf("saoJ2kDecRad");
}

bool NamedStarCatalogList::readRow(const QSqlQuery& row, AstroObj& object)
{
    object.name = row.value(name_).toString().toStdString();
    object.vmag = row.value(vmag_).toFloat();
    object.setValueLoc(AstroObjKey::Constellation, row.value(constName_).toString().toStdString());
    // The Greek symbol and the abbreviation are joined by one space; with both empty, the value is
    // a single space.
    object.setValueLoc(AstroObjKey::BayerDesignation,
                       row.value(greek_).toString().toStdString() + " " + row.value(abbr_).toString().toStdString());
    object.rdj2000 = {row.value(ra_).toDouble(), row.value(dec_).toDouble()};
    return true;
}

}  // namespace Telk
