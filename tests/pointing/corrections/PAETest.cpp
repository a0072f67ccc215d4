#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "pointing/corrections/PAE.h"
#include "pointing/corrections/PaeSampleFixtures.h"

using namespace Telk;

namespace {

// Shifts by its own amount: forward adds it, backward takes it away.
class Shift : public IPaeAlgorithm {
public:
    explicit Shift(double by) : by_(by) {}
    U_ASTRO_COORD forward(const U_ASTRO_COORD& p) const override { return {p.coord1 + by_, p.coord2}; }
    U_ASTRO_COORD backward(const U_ASTRO_COORD& p) const override { return {p.coord1 - by_, p.coord2}; }
    void setParam(const std::unordered_map<std::string, std::string>&) override {}

private:
    double by_;
};

}  // namespace

TEST(PAE, StartsWithTheFirstAlgorithmOrNone)
{
    PAE none({});
    EXPECT_EQ(none.algNumber(), 0);
    const U_ASTRO_COORD p{1, 2};
    EXPECT_EQ(none.getMAAligned(p), p);

    PAE some({std::make_shared<Shift>(0.1), std::make_shared<Shift>(0.2)});
    EXPECT_EQ(some.algNumber(), 1);
    EXPECT_DOUBLE_EQ(some.getMAAligned(p).coord1, 1.1);
}

TEST(PAE, SelectsBothDirectionsAndSignalsEveryCall)
{
    PAE pae({std::make_shared<Shift>(0.1), std::make_shared<Shift>(0.2), std::make_shared<Shift>(0.3)});
    QSignalSpy changed(&pae, &IPAE::valueChanged);
    const U_ASTRO_COORD p{1, 2};
    const struct {
        int choice;
        int want;        // the choice in force afterwards
        double shift;
    } steps[] = {{0, 0, 0.0}, {3, 3, 0.3}, {3, 3, 0.3}, {2, 2, 0.2}, {4, 2, 0.2}, {-1, 2, 0.2}, {0, 0, 0.0}};
    int emitted = 0;
    for (const auto& s : steps) {
        pae.setAlgNumber(s.choice);
        EXPECT_EQ(changed.count(), ++emitted) << "choice " << s.choice;
        EXPECT_EQ(pae.algNumber(), s.want);
        EXPECT_DOUBLE_EQ(pae.getMAAligned(p).coord1, 1 + s.shift);
        EXPECT_DOUBLE_EQ(pae.getMountAxis(p).coord1, 1 - s.shift);
        EXPECT_EQ(pae.getMountAxis(p).coord2, 2);
    }
}

TEST(PAE, OffIsTheIdentity)
{
    PAE::PaeAlgorithmOff off;
    for (const U_ASTRO_COORD p : {U_ASTRO_COORD{0, 0}, U_ASTRO_COORD{-M_PI, 1.5}, U_ASTRO_COORD{7, -9}}) {
        EXPECT_EQ(off.forward(p), p);
        EXPECT_EQ(off.backward(p), p);
    }
}

TEST(PAE, MadeSelectorOffersExInAndTpsOverOneSampleList)
{
    // One sample, 75 degrees from the query point: beyond the reach of
    // "Ex"; "In" has no sample in the cells around it; the spline still bends there.
    auto list = Telk::Test::sampleList({{0, 0, 0.004, 0}});
    auto pae = makePAE(list);
    const U_ASTRO_COORD p{75 * M_PI / 180, 0};
    double shift[4];
    for (int k = 0; k <= 3; ++k) {
        pae->setAlgNumber(k);
        shift[k] = pae->getMAAligned(p).coord1 - p.coord1;
    }
    EXPECT_EQ(shift[0], 0.0);
    EXPECT_EQ(shift[1], 0.0);
    EXPECT_NEAR(shift[2], 0.0, 1e-15);
    EXPECT_GT(std::abs(shift[3]), 1e-5);

    // All three follow the shared list.
    list->write({{p.coord1, p.coord2, 0.001, 0}});
    for (int k = 1; k <= 3; ++k) {
        pae->setAlgNumber(k);
        EXPECT_NEAR(pae->getMAAligned(p).coord1 - p.coord1, 0.001, 1e-12) << k;
    }
}

TEST(PAE, AnAxisTargetKeepsItsTurnAcrossTheSeam)
{
    // Axis targets are not angles reduced to [-pi, pi]: an equatorial mount
    // drives axis 1 over [-3pi/2, pi/2), an altazimuth one keeps count of
    // its turns. A target close to +-pi must come back from the inverse
    // within its correction of where it was, never a turn away.
    auto pae = makePAE(Telk::Test::sampleList(Telk::Test::skySamples(40, 3)));
    const U_ASTRO_COORD targets[] = {{-M_PI - 1e-4, 0.3}, {-M_PI + 1e-4, -0.2}, {M_PI - 1e-4, 0.5},
                                     {-3 * M_PI / 2 + 1e-4, 0.1}, {M_PI + 0.05, -0.6}};
    for (int k = 1; k <= 3; ++k) {
        pae->setAlgNumber(k);
        for (const U_ASTRO_COORD& t : targets) {
            const U_ASTRO_COORD m = pae->getMountAxis(t);
            EXPECT_LT(std::abs(m.coord1 - t.coord1), 0.05) << "algorithm " << k << " at " << t.coord1;
        }
    }
}
