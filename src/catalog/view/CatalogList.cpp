#include "catalog/view/CatalogList.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "catalog/search/AsciiLower.h"
#include "core/math/Angles.h"

namespace Telk {

namespace {

// The Az order starts at 337.5 degrees and runs clockwise through north.
constexpr double kAzSortOffset = 0.39269908169872414;  // pi / 8

// A value that is not a number sorts last: compared as it is, it would
// break the ordering std::sort relies on.
double sortKey(double v) { return std::isnan(v) ? HUGE_VAL : v; }

}  // namespace

CatalogList::CatalogList(std::shared_ptr<ICatalogListRaw> raw, std::shared_ptr<IAstroCalc> astroCalc,
                         std::shared_ptr<IAstroFormat> astroFormat, std::shared_ptr<ICatalogSettings> settings,
                         QObject* parent)
    : ICatalogList(parent),
      raw_(std::move(raw)),
      astroCalc_(std::move(astroCalc)),
      astroFormat_(std::move(astroFormat)),
      settings_(std::move(settings)),
      objects_(std::make_shared<const std::vector<AstroObj>>()),
      model_(this)
{
    settingsHandle_ = settings_->settingsChanged.append([this] { refresh(); });
    loadedHandle_ = raw_->loaded.append([this] { raw_loaded(); });
}

CatalogList::~CatalogList()
{
    settings_->settingsChanged.remove(settingsHandle_);
    raw_->loaded.remove(loadedHandle_);
}

AstroObj CatalogList::getAstroObj(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size())
        return {};
    return (*objects_)[items_[static_cast<std::size_t>(index)].object];
}

void CatalogList::setDisplayed(bool displayed)
{
    if (displayed == displayed_)
        return;
    displayed_ = displayed;
    // A hidden view keeps the rows of its last rebuild, texts included: a
    // change of language meanwhile does not reach them.
    if (!displayed)
        list();
    refresh();
}

void CatalogList::setSearchText_(const std::string& text)
{
    if (text == searchText_)
        return;
    searchText_ = asciiLower(text);
    refresh();
}

const std::vector<AstroListUIItem>& CatalogList::list() const
{
    if (!listWritten_) {
        list_.clear();
        list_.reserve(items_.size());
        for (const Item& item : items_)
            list_.push_back(makeRow(item));
        listWritten_ = true;
    }
    return list_;
}

void CatalogList::refresh()
{
    if (!displayed_)
        return;
    items_.clear();
    list_.clear();
    listWritten_ = true;
    loadingList_ = true;
    emit listChanged();
    // The database and solar-system lists answer within this call; the
    // comet list when its file is ready.
    raw_->loadAsync();
    // The page's item model goes from the old rows straight to the new
    // ones when they came within the call; while they are still coming it
    // shows none.
    if (loadingList_)
        model_.clear();
}

bool CatalogList::matchesSearch(std::size_t i)
{
    if (searchText_.empty())
        return true;
    const std::vector<AstroObj>& objects = *objects_;
    if (constellations_.size() != objects.size()) {
        constellations_.clear();
        constellations_.reserve(objects.size());
        for (const AstroObj& object : objects)
            constellations_.push_back(&object.valueLoc(AstroObjKey::Constellation));
    }
    return containsLowered(objects[i].name, searchText_) || containsLowered(*constellations_[i], searchText_);
}

const std::vector<std::size_t>& CatalogList::fixedOrder(CatalogSortOrder_::E order)
{
    std::vector<std::size_t>& sorted = order == CatalogSortOrder_::Name ? byName_ : byVmag_;
    const std::vector<AstroObj>& objects = *objects_;
    if (sorted.size() != objects.size()) {
        sorted.resize(objects.size());
        std::iota(sorted.begin(), sorted.end(), std::size_t {0});
        if (order == CatalogSortOrder_::Name)
            std::sort(sorted.begin(), sorted.end(),
                      [&objects](std::size_t x, std::size_t y) { return objects[x].name < objects[y].name; });
        else
            std::sort(sorted.begin(), sorted.end(), [&objects](std::size_t x, std::size_t y) {
                return sortKey(objects[x].vmag) < sortKey(objects[y].vmag);
            });
    }
    return sorted;
}

void CatalogList::sortItems()
{
    const CatalogSortOrder_::E order = settings_->sortOrder();
    std::vector<Item> sorted;
    sorted.reserve(items_.size());
    if (order == CatalogSortOrder_::Az) {
        // The azimuths are those of this rebuild: each item's key computed
        // once, then the items ordered by it.
        std::vector<std::pair<double, std::size_t>> keys(items_.size());
        for (std::size_t i = 0; i < items_.size(); ++i)
            keys[i] = {sortKey(NormalizedRad0_2PI(items_[i].azAlt.coord1 + kAzSortOffset)), i};
        std::sort(keys.begin(), keys.end());
        for (const auto& key : keys)
            sorted.push_back(items_[key.second]);
    } else {
        // Names and magnitudes do not change with the time: the catalogue
        // is ordered once, and each rebuild takes its kept objects in that
        // order.
        const std::vector<std::size_t>& byOrder = fixedOrder(order);
        std::vector<std::size_t> itemOf(objects_->size(), items_.size());
        for (std::size_t i = 0; i < items_.size(); ++i)
            itemOf[items_[i].object] = i;
        for (std::size_t object : byOrder)
            if (itemOf[object] < items_.size())
                sorted.push_back(items_[itemOf[object]]);
    }
    items_ = std::move(sorted);
}

void CatalogList::raw_loaded()
{
    std::shared_ptr<const std::vector<AstroObj>> objects = raw_->allShared();
    if (!objects)
        objects = std::make_shared<const std::vector<AstroObj>>();
    if (objects != objects_) {
        objects_ = std::move(objects);
        byName_.clear();
        byVmag_.clear();
        constellations_.clear();
        std::vector<U_ASTRO_COORD> rdjNow;
        rdjNow.reserve(objects_->size());
        for (const AstroObj& object : *objects_)
            rdjNow.push_back(object.rdjNow);
        positions_ = PreparedRaDec(std::move(rdjNow));
    }
    const std::vector<AstroObj>& all = *objects_;

    // The search first: it does not depend on where an object stands, so
    // only the objects it keeps are placed.
    std::vector<std::size_t> found;
    found.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        if (matchesSearch(i))
            found.push_back(i);
    const std::vector<U_ASTRO_COORD> azAlt = astroCalc_->calcAzAltNow(positions_, found);

    items_.clear();
    items_.reserve(found.size());
    const bool dsoLimit = raw_->useDsoVmagLimit();
    for (std::size_t k = 0; k < found.size() && k < azAlt.size(); ++k) {
        if (settings_->isFilteredFromList(all[found[k]], dsoLimit, azAlt[k]))
            continue;
        items_.push_back({found[k], azAlt[k], true});
    }
    sortItems();
    std::vector<U_ASTRO_COORD> keptRdjNow, keptAzAlt;
    keptRdjNow.reserve(items_.size());
    keptAzAlt.reserve(items_.size());
    for (const Item& item : items_) {
        keptRdjNow.push_back(all[item.object].rdjNow);
        keptAzAlt.push_back(item.azAlt);
    }
    const std::vector<Nullable<SlewToProhibition_::E>> refusals = settings_->slewToProhibitions(keptRdjNow, keptAzAlt);
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i].enabled = i < refusals.size() && !refusals[i].hasValue();

    list_.clear();
    listWritten_ = items_.empty();
    // Rebuilt while hidden (another view asked the catalogue for its
    // objects): the texts are written now, as of this rebuild.
    if (!displayed_)
        list();
    loadingList_ = false;
    model_.show(static_cast<int>(items_.size()), [this](int i) { return rowAt(i); });
    emit listChanged();
}

AstroListUIItem CatalogList::makeRow(const Item& item) const
{
    const AstroObj& o = (*objects_)[item.object];
    AstroListUIItem row;
    row.isEnableListItem = item.enabled;
    row.a = o.name;
    // An object nobody measured shows no magnitude rather than the catalogue's "unknown" value.
    row.b = o.hasVmag() ? astroFormat_->vmag(o.vmag) : std::string();
    row.c = astroFormat_->azAlt_0(item.azAlt);
    row.d = o.valueLoc(AstroObjKey::Separation).empty() ? o.valueLoc(AstroObjKey::Constellation)
                                                         : o.keyValueLoc(AstroObjKey::Separation);
    return row;
}

AstroListUIItem CatalogList::rowAt(int i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= items_.size())
        return {};
    if (listWritten_ && static_cast<std::size_t>(i) < list_.size())
        return list_[static_cast<std::size_t>(i)];
    return makeRow(items_[static_cast<std::size_t>(i)]);
}

}  // namespace Telk
