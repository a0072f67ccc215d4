#pragma once

#include <memory>
#include <string>
#include <vector>

#include "astro/IAstroCalc.h"
#include "astro/IAstroFormat.h"
#include "astro/ICatalogListRaw.h"
#include "catalog/view/AstroListModel.h"
#include "catalog/view/ICatalogList.h"
#include "catalog/ICatalogSettings.h"

namespace Telk {

// A catalogue page's list over one raw catalogue. Rows: name, magnitude,
// azimuth/altitude now, and the separation (double stars) or the
// constellation; a row is disabled when a Go-To to it would be refused.
// Rebuilt while shown: on showing and on every change of the catalogue
// settings or of the altitude range. Positions and refusals are those of
// the last rebuild. The search text narrows the rows of the last rebuild
// without rebuilding them: every key typed would otherwise read the
// catalogue again and convert every position (tens of milliseconds for
// the double stars, where the whole of it takes a few minutes of sky).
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
    const std::vector<AstroListUIItem>& list() const override;
    bool loadingList() const override { return loadingList_; }
    QAbstractItemModel* rowModel() override { return &model_; }

    void refresh();

private:
    // One object of the last rebuild: kept, with its row and what the
    // search compares (lower-cased name and constellation).
    struct Built {
        Item item;
        std::string searchName;
        std::string searchConstellation;
    };

    void raw_loaded();
    void sortBuilt();
    bool matchesSearch(const Built& b) const;
    // Shows the rows of the last rebuild that match the search text.
    void narrow();

    std::shared_ptr<ICatalogListRaw> raw_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAstroFormat> astroFormat_;
    std::shared_ptr<ICatalogSettings> settings_;
    CallbackList<void()>::Handle settingsHandle_ = 0;
    CallbackList<void()>::Handle loadedHandle_ = 0;

    bool loadingList_ = false;
    bool displayed_ = false;
    std::string searchText_;  // lower-cased
    // The last rebuild, filtered and sorted; its rows in the same order.
    std::vector<Built> built_;
    std::shared_ptr<AstroListModel::Rows> builtRows_;
    // Indexes into built_ of the rows shown, in order.
    std::vector<int> shown_;
    // The shown rows as one sequence, made when someone asks for it.
    mutable std::vector<AstroListUIItem> list_;
    mutable bool listStale_ = false;
    AstroListModel model_;
};

}  // namespace Telk
