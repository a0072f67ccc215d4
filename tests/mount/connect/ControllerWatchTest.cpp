// The controller watch on its own, over a device whose status reads the test
// scripts: who hears of a lost controller.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

#include "common/WaitUntil.h"
#include "link/fakes/ScriptedTelkDevice.h"
#include "mount/connect/ControllerWatch.h"

using namespace Telk;
using Telk::Test::pollUntil;

namespace {

using std::chrono::milliseconds;

ControllerWatch::Timing quickWatch()
{
    ControllerWatch::Timing t;
    t.silence = milliseconds(400);
    t.quiet = milliseconds(100);
    t.retry = milliseconds(50);
    t.confirm = milliseconds(100);
    return t;
}

}  // namespace

// A listener that throws, whatever it throws, keeps none of the others from
// hearing of the loss, and the watch's thread survives it.
TEST(ControllerWatch, EveryListenerHearsTheLossWhateverAnotherThrows)
{
    struct Case {
        const char* what;
        std::function<void()> fail;
    };
    const Case cases[] = {
        {"a standard exception", [] { throw std::runtime_error("listener failed"); }},
        {"anything else", [] { throw 42; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Its status reads are never answered.
        auto device = std::make_shared<Telk::Test::ScriptedTelkDevice>();
        auto watch = std::make_shared<ControllerWatch>(device, quickWatch());
        auto heard = std::make_shared<std::atomic<int>>(0);
        watch->lossListeners.append([fail = c.fail](ControllerWatch::Loss) { fail(); });
        watch->lossListeners.append([heard](ControllerWatch::Loss loss) {
            if (loss == ControllerWatch::Loss::NotAnswering)
                ++*heard;
        });
        watch->start();
        EXPECT_TRUE(pollUntil([&] { return heard->load() == 1; }));
        watch->stop();
    }
}
