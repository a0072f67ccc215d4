/*
 * Reads double stars joined to their constellation and turns each row into an object with its
 * name, magnitude, constellation, separation and, when known, position angle. findColumns() sets
 * the indices that readRow() uses for every row, and the best-tonight flag drops close pairs
 * before anything else is read.
 */
#include "catalog/raw/DoubleStarCatalogList.h"

namespace Telk {

// The inner JOIN leaves out any double star whose constId has no row in tblConstellation.
DoubleStarCatalogList::DoubleStarCatalogList(std::shared_ptr<IAstroCalc> astroCalc,
                                             std::shared_ptr<IAstroDatabase> database, bool bestTonight)
    : DatabaseCatalogList(std::move(astroCalc), std::move(database),
                          {"tblDoubleStar",
                           "        SELECT \n            j2kRaRad, j2kDecRad, vmag, sepArcsec, posAngle, \n            ",
                           " as constNameLoc \n        FROM tblDoubleStar \n            JOIN tblConstellation on "
                           "tblDoubleStar.constId = tblConstellation.constId \n        ; \n    "}),
      bestTonight_(bestTonight)
{
}

void DoubleStarCatalogList::findColumns(const QSqlRecord& r)
{
    // indexOf gives -1 for a column that is not in the result.
    name_ = r.indexOf("nameLoc");
    vmag_ = r.indexOf("vmag");
    constName_ = r.indexOf("constNameLoc");
    sep_ = r.indexOf("sepArcsec");
    pa_ = r.indexOf("posAngle");
    ra_ = r.indexOf("j2kRaRad");
    dec_ = r.indexOf("j2kDecRad");
}

bool DoubleStarCatalogList::readRow(const QSqlQuery& row, AstroObj& object)
{
    // Read first, so a pair the filter rejects costs no further reads; e.g. 9.9 is dropped.
    const float sep = row.value(sep_).toFloat();
    // A pair exactly 10 arcseconds apart stays.
    if (bestTonight_ && sep < kBestTonightMinSepArcsec)
        return false;
    object.name = row.value(name_).toString().toStdString();
    object.vmag = row.value(vmag_).toFloat();
    object.setValueLoc(AstroObjKey::Constellation, row.value(constName_).toString().toStdString());
    // Up to six significant digits: 10.5 gives "10.5", and 12.0 gives "12".
    object.setValueLoc(AstroObjKey::Separation, QString::number(sep, 'g', 6).toStdString());
    // An unknown position angle is stored as NULL: no row for it.
    const QVariant pa = row.value(pa_);
    if (!pa.isNull())
        object.setValueLoc(AstroObjKey::PositionAngle, pa.toString().toStdString());
    object.rdj2000 = {row.value(ra_).toDouble(), row.value(dec_).toDouble()};
    return true;
}

}  // namespace Telk
