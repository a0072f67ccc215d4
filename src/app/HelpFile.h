#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/IHelpFile.h"
#include "core/files/IFileUtil.h"
#include "core/ui/ILanguageManager.h"
#include "core/ui/IPlatformUrl.h"

namespace Telk {

// Finds the help page for a language code: a URL text.
using HelpPagePathResolver = std::function<std::string(IFileUtil& files, const std::string& languageCode)>;

// The English index, unless the language has a help menu page of its own
// among the application's files.
std::string resolveHelpPagePath(IFileUtil& files, const std::string& languageCode);

class HelpFile : public IHelpFile {
    Q_OBJECT
public:
    HelpFile(std::shared_ptr<IFileUtil> files, std::shared_ptr<ILanguageManager> languages,
             std::shared_ptr<IPlatformUrl> platformUrl, HelpPagePathResolver resolve, QObject* parent = nullptr);

    QUrl helpUrl() override;
    void openInExternalApp() override;

private:
    std::string resolve();

    std::shared_ptr<IFileUtil> files_;
    std::shared_ptr<ILanguageManager> languages_;
    std::shared_ptr<IPlatformUrl> platformUrl_;
    HelpPagePathResolver resolve_;
};

}  // namespace Telk
