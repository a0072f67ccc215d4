#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "core/threads/QThreadPoster.h"
#include "mount/JobQueue.h"

namespace Telk {

// Runs reads from the mount, which block on the link, on a worker of their
// own, one after another, and applies each answer on the main thread, only
// while the object that asked still exists. The worker starts with the
// first read; destroying this waits for the read under way.
//
// A read must not use the asking object itself unless that object owns
// this worker (the read then finishes before the object is gone); an
// answer may use it freely.
class MountReadWorker {
public:
    MountReadWorker() = default;
    MountReadWorker(const MountReadWorker&) = delete;
    MountReadWorker& operator=(const MountReadWorker&) = delete;

    // Called on the main thread, where `asker` lives.
    template <class Answer>
    void read(QObject* asker, std::function<Answer()> read, std::function<void(const Answer&)> apply)
    {
        if (!queue_)
            queue_ = std::make_unique<JobQueue>();
        queue_->post([asker = QPointer<QObject>(asker), read = std::move(read), apply = std::move(apply)] {
            Answer answer = read();
            QThreadPoster::post(QCoreApplication::instance(), [asker, answer = std::move(answer), apply] {
                if (asker)
                    apply(answer);
            });
        });
    }

    // Waits until every read handed over so far has been made (its answer
    // may still wait in the event loop).
    void drain()
    {
        if (queue_)
            queue_->drain();
    }

private:
    std::unique_ptr<JobQueue> queue_;
};

}  // namespace Telk
