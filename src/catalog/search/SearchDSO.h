#pragma once

#include <memory>

#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "catalog/database/IAstroDatabase.h"
#include "catalog/ICatalogSettings.h"
#include "catalog/search/ISearchDSO.h"
#include "core/time/IClock.h"
#include "core/values/Nullable.h"
#include "mount/connect/IMountConnection.h"

namespace Telk {

// Finds a deep-sky object by Messier, Caldwell, NGC or IC number in the
// catalogue database. Where a number has several entries, the first (the
// lowest object id) is shown; an object without a proper name is called by
// its catalogue and number ("NGC7000").
class SearchDSO : public ISearchDSO {
    Q_OBJECT
public:
    struct Result {
        AstroObj object;
        U_ASTRO_COORD azAlt;
        bool slewToOk = false;
    };

    SearchDSO(std::shared_ptr<IAstroDatabase> database, std::shared_ptr<IClock> clock,
              std::shared_ptr<IAstroFormat> astroFormat, std::shared_ptr<IAstroCalc> astroCalc,
              std::shared_ptr<IMountConnection> connection, std::shared_ptr<ICatalogSettings> settings,
              QObject* parent = nullptr);

    void refresh() override;
    AstroObj getAstroObj() override;
    // The position of date found by the last lookup, tracked at the sidereal
    // rate after arrival; the mount refuses it itself when it is out of
    // reach by now.
    void startGoTo() override;
    DeepSkyCatalog_::E dsoType() const override { return dsoType_; }
    void setDsoType(DeepSkyCatalog_::E type) override;
    int numberID() const override { return numberID_; }
    void setNumberID(int number) override;
    AstroListUIItem show() const override { return show_; }
    bool searchSuccess() const override { return result_.hasValue(); }
    bool slewToOk() const override { return result_.hasValue() && result_.value().slewToOk; }

    // The lookup alone, without touching what is shown.
    Nullable<Result> refresh_inner() const;

private:
    std::shared_ptr<IAstroDatabase> database_;
    std::shared_ptr<IClock> clock_;
    std::shared_ptr<IAstroFormat> astroFormat_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IMountConnection> connection_;
    std::shared_ptr<ICatalogSettings> settings_;

    DeepSkyCatalog_::E dsoType_ = DeepSkyCatalog_::IdM;
    int numberID_ = -1;
    Nullable<Result> result_;
    AstroListUIItem show_;
};

}  // namespace Telk
