/*
 * Checks that ConnectionTypeRunOverride answers the run's Emulator type while the store keeps UDP.
 * Choosing a valid type through setType ends the override, and later choices are stored.
 * Out-of-range numbers set through the "type" property leave it in force, and other settings pass
 * through to the wrapped ConnectionSettings.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "app/ConnectionTypeRunOverride.h"
#include "astro/AstroTestSupport.h"
#include "link/connect/ConnectionSettings.h"

using namespace Telk;
using astrotest::MemoryKVStore;

namespace {

class RunOverride : public ::testing::Test {
protected:
    // UDP differs from the run's Emulator, so an answer from the override can be told apart from
    // the stored one.
    void SetUp() override { store->saveInt("cxn.commtype", ConnectionType_::UDP); }

    // Gives -1 if nothing was stored.
    int storedType() const { return store->loadInt("cxn.commtype", -1); }

    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<ConnectionSettings> stored = std::make_shared<ConnectionSettings>(store);
    // Members are built in declaration order, so store and stored exist before the override wraps
    // them.
    ConnectionTypeRunOverride settings {stored, ConnectionType_::Emulator};
};

TEST_F(RunOverride, AnswersTheRunsTypeAndStoresNothingForIt)
{
    QSignalSpy spy(&settings, &IConnectionSettings::valueChanged);
    EXPECT_EQ(settings.type(), ConnectionType_::Emulator);
    settings.setType(ConnectionType_::Emulator);  // e.g. a page selecting the current tab
    EXPECT_EQ(storedType(), ConnectionType_::UDP);
    EXPECT_TRUE(settings.overrideActive());
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(RunOverride, TheUsersChoiceEndsItAndIsStored)
{
    QSignalSpy spy(&settings, &IConnectionSettings::valueChanged);
    // Choosing the stored kind changes the answer but writes nothing.
    settings.setType(ConnectionType_::UDP);
    EXPECT_FALSE(settings.overrideActive());
    EXPECT_EQ(settings.type(), ConnectionType_::UDP);
    EXPECT_EQ(storedType(), ConnectionType_::UDP);
    // At least one signal, because the answer moved from Emulator to UDP.
    EXPECT_GE(spy.count(), 1);

    settings.setType(ConnectionType_::Emulator);
    // With the override over, this choice reaches the store.
    EXPECT_EQ(storedType(), ConnectionType_::Emulator);
}

// A number that names no link is no choice of the user's: the run keeps
// its kind and nothing is stored.
TEST_F(RunOverride, ANumberThatNamesNoLinkLeavesItInForce)
{
    QSignalSpy spy(&settings, &IConnectionSettings::valueChanged);
    for (const int n : {-1, 4, 77}) {
        SCOPED_TRACE(n);
        // This goes through the Qt property system rather than calling setType directly.
        settings.setProperty("type", n);
        EXPECT_TRUE(settings.overrideActive());
        EXPECT_EQ(settings.type(), ConnectionType_::Emulator);
        EXPECT_EQ(storedType(), ConnectionType_::UDP);
    }
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(RunOverride, OtherSettingsPassThrough)
{
    QSignalSpy spy(&settings, &IConnectionSettings::valueChanged);
    settings.setMaxRetryCount(4);
    settings.setFixedIP("10.0.0.7");
    EXPECT_EQ(stored->maxRetryCount(), 4);
    EXPECT_EQ(settings.fixedIP(), "10.0.0.7");
    // One signal for each of the two setters.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(storedType(), ConnectionType_::UDP);
}

}  // namespace
