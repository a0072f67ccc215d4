#include "link/ble/BLEAvailability.h"

#include <gtest/gtest.h>

TEST(BLEAvailability, AskingBeforeStartUpRecordedItGivesFalseWithoutThrowing)
{
    bool available = true;
    EXPECT_NO_THROW(available = Telk::hasITelkBLEImpl());
    EXPECT_FALSE(available);
    Telk::recordITelkBLEImpl(true);
    EXPECT_TRUE(Telk::hasITelkBLEImpl());
    Telk::recordITelkBLEImpl(false);
    EXPECT_FALSE(Telk::hasITelkBLEImpl());
}
