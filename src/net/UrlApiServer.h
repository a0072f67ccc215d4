#pragma once

#include <memory>
#include <string>

#include "core/math/U_ASTRO_COORD.h"
#include "core/settings/IKVStore.h"
#include "core/ui/IPlatformUrl.h"
#include "core/values/Nullable.h"

namespace Telk {

class IAlignmentDataContainer;
class IConnectable;
class IMountConnection;
class IUiBlockingMessage;

// The API other applications on the device reach by opening URLs of the
// application's scheme: "/getAlignData" exports the pointing model,
// "/connect" the mount's connection data with it, "/goto" is refused. The
// caller names a return URL ("returnUrl"); the answer opens it with
// "result" = "ok", "cancel" or "error" added, which brings the caller back.
//
// Only return URLs that bring back an application are opened: http,
// https, or another application's own scheme; never one that opens a local
// file, runs a script or reaches another network service, and never this
// application's own scheme. Without such a return URL nothing is opened.
// Nothing the server is handed makes it throw: what it cannot answer it
// answers with "error". The exported model never reaches the log.
//
// Made on the main thread, where the platform hands over the URLs.
class UrlApiServer {
public:
    static constexpr const char* kScheme = "com-quorvantis-mirazon";

    struct ServerJobBase {
        Nullable<std::string> returnUrl;
    };
    struct GotoJob : ServerJobBase {
        std::string name;
        bool isJ2000 = false;
        U_ASTRO_COORD coord;
    };

    // Claims the scheme from the platform.
    // The store holds the transport keys the exported model is written with.
    UrlApiServer(std::shared_ptr<IPlatformUrl> platformUrl, std::shared_ptr<IAlignmentDataContainer> alignmentData,
                 std::shared_ptr<IMountConnection> mountConnection, std::shared_ptr<IUiBlockingMessage> blockingMessage,
                 std::shared_ptr<IConnectable> connectable, std::shared_ptr<IKVStore> store);
    ~UrlApiServer();
    UrlApiServer(const UrlApiServer&) = delete;
    UrlApiServer& operator=(const UrlApiServer&) = delete;

    // Every URL of the scheme, as UTF-8 text.
    void handle(const std::string& url);

    // Whether an answer may be opened at the URL.
    static bool isAnswerableReturnUrl(const std::string& url);

private:
    struct Deps;

    void handle_GoTo(const std::string& url, const Nullable<std::string>& returnUrl);
    void handle_GetAlignData(const std::string& url, const Nullable<std::string>& returnUrl);
    void handle_Connect(const std::string& url, const Nullable<std::string>& returnUrl);
    static void connectHandler_GetAlignData(const std::shared_ptr<Deps>& deps, const ServerJobBase& job);
    static void connectHandler_Connect(const std::shared_ptr<Deps>& deps, const ServerJobBase& job);
    // Opens the return URL with "result" added; nothing without one.
    static void openURLWithResult(IPlatformUrl& platformUrl, const Nullable<std::string>& returnUrl,
                                  const char* result);
    // After a successful connect session: runs the export on the main
    // thread, answers "cancel" for a failed session.
    static void afterConnectSession(const std::shared_ptr<Deps>& deps, const ServerJobBase& job, bool connected,
                                    void (*exporter)(const std::shared_ptr<Deps>&, const ServerJobBase&));

    std::shared_ptr<Deps> deps_;
};

}  // namespace Telk
