#pragma once

#include <memory>

#include "core/threads/BackgroundRunner.h"
#include "wifi/IWMProgrammerPlanner.h"
#include "wifi/IWifiConfig.h"
#include "wifi/WifiConfigLink.h"

namespace Telk {

// Runs every read and write of the Wi-Fi module on a worker of its own, one
// job at a time: a request made while a job runs is dropped, a waiting one
// is replaced by the newer. Without a planner a job does nothing. A write
// that cuts the link keeps the wanted setting pending; "next" resumes it
// after the user has rejoined the named network and the module was read
// again. Why the last job failed, as the planner tells it, is kept until the
// next job ends. The state (busy flag, settings, result) is shared between the
// worker and the callers' threads under one lock; a job outliving this
// object finishes without notifying anyone.
class WifiConfig : public IWifiConfig {
    Q_OBJECT
public:
    explicit WifiConfig(WifiConfigLink link, QObject* parent = nullptr);
    ~WifiConfig() override;

    bool busy() const override;
    Nullable<WifiSetting> currentSetting() const override;
    Nullable<WMWriteResult> lastWriteResult() const override;
    Nullable<WMFailure> lastFailure() const override;

    void enterPage() override;
    void writeWifiBothAndReadAsync() override;
    void writeAsync(Telk::WifiSetting settings) override;
    void proceedNextAsync() override;

    void readAsync();
    // Blocking forms of the jobs, on the calling thread.
    void read();
    void write(const WifiSetting& wanted);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    BackgroundRunner worker_;
};

}  // namespace Telk
