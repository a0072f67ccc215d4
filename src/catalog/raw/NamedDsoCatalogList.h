#pragma once

#include "catalog/raw/DatabaseCatalogList.h"

namespace Telk {

// Deep-sky objects with proper names, one object per name: name, magnitude,
// constellation and the Messier, Caldwell, NGC and IC numbers it has. The
// best-tonight variant keeps only objects of magnitude 7.0 or brighter.
class NamedDsoCatalogList : public DatabaseCatalogList {
public:
    static constexpr float kBestTonightMaxVmag = 7.0f;

    NamedDsoCatalogList(std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAstroDatabase> database,
                        bool bestTonight);

    bool useDsoVmagLimit() override { return true; }

protected:
    void findColumns(const QSqlRecord& record) override;
    bool readRow(const QSqlQuery& row, AstroObj& object) override;

private:
    bool bestTonight_;
    int name_ = -1, vmag_ = -1, constName_ = -1, m_ = -1, c_ = -1, ngc_ = -1, ic_ = -1, ra_ = -1, dec_ = -1;
};

}  // namespace Telk
