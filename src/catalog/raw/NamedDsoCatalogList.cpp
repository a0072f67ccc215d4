/*
 * Reads named deep-sky objects by joining each name in tblDsoName to its object in tblDso and to
 * that object's constellation, so an object with two names gives two entries. readRow() fills the
 * name, magnitude, constellation and catalogue numbers, and the best-tonight flag rejects faint
 * objects first.
 */
#include "catalog/raw/NamedDsoCatalogList.h"

#include "catalog/raw/DsoNumbers.h"

namespace Telk {

NamedDsoCatalogList::NamedDsoCatalogList(std::shared_ptr<IAstroCalc> astroCalc,
                                         std::shared_ptr<IAstroDatabase> database, bool bestTonight)
    : DatabaseCatalogList(std::move(astroCalc), std::move(database),
                          {"tblDsoName",
                           "        SELECT \n            idNgc, idIc, idM, idC, j2kRaRad, j2kDecRad, vmag, \n            ",
                           " as constNameLoc \n        FROM tblDsoName as N \n            JOIN tblDso as D on D.idStel "
                           "= N.idStel \n            JOIN tblConstellation as C ON D.constId = C.constId \n        ; "
                           "\n    "}),
      bestTonight_(bestTonight)
{
}

void NamedDsoCatalogList::findColumns(const QSqlRecord& r)
{
    name_ = r.indexOf("nameLoc");
    vmag_ = r.indexOf("vmag");
    constName_ = r.indexOf("constNameLoc");
    m_ = r.indexOf("idM");
    c_ = r.indexOf("idC");
    ngc_ = r.indexOf("idNgc");
    ic_ = r.indexOf("idIc");
    ra_ = r.indexOf("J2kRaRad");
    dec_ = r.indexOf("J2kDecRad");
}

bool NamedDsoCatalogList::readRow(const QSqlQuery& row, AstroObj& object)
{
    object.vmag = row.value(vmag_).toFloat();
    // Checked before the other fields are read: 7.0 stays and 7.1 is dropped.
    if (bestTonight_ && object.vmag > kBestTonightMaxVmag)
        return false;
    object.name = row.value(name_).toString().toStdString();
    object.setValueLoc(AstroObjKey::Constellation, row.value(constName_).toString().toStdString());
    // A NULL id reads as 0 through toInt(), so the catalogues the object is not in are left out.
    setDsoNumbers(object, row.value(m_).toInt(), row.value(c_).toInt(), row.value(ngc_).toInt(),
                  row.value(ic_).toInt());
    object.rdj2000 = {row.value(ra_).toDouble(), row.value(dec_).toDouble()};
    return true;
}

}  // namespace Telk
