// URLs of the application's scheme as other applications open them. The
// first byte says whether the connect session succeeds and whether a
// pointing model is in force; the rest is the URL. Nothing makes the server
// throw; it opens at most one URL, and only the caller's own return URL
// with one "result" (ok, cancel or error) added: never a URL of a refused
// scheme, never one of this application's scheme, never one without a
// return URL, and the exported data only with "ok".
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QUrl>

#include "FuzzNet.h"
#include "net/Url.h"
#include "net/UrlApiServer.h"
#include "net/fakes/UrlApiFakes.h"
#include "procedures/ui/IUiBlockingMessage.h"

using namespace Telk;

namespace {

// The user dismisses the message at once.
class InstantBlockingMessage : public IUiBlockingMessage {
public:
    void showBlockingMessage(std::function<void()> action) override { action(); }
    void keepMessage(const char*, const char*) override {}
};

struct UrlHarness : fuzz::ServerWorld {
    std::shared_ptr<Test::RecordingPlatformUrl> platform = std::make_shared<Test::RecordingPlatformUrl>();
    std::shared_ptr<Test::ScriptedConnectable> connectable = std::make_shared<Test::ScriptedConnectable>();
    std::unique_ptr<UrlApiServer> server;

    UrlHarness()
    {
        connectable->onItsOwnThread = false;
        connection->setMount(mount);
        server = std::make_unique<UrlApiServer>(platform, alignmentData, connection,
                                                std::make_shared<InstantBlockingMessage>(), connectable, store);
    }
};

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void checkOpened(const std::string& url, const std::string& opened)
{
    const std::string returnUrl = Url(url).queryValue("returnUrl");
    fuzz::check(!returnUrl.empty(), "an answer opened without a return URL");
    const std::string scheme = lower(Url(opened).scheme());
    fuzz::check(scheme == lower(Url(returnUrl).scheme()), "an answer opened under another scheme than asked");
    for (const char* refused : {"", "file", "data", "javascript", "blob", "ftp", "mailto", UrlApiServer::kScheme})
        fuzz::check(scheme != refused, "an answer opened at a refused scheme");
    if (scheme == "http" || scheme == "https")
        fuzz::check(!QUrl(QString::fromStdString(opened), QUrl::TolerantMode).host().isEmpty(),
                    "an answer opened at a web address without a host");

    // Everything the server added comes after the return URL's own text,
    // before its fragment, the result last: read as text, since the
    // caller's own URL need not be one a URL parser accepts.
    const std::size_t hash = returnUrl.find('#');
    const std::string head = returnUrl.substr(0, hash);
    const std::string fragment = hash == std::string::npos ? std::string() : returnUrl.substr(hash);
    fuzz::check(opened.size() >= returnUrl.size() && opened.compare(0, head.size(), head) == 0
                    && opened.compare(opened.size() - fragment.size(), fragment.size(), fragment) == 0,
                "an answer that changed the return URL");
    const std::string body = opened.substr(0, opened.size() - fragment.size());
    std::string result;
    for (const char* r : {"ok", "cancel", "error"}) {
        const std::string item = std::string("result=") + r;
        if (body.size() > item.size() && body.compare(body.size() - item.size(), item.size(), item) == 0
            && (body[body.size() - item.size() - 1] == '?' || body[body.size() - item.size() - 1] == '&'))
            result = r;
    }
    fuzz::check(!result.empty(), "an answer without its result last");
    fuzz::check(result == "ok" || opened.size() - returnUrl.size() < 32, "data exported with a result other than ok");
}

}  // namespace

MZ_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 8192)
        return 0;
    static UrlHarness harness;
    harness.connectable->succeeds = (data[0] & 1) != 0;
    if (data[0] & 2)
        harness.giveModel();
    else
        harness.model->reset();
    const std::string url(reinterpret_cast<const char*>(data + 1), size - 1);

    harness.platform->opened.clear();
    harness.platform->handler(url);
    fuzz::check(harness.platform->opened.size() <= 1, "more than one answer to one URL");
    for (const std::string& opened : harness.platform->opened)
        checkOpened(url, opened);
    return 0;
}
