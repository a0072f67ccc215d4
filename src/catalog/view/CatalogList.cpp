#include "catalog/view/CatalogList.h"

#include <algorithm>
#include <cmath>

#include "catalog/search/AsciiLower.h"
#include "core/Angles.h"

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
      builtRows_(std::make_shared<AstroListModel::Rows>()),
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
    if (index < 0 || static_cast<size_t>(index) >= shown_.size())
        return {};
    return built_[static_cast<size_t>(shown_[static_cast<size_t>(index)])].item.astroObj;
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
    // Hidden, the rows stay as they are until the page shows again (and
    // rebuilds); while a rebuild waits for its catalogue, the rows come
    // with the text when it arrives.
    if (displayed_ && !loadingList_)
        narrow();
}

const std::vector<AstroListUIItem>& CatalogList::list() const
{
    if (listStale_) {
        list_.clear();
        list_.reserve(shown_.size());
        for (int i : shown_)
            list_.push_back((*builtRows_)[static_cast<size_t>(i)]);
        listStale_ = false;
    }
    return list_;
}

void CatalogList::refresh()
{
    if (!displayed_)
        return;
    built_.clear();
    builtRows_ = std::make_shared<AstroListModel::Rows>();
    shown_.clear();
    listStale_ = true;
    model_.clear();
    loadingList_ = true;
    emit listChanged();
    // The database and solar-system lists answer within this call; the
    // comet list when its file is ready.
    raw_->loadAsync();
}

bool CatalogList::matchesSearch(const Built& b) const
{
    if (searchText_.empty())
        return true;
    return b.searchName.find(searchText_) != std::string::npos
        || b.searchConstellation.find(searchText_) != std::string::npos;
}

void CatalogList::sortBuilt()
{
    switch (settings_->sortOrder()) {
    case CatalogSortOrder_::Name:
        std::sort(built_.begin(), built_.end(),
                  [](const Built& x, const Built& y) { return x.item.astroObj.name < y.item.astroObj.name; });
        break;
    case CatalogSortOrder_::Az:
        std::sort(built_.begin(), built_.end(), [](const Built& x, const Built& y) {
            return sortKey(NormalizedRad0_2PI(x.item.azAlt.coord1 + kAzSortOffset))
                < sortKey(NormalizedRad0_2PI(y.item.azAlt.coord1 + kAzSortOffset));
        });
        break;
    case CatalogSortOrder_::Vmag:
    default:
        std::sort(built_.begin(), built_.end(), [](const Built& x, const Built& y) {
            return sortKey(x.item.astroObj.vmag) < sortKey(y.item.astroObj.vmag);
        });
        break;
    }
}

void CatalogList::raw_loaded()
{
    std::vector<AstroObj> objects = raw_->all();
    built_.clear();
    built_.reserve(objects.size());
    const bool dsoLimit = raw_->useDsoVmagLimit();
    for (AstroObj& object : objects) {
        const U_ASTRO_COORD azAlt = astroCalc_->calcCoord({object.rdjNow, RDJNow}, AzAlt).coord;
        if (settings_->isFilteredFromList(object, dsoLimit, azAlt))
            continue;
        Built b;
        b.searchName = asciiLower(object.name);
        b.searchConstellation = asciiLower(object.valueLoc(AstroObjKey::Constellation));
        b.item = {std::move(object), azAlt};
        built_.push_back(std::move(b));
    }
    sortBuilt();

    auto rows = std::make_shared<AstroListModel::Rows>();
    rows->reserve(built_.size());
    for (const Built& b : built_) {
        const AstroObj& o = b.item.astroObj;
        AstroListUIItem row;
        row.isEnableListItem = !settings_->slewToProhibition(o.rdjNow, b.item.azAlt).hasValue();
        row.a = o.name;
        // An object nobody measured shows no magnitude rather than the catalogue's "unknown" value.
        row.b = o.hasVmag() ? astroFormat_->vmag(o.vmag) : std::string();
        row.c = astroFormat_->azAlt_0(b.item.azAlt);
        row.d = o.valueLoc(AstroObjKey::Separation).empty() ? o.valueLoc(AstroObjKey::Constellation)
                                                             : o.keyValueLoc(AstroObjKey::Separation);
        rows->push_back(std::move(row));
    }
    builtRows_ = std::move(rows);
    loadingList_ = false;
    narrow();
}

void CatalogList::narrow()
{
    std::vector<int> shown;
    shown.reserve(built_.size());
    for (size_t i = 0; i < built_.size(); ++i)
        if (matchesSearch(built_[i]))
            shown.push_back(static_cast<int>(i));
    shown_ = shown;
    listStale_ = true;
    model_.show(builtRows_, std::move(shown));
    emit listChanged();
}

}  // namespace Telk
