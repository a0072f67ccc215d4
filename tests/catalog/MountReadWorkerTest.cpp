#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <memory>
#include <thread>
#include <vector>

#include "catalog/MountReadWorker.h"

using namespace Telk;

namespace {

TEST(MountReadWorker, ReadsRunInOrderElsewhereAndAnswersHereWhileTheAskerLives)
{
    MountReadWorker worker;
    QObject asker;
    auto doomed = std::make_unique<QObject>();
    std::vector<std::thread::id> readOn;
    std::vector<int> applied;
    QThread* appliedOn = nullptr;
    for (int i = 0; i < 3; ++i) {
        QObject* who = i == 1 ? doomed.get() : &asker;
        worker.read<int>(
            who,
            [&readOn, i] {
                readOn.push_back(std::this_thread::get_id());
                return i;
            },
            [&](const int& answer) {
                applied.push_back(answer);
                appliedOn = QThread::currentThread();
            });
    }
    worker.drain();
    // Read, but the asker goes before its answer is applied (as QML may
    // collect an object while the mount is being read).
    doomed.reset();
    EXPECT_TRUE(applied.empty());  // answers wait for the event loop
    QCoreApplication::processEvents();

    EXPECT_EQ(applied, (std::vector<int> {0, 2}));
    EXPECT_EQ(appliedOn, QThread::currentThread());
    ASSERT_EQ(readOn.size(), 3u);
    EXPECT_NE(readOn[0], std::this_thread::get_id());
}

}  // namespace
