#include "mount/connect/MountConnectable.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <cstdio>

#include "core/log/MzLog.h"
#include "core/threads/HandedCall.h"
#include "core/threads/ControlledCancellable.h"
#include "core/threads/MainThreadRelease.h"
#include "core/threads/QThreadPoster.h"
#include "link/connect/ConnectionType.h"
#include "link/protocol/GuidingSpeed.h"
#include "link/protocol/MountAttributes.h"
#include "link/serial/PortThreadRelease.h"
#include "mount/connect/ConnectingPerMountData.h"
#include "mount/connect/ControllerWatch.h"
#include "mount/object/Mount.h"
#include "mount/tasks/AxisStopTask.h"
#include "pointing/format/MountIdentity.h"

namespace Telk {

namespace {

const char* const kConnecting = QT_TRANSLATE_NOOP("mount", "Connecting");
const char* const kConnected = QT_TRANSLATE_NOOP("mount", "Connected");
const char* const kCannotConnect = QT_TRANSLATE_NOOP("mount", "Cannot Connect");
const char* const kDisconnecting = QT_TRANSLATE_NOOP("mount", "Disconnecting");
const char* const kDisconnected = QT_TRANSLATE_NOOP("mount", "Disconnected");
const char* const kCannotDetectMode = QT_TRANSLATE_NOOP("mount", "Cannot detect mount mode");

// What the threads still exchanging on the link get at least, at the end
// and at a Disconnect, to see that they are cancelled and end, after a
// let-go that used up its longest wait.
constexpr std::chrono::milliseconds kLeastWaitForExchangesAtEnd{500};

}  // namespace

MountConnectable::MountConnectable(std::shared_ptr<IConnectableHelper> helper,
                                   std::shared_ptr<WritableMountConnection> connection,
                                   std::shared_ptr<ConverserTimeoutForwarder> timeoutForwarder,
                                   std::shared_ptr<IMountFactory> mountFactory,
                                   std::shared_ptr<IWifiFactory> wifiFactory,
                                   std::shared_ptr<MountModePopupStub> modeQuestion,
                                   std::shared_ptr<IPerMountData> perMountData,
                                   std::shared_ptr<IConnectionSettings> settings, std::shared_ptr<AppCore> appCore,
                                   std::shared_ptr<CallbackList<void()>> connectRequest, QObject* parent)
    : IConnectable(parent),
      helper_(std::move(helper)),
      connection_(std::move(connection)),
      timeoutForwarder_(std::move(timeoutForwarder)),
      mountFactory_(std::move(mountFactory)),
      wifiFactory_(std::move(wifiFactory)),
      modeQuestion_(std::move(modeQuestion)),
      perMountData_(std::move(perMountData)),
      settings_(std::move(settings)),
      appCore_(std::move(appCore)),
      connectRequest_(std::move(connectRequest)),
      alive_(std::make_shared<Alive>()),
      worker_(std::make_unique<JobQueue>())
{
    alive_->self = this;
    const std::weak_ptr<Alive> alive = alive_;
    // The helpers report from their worker threads; the slot runs here.
    QObject::connect(helper_.get(), &IConnectableHelper::statusChanged, this, &MountConnectable::helperStatusChanged);
    QObject::connect(helper_.get(), &IConnectableHelper::devicesListChanged, this,
                     &IConnectable::devicesListChanged);
    QObject::connect(helper_.get(), &IConnectableHelper::lineHungUp, this, &MountConnectable::helperLineHungUp);
    if (modeQuestion_) {
        modeHandle_ = modeQuestion_->resultListeners.append([alive](Nullable<MountMode_::E> result) {
            const auto a = alive.lock();
            if (!a)
                return;
            std::lock_guard<std::recursive_mutex> lock(a->mutex);
            if (a->self)
                a->self->mountModePopup_resultSet(result);
        });
    }
    if (connectRequest_) {
        requestHandle_ = connectRequest_->append([alive] {
            const auto a = alive.lock();
            if (!a)
                return;
            std::lock_guard<std::recursive_mutex> lock(a->mutex);
            if (a->self)
                a->self->startConnect();
        });
    }
    // A link lost under the Wi-Fi page ends the session like a disconnect.
    // The mount the holder dropped is let go as by a Disconnect.
    interruptionHandle_ = connection_->interruptionListeners.append([alive](const std::shared_ptr<IMount>& dropped) {
        const auto a = alive.lock();
        if (!a)
            return;
        std::lock_guard<std::recursive_mutex> lock(a->mutex);
        if (a->self)
            QThreadPoster::post(a->self, [s = a->self, dropped] { s->startDisconnect(dropped); });
    });
}

MountConnectable::~MountConnectable()
{
    {
        std::lock_guard<std::recursive_mutex> lock(alive_->mutex);
        alive_->self = nullptr;
    }
    if (modeQuestion_)
        modeQuestion_->resultListeners.remove(modeHandle_);
    if (connectRequest_)
        connectRequest_->remove(requestHandle_);
    connection_->interruptionListeners.remove(interruptionHandle_);
    std::shared_ptr<IMount> connecting;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        connecting = abandonAttemptLocked();
    }
    // The worker is joined only once whatever it still does was told to end.
    if (connecting)
        connecting->cancelConnect();
    worker_.reset();
    QObject::disconnect(timeoutConnection_);
}

void MountConnectable::drainWorker() { worker_->drain(); }

bool MountConnectable::acceptsModelCode(unsigned char code) { return (code & ~0x02u) != 0x08u; }

int MountConnectable::kindCode(bool emulator, MountMode_::E mode)
{
    if (emulator)
        return mode == MountMode_::EQ ? 6 : 7;
    return mode == MountMode_::EQ ? 3 : 2;
}

// ------------------------------------------------------------ state, texts

bool MountConnectable::busy()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return busy_;
}

QString MountConnectable::statusText()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return statusText_;
}

QString MountConnectable::statusDetailText()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return statusDetailText_;
}

QVariant MountConnectable::devicesList() { return helper_->devicesList(); }

QString MountConnectable::nextActionText()
{
    return connection_->connected() ? QStringLiteral(QT_TRANSLATE_NOOP("mount", "Disconnect"))
                                    : QStringLiteral(QT_TRANSLATE_NOOP("mount", "Connect"));
}

bool MountConnectable::disconnecting()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return phase_ == Phase::Disconnecting;
}

bool MountConnectable::getTimeoutIsDisconnect()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return timeoutIsDisconnect_;
}

void MountConnectable::setTimeoutIsDisconnect(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    timeoutIsDisconnect_ = on;
}

void MountConnectable::setStatus(bool busy, const QString& status, const QString& detail)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        busy_ = busy;
        statusText_ = status;
        statusDetailText_ = detail;
    }
    emit statusChanged();
}

void MountConnectable::helperStatusChanged(bool busy, QString status, QString statusDetail)
{
    {
        // Only the search is the helper's to report: after a cancel, and
        // once a device has arrived, its late reports would overwrite the
        // session's own state.
        std::lock_guard<std::mutex> lock(mutex_);
        if (phase_ != Phase::Searching)
            return;
    }
    setStatus(busy, status, statusDetail);
}

std::shared_ptr<IMount> MountConnectable::abandonAttemptLocked()
{
    ++attempt_;
    // The reads of the device before a mount is built end at once.
    if (setupCancel_)
        setupCancel_->cancel();
    setupCancel_.reset();
    std::shared_ptr<IMount> connecting;
    connecting.swap(connecting_);
    return connecting;
}

bool MountConnectable::isCurrent(unsigned attempt)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return attempt == attempt_ && phase_ == Phase::SettingUp;
}

void MountConnectable::fail(unsigned attempt, const QString& detail)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (attempt != attempt_ || phase_ != Phase::SettingUp)
            return;
        phase_ = Phase::Failed;
    }
    setStatus(false, kCannotConnect, detail);
}

void MountConnectable::failByLoss(unsigned attempt, const char* message)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (attempt != attempt_ || phase_ != Phase::SettingUp)
            return;
        phase_ = Phase::Failed;
    }
    tellLossAtConnect(message);
}

void MountConnectable::tellLossAtConnect(const char* message)
{
    MzLog("Connect ended: the controller was lost");
    setStatus(false, kCannotConnect, QString());
    emit controllerLostOnConnect(QString::fromUtf8(message));
}

const char* MountConnectable::lossMessageOf(const IMountFactory::Made& made)
{
    // The mount's own once it heard the loss; before, the watch's finding
    // (it tells the mount on its own thread), and a line that hung up before
    // the watch started is a controller that does not answer.
    if (const char* const told = made.mount->controllerLossMessage())
        return told;
    const Nullable<ControllerWatch::Loss> loss = made.watch ? made.watch->loss() : Nullable<ControllerWatch::Loss>();
    return Mount::lossMessage(loss ? loss.value() : ControllerWatch::Loss::NotAnswering);
}

bool MountConnectable::lineHungUp(const DeviceSetupFinishedData& setup)
{
    return setup.transportConverser && setup.transportConverser->lineHasHungUp();
}

void MountConnectable::helperLineHungUp()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (phase_ != Phase::Searching)
            return;
        phase_ = Phase::Failed;
    }
    MzLog("Connect ended: the line hung up while it was set up");
    emit controllerLostOnConnect(QString::fromUtf8(Mount::lossMessage(ControllerWatch::Loss::NotAnswering)));
}

void MountConnectable::setBeforePublishing(std::function<void(IMount&)> hook)
{
    std::lock_guard<std::mutex> lock(mutex_);
    beforePublishing_ = std::move(hook);
}

void MountConnectable::setWhilePublishing(std::function<void(IMount&)> hook)
{
    std::lock_guard<std::mutex> lock(mutex_);
    whilePublishing_ = std::move(hook);
}

// ----------------------------------------------------------- the session

void MountConnectable::startSession()
{
    emit sessionStarted();
    if (!connection_->connected())
        startConnect();
}

void MountConnectable::startNextAction()
{
    if (!connection_->connected())
        startConnect();
    else
        startDisconnect();
}

void MountConnectable::selectDevice(int deviceIndex)
{
    if (connection_->connected())
        return;
    helper_->selectDevice(deviceIndex);
}

void MountConnectable::startConnectSession(std::function<void(bool)> handler)
{
    if (connection_->connected()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            handler_ = std::move(handler);
        }
        invokeThenClear_ConnectSessionHandler(true);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        handler_ = std::move(handler);
    }
    startSession();
}

void MountConnectable::cancelSession()
{
    bool wasRunning;
    std::shared_ptr<IMount> connecting;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (phase_ == Phase::Publishing) {
            // Too late to abandon: the mount connected. The session ends as
            // Disconnect ends it, once the mount is published.
            disconnectWhenPublished_ = true;
            MzLog("Connect: cancelled as the mount is published: it is disconnected then");
            return;
        }
        wasRunning = phase_ == Phase::Searching || phase_ == Phase::SettingUp || phase_ == Phase::Failed;
        // A disconnect under way ends by itself; a connect asked meanwhile
        // is not started.
        connectWhenDisconnected_ = false;
        if (phase_ != Phase::Connected && phase_ != Phase::Disconnecting) {
            connecting = abandonAttemptLocked();
            phase_ = Phase::Idle;
            pending_.reset();
        }
    }
    // Released on the worker (to the main thread) once its connect ended.
    if (connecting) {
        MzLog("Connect: the attempt is cancelled while the mount connects");
        connecting->cancelConnect();
    }
    if (wasRunning)
        setStatus(false, QString(), QString());
    endSession(false);
}

void MountConnectable::invokeThenClear_ConnectSessionHandler(bool value)
{
    std::function<void(bool)> handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        handler.swap(handler_);
    }
    if (handler)
        handler(value);
}

void MountConnectable::endSession(bool connected)
{
    emit sessionDone();
    invokeThenClear_ConnectSessionHandler(connected);
}

// ---------------------------------------------------------------- connect

void MountConnectable::startConnect()
{
    unsigned attempt;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A connect asked while the mount is let go starts once it is.
        if (phase_ == Phase::Disconnecting) {
            connectWhenDisconnected_ = true;
            return;
        }
        // One attempt at a time; a connected mount is disconnected first.
        if (phase_ == Phase::SettingUp || phase_ == Phase::Publishing || phase_ == Phase::Connected)
            return;
        attempt = ++attempt_;
        phase_ = Phase::Searching;
        pending_.reset();
    }
    helper_->setDeviceListFilter(&MountConnectable::acceptsModelCode);
    const std::weak_ptr<Alive> alive = alive_;
    helper_->setHandler([alive, attempt](DeviceSetupFinishedData setup) {
        const auto a = alive.lock();
        if (!a)
            return;
        std::lock_guard<std::recursive_mutex> lock(a->mutex);
        if (a->self)
            a->self->onDeviceSetupFinished(attempt, std::move(setup));
    });
    helper_->startConnect();
}

// On the helper's thread (for the emulator inside startConnect, on the
// pages' thread): the work goes to the session's worker.
void MountConnectable::onDeviceSetupFinished(unsigned attempt, DeviceSetupFinishedData setup)
{
    std::shared_ptr<ControlledCancellable> cancel;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (attempt != attempt_ || phase_ != Phase::Searching) {
            MzLog("Connect: a device set up for an abandoned attempt is let go");
            return;
        }
        phase_ = Phase::SettingUp;
        setupCancel_ = std::make_shared<ControlledCancellable>();
        cancel = setupCancel_;
    }
    worker_->post([this, attempt, setup = std::move(setup), cancel = std::move(cancel)] {
        bg_helperDeviceSetupFinished(attempt, setup, cancel);
    });
}

void MountConnectable::bg_helperDeviceSetupFinished(unsigned attempt, const DeviceSetupFinishedData& setup,
                                                    const std::shared_ptr<ICancellable>& cancel)
{
    if (!isCurrent(attempt))
        return;
    setStatus(true, kConnecting, QString());
    if (!setup.device) {
        MzLog("Connect failed: the link gave no device");
        fail(attempt, kCannotDetectMode);
        return;
    }
    // A line that hung up is a controller lost, not a mount of unknown
    // mode: the user is told so, once.
    const auto failed = [&](const char* step, CmdRet r) {
        MzLog("Connect failed reading %s: %s", step, CmdRetTypeSourceText(r.type));
        if (lineHungUp(setup))
            failByLoss(attempt, Mount::lossMessage(ControllerWatch::Loss::NotAnswering));
        else
            fail(attempt, kCannotDetectMode);
    };
    // A cancel (the session's, the end of the run) ends these reads at once.
    CmdRet version = CmdRetType_::Cancel;
    CmdResp<MountAttributes> attributes(CmdRetType_::Cancel);
    mountFactory_->runCancellable(cancel, [&] {
        version = setup.device->initReadMCVersion(AXIS1).ret;
        if (version.ok())
            attributes = setup.device->initReadMountStaticAttr();
    });
    if (!isCurrent(attempt)) {
        MzLog("Connect: the attempt was abandoned as the controller was read");
        return;
    }
    if (!version.ok()) {
        failed("the controller's version", version);
        return;
    }
    if (!attributes.isOk()) {
        failed("the mount's attributes", attributes.ret);
        return;
    }
    if (!attributes.value()[ATTR_DUAL_MODE]) {
        const MountMode_::E mode = (setup.device->mountModelCode() & 0x80) ? MountMode_::AZ : MountMode_::EQ;
        bg_makeAndConnectMount(attempt, mode, setup);
        return;
    }
    switch (settings_->dualModeChoice()) {
    case DualModeChoice_::PromptMode: {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (attempt != attempt_)
                return;
            pending_ = setup;
            pendingAttempt_ = attempt;
        }
        if (modeQuestion_)
            emit modeQuestion_->shouldShow();
        return;
    }
    case DualModeChoice_::UseEQ: bg_makeAndConnectMount(attempt, MountMode_::EQ, setup); return;
    default: bg_makeAndConnectMount(attempt, MountMode_::AZ, setup); return;
    }
}

void MountConnectable::mountModePopup_resultSet(const Nullable<MountMode_::E>& result)
{
    Nullable<DeviceSetupFinishedData> setup;
    unsigned attempt;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        setup = pending_;
        pending_.reset();
        attempt = pendingAttempt_;
    }
    if (!setup.hasValue())
        return;  // no question open, or the session was cancelled
    if (!result.hasValue()) {
        // Dismissed: the set-up (converser and device) is released here.
        MzLog("Connect ended: the mount mode question was dismissed");
        fail(attempt, QString());
        return;
    }
    const MountMode_::E mode = result.value();
    worker_->post([this, attempt, mode, s = setup.value()] { bg_makeAndConnectMount(attempt, mode, s); });
}

MountConnectable::MountSettings MountConnectable::resetSettingsForNewMount()
{
    const MountSettings before{appCore_->backlashAxis1(), appCore_->backlashAxis2(), appCore_->autoguiderRate1(),
                               appCore_->autoguiderRate2(), appCore_->pScopeLight()};
    const double backlash = appCore_->backlashAxisDefault();
    appCore_->setBacklashAxis1(backlash);
    appCore_->setBacklashAxis2(backlash);
    appCore_->setAutoguiderRate1(GuidingSpeed_::X5);
    appCore_->setAutoguiderRate2(GuidingSpeed_::X5);
    appCore_->setPScopeLight(0.0);
    return before;
}

void MountConnectable::restoreSettings(const MountSettings& settings)
{
    appCore_->setBacklashAxis1(settings.backlash1);
    appCore_->setBacklashAxis2(settings.backlash2);
    appCore_->setAutoguiderRate1(settings.autoguiderRate1);
    appCore_->setAutoguiderRate2(settings.autoguiderRate2);
    appCore_->setPScopeLight(settings.pScopeLight);
}

void MountConnectable::bg_makeAndConnectMount(unsigned attempt, MountMode_::E mode,
                                              const DeviceSetupFinishedData& setup)
{
    if (!isCurrent(attempt))
        return;
    const bool emulator = settings_->type() == ConnectionType_::Emulator;
    MountIdentity identity;
    identity.mcVersion = MountIdentity::mcVersionBytes(setup.device->mcVersion(AXIS1));
    identity.mountMode = mode;
    identity.kindCode = kindCode(emulator, mode);
    auto view = std::make_shared<ConnectingPerMountData>(perMountData_, identity);
    const bool sameMount = view->sameMount();
    // Another mount than last time: the settings made for that one go back
    // to their starting values before the new mount is built and connected,
    // so that its first exchange sends them and not the old mount's. They
    // are put back when the new mount does not connect, like the rest of
    // the old mount's data.
    Nullable<MountSettings> previous;
    if (!sameMount)
        previous = resetSettingsForNewMount();
    const auto giveBack = [&] {
        if (previous.hasValue())
            restoreSettings(previous.value());
    };

    IMountFactory::Made made;
    try {
        made = mountFactory_->make(mode, setup.converser, setup.device, view);
    } catch (const std::exception& e) {
        MzLog("Connect: the mount could not be built: %s", e.what());
        giveBack();
        fail(attempt, QString::fromStdString(CmdRetTypeString(CmdRetType_::Other)));
        return;
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        made.mount->moveToThread(app->thread());
    // The mount's destructor cancels its tasks and joins its worker, on the
    // main thread: whatever reference of this worker's is the last, the
    // cancel's, a failure's or one a disconnect left as the mount was
    // published, hands the mount there as it goes.
    made.mount = MainThreadRelease::wrap(std::move(made.mount));
    disconnectOnControllerLoss(*made.mount);
    // A line that hangs up is a controller lost at once: nothing reaches
    // it any more, and the watch need not wait out its silence to say so.
    // Direct, on the port's thread: the watch never waits on the link.
    if (setup.transportConverser && made.watch) {
        QObject::connect(setup.transportConverser.get(), &IConverser::lineHungUp, setup.transportConverser.get(),
                         [watch = std::weak_ptr<ControllerWatch>(made.watch)] {
                             if (const std::shared_ptr<ControllerWatch> w = watch.lock())
                                 w->lineHungUp();
                         },
                         Qt::DirectConnection);
        // One that hung up before it was heard here (since the mode was
        // read) is told as well.
        if (lineHungUp(setup))
            made.watch->lineHungUp();
    }

    std::shared_ptr<IWMProgrammerPlanner> planner;
    if (setup.transportConverser && !setup.wifiModuleAddress.empty() && wifiFactory_)
        planner = wifiFactory_->make(setup.transportConverser, std::string(setup.wifiModuleAddress));

    // A cancel from here on reaches the mount's connect: the attempt is
    // either abandoned before the mount is kept here, or finds it. Kept
    // until the connect is decided (through the take-over of the stored
    // data): the end, which cancels the attempt and waits for this work,
    // holds it then, and lets it go on the pages' thread as it returns,
    // while the application still runs.
    bool current;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        current = attempt == attempt_ && phase_ == Phase::SettingUp;
        if (current)
            connecting_ = made.mount;
    }
    CmdRet r = CmdRetType_::Cancel;
    if (current) {
        try {
            r = made.mount->connect();
        } catch (const std::exception& e) {
            MzLog("Connect: the mount's first exchange failed: %s", e.what());
            r = CmdRetType_::Other;
        }
    }
    // Ended, if the attempt was abandoned meanwhile or the controller was
    // found lost at any moment of the connect.
    bool abandoned;
    bool lost = false;
    std::function<void(IMount&)> beforePublishing;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        abandoned = attempt != attempt_ || phase_ != Phase::SettingUp;
        if (!abandoned)
            lost = made.mount->controllerGone() || lineHungUp(setup);
        if ((abandoned || !r.ok() || lost) && connecting_ == made.mount)
            connecting_.reset();
        beforePublishing = beforePublishing_;
    }
    if (abandoned || !r.ok() || lost) {
        const char* const lossText = lost ? lossMessageOf(made) : nullptr;
        made.mount.reset();
        giveBack();
        if (abandoned) {
            // Nothing shows it: the session has ended.
            MzLog("Connect: the mount of an abandoned attempt is let go (%s)", CmdRetTypeSourceText(r.type));
        } else if (lost) {
            // Whatever the connect's last step saw (a time-out, a cancel),
            // the loss is the cause.
            MzLog("Connect: the controller was lost during the connect (%s)", CmdRetTypeSourceText(r.type));
            failByLoss(attempt, lossText);
        } else {
            // The mount has logged the step it stopped at.
            MzLog("Connect failed in the mount's first exchanges: %s", CmdRetTypeSourceText(r.type));
            fail(attempt, QString::fromStdString(CmdRetTypeString(r.type)));
        }
        return;
    }

    if (beforePublishing)
        beforePublishing(*made.mount);
    // Only now, as it is handed over, the new mount takes over the stored
    // per-mount data (its identity, park position, pointing model and
    // speed factor), and the pointing model in force becomes its own. The
    // take-over writes the settings and takes its time: whatever ends the
    // attempt meanwhile (a loss, a cancel, the end of the run) is found by
    // the look after it, which undoes it. A connect that fails at any step,
    // the take-over included, leaves the data as it was.
    view->takeOver();
    // Connected, unless the attempt was abandoned or the controller found
    // lost by now: decided in one step with the cancel and with the loss's
    // own disconnect, which looks for the mount being published under this
    // lock. A cancel or a loss from here on finds the mount being published
    // and disconnects it once it is.
    bool disconnectOnTimeout;
    std::function<void(IMount&)> whilePublishing;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        whilePublishing = whilePublishing_;
        if (connecting_ == made.mount)
            connecting_.reset();
        abandoned = attempt != attempt_ || phase_ != Phase::SettingUp;
        lost = !abandoned && (made.mount->controllerGone() || lineHungUp(setup));
        if (!abandoned && !lost) {
            session_ = made.session;
            phase_ = Phase::Publishing;
            publishing_ = made.mount.get();
            disconnectWhenPublished_ = false;
        }
        disconnectOnTimeout = timeoutIsDisconnect_;
    }
    if (abandoned || lost) {
        const char* const lossText = lost ? lossMessageOf(made) : nullptr;
        view->undo();
        made.mount.reset();
        giveBack();
        if (abandoned) {
            MzLog("Connect: the mount of an abandoned attempt is let go as it took over the stored data");
        } else {
            MzLog("Connect: the controller was lost as the mount took over the stored data");
            failByLoss(attempt, lossText);
        }
        return;
    }
    if (whilePublishing)
        whilePublishing(*made.mount);
    connection_->setMount(made.mount);
    connection_->setWifi(planner, setup.wifiModuleAddress);
    timeoutForwarder_->set(setup.converserTimeout);
    if (made.session)
        made.session->setConnected(true);
    setStatus(false, kConnected, QString());
    endSession(true);
    QMetaObject::Connection onTimeout;
    if (disconnectOnTimeout && setup.transportConverser) {
        // Queued, marked as handed over: the disconnect runs on the pages'
        // thread, not on the thread that was conversing when the link went
        // silent.
        onTimeout = QObject::connect(setup.transportConverser.get(), &IConverser::converseTimeout, this,
                                     HandedCall([this] { startDisconnect(); }), Qt::QueuedConnection);
    }
    MzLog("Connected to the mount (%s)", mode == MountMode_::EQ ? "EQ" : "AZ");
    bool disconnect;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        timeoutConnection_ = onTimeout;
        phase_ = Phase::Connected;
        publishing_ = nullptr;
        disconnect = disconnectWhenPublished_;
        disconnectWhenPublished_ = false;
    }
    // Lost while it was published: the pages may have taken the mount only
    // after it told its loss, so the loss is told here too (the kept
    // message is the same, and shown once).
    if (const char* const lossText = made.mount->controllerGone() ? lossMessageOf(made) : nullptr) {
        MzLog("Connect: the controller was lost as the mount was published");
        emit controllerLostOnConnect(QString::fromUtf8(lossText));
        disconnect = true;
    }
    if (disconnect)
        startDisconnect();
}

// ------------------------------------------------------------- disconnect

void MountConnectable::disconnectOnControllerLoss(IMount& mount)
{
    // Queued, marked as handed over: the disconnect runs on the pages'
    // thread.
    // The mount being published counts as well: its publication may have
    // been decided just before the loss was found, and it is disconnected
    // once it is published.
    QObject::connect(
        &mount, &IMount::controllerLost, this,
        HandedCall([this, lost = QPointer<IMount>(&mount)] {
            if (!lost)
                return;
            bool publishing;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                publishing = phase_ == Phase::Publishing && publishing_ == lost.data();
            }
            if (publishing || connection_->mount() == lost.data())
                startDisconnect();
        }),
        Qt::QueuedConnection);
}

void MountConnectable::startDisconnect(std::shared_ptr<IMount> dropped)
{
    std::shared_ptr<IMountFactory::ISession> session;
    QMetaObject::Connection timeout;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (phase_ == Phase::Publishing) {
            // Once the mount is published, on the connect's worker.
            disconnectWhenPublished_ = true;
            return;
        }
        if (phase_ == Phase::Disconnecting)
            return;  // under way
        if (phase_ != Phase::Connected && !connection_->connected())
            return;  // already disconnected (a late time-out)
        phase_ = Phase::Disconnecting;
        ++attempt_;
        session.swap(session_);
        std::swap(timeout, timeoutConnection_);
    }
    QObject::disconnect(timeout);
    setStatus(true, kDisconnecting, QString());
    // Taken from the pages and the servers first: nothing new reaches the
    // mount while it is let go. A link lost under the Wi-Fi page emptied
    // the holder already and handed over the mount it held.
    std::shared_ptr<IMount> mount = connection_->mountShared();
    if (!mount)
        mount = std::move(dropped);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lettingGo_ = mount;
    }
    connection_->setMount(nullptr);
    connection_->setWifi(nullptr, std::string());
    timeoutForwarder_->set(nullptr);
    // No program holds the mount from here on: a slew only this
    // application would end is ended before the link goes, off the pages'
    // thread (a controller that does not answer holds it up for the bound).
    worker_->post([this, mount, session]() mutable {
        const bool unconfirmed = mount && letGo(*mount, "Disconnect") == LetGo::Unconfirmed;
        // What still exchanges on the link (a Go-To's leg left to the
        // controller, the watch's status read) ends, and its threads, which
        // hold the link, are waited for: the link goes with the mount, and
        // its port is closed before the session says Disconnected, so that a
        // connect asked at once finds the device free.
        if (mount && !mount->endExchanges(std::chrono::steady_clock::now() + kLeastWaitForExchangesAtEnd))
            MzLog("Disconnect: threads still exchanging on the link were left running");
        // The mount and the session are let go on the pages' thread, as the
        // session ends (or with this object, should it go first).
        QThreadPoster::post(this, [this, mount = std::move(mount), session = std::move(session), unconfirmed]() mutable {
            endDisconnect(std::move(mount), std::move(session), unconfirmed);
        });
    });
}

void MountConnectable::endDisconnect(std::shared_ptr<IMount> mount, std::shared_ptr<IMountFactory::ISession> session,
                                     bool unconfirmed)
{
    // The link goes before the session says so: the mount and the session,
    // which holds the connection's device and axis, are their last holders
    // here (the threads that used the link were waited for), and with them
    // go the device, its conversers and the serial port, closed on this
    // thread. A connect asked from here on finds the device free.
    mount.reset();
    if (session)
        session->setConnected(false);
    session.reset();
    // Kept up until the user closes it: whoever walks away from a
    // disconnected mount must not believe it stands.
    if (unconfirmed)
        emit stopNotConfirmed();
    bool connectNext;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (phase_ == Phase::Disconnecting)
            phase_ = Phase::Idle;
        lettingGo_.reset();
        connectNext = connectWhenDisconnected_;
        connectWhenDisconnected_ = false;
    }
    setStatus(false, kDisconnected, QString());
    // The session the user opened meanwhile goes on with its connect.
    if (connectNext) {
        startConnect();
        return;
    }
    endSession(false);
}

void MountConnectable::letGoAtEnd(std::chrono::steady_clock::time_point until)
{
    std::shared_ptr<IMount> mount;
    std::shared_ptr<IMount> connecting;
    // Whether a connect's work was under way: it is waited for below, even
    // where it had not yet kept its mount (it was being built, or took over
    // the stored data).
    bool connectWork = false;
    for (;;) {
        bool publishing = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (phase_ == Phase::Connected) {
                mount = connection_->mountShared();
            } else if (phase_ == Phase::Disconnecting) {
                mount = lettingGo_.lock();
            } else if (phase_ == Phase::Searching || phase_ == Phase::SettingUp) {
                // Cancelled as the destructor would, sooner: a device the
                // link's helper still hands over is let go, the mount's
                // connect ends, and its take-over of the stored data, if it
                // began, is undone.
                connectWork = phase_ == Phase::SettingUp;
                connecting = abandonAttemptLocked();
                phase_ = Phase::Idle;
                pending_.reset();
            } else if (phase_ == Phase::Publishing) {
                publishing = true;
            }
        }
        if (!publishing)
            break;
        // A mount decided connected is let go as a connected one, once it
        // is published: that takes the worker a moment, nothing waits on
        // the link.
        worker_->drain();
    }
    if (connectWork)
        MzLog("End: the connect under way is cancelled");
    // No window is left to tell it in: standard error says it.
    if (mount && letGo(*mount, "End", until) == LetGo::Unconfirmed) {
        const QByteArray text = QCoreApplication::translate("mount", kStopNotConfirmed).toLocal8Bit();
        std::fprintf(stderr, "%s\n", text.constData());
        std::fflush(stderr);
    }
    if (connecting)
        connecting->cancelConnect();
    // What still exchanges on the link (a stop the controller never took,
    // resent until it is) ends now, and its threads are waited for within
    // what is left of the end's bound, before the mount, the link and what
    // they use go with the application.
    const auto exchangesUntil = std::max(until, std::chrono::steady_clock::now() + kLeastWaitForExchangesAtEnd);
    for (const std::shared_ptr<IMount>& m : {mount, connecting}) {
        if (m && !m->endExchanges(exchangesUntil))
            MzLog("End: threads still exchanging on the link were left running");
    }
    // The connect's own work, cancelled, lets go of the mount and of the
    // link at once: it is waited for, so that they go here, while the
    // application still runs, and not with the application object, where
    // nothing carries a call to the serial port's thread any more.
    if (connectWork)
        worker_->drain();
    // A serial link whose last holder let it go on its port's thread (a
    // line that hung up) is destroyed on a thread of its own: its teardown
    // is waited for within the end's bound too, so that it does not run on
    // while the application's objects and statics go.
    if (!PortThreadRelease::waitForReleases(exchangesUntil))
        MzLog("End: a link still being let go was left to finish");
}

void MountConnectable::letGoBeforeLinkMoves()
{
    std::shared_ptr<IMount> mount;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (phase_ == Phase::Connected)
            mount = connection_->mountShared();
        else if (phase_ == Phase::Disconnecting)
            mount = lettingGo_.lock();
    }
    // The session ends through the Disconnect that the link's move starts,
    // which finds the mount let go and tells what the controller did not
    // take. A Disconnect's let-go under way is waited for: the link must
    // carry its stops until the controller took them.
    if (mount)
        letGo(*mount, "Wi-Fi write");
}

std::chrono::milliseconds MountConnectable::letGoBound(int readTimeoutMs, int resends, LetGoBound::Ends ends)
{
    // Every send waits the link's time-out for its reply, the first and
    // each resend, and the link carries one send at a time: the stops in
    // turns, each send of one after a send of the other, the other
    // exchanges after them. A stop that got no reply to any of its sends is
    // sent again after its own pause, in turn with the others' such sends:
    // the wait covers that send too, and the last stop's pause. With
    // nothing counted, one exchange is still waited for (the end of a task
    // already on its way).
    const long long send = std::max(readTimeoutMs, 0);
    const long long sends = static_cast<long long>(std::max(resends, 0)) + 1;
    const long long stops = std::max(ends.stops, 0);
    const long long others = stops == 0 && ends.others <= 0 ? 1 : std::max(ends.others, 0);
    const long long all = stops * (sends + 1) * send + others * sends * send
                          + (stops > 0 ? static_cast<long long>(AxisStopTask::kRetryMs) : 0);
    return std::chrono::milliseconds(
        std::clamp<long long>(all, kShortestLetGoBound.count(), kLongestLetGoBound.count()));
}

MountConnectable::LetGo MountConnectable::letGo(IMount& mount, const char* who,
                                                std::chrono::steady_clock::time_point until)
{
    // A controller found lost is sent nothing; the mount's own message of
    // the loss says what the telescope may still do.
    if (mount.controllerGone()) {
        mount.letGo(LetGoBound::fixed(std::chrono::milliseconds(0)));
        return LetGo::ControllerLost;
    }
    // Read now: the link's time-outs are the ones its exchanges use now.
    const int timeoutMs = settings_->sendWaitMsForType();
    const int resends = settings_->maxRetryCount();
    LetGoBound bound;
    bound.forEnds = [timeoutMs, resends](LetGoBound::Ends ends) { return letGoBound(timeoutMs, resends, ends); };
    bound.longest = kLongestLetGoBound;
    if (until != std::chrono::steady_clock::time_point::max()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        bound.longest = std::clamp(left, std::chrono::milliseconds(0), kLongestLetGoBound);
    }
    if (mount.letGo(bound))
        return LetGo::Confirmed;
    // A controller found lost meanwhile ended the stops the let-go waited
    // for: the mount's message of the loss is the one the user gets, and it
    // says what the telescope may still do.
    if (mount.controllerGone()) {
        MzLog("%s: the controller was lost while the mount's motions were ended", who);
        return LetGo::ControllerLost;
    }
    MzLog("%s: the mount's motions were not confirmed ended in time (replies waited %d ms, %d resends)", who,
          timeoutMs, resends);
    return LetGo::Unconfirmed;
}

}  // namespace Telk
