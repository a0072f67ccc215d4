#pragma once

#include "catalog/raw/DatabaseCatalogList.h"

namespace Telk {

// The stars with proper names: name, magnitude, constellation and Bayer
// designation. Magnitudes are compared with the star limit.
class NamedStarCatalogList : public DatabaseCatalogList {
public:
    NamedStarCatalogList(std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAstroDatabase> database);

    bool useDsoVmagLimit() override { return false; }

protected:
    void findColumns(const QSqlRecord& record) override;
    bool readRow(const QSqlQuery& row, AstroObj& object) override;

private:
    int name_ = -1, vmag_ = -1, constName_ = -1, greek_ = -1, abbr_ = -1, ra_ = -1, dec_ = -1;
};

}  // namespace Telk
