#include "core/ui/PlatformUrl.h"

#include <QDesktopServices>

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
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::TolerantMode));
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
