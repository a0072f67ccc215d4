// Runs with the environment's locale set to Canadian French (see
// CMakeLists.txt): a first start follows the system language.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "common/TempDirFileUtil.h"
#include "core/settings/QtKVStore.h"
#include "core/ui/LanguageManager.h"

namespace {

TEST(SystemLanguage, CanadianFrenchSystemStartsInFrenchAndStoresNothing)
{
    auto fu = std::make_shared<TempDirFileUtil>();
    auto store = std::make_shared<Telk::QtKVStore>("Settings.txt", fu);
    Telk::LanguageManager lm(store, nullptr);
    EXPECT_EQ(lm.systemLanguage(), "fr");
    EXPECT_EQ(lm.language(), "fr");
    EXPECT_EQ(QCoreApplication::translate("cardinal_direction", "W"), "O");
    EXPECT_FALSE(store->exists("lang_code"));
    EXPECT_FALSE(Telk::QtKVStore("Settings.txt", fu).exists("lang_code"));
}

}  // namespace
