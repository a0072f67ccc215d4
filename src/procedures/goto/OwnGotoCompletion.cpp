#include "procedures/goto/OwnGotoCompletion.h"

#include <mutex>

#include "mount/object/IMount.h"

namespace Telk {

struct OwnGotoCompletion::State {
    std::mutex mutex;
    // Which arming the callbacks in the mount's lists belong to; a callback
    // of an older one does nothing.
    std::uint64_t generation = 0;
    std::weak_ptr<IMount> mount;
    MountTarget target;
    Step step;
    std::uint64_t startHandle = 0;
    std::uint64_t doneHandle = 0;

    // With mutex held: the callbacks of the current arming leave the lists.
    void removeCallbacks()
    {
        if (const std::shared_ptr<IMount> m = mount.lock()) {
            if (startHandle)
                m->slewToStateListeners.remove(startHandle);
            if (doneHandle)
                m->slewToDoneListeners.remove(doneHandle);
        }
        startHandle = 0;
        doneHandle = 0;
        mount.reset();
        step = nullptr;
    }

    void onSlewToState(std::uint64_t gen, const std::weak_ptr<State>& self)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (gen != generation || !startHandle)
            return;
        const std::shared_ptr<IMount> m = mount.lock();
        if (!m)
            return;
        // The state also changes when some Go-To ends or moves on; only the
        // start of ours counts.
        const Nullable<MountTarget> running = m->slewToTarget();
        if (!running || running.value() != target)
            return;
        m->slewToStateListeners.remove(startHandle);
        startHandle = 0;
        doneHandle = m->slewToDoneListeners.append([self, gen](CmdRet ret) {
            if (const std::shared_ptr<State> s = self.lock())
                s->onSlewToDone(gen, ret);
        });
    }

    void onSlewToDone(std::uint64_t gen, CmdRet ret)
    {
        Step taken;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (gen != generation || !doneHandle)
                return;
            // The list has already let go of it.
            doneHandle = 0;
            taken = std::move(step);
            step = nullptr;
            mount.reset();
        }
        if (taken)
            taken(ret);
    }
};

OwnGotoCompletion::OwnGotoCompletion() : state_(std::make_shared<State>()) {}

OwnGotoCompletion::~OwnGotoCompletion()
{
    disarm();
}

void OwnGotoCompletion::arm(const std::shared_ptr<IMount>& mount, const MountTarget& target, Step step)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->removeCallbacks();
    const std::uint64_t gen = ++state_->generation;
    state_->mount = mount;
    state_->target = target;
    state_->step = std::move(step);
    const std::weak_ptr<State> self = state_;
    state_->startHandle = mount->slewToStateListeners.append([self, gen] {
        if (const std::shared_ptr<State> s = self.lock())
            s->onSlewToState(gen, self);
    });
}

void OwnGotoCompletion::disarm()
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->removeCallbacks();
    ++state_->generation;
}

}  // namespace Telk
