#include "net/StellariumServer.h"

#include <QCoreApplication>
#include <cmath>

#include "astro/coords/IAstroCalc.h"
#include "mount/connect/IMountConnection.h"
#include "net/RequestArrival.h"
#include "net/StellariumMessage.h"

namespace Telk {

StellariumServer::StellariumServer(std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAstroClock> astroClock,
                                   std::shared_ptr<IMountConnection> mountConnection,
                                   std::shared_ptr<INetServer> netServer, std::shared_ptr<IKVStore> store)
    : MountBoundAppServer(std::move(mountConnection), std::move(netServer), std::move(store), kPortKey, kDefaultPort,
                          StellariumMessage::kGotoSize),
      astroCalc_(std::move(astroCalc)),
      astroClock_(std::move(astroClock))
{
}

StellariumServer::~StellariumServer() { endService(); }

void StellariumServer::handleTcp(INetServer::IStream* stream, const std::shared_ptr<IMount>& mount)
{
    constexpr long long kSize = StellariumMessage::kGotoSize;
    // Every whole message that has arrived (a part of one waits for the
    // rest). Of Go-Tos that came together only the last counts: each would
    // at once replace the one before.
    Nullable<U_ASTRO_COORD> last;
    while (stream->bytesAvailable() >= kSize) {
        unsigned char message[StellariumMessage::kGotoSize];
        if (stream->waitRead(reinterpret_cast<char*>(message), kSize) != kSize)
            break;
        if (const Nullable<U_ASTRO_COORD> rdJ2000 = StellariumMessage::decodeGoto(message))
            last = rdJ2000;
    }
    if (!last)
        return;
    MountTarget target;
    target.name = QCoreApplication::translate("mount", "Stellarium Target").toStdString();
    target.coord = {last.value(), RDJ2000};
    // A stop asked before the Go-To can start (it waits for a pausing
    // controller) wins over it.
    const RequestArrival arrival(mount);
    stream->answerLater(answerWhenControllerAnswers(mount, [target, arrival](IMount& m) {
        const RequestArrival::Scope asArrived(arrival);
        m.slewToAsync(target);
        return std::string();
    }));
}

std::string StellariumServer::positionMessage(IMount& mount)
{
    // A reading the mount made lately serves: the link is asked only when
    // it has none (this runs on a request worker). One taken as the
    // controller stopped answering may lag the axes: no message then.
    const CmdResp<U_ASTRO_COORD> hd = mount.recentHDObsv();
    if (!hd.isOk() || !mount.controllerAnswering())
        return {};
    const long long now = astroClock_->unixMs();
    const U_ASTRO_COORD rdJ2000 = astroCalc_->calcCoord({hd.value(), HDObsv}, RDJ2000).coord;
    if (!std::isfinite(rdJ2000.coord1) || !std::isfinite(rdJ2000.coord2))
        return {};
    return StellariumMessage::encodePosition(now, rdJ2000);
}

}  // namespace Telk
