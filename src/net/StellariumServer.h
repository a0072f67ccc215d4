#pragma once

#include <cstdint>
#include <memory>

#include "core/time/IAstroClock.h"
#include "net/MountBoundAppServer.h"

namespace Telk {

class IAstroCalc;

// The planetarium program's telescope protocol on TCP (messages in
// StellariumMessage.h): a client's 20-byte message starts a Go-To, and
// every client gets the mount's position once a second. Runs while a mount
// is connected. Nothing is ever answered: malformed messages and refused
// Go-Tos are dropped, a second without a live position sends nothing. The
// Go-Tos and the positions are handled off the server thread.
class StellariumServer : public MountBoundAppServer {
    Q_OBJECT
public:
    static constexpr const char* kPortKey = "server.stellarium.port";
    static constexpr std::uint16_t kDefaultPort = 10001;

    StellariumServer(std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAstroClock> astroClock,
                     std::shared_ptr<IMountConnection> mountConnection, std::shared_ptr<INetServer> netServer,
                     std::shared_ptr<IKVStore> store);
    ~StellariumServer() override;

    // Takes every whole message that has arrived; of Go-Tos that came
    // together only the last is started, once the controller answers.
    void handleTcp(INetServer::IStream* stream, const std::shared_ptr<IMount>& mount);
    // The position message every client gets, or nothing without a live
    // position.
    std::string positionMessage(IMount& mount);

protected:
    void onData(INetServer::IStream* stream, const std::shared_ptr<IMount>& mount) override
    {
        handleTcp(stream, mount);
    }
    std::string tickMessage(IMount& mount) override { return positionMessage(mount); }
    bool hasTicks() const override { return true; }

private:
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAstroClock> astroClock_;
};

}  // namespace Telk
