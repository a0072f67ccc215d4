#pragma once

#include <QMetaObject>
#include <chrono>
#include <memory>
#include <mutex>

#include "astro/settings/AppCore.h"
#include "core/threads/CallbackList.h"
#include "core/threads/ControlledCancellable.h"
#include "core/values/Nullable.h"
#include "link/connect/DeviceSetupFinishedData.h"
#include "link/connect/IConnectableHelper.h"
#include "link/connect/IConnectionSettings.h"
#include "link/converse/ConverserTimeoutForwarder.h"
#include "mount/JobQueue.h"
#include "mount/ui/MountModePopupStub.h"
#include "mount/connect/IConnectable.h"
#include "mount/connect/IMountFactory.h"
#include "mount/connect/IWifiFactory.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/object/LetGoBound.h"
#include "pointing/store/IPerMountData.h"

namespace Telk {

// The connect session: has the helper of the chosen link find and set up a
// device, settles equatorial or altazimuth mode (asking the user when the
// mount can do both), builds the mount's stack, connects it and publishes
// it in the mount connection; and tears it down again on Disconnect.
//
// The work with the mount runs on a worker of its own, never on the pages'
// thread, so a slow link or the park question never freezes the window.
// An attempt belongs to the session that started it: once the session is
// cancelled, a device the helper still finds is let go and a mount still
// connecting has its connect cancelled (its reads and waits end at once,
// the park-data question it asked closes, it sends nothing more and tells
// nothing more) and is dropped instead of published, so the worker is free
// again at once for a new attempt or the end of the run. Whether the
// cancel came first or the mount connected is decided in one step: a
// cancel that comes once the mount connected, while it is being published,
// disconnects it as soon as it is, so the session is never told "not
// connected" while a mount is published. The stored data of the previous
// mount is replaced only as the new one is handed over, and the connect is
// decided after that take-over: a loss, a cancel or the end of the run
// found by then undoes it, so that a connect that fails at any step leaves
// the data as it was. The end of the run cancels a connect under way,
// whatever its step.
//
// A mount whose controller stops answering or restarted (the mount's
// controller watch finds it and tells the user) ends the session as
// Disconnect does; connecting again sets the controller up afresh.
class MountConnectable : public IConnectable {
    Q_OBJECT
public:
    // Built once by the mount connection factory; lives for the whole run.
    // connectRequest, when given, starts a connect each time it is called.
    MountConnectable(std::shared_ptr<IConnectableHelper> helper, std::shared_ptr<WritableMountConnection> connection,
                     std::shared_ptr<ConverserTimeoutForwarder> timeoutForwarder,
                     std::shared_ptr<IMountFactory> mountFactory, std::shared_ptr<IWifiFactory> wifiFactory,
                     std::shared_ptr<MountModePopupStub> modeQuestion, std::shared_ptr<IPerMountData> perMountData,
                     std::shared_ptr<IConnectionSettings> settings, std::shared_ptr<AppCore> appCore,
                     std::shared_ptr<CallbackList<void()>> connectRequest = nullptr, QObject* parent = nullptr);
    ~MountConnectable() override;

    bool busy() override;
    QString statusText() override;
    QString statusDetailText() override;
    QVariant devicesList() override;
    QString nextActionText() override;
    bool disconnecting() override;
    bool getTimeoutIsDisconnect() override;
    void setTimeoutIsDisconnect(bool on) override;
    void startConnectSession(std::function<void(bool)> handler) override;
    void startSession() override;
    void startNextAction() override;
    void selectDevice(int deviceIndex) override;
    void cancelSession() override;
    using IConnectable::letGoAtEnd;
    void letGoAtEnd(std::chrono::steady_clock::time_point until) override;
    void letGoBeforeLinkMoves() override;

    // How long letting go of the mount (its end, a Disconnect, a Wi-Fi
    // write that moves the link) waits at most for a controller that does
    // not answer, from the moment its first stop goes out: every exchange
    // the link carries for it (given its reply time-out and resends) as the
    // turns carry them, each stop's whole exchange and its send after its
    // pause, and each other exchange of `ends`, within these limits (the
    // longest is IConnectable's). The longest holds from the let-go's start
    // too.
    static constexpr std::chrono::milliseconds kShortestLetGoBound{1000};
    static std::chrono::milliseconds letGoBound(int readTimeoutMs, int resends, LetGoBound::Ends ends);

    // Returns once the connect work handed over so far is done (tests).
    void drainWorker();
    // Tests: runs on the connect's worker once a mount connected and was
    // found fit to publish, before it takes over the stored data and
    // anyone is handed it.
    void setBeforePublishing(std::function<void(IMount&)> hook);
    // Tests: runs on the connect's worker once the mount was decided
    // connected, as it is being published.
    void setWhilePublishing(std::function<void(IMount&)> hook);

    // The device-list filter given to the helpers: every model code but
    // 0x08 and 0x0A (compared with bit 1 cleared).
    static bool acceptsModelCode(unsigned char code);
    // The kind code of the mount identity: an emulated mount 6 (EQ) or 7
    // (AZ), a real one 3 (EQ) or 2 (AZ).
    static int kindCode(bool emulator, MountMode_::E mode);

public slots:
    void helperStatusChanged(bool busy, QString status, QString statusDetail);
    // The helper's line hung up as it set the link up: the controller is
    // lost to the attempt that searches.
    void helperLineHungUp();

private:
    enum class Phase {
        Idle,        // nothing running; disconnected or after a cancel
        Searching,   // the helper looks for a device
        SettingUp,   // a device arrived: mode, the mode question, build, connect
        Publishing,  // connected: the mount is being published, the session told
        Connected,
        Failed,         // "Cannot Connect" shown; the session stays open
        Disconnecting,  // the mount, no longer published, is being let go
    };

    void startConnect();
    // Takes the mount from the pages and the servers, lets it go on the
    // worker (IMount::letGo: what only the application would end is ended
    // first, the window never waits for the controller) and ends the
    // session on this thread once that is done.
    // `dropped`: the mount a lost link took from the holder already.
    void startDisconnect(std::shared_ptr<IMount> dropped = nullptr);
    // Lets go of the mount and its session (their link goes with them)
    // and then tells the session's end. `unconfirmed`: the controller did
    // not take the let-go.
    void endDisconnect(std::shared_ptr<IMount> mount, std::shared_ptr<IMountFactory::ISession> session,
                       bool unconfirmed);
    // The one way the session lets go of a mount (IMount::letGo), off the
    // pages' thread, bounded by the link's own exchange; `who` names the
    // path in the log. ControllerLost: found lost before the let-go or while
    // it waited; the mount's own message of the loss tells the user.
    enum class LetGo { Confirmed, Unconfirmed, ControllerLost };
    // `until`: the end's bound, which the let-go keeps to as well.
    LetGo letGo(IMount& mount, const char* who,
                std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max());
    // A controller that stops answering or restarts ends the session as
    // Disconnect does (the pages keep the mount's message of why up),
    // unless the user ended it first.
    void disconnectOnControllerLoss(IMount& mount);
    void endSession(bool connected);
    void invokeThenClear_ConnectSessionHandler(bool value);
    void setStatus(bool busy, const QString& status, const QString& detail);
    // True while the attempt is the current one and was not abandoned.
    bool isCurrent(unsigned attempt);
    // Abandons the current attempt (under mutex_): what it still produces
    // is let go. Returns the mount whose connect is to be cancelled.
    std::shared_ptr<IMount> abandonAttemptLocked();
    void fail(unsigned attempt, const QString& detail);
    // The attempt ends with the controller lost: "Cannot Connect", and the
    // loss's own message, told once, in place of a failure's detail.
    void failByLoss(unsigned attempt, const char* message);
    void tellLossAtConnect(const char* message);
    // What the user is told of the loss of the controller of a mount built
    // for the attempt, once it is gone.
    static const char* lossMessageOf(const IMountFactory::Made& made);
    // Whether the line of the attempt's link hung up.
    static bool lineHungUp(const DeviceSetupFinishedData& setup);

    void onDeviceSetupFinished(unsigned attempt, DeviceSetupFinishedData setup);
    void bg_helperDeviceSetupFinished(unsigned attempt, const DeviceSetupFinishedData& setup,
                                      const std::shared_ptr<ICancellable>& cancel);
    void mountModePopup_resultSet(const Nullable<MountMode_::E>& result);
    void bg_makeAndConnectMount(unsigned attempt, MountMode_::E mode, const DeviceSetupFinishedData& setup);
    // The application settings made for one mount.
    struct MountSettings {
        double backlash1;
        double backlash2;
        int autoguiderRate1;
        int autoguiderRate2;
        double pScopeLight;
    };
    // Resets them for another mount; returns what they were.
    MountSettings resetSettingsForNewMount();
    void restoreSettings(const MountSettings& settings);

    std::shared_ptr<IConnectableHelper> helper_;
    std::shared_ptr<WritableMountConnection> connection_;
    std::shared_ptr<ConverserTimeoutForwarder> timeoutForwarder_;
    std::shared_ptr<IMountFactory> mountFactory_;
    std::shared_ptr<IWifiFactory> wifiFactory_;
    std::shared_ptr<MountModePopupStub> modeQuestion_;
    std::shared_ptr<IPerMountData> perMountData_;
    std::shared_ptr<IConnectionSettings> settings_;
    std::shared_ptr<AppCore> appCore_;
    std::shared_ptr<CallbackList<void()>> connectRequest_;

    // The helper's and the question's callbacks reach this object through
    // it; cleared first by the destructor.
    // Recursive: a callback may start a connect that calls back at once.
    struct Alive {
        std::recursive_mutex mutex;
        MountConnectable* self = nullptr;
    };
    std::shared_ptr<Alive> alive_;
    CallbackList<void(Nullable<MountMode_::E>)>::Handle modeHandle_ = 0;
    CallbackList<void()>::Handle requestHandle_ = 0;
    CallbackList<void()>::Handle interruptionHandle_ = 0;

    std::mutex mutex_;  // guards everything below
    Phase phase_ = Phase::Idle;
    unsigned attempt_ = 0;
    bool busy_ = false;
    QString statusText_;
    QString statusDetailText_;
    bool timeoutIsDisconnect_ = false;
    Nullable<DeviceSetupFinishedData> pending_;
    unsigned pendingAttempt_ = 0;
    std::shared_ptr<IMountFactory::ISession> session_;
    // The mount whose connect runs on the worker for the current attempt;
    // a cancel ends its connect.
    std::shared_ptr<IMount> connecting_;
    // Cancels the reads of the current attempt's device before its mount
    // is built.
    std::shared_ptr<ControlledCancellable> setupCancel_;
    std::function<void(bool)> handler_;
    QMetaObject::Connection timeoutConnection_;
    // The mount a Disconnect is letting go, and whether a connect was asked
    // meanwhile.
    std::weak_ptr<IMount> lettingGo_;
    bool connectWhenDisconnected_ = false;
    // A cancel or a disconnect came while the mount was being published:
    // it disconnects once the publication is done.
    bool disconnectWhenPublished_ = false;
    // The mount being published (only to be compared).
    const IMount* publishing_ = nullptr;
    std::function<void(IMount&)> beforePublishing_;
    std::function<void(IMount&)> whilePublishing_;

    // Last: destroyed first, so connect work ends before the rest goes.
    std::unique_ptr<JobQueue> worker_;
};

}  // namespace Telk
