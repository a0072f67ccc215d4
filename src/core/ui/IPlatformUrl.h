#pragma once

#include <QObject>
#include <functional>
#include <string>

namespace Telk {

// Claims URL schemes from the platform and opens URLs in the platform's
// default handler. Main thread.
class IPlatformUrl : public QObject {
    Q_OBJECT
public:
    explicit IPlatformUrl(QObject* parent = nullptr) : QObject(parent) {}
    ~IPlatformUrl() override = default;

    // While set, every URL of the scheme opened on the device reaches the
    // handler, as UTF-8 text, on the main thread. Replaces an earlier handler.
    virtual void setUrlHandler(const std::string& scheme, std::function<void(std::string)> handler) = 0;
    virtual void unsetUrlHandler(const std::string& scheme) = 0;
    // Opens the URL in the platform's handler for it. The URL may carry
    // data for that handler alone: what the log says of it leaves out the
    // user info, query and fragment.
    virtual void openUrl(const std::string& url) = 0;
};

}  // namespace Telk
