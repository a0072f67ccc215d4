/*
 * Serves this application's URL scheme. The constructor registers handle with the platform, and
 * the destructor unregisters it because the handler captures this. handle picks the return URL and
 * the endpoint from the path. The two export endpoints start a connect session whose callback
 * moves to the platform object's thread through afterConnectSession and runs the matching
 * connectHandler_ exporter. The exporter shows a blocking message whose dismissal opens the return
 * URL with the result. The callbacks hold their own copy of the shared Deps, so they keep the
 * dependencies alive after the server is gone.
 */
#include "net/UrlApiServer.h"

#include <QString>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

#include "core/log/MzLog.h"
#include "core/threads/QThreadPoster.h"
#include "core/values/Base64.h"
#include "core/values/NumberText.h"
#include "mount/connect/IConnectable.h"
#include "mount/connect/IMountConnection.h"
#include "net/Url.h"
#include "pointing/format/FourCC.h"
#include "pointing/format/KLVList.h"
#include "pointing/store/IAlignmentDataContainer.h"
#include "pointing/store/TransportCipherSettings.h"
#include "procedures/ui/IUiBlockingMessage.h"

namespace Telk {

struct UrlApiServer::Deps {
    std::shared_ptr<IPlatformUrl> platformUrl;
    std::shared_ptr<IAlignmentDataContainer> alignmentData;
    std::shared_ptr<IMountConnection> mountConnection;
    std::shared_ptr<IUiBlockingMessage> blockingMessage;
    std::shared_ptr<IConnectable> connectable;
    std::shared_ptr<IKVStore> store;
};

namespace {

// The cast to unsigned char keeps tolower defined for bytes above 127.
std::string lowercase(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Schemes that would open a local file, run a script, or reach another
// network service with the exported data instead of bringing an
// application back.
bool isRefusedScheme(const std::string& scheme)
{
    // Compared exactly, so callers must lowercase the scheme first.
    static const char* const refused[] = {
        "file",  "data",   "javascript", "vbscript", "blob", "about",  "filesystem", "jar",    "view-source",
        "ftp",   "ftps",   "sftp",       "smb",      "nfs",  "ssh",    "telnet",     "ldap",   "ldaps",
        "mailto", "tel",   "sms",        "ws",       "wss",  "gopher", "irc",        "news",   "nntp",
    };
    for (const char* r : refused) {
        if (scheme == r)
            return true;
    }
    return false;
}

}  // namespace

UrlApiServer::UrlApiServer(std::shared_ptr<IPlatformUrl> platformUrl,
                           std::shared_ptr<IAlignmentDataContainer> alignmentData,
                           std::shared_ptr<IMountConnection> mountConnection,
                           std::shared_ptr<IUiBlockingMessage> blockingMessage,
                           std::shared_ptr<IConnectable> connectable, std::shared_ptr<IKVStore> store)
    : deps_(std::make_shared<Deps>(Deps{std::move(platformUrl), std::move(alignmentData), std::move(mountConnection),
                                        std::move(blockingMessage), std::move(connectable), std::move(store)}))
{
    deps_->platformUrl->setUrlHandler(kScheme, [this](std::string url) { handle(url); });
}

UrlApiServer::~UrlApiServer() { deps_->platformUrl->unsetUrlHandler(kScheme); }

bool UrlApiServer::isAnswerableReturnUrl(const std::string& url)
{
    const Url u(url);
    const std::string scheme = lowercase(u.scheme());
    // A missing returnUrl reads as empty text and has no scheme, so it is refused here. This
    // application's own scheme is refused so that an answer never reenters this handler.
    if (scheme.empty() || scheme == kScheme || isRefusedScheme(scheme))
        return false;
    if (scheme == "http" || scheme == "https")
        return !QUrl(QString::fromStdString(url), QUrl::TolerantMode).host().isEmpty();
    return true;
}

void UrlApiServer::handle(const std::string& url)
{
    // The query may carry the caller's own data: only the path is logged.
    const Url u(url);
    const std::string path = u.path();
    MzLog("UrlApiServer: handle: %s", path.c_str());

    Nullable<std::string> returnUrl;
    const std::string requested = u.queryValue("returnUrl");
    if (isAnswerableReturnUrl(requested))
        returnUrl = requested;
    else
        MzLog("UrlApiServer: no answer: the return URL is missing or would not bring an application back");

    // Any other path gets no answer at all, not even "error".
    try {
        if (path == "/goto")
            handle_GoTo(url, returnUrl);
        else if (path == "/getAlignData")
            handle_GetAlignData(url, returnUrl);
        else if (path == "/connect")
            handle_Connect(url, returnUrl);
    } catch (const std::exception& e) {
        MzLog("UrlApiServer: %s failed: %s", path.c_str(), e.what());
        openURLWithResult(*deps_->platformUrl, returnUrl, "error");
    }
}

// Degrees become radians (180 becomes π), and coord is set only when both numbers parse. Whatever
// the request holds, the answer is "error".
void UrlApiServer::handle_GoTo(const std::string& url, const Nullable<std::string>& returnUrl)
{
    // The request is read, but no Go-To is ever started from a URL.
    const Url u(url);
    GotoJob job;
    job.returnUrl = returnUrl;
    job.name = u.queryValue("name");
    const std::string coordType = u.queryValue("coordType");
    if (coordType == "rd_j2000" || coordType == "rd_jnow") {
        job.isJ2000 = coordType == "rd_j2000";
        const Nullable<double> c1 = liParseDouble(u.queryValue("coord1"));
        const Nullable<double> c2 = liParseDouble(u.queryValue("coord2"));
        if (c1 && c2)
            job.coord = {c1.value() / 180.0 * M_PI, c2.value() / 180.0 * M_PI};
    }
    openURLWithResult(*deps_->platformUrl, job.returnUrl, "error");
}

void UrlApiServer::handle_GetAlignData(const std::string&, const Nullable<std::string>& returnUrl)
{
    // The copy is what the session callback holds, so it does not depend on the server still
    // existing.
    const std::shared_ptr<Deps> deps = deps_;
    const ServerJobBase job{returnUrl};
    deps->connectable->startConnectSession(
        [deps, job](bool connected) { afterConnectSession(deps, job, connected, &connectHandler_GetAlignData); });
}

void UrlApiServer::handle_Connect(const std::string&, const Nullable<std::string>& returnUrl)
{
    const std::shared_ptr<Deps> deps = deps_;
    const ServerJobBase job{returnUrl};
    deps->connectable->startConnectSession(
        [deps, job](bool connected) { afterConnectSession(deps, job, connected, &connectHandler_Connect); });
}

void UrlApiServer::afterConnectSession(const std::shared_ptr<Deps>& deps, const ServerJobBase& job, bool connected,
                                       void (*exporter)(const std::shared_ptr<Deps>&, const ServerJobBase&))
{
    // The session may end on its own thread; the pointing model and the
    // platform are used on the main thread.
    QThreadPoster::runOrPost(deps->platformUrl.get(), [deps, job, connected, exporter] {
        // A session that did not connect answers "cancel" and exports nothing.
        if (!connected) {
            openURLWithResult(*deps->platformUrl, job.returnUrl, "cancel");
            return;
        }
        // Exceptions from the exporter are caught here, on the posted thread, because handle's try
        // block has already returned.
        try {
            exporter(deps, job);
        } catch (const std::exception& e) {
            MzLog("UrlApiServer: export failed: %s", e.what());
            openURLWithResult(*deps->platformUrl, job.returnUrl, "error");
        }
    });
}

// The text is produced with the transport keys read from the store at this moment. The answer is
// built only when a return URL was accepted, but the blocking message is shown either way.
void UrlApiServer::connectHandler_GetAlignData(const std::shared_ptr<Deps>& deps, const ServerJobBase& job)
{
    // Without a model in force there is nothing to export: getTad raises.
    const std::string text = deps->alignmentData->getTad().toString(TransportCipherSettings::read(deps->store.get()));
    Nullable<std::string> answer;
    if (job.returnUrl)
        answer = Url(job.returnUrl.value()).urlFromAddKv("alignData", text);
    // Only the platform is copied into the message callback, so the later reply needs nothing else
    // from Deps.
    const std::shared_ptr<IPlatformUrl> platformUrl = deps->platformUrl;
    deps->blockingMessage->showBlockingMessage([platformUrl, answer] { openURLWithResult(*platformUrl, answer, "ok"); });
}

void UrlApiServer::connectHandler_Connect(const std::shared_ptr<Deps>& deps, const ServerJobBase& job)
{
    const std::shared_ptr<IMount> mount = deps->mountConnection->mountShared();
    // Thrown so that afterConnectSession answers "error".
    if (!mount)
        throw std::runtime_error("no mount after a successful connect session");
    // The host entry is added only over Wi-Fi, and the last integer entry is 0 over Wi-Fi and 1
    // otherwise.
    const bool overWifi = deps->mountConnection->wifi() != nullptr;
    KLVList list;
    list.putInt(fourCC("pmod"), static_cast<std::int32_t>(mount->mountMode()));
    if (overWifi)
        list.putString(fourCC("phst"), deps->mountConnection->wifiHost());
    list.putInt(fourCC("puem"), overWifi ? 0 : 1);
    const TransportCipherKeys keys = TransportCipherSettings::read(deps->store.get());
    list.putBytes(fourCC("adat"), deps->alignmentData->getTad().toBytes(keys));
    const CBytes bytes = list.encode();
    const std::string text = base64_encode(bytes.data(), bytes.size(), false);
    Nullable<std::string> answer;
    if (job.returnUrl)
        answer = Url(job.returnUrl.value()).urlFromAddKv("connectionData", text);
    const std::shared_ptr<IPlatformUrl> platformUrl = deps->platformUrl;
    deps->blockingMessage->showBlockingMessage([platformUrl, answer] { openURLWithResult(*platformUrl, answer, "ok"); });
}

void UrlApiServer::openURLWithResult(IPlatformUrl& platformUrl, const Nullable<std::string>& returnUrl,
                                     const char* result)
{
    if (!returnUrl)
        return;
    // Example: a return URL "x?a=1" with result "ok" is opened as "x?a=1&result=ok".
    platformUrl.openUrl(Url(returnUrl.value()).urlFromAddKv("result", result));
}

}  // namespace Telk
