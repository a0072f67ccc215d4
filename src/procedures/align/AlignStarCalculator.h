#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "astro/settings/AltRange.h"
#include "astro/objects/AstroObj.h"
#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "astro/objects/ICatalogListRaw.h"
#include "astro/solar/ISolarSystem.h"
#include "catalog/ICatalogSettings.h"
#include "core/threads/CallbackList.h"
#include "pointing/alignment/AlignStar_Ground.h"
#include "pointing/alignment/IAlignStarRater.h"
#include "pointing/alignment/IPolarAligner.h"
#include "catalog/view/AstroListModel.h"
#include "procedures/align/IAlignStarCalculator.h"

namespace Telk {

// Candidates are the named stars and the bright planets brighter than
// magnitude 3 that the rater accepts as a first star, placed where the
// observer sees them at the moment of the calculation. Each list keeps only
// the candidates that make a usable pair (triple) with some other candidate
// or with the stars already picked. A published list is also filtered by the
// catalogue filters, the Go-To altitude window and the search text, and
// sorted by the catalogue order.
class AlignStarCalculator : public IAlignStarCalculator {
    Q_OBJECT
public:
    // One rated candidate: right ascension and declination of date, where
    // the observer sees it now, and its rating (1 to 5).
    struct Star {
        U_ASTRO_COORD coord;
        float vmag = 0.0f;
        std::string name;
        AlignStar_Ground ground;
        std::uint8_t quality = 0;
    };

    // Objects this bright or fainter are never candidates.
    static constexpr float kFaintestVmag = 3.0f;
    // Brightest Star alignment: the first star is at least this bright.
    static constexpr float kBrightestStarVmag = 1.5f;

    AlignStarCalculator(std::shared_ptr<ICatalogListRaw> namedStars, std::shared_ptr<ISolarSystem> solarSystem,
                        std::shared_ptr<IAlignStarRater> rater, std::shared_ptr<IAstroCalc> astroCalc,
                        std::shared_ptr<ICatalogSettings> catalogSettings, std::shared_ptr<IAstroFormat> astroFormat,
                        std::shared_ptr<IPolarAligner> polarAligner, std::shared_ptr<AltRange> altRange,
                        QObject* parent = nullptr);
    ~AlignStarCalculator() override;

    const std::vector<AstroListUIItem>& list0() override { return published_[0]; }
    const std::vector<AstroListUIItem>& list1() override { return published_[1]; }
    const std::vector<AstroListUIItem>& list2() override { return published_[2]; }
    QAbstractItemModel* rows0() override { return &models_[0]; }
    QAbstractItemModel* rows1() override { return &models_[1]; }
    QAbstractItemModel* rows2() override { return &models_[2]; }
    void setDisplayed(int index012, bool displayed) override;
    void setSearchText_(int index012, std::string text) override;
    void calculate0(AlignmentType_::E type) override;
    void calculate1(AlignmentType_::E type, const AlignStar& star1) override;
    void calculate2(AlignmentType_::E type, const AlignStar& star1, const AlignStar& star2) override;
    void calculatePolarAlignment() override;
    AlignStar listItem(int index012, int indexInList) override;

    // Sorts, filters and publishes one list, then signals it.
    void updateUiList(int index012);
    // The same for every list a page shows (after a change of the catalogue
    // settings or of the language).
    void updateDisplayedLists();

private:
    AlignStar_Ground getGround(const U_ASTRO_COORD& rdJNow) const;
    void initPerSessionData(AlignmentType_::E type);
    void addCandidate(std::vector<Star>& to, const AstroObj& object) const;
    void sortSource(std::vector<Star>& stars) const;
    bool passesFilters(const Star& s, const std::string& search);
    void emitListChanged(int index012);
    unsigned starsNeeded() const { return AlignmentType_::starsNeeded(type_); }

    void uCalc0_1star();
    void uCalc0_2star();
    void uCalc0_3star();
    void uCalc1_2star(const AlignStar_Ground& g1);
    void uCalc1_3star(const AlignStar_Ground& g1);
    void uCalc2_3star(const AlignStar_Ground& g1, const AlignStar_Ground& g2);

    std::shared_ptr<ICatalogListRaw> namedStars_;
    std::shared_ptr<ISolarSystem> solarSystem_;
    std::shared_ptr<IAlignStarRater> rater_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<ICatalogSettings> catalogSettings_;
    std::shared_ptr<IAstroFormat> astroFormat_;
    std::shared_ptr<IPolarAligner> polarAligner_;
    std::shared_ptr<AltRange> altRange_;
    CallbackList<void()>::Handle settingsHandle_ = 0;

    std::array<bool, 3> displayed_{false, false, false};
    std::array<std::string, 3> searchText_;  // lower-cased
    AlignmentType_::E type_ = AlignmentType_::Star1;
    std::vector<Star> candidates_;
    std::array<std::vector<Star>, 3> source_;
    std::array<std::vector<AstroListUIItem>, 3> published_;
    // The published lists again, as the pages' item models.
    std::array<AstroListModel, 3> models_;
    // Entry j of index i: where the j-th published row of list i sits in
    // source list i.
    std::array<std::vector<std::uint64_t>, 3> displayIndex_;
};

}  // namespace Telk
