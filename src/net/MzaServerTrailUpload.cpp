// The trail-point upload: "TrackTrailPoints," on TCP followed by a binary
// block, read as it arrives (TrailUploadReader); the trail it gives is
// handed to the mount here.
#include "core/log/MzLog.h"
#include "mount/object/IMount.h"
#include "mount/trail/TrailPointsParam.h"
#include "net/MzaServer.h"

namespace Telk {

MzaServer::MethodRet MzaServer::CP_TrackTrailPoints(TrailPointsParam&& param)
{
    // Told Ok only when a mount took the trail: without a mount, or with a
    // trail the mount refuses (one it cannot follow, or a point near the
    // Sun without the user's permission), the client must not think it runs.
    const std::shared_ptr<IMount> m = mount();
    if (!m) {
        MzLog("MzaServer: trail \"%s\" not followed: no mount connected", param.name.c_str());
        return status("Error");
    }
    const std::string name = param.name;
    if (!m->trackTrailPointsAsync(std::move(param))) {
        MzLog("MzaServer: trail \"%s\" refused by the mount", name.c_str());
        return status("Error");
    }
    return ok();
}

}  // namespace Telk
