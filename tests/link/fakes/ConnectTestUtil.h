#pragma once

// Helpers for tests of the connection helpers: a recorder of the status
// signal (emitted on worker threads) and of handed-over stacks.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <QCoreApplication>
#include <QVariant>

#include "common/WaitUntil.h"
#include "link/connect/IConnectableHelper.h"
#include "link/connect/IConnectableSearchResult.h"

namespace Telk::Test {

using Status = std::tuple<bool, std::string, std::string>;

// Records statuses and set-ups of one helper, whatever thread they come on.
class HelperRecorder {
public:
    explicit HelperRecorder(IConnectableHelper& helper)
    {
        QObject::connect(
            &helper, &IConnectableHelper::statusChanged, &context_,
            [this](bool busy, const QString& s, const QString& d) {
                std::lock_guard<std::mutex> l(m_);
                statuses_.emplace_back(busy, s.toStdString(), d.toStdString());
            },
            Qt::DirectConnection);
        helper.setHandler([this](DeviceSetupFinishedData data) {
            std::lock_guard<std::mutex> l(m_);
            setups_.push_back(std::move(data));
            if (onSetup)
                onSetup(setups_.back());
        });
    }

    std::vector<Status> statuses()
    {
        std::lock_guard<std::mutex> l(m_);
        return statuses_;
    }
    std::vector<DeviceSetupFinishedData> setups()
    {
        std::lock_guard<std::mutex> l(m_);
        return setups_;
    }
    bool waitSetups(size_t n) { return waitUntil([&] { return setups().size() >= n; }); }
    bool waitStatus(const std::string& status)
    {
        return waitUntil([&] {
            for (const Status& s : statuses())
                if (std::get<1>(s) == status)
                    return true;
            return false;
        });
    }

    // Runs inside the handler, on the helper's worker thread, under the
    // recorder's lock.
    std::function<void(const DeviceSetupFinishedData&)> onSetup;

private:
    QObject context_;
    std::mutex m_;
    std::vector<Status> statuses_;
    std::vector<DeviceSetupFinishedData> setups_;
};

// The titles of a helper's device list; every entry has no subtitle.
inline std::vector<std::string> titles(const QVariant& list)
{
    std::vector<std::string> out;
    for (const QVariant& v : list.toList()) {
        const auto r = v.value<IConnectableSearchResult>();
        EXPECT_TRUE(r.subtitle.isEmpty());
        out.push_back(r.title.toStdString());
    }
    return out;
}

}  // namespace Telk::Test
