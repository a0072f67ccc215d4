#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>
#include <memory>

#include "common/MemoryKVStore.h"
#include "procedures/ui/UISetting.h"

using namespace Telk;

TEST(UISetting, FreshStoreGivesTheDefaults)
{
    auto store = std::make_shared<MemoryKVStore>();
    UISetting s(store);
    EXPECT_EQ(s.footerPadding(), 1);
    EXPECT_TRUE(s.feedbackUtil());
    EXPECT_TRUE(s.keepScreenOn());
    EXPECT_EQ(s.padding_PxToEx(s.footerPadding()), 0.0);
    EXPECT_EQ(store->writeCount(), 0) << "reading stores nothing";
}

// The slider is logarithmic: position v stores ceil(10^(v / 10)) pixels,
// and padding_PxToEx gives the position back.
TEST(UISetting, SliderPositionsAndStoredPixels)
{
    // back: the slider position the page shows for the stored pixels (the
    // ceiling makes small positions read higher).
    struct Case {
        int slider;
        int pixels;
        long back;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{1, 2, 3}, Case{10, 10, 10}, Case{15, 32, 15}, Case{20, 100, 20},
                          Case{-3, 1, 0}}) {
        auto store = std::make_shared<MemoryKVStore>();
        UISetting s(store);
        s.setFooterPadding(c.slider);
        EXPECT_EQ(s.footerPadding(), c.pixels) << "slider " << c.slider;
        EXPECT_EQ(store->loadInt("ui.slew_padding.bottom", 1), c.pixels) << "slider " << c.slider;
        // The page sets its slider back from the stored pixels.
        EXPECT_EQ(std::lround(s.padding_PxToEx(c.pixels)), c.back) << "slider " << c.slider;
    }
    UISetting s(nullptr);
    EXPECT_NEAR(s.padding_PxToEx(32), 15.05, 0.005);
    EXPECT_EQ(s.padding_PxToEx(0), 0.0);
    EXPECT_EQ(s.padding_PxToEx(-20), 0.0);
    // Far beyond the slider's end the padding is still a whole number.
    s.setFooterPadding(1000);
    EXPECT_GT(s.footerPadding(), 0);
}

TEST(UISetting, OnlyAChangeIsSavedAndAnnounced)
{
    auto store = std::make_shared<MemoryKVStore>();
    UISetting s(store);
    QSignalSpy changed(&s, &IUISetting::settingsChanged);
    s.setFooterPadding(10);
    s.setFooterPadding(10);
    EXPECT_EQ(store->writeCount(), 1);
    EXPECT_EQ(changed.count(), 1);

    s.setFeedbackUtil(true);  // the default: no change
    s.setKeepScreenOn(true);
    EXPECT_EQ(store->writeCount(), 1);
    EXPECT_EQ(changed.count(), 1);

    s.setFeedbackUtil(false);
    s.setKeepScreenOn(false);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_FALSE(store->loadBool("ui.vib", true));
    EXPECT_FALSE(store->loadBool("screen_on", true));

    // A second start reads what the first stored.
    UISetting next(store);
    EXPECT_EQ(next.footerPadding(), 10);
    EXPECT_FALSE(next.feedbackUtil());
    EXPECT_FALSE(next.keepScreenOn());
}

TEST(UISetting, WithoutAStoreWritesStayInMemory)
{
    UISetting s(nullptr);
    QSignalSpy changed(&s, &IUISetting::settingsChanged);
    s.setFooterPadding(15);
    s.setFeedbackUtil(false);
    EXPECT_EQ(s.footerPadding(), 32);
    EXPECT_FALSE(s.feedbackUtil());
    EXPECT_EQ(changed.count(), 2);
    s.platformFeedback();
    s.platformAlert();
}
