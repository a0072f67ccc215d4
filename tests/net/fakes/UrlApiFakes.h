#pragma once

// The platform's URL hand-over and the connect session, as the URL-scheme
// server meets them, for tests and fuzzing.
#include <QString>
#include <QVariant>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/ui/IPlatformUrl.h"
#include "mount/connect/IConnectable.h"

namespace Telk::Test {

class RecordingPlatformUrl : public IPlatformUrl {
public:
    void setUrlHandler(const std::string& scheme, std::function<void(std::string)> h) override
    {
        schemes.push_back(scheme);
        handler = std::move(h);
    }
    void unsetUrlHandler(const std::string& scheme) override
    {
        unset.push_back(scheme);
        handler = nullptr;
    }
    void openUrl(const std::string& url) override
    {
        openedOn.push_back(std::this_thread::get_id());
        opened.push_back(url);
    }

    std::vector<std::string> schemes;
    std::vector<std::string> unset;
    std::vector<std::string> opened;
    // The thread each URL was opened on.
    std::vector<std::thread::id> openedOn;
    std::function<void(std::string)> handler;
};

// The connect session's outcome as the test scripts it, reported from a
// thread of its own as the real session does, or at once on the calling
// thread.
class ScriptedConnectable : public IConnectable {
public:
    bool busy() override { return false; }
    QString statusText() override { return {}; }
    QString statusDetailText() override { return {}; }
    QVariant devicesList() override { return {}; }
    QString nextActionText() override { return {}; }
    bool disconnecting() override { return false; }
    bool getTimeoutIsDisconnect() override { return false; }
    void setTimeoutIsDisconnect(bool) override {}
    void startSession() override {}
    void startNextAction() override {}
    void selectDevice(int) override {}
    void cancelSession() override {}
    void letGoAtEnd(std::chrono::steady_clock::time_point) override {}
    void letGoBeforeLinkMoves() override {}
    void startConnectSession(std::function<void(bool)> handler) override
    {
        ++sessions;
        const bool outcome = succeeds;
        if (!onItsOwnThread) {
            handler(outcome);
            return;
        }
        if (threads.joinable())
            threads.join();
        threads = std::thread([handler, outcome] { handler(outcome); });
    }
    ~ScriptedConnectable() override
    {
        if (threads.joinable())
            threads.join();
    }

    bool succeeds = true;
    bool onItsOwnThread = true;
    int sessions = 0;
    std::thread threads;
};

}  // namespace Telk::Test
