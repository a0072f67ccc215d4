/*
 * Paints PolarScopePaintedItem into white ARGB images and probes pixel colours to check where the
 * reticle puts its markers. A FakeAstroCalc supplies the Polaris clock angle or the Octans star
 * positions. render sets the item size before painting, and clockPoint turns a clock angle and a
 * radius into image coordinates measured from the centre. Expected positions use a scale of half
 * the smaller image side divided by the design radius of the hemisphere shown, so a 400-pixel side
 * gives 200 / radius. Colour checks are exact equality, so the dot colours here must match the
 * item's paint in every component.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <cmath>
#include <memory>

#include "astro/FakeAstroCalc.h"
#include "astro/polarscope/PolarScopePaintedItem.h"

using namespace Telk;
using astrotest::FakeAstroCalc;

namespace {

// The day colour of the Polaris dot; every test detects the dot by exact equality with this
// colour.
const QColor kPolarisGrey(0x60, 0x60, 0x60);

// Paints the item, at the given size, into a white image.
QImage render(PolarScopePaintedItem& item, int w, int h)
{
    // The size is set before painting so that the drawing scales to this image.
    item.setSize(QSizeF(w, h));
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(&painter);
    // End the painter before the image is returned so that all drawing has landed in it.
    painter.end();
    return image;
}

bool isGrey(const QImage& image, QPointF p)
{
    // toPoint rounds to the nearest pixel, so the probe lands within half a pixel of the computed
    // position.
    return image.pixelColor(p.toPoint()) == kPolarisGrey;
}

// Centre of the image plus the polar offset (clock angle, pixels).
QPointF clockPoint(const QImage& image, double a, double radiusPx)
{
    // Angle 0 points up and angles grow clockwise, because image y grows downward; for example, a
    // = π/2 with radius r gives (w/2 + r, h/2).
    return {image.width() / 2.0 + radiusPx * std::sin(a), image.height() / 2.0 - radiusPx * std::cos(a)};
}

TEST(PolarScopePaintTest, PolarisDotFollowsItsClockAngle)
{
    auto calc = std::make_shared<FakeAstroCalc>();
    PolarScopePaintedItem item(calc);
    struct Case {
        double angle;
        const char* where;
    };
    const Case cases[] = {{0, "top"}, {M_PI / 2, "right"}, {M_PI, "bottom"}, {3 * M_PI / 2, "left"}};
    for (int w : {400, 600}) {  // square, then wide: the smaller side sets the scale
        const int h = 400;
        // h is 400 for both widths, so the scale stays 200 / kNorthDesignRadius even in the
        // 600-wide image; the dot must follow the centre, not the width.
        const double s = 200.0 / PolarScopePaintedItem::kNorthDesignRadius;
        for (const Case& c : cases) {
            calc->polarisClockRad = c.angle;
            const QImage image = render(item, w, h);
            SCOPED_TRACE(::testing::Message() << c.where << " in " << w << "x" << h);
            // The dot is expected 328 design units from the centre, in the direction of its clock
            // angle.
            EXPECT_TRUE(isGrey(image, clockPoint(image, c.angle, 328 * s)));
            // The other three places show no dot.
            for (const Case& other : cases) {
                if (other.angle != c.angle) {
                    EXPECT_FALSE(isGrey(image, clockPoint(image, other.angle, 328 * s))) << other.where;
                }
            }
        }
    }
}

TEST(PolarScopePaintTest, HourAngleZeroPutsTheDotStraightAboveTheCentre)
{
    auto calc = std::make_shared<FakeAstroCalc>();
    calc->polarisClockRad = 0;
    PolarScopePaintedItem item(calc);
    const QImage image = render(item, 968, 968);  // one design unit per pixel
    // Collects the top and bottom rows and the mean column of every grey pixel, so the dot's
    // centre is found without knowing its size.
    int top = image.height(), bottom = -1;
    double sumX = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == kPolarisGrey) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                sumX += x;
                ++n;
            }
        }
    }
    ASSERT_GT(n, 0);
    EXPECT_NEAR(sumX / n, 484, 1.0);                 // on the vertical through the centre
    // The midpoint of the grey rows should be 484 - 328 = 156 px, which is the centre minus the
    // dot's radius at one design unit per pixel.
    EXPECT_NEAR((top + bottom) / 2.0, 484 - 328, 1.5);  // on the 328 circle, above the centre
}

// At night a grey dot would be a white light in the red reticle: it takes a
// dim red, and the day brings the grey back.
TEST(PolarScopePaintTest, PolarisDotIsGreyByDayAndDimRedAtNight)
{
    auto calc = std::make_shared<FakeAstroCalc>();
    calc->polarisClockRad = M_PI / 2;
    PolarScopePaintedItem item(calc);
    // The item starts by day, so the first setNight(false) emits nothing and only the two real
    // changes are counted.
    QSignalSpy spy(&item, &PolarScopePaintedItem::nightChanged);
    struct Case {
        bool night;
        QColor dot;
    };
    const Case cases[] = {{false, kPolarisGrey}, {true, QColor(0xB0, 0, 0)}, {false, kPolarisGrey}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.night ? "night" : "day");
        item.setNight(c.night);
        EXPECT_EQ(item.night(), c.night);
        const QImage image = render(item, 400, 400);
        const double s = 200.0 / PolarScopePaintedItem::kNorthDesignRadius;
        EXPECT_EQ(image.pixelColor(clockPoint(image, M_PI / 2, 328 * s).toPoint()), c.dot);
        // Counts non-white pixels whose three components are equal; at night none may remain,
        // while by day the grey dot supplies some.
        int greys = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor p = image.pixelColor(x, y);
                greys += p != QColor(Qt::white) && p.red() == p.green() && p.green() == p.blue();
            }
        }
        if (c.night)
            EXPECT_EQ(greys, 0);
        else
            EXPECT_GT(greys, 0);
    }
    EXPECT_EQ(spy.count(), 2);  // only the changes
}

TEST(PolarScopePaintTest, SouthernDrawingShowsTheOctansStarsAndRepaintsOnSwitch)
{
    auto calc = std::make_shared<FakeAstroCalc>();
    // One star straight above the pole, 0.01 rad from it, the others beside.
    calc->octans = {U_ASTRO_COORD {0, 0.01}, U_ASTRO_COORD {M_PI / 2, 0.01}, U_ASTRO_COORD {M_PI, 0.01},
                    U_ASTRO_COORD {3 * M_PI / 2, 0.01}};
    PolarScopePaintedItem item(calc);
    QSignalSpy spy(&item, &PolarScopePaintedItem::northChanged);
    // The item starts in the north, so only the switch to the south emits northChanged.
    item.setNorth(true);
    EXPECT_EQ(spy.count(), 0);
    item.setNorth(false);
    EXPECT_EQ(spy.count(), 1);

    const QImage image = render(item, 400, 400);
    // The south uses its own design radius, so the scale differs from the north's.
    const double s = 200.0 / PolarScopePaintedItem::kSouthDesignRadius;
    const QColor red(0xFF, 0x10, 0x10);
    // The star straight above the pole, at 0.01 rad, is expected 28000 × 0.01 = 280 design units
    // above the centre, drawn in this red.
    const QPointF star1 = clockPoint(image, 0, 28000 * 0.01 * s);
    EXPECT_EQ(image.pixelColor(star1.toPoint()), red);
    // No Polaris dot in the south.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(image.pixelColor(x, y), kPolarisGrey);
}

TEST(PolarScopePaintTest, TinyAndEmptyItemsPaintWithoutFailing)
{
    auto calc = std::make_shared<FakeAstroCalc>();
    PolarScopePaintedItem item(calc);
    for (bool north : {true, false}) {
        item.setNorth(north);
        // At 6×6 the drawing scale is tiny; painting must still finish.
        EXPECT_NO_FATAL_FAILURE(render(item, 6, 6));
        // At zero size the item must draw nothing, so the single white pixel of the target image
        // stays white.
        item.setSize(QSizeF(0, 0));
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        item.paint(&painter);
        painter.end();
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    }
}

}  // namespace
