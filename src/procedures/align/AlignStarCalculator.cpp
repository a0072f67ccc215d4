/*
 * Finds the stars offered for each step of an alignment. Each calculateN call rebuilds the
 * candidates at the current time, fills source list N with those that suit the stars already
 * picked, and publishes it. updateUiList sorts a source list in place, keeps the rows passing the
 * filters in published_, records their source positions in displayIndex_ for listItem, and feeds
 * the item model. A change of the catalogue settings republishes the lists a page is showing.
 */
#include "procedures/align/AlignStarCalculator.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "astro/coords/AstroCoord.h"
#include "catalog/search/AsciiLower.h"
#include "core/math/Angles.h"
#include "procedures/info/InfoText.h"

namespace Telk {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

AlignStarCalculator::AlignStarCalculator(std::shared_ptr<ICatalogListRaw> namedStars,
                                         std::shared_ptr<ISolarSystem> solarSystem,
                                         std::shared_ptr<IAlignStarRater> rater, std::shared_ptr<IAstroCalc> astroCalc,
                                         std::shared_ptr<ICatalogSettings> catalogSettings,
                                         std::shared_ptr<IAstroFormat> astroFormat,
                                         std::shared_ptr<IPolarAligner> polarAligner,
                                         std::shared_ptr<AltRange> altRange, QObject* parent)
    : IAlignStarCalculator(parent),
      namedStars_(std::move(namedStars)),
      solarSystem_(std::move(solarSystem)),
      rater_(std::move(rater)),
      astroCalc_(std::move(astroCalc)),
      catalogSettings_(std::move(catalogSettings)),
      astroFormat_(std::move(astroFormat)),
      polarAligner_(std::move(polarAligner)),
      altRange_(std::move(altRange))
{
    // The handle is kept so the destructor can remove the callback before this object is gone.
    settingsHandle_ = catalogSettings_->settingsChanged.append([this] { updateDisplayedLists(); });
}

void AlignStarCalculator::updateDisplayedLists()
{
    // Lists no page shows are skipped; setDisplayed republishes them when a page shows them again.
    for (int i = 0; i < 3; ++i)
        if (displayed_[i])
            updateUiList(i);
}

AlignStarCalculator::~AlignStarCalculator() { catalogSettings_->settingsChanged.remove(settingsHandle_); }

void AlignStarCalculator::setDisplayed(int index012, bool displayed)
{
    // Out-of-range indexes and unchanged states are ignored; hiding a list leaves its rows as they
    // are.
    if (index012 < 0 || index012 > 2 || displayed_[index012] == displayed)
        return;
    displayed_[index012] = displayed;
    if (displayed)
        updateUiList(index012);
}

void AlignStarCalculator::setSearchText_(int index012, std::string text)
{
    if (index012 < 0 || index012 > 2)
        return;
    // Lowered before the comparison, so typing "SIR" after "sir" rebuilds nothing.
    text = asciiLower(std::move(text));
    if (text == searchText_[index012])
        return;
    searchText_[index012] = std::move(text);
    updateUiList(index012);
}

AlignStar_Ground AlignStarCalculator::getGround(const U_ASTRO_COORD& rdJNow) const
{
    // One calculation from the coordinates of date yields both the hour angle and declination and
    // the azimuth and altitude that the rater and the list need.
    const AstroCoords c = astroCalc_->calcCoords(AstroCoord{rdJNow, RDJNow}, HDObsv);
    const U_ASTRO_COORD hd = c.get(HDObsv).value().coord;
    const U_ASTRO_COORD azAlt = c.get(AzAltObsv).value().coord;
    return {hd.coord1, hd.coord2, azAlt.coord1, azAlt.coord2};
}

void AlignStarCalculator::addCandidate(std::vector<Star>& to, const AstroObj& object) const
{
    // Written so that a magnitude that is not a number passes.
    if (object.vmag >= kFaintestVmag)
        return;
    // An object bright enough is still dropped when the rater's first-star quality is 0.
    const AlignStar_Ground ground = getGround(object.rdjNow);
    const std::uint8_t q = rater_->quality1(ground);
    if (q == 0)
        return;
    to.push_back(Star{object.rdjNow, object.vmag, object.name, ground, q});
}

void AlignStarCalculator::initPerSessionData(AlignmentType_::E type)
{
    type_ = type;
    candidates_.clear();
    // The Sun and Moon are left out here; uCalc0_1star is the one place they are added.
    for (SolarSysObj body :
         {SolarSysObj::Mercury, SolarSysObj::Venus, SolarSysObj::Mars, SolarSysObj::Jupiter, SolarSysObj::Saturn})
        addCandidate(candidates_, solarSystem_->get(body));
    for (const AstroObj& object : namedStars_->all())
        addCandidate(candidates_, object);
}

void AlignStarCalculator::calculate0(AlignmentType_::E type)
{
    initPerSessionData(type);
    // Star2, BrightestStar and NorthLevel all pick stars in pairs; every type other than these and
    // Star3 takes the one-star path.
    switch (type) {
    case AlignmentType_::Star2:
    case AlignmentType_::BrightestStar:
    case AlignmentType_::NorthLevel:
        uCalc0_2star();
        break;
    case AlignmentType_::Star3:
        uCalc0_3star();
        break;
    default:
        uCalc0_1star();
        break;
    }
    updateUiList(0);
}

void AlignStarCalculator::calculate1(AlignmentType_::E type, const AlignStar& star1)
{
    initPerSessionData(type);
    switch (type) {
    case AlignmentType_::Star2:
    case AlignmentType_::BrightestStar:
    case AlignmentType_::NorthLevel:
        uCalc1_2star(getGround(star1.coord));
        break;
    case AlignmentType_::Star3:
        uCalc1_3star(getGround(star1.coord));
        break;
    default:
        // One-star types have no second list, so list 1 is not republished.
        return;
    }
    updateUiList(1);
}

void AlignStarCalculator::calculate2(AlignmentType_::E type, const AlignStar& star1, const AlignStar& star2)
{
    initPerSessionData(type);
    // Only a three-star alignment has a third list.
    if (type != AlignmentType_::Star3)
        return;
    uCalc2_3star(getGround(star1.coord), getGround(star2.coord));
    updateUiList(2);
}

void AlignStarCalculator::calculatePolarAlignment()
{
    // Star1 keeps candidate building plain; each kept star's quality is then replaced by the polar
    // aligner's rating.
    initPerSessionData(AlignmentType_::Star1);
    std::vector<Star>& out = source_[0];
    out.clear();
    for (const Star& s : candidates_) {
        const std::uint8_t q = polarAligner_->quality(s.ground.haDec());
        if (q != 0) {
            out.push_back(s);
            out.back().quality = q;
        }
    }
    updateUiList(0);
}

void AlignStarCalculator::uCalc0_1star()
{
    // A copy, so the Sun and Moon join list 0 without becoming candidates for later steps.
    source_[0] = candidates_;
    addCandidate(source_[0], solarSystem_->get(SolarSysObj::Sun));
    addCandidate(source_[0], solarSystem_->get(SolarSysObj::Moon));
}

void AlignStarCalculator::uCalc0_2star()
{
    const unsigned n = starsNeeded();
    std::vector<Star>& out = source_[0];
    out.clear();
    for (const Star& s : candidates_) {
        // Written so that a magnitude that is not a number is left out.
        if (type_ == AlignmentType_::BrightestStar && !(s.vmag <= kBrightestStarVmag))
            continue;
        // A first star stays if any candidate, itself included in the scan, forms a pair the rater
        // accepts; its shown quality stays the first-star rating.
        const bool pairs = std::any_of(candidates_.begin(), candidates_.end(), [&](const Star& t) {
            return rater_->quality2(s.ground, t.ground, static_cast<int>(n)) != 0;
        });
        if (pairs)
            out.push_back(s);
    }
}

void AlignStarCalculator::uCalc0_3star()
{
    const unsigned n = starsNeeded();
    std::vector<Star>& out = source_[0];
    out.clear();
    for (const Star& s : candidates_) {
        // Nested scans: with N candidates this can ask quality3 up to N cubed times, though each
        // scan stops at its first success.
        const bool triples = std::any_of(candidates_.begin(), candidates_.end(), [&](const Star& t) {
            if (rater_->quality2(s.ground, t.ground, static_cast<int>(n)) == 0)
                return false;
            return std::any_of(candidates_.begin(), candidates_.end(), [&](const Star& u) {
                return rater_->quality3(s.ground, t.ground, u.ground) != 0;
            });
        });
        if (triples)
            out.push_back(s);
    }
}

void AlignStarCalculator::uCalc1_2star(const AlignStar_Ground& g1)
{
    const unsigned n = starsNeeded();
    std::vector<Star>& out = source_[1];
    out.clear();
    for (const Star& s : candidates_) {
        // The shown quality becomes the pair's rating with the first star.
        const std::uint8_t q = rater_->quality2(g1, s.ground, static_cast<int>(n));
        if (q != 0) {
            out.push_back(s);
            out.back().quality = q;
        }
    }
}

void AlignStarCalculator::uCalc1_3star(const AlignStar_Ground& g1)
{
    const unsigned n = starsNeeded();
    std::vector<Star>& out = source_[1];
    out.clear();
    for (const Star& s : candidates_) {
        const std::uint8_t q = rater_->quality2(g1, s.ground, static_cast<int>(n));
        if (q == 0)
            continue;
        // A second star is kept only if some third candidate completes a triple; its shown quality
        // is still the pair rating.
        const bool third = std::any_of(candidates_.begin(), candidates_.end(), [&](const Star& u) {
            return rater_->quality3(g1, s.ground, u.ground) != 0;
        });
        if (third) {
            out.push_back(s);
            out.back().quality = q;
        }
    }
}

void AlignStarCalculator::uCalc2_3star(const AlignStar_Ground& g1, const AlignStar_Ground& g2)
{
    std::vector<Star>& out = source_[2];
    out.clear();
    for (const Star& s : candidates_) {
        const std::uint8_t q = rater_->quality3(g1, g2, s.ground);
        if (q != 0) {
            out.push_back(s);
            out.back().quality = q;
        }
    }
}

void AlignStarCalculator::sortSource(std::vector<Star>& stars) const
{
    // Stable sorts keep the current order among equal keys, so repeated publishing does not
    // shuffle ties.
    switch (catalogSettings_->sortOrder()) {
    case CatalogSortOrder_::Name:
        std::stable_sort(stars.begin(), stars.end(), [](const Star& a, const Star& b) { return a.name < b.name; });
        break;
    case CatalogSortOrder_::Az: {
        // Starts a little west of north (337.5 degrees) and runs clockwise,
        // so the stars around north stay together.
        const auto key = [](const Star& s) { return NormalizedRad0_2PI(s.ground.Az + kPi / 8); };
        std::stable_sort(stars.begin(), stars.end(), [&](const Star& a, const Star& b) { return key(a) < key(b); });
        break;
    }
    default: {
        // A magnitude that is not a number sorts last: compared as it is, it
        // would break the ordering the sort relies on.
        const auto rank = [](const Star& s) { return std::isnan(s.vmag) ? 1 : 0; };
        std::stable_sort(stars.begin(), stars.end(), [&](const Star& a, const Star& b) {
            if (rank(a) != rank(b))
                return rank(a) < rank(b);
            // Equal magnitudes, or two that are not numbers, fall through to the higher quality
            // first: 1.0 with quality 5 sorts before 1.0 with quality 3.
            if (a.vmag != b.vmag && rank(a) == 0)
                return a.vmag < b.vmag;
            return a.quality > b.quality;
        });
        break;
    }
    }
}

bool AlignStarCalculator::passesFilters(const Star& s, const std::string& search)
{
    // Only the coordinates and magnitude are filled in; the filter is handed the position already
    // calculated.
    AstroObj object;
    object.rdjNow = s.coord;
    object.vmag = s.vmag;
    const U_ASTRO_COORD azAlt{s.ground.Az, s.ground.Alt};
    if (catalogSettings_->isFilteredFromList(object, false, azAlt))
        return false;
    // The Go-To altitude window applies whatever the catalogue filters say.
    if (s.ground.Alt < altRange_->minAlt() || s.ground.Alt > altRange_->maxAlt())
        return false;
    return containsLowered(s.name, search);
}

void AlignStarCalculator::updateUiList(int index012)
{
    if (index012 < 0 || index012 > 2)
        return;
    std::vector<Star>& source = source_[index012];
    // Sorting reorders source in place, so displayIndex must be rebuilt in the same pass or
    // listItem would return the wrong star.
    sortSource(source);
    std::vector<AstroListUIItem>& published = published_[index012];
    std::vector<std::uint64_t>& displayIndex = displayIndex_[index012];
    published.clear();
    displayIndex.clear();
    // Labels are translated on each publish, so republishing after a change of language yields the
    // new texts.
    const std::string magnitude = trMount(QT_TRANSLATE_NOOP("mount", "Magnitude")) + ": ";
    const std::string quality = trMount(QT_TRANSLATE_NOOP("mount", "Quality")) + ": ";
    for (std::size_t p = 0; p < source.size(); ++p) {
        const Star& s = source[p];
        if (!passesFilters(s, searchText_[index012]))
            continue;
        AstroListUIItem item;
        item.isEnableListItem = true;
        item.a = s.name;
        item.b = magnitude + astroFormat_->vmag(s.vmag);
        item.c = astroFormat_->azAlt_0({s.ground.Az, s.ground.Alt});
        item.d = quality + std::to_string(static_cast<int>(s.quality));
        published.push_back(std::move(item));
        // p is the star's position in the sorted source, the value listItem follows back.
        displayIndex.push_back(p);
    }
    // The row function reads published_ when called, so it always sees the rows published last;
    // out-of-range rows give an empty item.
    models_[static_cast<std::size_t>(index012)].show(static_cast<int>(published.size()), [this, index012](int i) {
        const std::vector<AstroListUIItem>& rows = published_[static_cast<std::size_t>(index012)];
        return i >= 0 && static_cast<std::size_t>(i) < rows.size() ? rows[static_cast<std::size_t>(i)]
                                                                   : AstroListUIItem {};
    });
    emitListChanged(index012);
}

void AlignStarCalculator::emitListChanged(int index012)
{
    switch (index012) {
    case 0:
        emit list0Changed();
        break;
    case 1:
        emit list1Changed();
        break;
    // Callers pass only 0 to 2, so every other value means list 2.
    default:
        emit list2Changed();
        break;
    }
}

AlignStar AlignStarCalculator::listItem(int index012, int indexInList)
{
    // at() throws std::out_of_range for a bad list or row. E.g. with displayIndex [2, 5], row 1
    // returns source star 5.
    const Star& s = source_.at(static_cast<std::size_t>(index012))
                        .at(displayIndex_.at(static_cast<std::size_t>(index012)).at(static_cast<std::size_t>(indexInList)));
    return AlignStar{s.name, s.coord};
}

}  // namespace Telk
