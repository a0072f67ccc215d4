#include "core/ui/PlatformUrl.h"

#include <QDesktopServices>

#include "core/ui/UrlRedactingMessageScope.h"

namespace Telk {

PlatformUrl::~PlatformUrl()
{
    for (const auto& entry : handlers_)
        QDesktopServices::unsetUrlHandler(QString::fromStdString(entry.first));
    handlers_.clear();
}

void PlatformUrl::setUrlHandler(const std::string& scheme, std::function<void(std::string)> handler)
{
    handlers_[scheme] = std::move(handler);
    QDesktopServices::setUrlHandler(QString::fromStdString(scheme), this, "dispatchUrl");
}

void PlatformUrl::unsetUrlHandler(const std::string& scheme)
{
    handlers_.erase(scheme);
    QDesktopServices::unsetUrlHandler(QString::fromStdString(scheme));
}

void PlatformUrl::openUrl(const std::string& url)
{
    const QUrl target(QString::fromStdString(url), QUrl::TolerantMode);
    // An answer to another application carries its data (the pointing
    // model) in the query, and a platform that cannot open a URL names it
    // whole in its message: the log gets the place without those parts.
    const UrlRedactingMessageScope privateParts(target);
    QDesktopServices::openUrl(target);
}

void PlatformUrl::dispatchUrl(QUrl url)
{
    const auto it = handlers_.find(url.scheme().toStdString());
    if (it == handlers_.end())
        return;
    // Copy: the handler may unregister itself.
    const auto handler = it->second;
    handler(url.toString(QUrl::FullyEncoded).toStdString());
}

}  // namespace Telk
