#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include "common/TempDirFileUtil.h"
#include "core/settings/QtKVStore.h"
#include "core/ui/LanguageManager.h"

using Telk::LanguageManager;
using Telk::LanguageManagerEntry;

namespace {

QString tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

class LanguageManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<TempDirFileUtil> fu = std::make_shared<TempDirFileUtil>();
    std::shared_ptr<Telk::QtKVStore> store = std::make_shared<Telk::QtKVStore>("Settings.txt", fu);
    std::shared_ptr<Telk::QtKVStore> reopened() const { return std::make_shared<Telk::QtKVStore>("Settings.txt", fu); }
};

TEST_F(LanguageManagerTest, StoredChoiceStartsInThatLanguageWithoutSaving)
{
    store->saveString("lang_code", "fr");
    const int before = reopened()->getRootObject().size();
    LanguageManager lm(store, nullptr);
    EXPECT_EQ(lm.language(), "fr");
    EXPECT_EQ(lm.languageQ(), "fr");
    EXPECT_EQ(tr("cardinal_direction", "W"), "O");
    EXPECT_EQ(tr("mount", "Eccentricity"), QString::fromUtf8("Excentricité"));
    EXPECT_EQ(reopened()->getRootObject().size(), before);
}

// Catalog names match without regard to case, so a code spelled otherwise
// ("FR") finds the French catalogs; the language then reports the code the
// language list offers, stored or chosen.
TEST_F(LanguageManagerTest, CodesInAnotherCaseAreTheListedCode)
{
    for (const char* code : {"FR", "Fr", "jA"}) {
        SCOPED_TRACE(code);
        const std::string listed = QString::fromLatin1(code).toLower().toStdString();
        store->saveString("lang_code", code);
        {
            LanguageManager lm(store, nullptr);
            EXPECT_EQ(lm.language(), listed);
        }
        store->saveString("lang_code", "en");
        LanguageManager lm(store, nullptr);
        lm.setLanguage(QString::fromLatin1(code));
        EXPECT_EQ(lm.language(), listed);
        EXPECT_EQ(reopened()->loadString("lang_code", ""), listed);
        bool offered = false;
        for (const QVariant& v : lm.availableLanguages())
            offered = offered || v.value<LanguageManagerEntry>().languageCode.toStdString() == lm.language();
        EXPECT_TRUE(offered);
    }
}

TEST_F(LanguageManagerTest, CodesWithoutCatalogsEndInEnglish)
{
    for (const char* code : {"sv", "en", "*", "?r", "../fr", "f*"}) {
        SCOPED_TRACE(code);
        store->saveString("lang_code", code);
        LanguageManager lm(store, nullptr);
        EXPECT_EQ(lm.language(), "en");
        EXPECT_EQ(tr("cardinal_direction", "W"), "W");
        EXPECT_EQ(lm.stdLocale().name(), "C");
    }
}

TEST_F(LanguageManagerTest, ChoosingStoresAndAnnouncesOnce)
{
    LanguageManager lm(store, nullptr);
    QSignalSpy spy(&lm, &Telk::ILanguageManager::languageChanged_q);
    std::vector<std::string> seenByCallback;
    lm.languageChanged.append([&] {
        seenByCallback.push_back(lm.language());
        EXPECT_EQ(spy.count(), static_cast<int>(seenByCallback.size()) - 1);  // callbacks run first
    });

    lm.setLanguage("ja");
    EXPECT_EQ(lm.language(), "ja");
    EXPECT_EQ(tr("cardinal_direction", "NE"), QString::fromUtf8("北東"));
    EXPECT_EQ(reopened()->loadString("lang_code", ""), "ja");
    lm.setLanguage("ja");
    EXPECT_EQ(spy.count(), 1);

    // English removes every catalog, and is stored like any choice.
    lm.setLanguage("en");
    EXPECT_EQ(tr("cardinal_direction", "NE"), "NE");
    EXPECT_EQ(reopened()->loadString("lang_code", ""), "en");
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(seenByCallback, (std::vector<std::string> {"ja", "en"}));

    // A code without catalogs resolves, and is stored, as English.
    lm.setLanguage("fr");
    lm.setLanguage("sv");
    EXPECT_EQ(lm.language(), "en");
    EXPECT_EQ(reopened()->loadString("lang_code", ""), "en");
}

TEST_F(LanguageManagerTest, QmlTextsFollowTheLanguage)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { property string west: qsTranslate(\"cardinal_direction\", \"W\") }",
                      QUrl());
    std::unique_ptr<QObject> obj(component.create());
    ASSERT_TRUE(obj) << component.errorString().toStdString();
    {
        LanguageManager lm(store, &engine);
        EXPECT_EQ(obj->property("west").toString(), "W");
        lm.setLanguage("ja");
        EXPECT_EQ(obj->property("west").toString(), QString::fromUtf8("西"));
        lm.setProperty("language", "fr");
        EXPECT_EQ(obj->property("west").toString(), "O");
        lm.setDoubleLength(true);
        EXPECT_EQ(obj->property("west").toString(), "[W W]");
        lm.setDoubleLength(false);
        EXPECT_EQ(obj->property("west").toString(), "O");
    }
    // The catalogs leave with the manager.
    EXPECT_EQ(tr("cardinal_direction", "W"), "W");
}

TEST_F(LanguageManagerTest, AvailableLanguagesListEnglishThenTheFile)
{
    LanguageManager lm(nullptr, nullptr);
    const QVariantList list = lm.property("availableLanguages").toList();
    ASSERT_EQ(list.size(), 14);
    const auto entry = [&](int i) { return list[i].value<LanguageManagerEntry>(); };
    EXPECT_EQ(entry(0), (LanguageManagerEntry {"en", "English"}));
    const char* codes[] = {"en", "de", "es", "fr", "hr", "hu", "it", "nl", "pl", "pt", "ro", "ru", "zh", "ja"};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(entry(i).languageCode, codes[i]);
    EXPECT_EQ(entry(10).nativeName, QString::fromUtf8("Română"));
    EXPECT_EQ(entry(13).nativeName, QString::fromUtf8("日本語"));
}

TEST_F(LanguageManagerTest, DoubleLengthFillsArgumentsOnce)
{
    LanguageManager lm(nullptr, nullptr);
    QSignalSpy spy(&lm, &LanguageManager::doubleLengthChanged);
    lm.setDoubleLength(true);
    lm.setDoubleLength(true);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(lm.doubleLength());
    EXPECT_EQ(tr("any_context", "Moved %1 degrees").arg("12"), "[Moved 12 degrees Moved _1 degrees]");
    lm.setDoubleLength(false);
    EXPECT_EQ(tr("any_context", "Moved %1 degrees").arg("12"), "Moved 12 degrees");
    EXPECT_EQ(spy.count(), 2);
}

}  // namespace
