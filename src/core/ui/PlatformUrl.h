#pragma once

#include <QUrl>
#include <unordered_map>

#include "core/ui/IPlatformUrl.h"

namespace Telk {

class PlatformUrl : public IPlatformUrl {
    Q_OBJECT
public:
    explicit PlatformUrl(QObject* parent = nullptr) : IPlatformUrl(parent) {}
    ~PlatformUrl() override;

    void setUrlHandler(const std::string& scheme, std::function<void(std::string)> handler) override;
    void unsetUrlHandler(const std::string& scheme) override;
    void openUrl(const std::string& url) override;

public slots:
    // Called by the platform with a URL of a registered scheme.
    void dispatchUrl(QUrl url);

private:
    std::unordered_map<std::string, std::function<void(std::string)>> handlers_;
};

}  // namespace Telk
