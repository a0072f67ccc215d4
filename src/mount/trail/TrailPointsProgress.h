#pragma once

#include <QObject>
#include <functional>

#include "mount/trail/TrailPointsDetailedState.h"

namespace Telk {

// A trail run's progress: its state and how many points of the whole trail
// are behind the mount.
struct TrailPointsProgress {
    Q_GADGET
    Q_PROPERTY(Telk::TrailPointsDetailedState_::E state MEMBER state)
    Q_PROPERTY(unsigned donePoints MEMBER donePoints)
public:
    TrailPointsDetailedState_::E state = TrailPointsDetailedState_::SlewTo;
    unsigned donePoints = 0;

    bool operator==(const TrailPointsProgress& o) const { return state == o.state && donePoints == o.donePoints; }
};

// Called on the task's thread; may be empty.
using TrailPointsProgressCallback = std::function<void(const TrailPointsProgress&)>;

}  // namespace Telk
