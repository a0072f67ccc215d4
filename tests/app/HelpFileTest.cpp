/*
 * Tests how the help page URL is chosen for a language and how HelpFile follows a language switch
 * and opens its page. AssetFiles stands in for the application's files: only the listed asset
 * names exist, under the bundled resources prefix. Languages lets a test change the code and raise
 * the change notifications. RecordingOpener keeps each URL instead of opening it. The last test
 * checks the real build's output rather than a fake.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <set>
#include <string>
#include <vector>

#include "app/HelpFile.h"

using namespace Telk;

namespace {

// The application's files: only the listed assets exist.
class AssetFiles : public IFileUtil {
public:
    explicit AssetFiles(std::set<std::string> assets) : assets_(std::move(assets)) {}
    std::string writableDir() override { return "/data"; }
    std::string temporaryDir() override { return "/tmp"; }
    std::string bundledAssetUrl(const std::string& name) override { return "file:///app/Resources/" + name; }
    std::string bundledAssetLocalPath(const std::string& name) override { return "/app/Resources/" + name; }
    bool localFileExists(const std::string& url) override
    {
        const std::string prefix = "file:///app/Resources/";
        return url.rfind(prefix, 0) == 0 && assets_.count(url.substr(prefix.size())) > 0;
    }
    bool recursiveCopyDirectory(const std::string&, const std::string&, bool) override { return false; }

private:
    std::set<std::string> assets_;
};

class Languages : public ILanguageManager {
public:
    std::string language() const override { return code; }
    std::locale stdLocale() const override { return std::locale::classic(); }
    void set(std::string c)
    {
        code = std::move(c);
        // Both notifications are raised, so a listener on either one sees the switch.
        languageChanged();
        emit languageChanged_q();
    }
    // Defaults to "en", so a HelpFile built over a fresh Languages starts on the English page.
    std::string code = "en";
};

// Records what would have gone to the desktop's browser.
class RecordingOpener : public IPlatformUrl {
public:
    void setUrlHandler(const std::string&, std::function<void(std::string)>) override {}
    void unsetUrlHandler(const std::string&) override {}
    void openUrl(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

const char* const kEnglish = "file:///app/Resources/Help/en/index.html";

}  // namespace

TEST(HelpFile, PageForTheLanguage)
{
    struct Case {
        const char* code;
        std::set<std::string> assets;
        const char* url;
    };
    // A language gets its own help-menu.html only when that file exists; an index of its own does
    // not count. Otherwise it falls back to the English index.
    const Case cases[] = {
        // English always opens the index, even when a menu page exists.
        {"en", {"Help/en/index.html", "Help/en/help-menu.html"}, kEnglish},
        {"fr", {"Help/en/index.html", "Help/fr/help-menu.html"}, "file:///app/Resources/Help/fr/help-menu.html"},
        // No menu page of its own: English.
        {"de", {"Help/en/index.html", "Help/fr/help-menu.html"}, kEnglish},
        // An index alone is not a menu page.
        {"ja", {"Help/en/index.html", "Help/ja/index.html"}, kEnglish},
    };
    for (const Case& c : cases) {
        AssetFiles files(c.assets);
        EXPECT_EQ(resolveHelpPagePath(files, c.code), c.url) << c.code;
    }
}

TEST(HelpFile, FollowsTheLanguageAndOpensInTheBrowser)
{
    auto languages = std::make_shared<Languages>();
    auto opener = std::make_shared<RecordingOpener>();
    // Only the French menu page exists, yet the English URL is still expected at first, because
    // English opens its index without checking for it.
    HelpFile help(std::make_shared<AssetFiles>(std::set<std::string>{"Help/fr/help-menu.html"}), languages, opener,
                  &resolveHelpPagePath);
    QSignalSpy changed(&help, &IHelpFile::helpUrlChanged);

    EXPECT_EQ(help.helpUrl(), QUrl(kEnglish));
    languages->set("fr");
    // One switch gives exactly one helpUrlChanged, although two notifications were raised.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(help.helpUrl(), QUrl("file:///app/Resources/Help/fr/help-menu.html"));

    help.openInExternalApp();
    EXPECT_EQ(opener->opened, std::vector<std::string>{"file:///app/Resources/Help/fr/help-menu.html"});
}

TEST(HelpFile, TheApplicationShipsTheEnglishIndex)
{
    // The build puts the help pages beside the executables, where the
    // application looks for its own files.
    const QString path = QCoreApplication::applicationDirPath() + "/../Resources/Help/en/index.html";
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}
