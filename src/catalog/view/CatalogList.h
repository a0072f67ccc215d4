#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "astro/objects/ICatalogListRaw.h"
#include "astro/coords/PreparedRaDec.h"
#include "catalog/view/AstroListModel.h"
#include "catalog/view/ICatalogList.h"
#include "catalog/ICatalogSettings.h"

namespace Telk {

// A catalogue page's list over one raw catalogue. Rows: name, magnitude,
// azimuth/altitude now, and the separation (double stars) or the
// constellation; a row is disabled when a Go-To to it would be refused.
// Rebuilt while shown: on showing, on every new search text and on every
// change of the catalogue settings or the altitude range; each rebuild
// reads the catalogue, places its objects now, filters, searches and sorts
// them. Positions and refusals are those of the last rebuild.
//
// A rebuild runs on every key typed into the search field, over as many as
// eleven thousand double stars, so it does only what the kept set needs:
// the search (which does not depend on where an object stands) comes before
// the positions, the positions of one rebuild are converted in one batch,
// and the texts of a row are written when the row is read (the page's
// item model reads only the rows on screen).
class CatalogList : public ICatalogList {
    Q_OBJECT
public:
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
    // One kept object: its place in the catalogue read by the last rebuild,
    // where it stood then and whether a Go-To to it was allowed then.
    struct Item {
        std::size_t object = 0;
        U_ASTRO_COORD azAlt;
        bool enabled = true;
    };

    void raw_loaded();
    // Whether object i of objects_ holds the search text in its name or its
    // constellation.
    bool matchesSearch(std::size_t i);
    void sortItems();
    // The objects of objects_ (their indexes) in name or magnitude order,
    // made once per catalogue read.
    const std::vector<std::size_t>& fixedOrder(CatalogSortOrder_::E order);
    AstroListUIItem makeRow(const Item& item) const;
    // Row i of the list, an empty row for an index that is not one.
    AstroListUIItem rowAt(int i) const;

    std::shared_ptr<ICatalogListRaw> raw_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAstroFormat> astroFormat_;
    std::shared_ptr<ICatalogSettings> settings_;
    CallbackList<void()>::Handle settingsHandle_ = 0;
    CallbackList<void()>::Handle loadedHandle_ = 0;

    bool loadingList_ = false;
    bool displayed_ = false;
    std::string searchText_;  // lower-cased
    // The catalogue as the last rebuild read it, and its objects in name
    // and in magnitude order (empty until an order asks for them).
    std::shared_ptr<const std::vector<AstroObj>> objects_;
    std::vector<std::size_t> byName_;
    std::vector<std::size_t> byVmag_;
    // Their positions of date, prepared for placing them on each rebuild,
    // and their constellation texts (found when a search first asks).
    PreparedRaDec positions_;
    std::vector<const std::string*> constellations_;
    // The kept objects in display order.
    std::vector<Item> items_;
    // The rows, one per item, written when first asked for after a rebuild.
    mutable std::vector<AstroListUIItem> list_;
    mutable bool listWritten_ = true;
    AstroListModel model_;
};

}  // namespace Telk
