#pragma once

#include <QObject>
#include <functional>

#include "mount/trail/TrailPointsDetailedState.h"

namespace Telk {

// A trail run's progress: its state, and how far along the whole trail the
// mount was sent: the points up to the last one sent (that point's index in
// the trail, plus one), none until a point was sent. The mount tells it with
// the id of the run it belongs to (see TrailPointsTaskInfo::runId); the task
// reports it without one (0).
struct TrailPointsProgress {
    Q_GADGET
    Q_PROPERTY(Telk::TrailPointsDetailedState_::E state MEMBER state)
    Q_PROPERTY(unsigned donePoints MEMBER donePoints)
    Q_PROPERTY(unsigned runId MEMBER runId)
public:
    TrailPointsDetailedState_::E state = TrailPointsDetailedState_::SlewTo;
    unsigned donePoints = 0;
    unsigned runId = 0;

    bool operator==(const TrailPointsProgress& o) const
    {
        return state == o.state && donePoints == o.donePoints && runId == o.runId;
    }
};

// Called on the task's thread; may be empty.
using TrailPointsProgressCallback = std::function<void(const TrailPointsProgress&)>;

}  // namespace Telk
