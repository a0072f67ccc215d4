/*
 * Gives QML the help page URL for the current language and opens it in the desktop's browser.
 * Nothing is stored: each read re-runs the resolver passed in.
 */
#include "app/HelpFile.h"

namespace Telk {

std::string resolveHelpPagePath(IFileUtil& files, const std::string& languageCode)
{
    const std::string english = files.bundledAssetUrl("Help/en/index.html");
    if (languageCode == "en")
        return english;
    // The language's own help menu page replaces the English index only if that file exists. For
    // example, "de" without Help/de/help-menu.html gets Help/en/index.html.
    const std::string own = files.bundledAssetUrl("Help/" + languageCode + "/help-menu.html");
    return files.localFileExists(own) ? own : english;
}

HelpFile::HelpFile(std::shared_ptr<IFileUtil> files, std::shared_ptr<ILanguageManager> languages,
                   std::shared_ptr<IPlatformUrl> platformUrl, HelpPagePathResolver resolve, QObject* parent)
    : IHelpFile(parent),
      files_(std::move(files)),
      languages_(std::move(languages)),
      platformUrl_(std::move(platformUrl)),
      resolve_(std::move(resolve))
{
    // Changes of language re-announce helpUrl, so QML reads it again and gets the new page.
    // Without a language manager, the page stays English.
    if (languages_)
        connect(languages_.get(), &ILanguageManager::languageChanged_q, this, &IHelpFile::helpUrlChanged);
}

std::string HelpFile::resolve()
{
    return resolve_(*files_, languages_ ? languages_->language() : std::string("en"));
}

QUrl HelpFile::helpUrl() { return QUrl(QString::fromStdString(resolve())); }

void HelpFile::openInExternalApp()
{
    const std::string url = resolve();
    if (platformUrl_)
        platformUrl_->openUrl(url);
}

}  // namespace Telk
