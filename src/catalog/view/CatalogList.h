#pragma once

#include <memory>
#include <string>
#include <vector>

#include "astro/IAstroCalc.h"
#include "astro/IAstroFormat.h"
#include "astro/ICatalogListRaw.h"
#include "catalog/view/ICatalogList.h"
#include "catalog/ICatalogSettings.h"

namespace Telk {

// A catalogue page's list over one raw catalogue. Rows: name, magnitude,
// azimuth/altitude now, and the separation (double stars) or the
// constellation; a row is disabled when a Go-To to it would be refused.
// Rebuilt while shown: on showing, on a new search text and on every
// change of the catalogue settings or the altitude range. Positions and
// refusals are those of the last rebuild.
class CatalogList : public ICatalogList {
    Q_OBJECT
public:
    struct Item {
        AstroObj astroObj;
        U_ASTRO_COORD azAlt;
    };

    CatalogList(std::shared_ptr<ICatalogListRaw> raw, std::shared_ptr<IAstroCalc> astroCalc,
                std::shared_ptr<IAstroFormat> astroFormat, std::shared_ptr<ICatalogSettings> settings,
                QObject* parent = nullptr);
    ~CatalogList() override;

    AstroObj getAstroObj(int index) override;
    void setDisplayed(bool displayed) override;
    void setSearchText_(const std::string& text) override;
    const std::vector<AstroListUIItem>& list() const override { return list_; }
    bool loadingList() const override { return loadingList_; }

    void refresh();

private:
    void raw_loaded();
    void sortItems();
    bool matchesSearch(const AstroObj& object) const;

    std::shared_ptr<ICatalogListRaw> raw_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAstroFormat> astroFormat_;
    std::shared_ptr<ICatalogSettings> settings_;
    CallbackList<void()>::Handle settingsHandle_ = 0;
    CallbackList<void()>::Handle loadedHandle_ = 0;

    bool loadingList_ = false;
    bool displayed_ = false;
    std::string searchText_;  // lower-cased
    std::vector<Item> items_;
    std::vector<AstroListUIItem> list_;
};

}  // namespace Telk
