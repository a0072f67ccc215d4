#include "catalog/view/CatalogList.h"

#include <algorithm>
#include <cmath>

#include "core/Angles.h"

namespace Telk {

namespace {

// Only the ASCII letters A to Z change; other bytes, UTF-8 included, stay.
std::string asciiLower(std::string s)
{
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}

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
      settings_(std::move(settings))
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
    if (index < 0 || static_cast<size_t>(index) >= items_.size())
        return {};
    return items_[static_cast<size_t>(index)].astroObj;
}

void CatalogList::setDisplayed(bool displayed)
{
    if (displayed == displayed_)
        return;
    displayed_ = displayed;
    refresh();
}

void CatalogList::setSearchText_(const std::string& text)
{
    if (text == searchText_)
        return;
    searchText_ = asciiLower(text);
    refresh();
}

void CatalogList::refresh()
{
    if (!displayed_)
        return;
    items_.clear();
    list_.clear();
    loadingList_ = true;
    emit listChanged();
    // The database and solar-system lists answer within this call; the
    // comet list when its file is ready.
    raw_->loadAsync();
}

bool CatalogList::matchesSearch(const AstroObj& object) const
{
    if (searchText_.empty())
        return true;
    if (asciiLower(object.name).find(searchText_) != std::string::npos)
        return true;
    return asciiLower(object.valueLoc(AstroObjKey::Constellation)).find(searchText_) != std::string::npos;
}

void CatalogList::sortItems()
{
    switch (settings_->sortOrder()) {
    case CatalogSortOrder_::Name:
        std::sort(items_.begin(), items_.end(),
                  [](const Item& x, const Item& y) { return x.astroObj.name < y.astroObj.name; });
        break;
    case CatalogSortOrder_::Az:
        std::sort(items_.begin(), items_.end(), [](const Item& x, const Item& y) {
            return sortKey(NormalizedRad0_2PI(x.azAlt.coord1 + kAzSortOffset))
                < sortKey(NormalizedRad0_2PI(y.azAlt.coord1 + kAzSortOffset));
        });
        break;
    case CatalogSortOrder_::Vmag:
    default:
        std::sort(items_.begin(), items_.end(),
                  [](const Item& x, const Item& y) { return sortKey(x.astroObj.vmag) < sortKey(y.astroObj.vmag); });
        break;
    }
}

void CatalogList::raw_loaded()
{
    std::vector<AstroObj> objects = raw_->all();
    items_.reserve(objects.size());
    items_.clear();
    const bool dsoLimit = raw_->useDsoVmagLimit();
    for (AstroObj& object : objects) {
        const U_ASTRO_COORD azAlt = astroCalc_->calcCoord({object.rdjNow, RDJNow}, AzAlt).coord;
        if (settings_->isFilteredFromList(object, dsoLimit, azAlt))
            continue;
        if (!matchesSearch(object))
            continue;
        items_.push_back({std::move(object), azAlt});
    }
    sortItems();

    list_.clear();
    list_.reserve(items_.size());
    for (const Item& item : items_) {
        const AstroObj& o = item.astroObj;
        AstroListUIItem row;
        row.isEnableListItem = !settings_->slewToProhibition(o.rdjNow, item.azAlt).hasValue();
        row.a = o.name;
        // An object nobody measured shows no magnitude rather than the catalogue's "unknown" value.
        row.b = o.hasVmag() ? astroFormat_->vmag(o.vmag) : std::string();
        row.c = astroFormat_->azAlt_0(item.azAlt);
        row.d = o.valueLoc(AstroObjKey::Separation).empty() ? o.valueLoc(AstroObjKey::Constellation)
                                                             : o.keyValueLoc(AstroObjKey::Separation);
        list_.push_back(std::move(row));
    }
    loadingList_ = false;
    emit listChanged();
}

}  // namespace Telk
