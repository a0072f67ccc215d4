#pragma once

#include "catalog/raw/DatabaseCatalogList.h"

namespace Telk {

// Double stars: name, magnitude, constellation, separation and position
// angle. The best-tonight variant keeps only pairs at least 10 arcseconds
// apart. Magnitudes are compared with the deep-sky limit.
class DoubleStarCatalogList : public DatabaseCatalogList {
public:
    static constexpr float kBestTonightMinSepArcsec = 10.0f;

    DoubleStarCatalogList(std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAstroDatabase> database,
                          bool bestTonight);

    bool useDsoVmagLimit() override { return true; }

protected:
    void findColumns(const QSqlRecord& record) override;
    bool readRow(const QSqlQuery& row, AstroObj& object) override;

private:
    bool bestTonight_;
    int name_ = -1, vmag_ = -1, constName_ = -1, sep_ = -1, pa_ = -1, ra_ = -1, dec_ = -1;
};

}  // namespace Telk
