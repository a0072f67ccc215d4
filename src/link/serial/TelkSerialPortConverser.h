#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "link/converse/ByteStreamConverser.h"
#include "link/serial/ISerialPort.h"

namespace Telk {

// Exchanges over a serial port (see ByteStreamConverser): each send waits
// the settings' read time-out for its reply. A frame the port refuses ends
// the exchange in Timeout without converseTimeout(), and so does a wait on
// a line that hung up; the hang-up itself is told by lineHungUp().
class TelkSerialPortConverser : public ByteStreamConverser {
    Q_OBJECT
public:
    TelkSerialPortConverser(std::shared_ptr<IConnectionSettings> settings, std::shared_ptr<ISerialPort> port,
                            std::shared_ptr<ICancellable> cancellable);
    // Waits for the end of a hang-up notice under way on another thread; not
    // for one under way on the calling thread (a listener let go of the link
    // inside it), which ends after this.
    ~TelkSerialPortConverser() override;

    // The transport as the link holds it: whoever lets it go last, it is
    // never destroyed on its port's own thread (see PortThreadRelease).
    static std::shared_ptr<TelkSerialPortConverser> make(std::shared_ptr<IConnectionSettings> settings,
                                                         std::shared_ptr<ISerialPort> port,
                                                         std::shared_ptr<ICancellable> cancellable);

protected:
    bool writeFrame(const CBytes& frame) override;
    CBytes readSome(unsigned upToMs) override;
    void dropInput() override;
    unsigned replyWaitMs() override;
    bool hungUp() override;

private:
    std::shared_ptr<ISerialPort> port_;
    // The port's hang-up notice reaches this object through it; cleared
    // first by the destructor, as the port may tell it on its own thread.
    // The notice is told with no lock held: a listener may let go of the
    // link there, and this object's destruction takes the lock.
    struct Alive {
        std::mutex mutex;
        TelkSerialPortConverser* self = nullptr;
        // The threads telling the hang-up now, and their ends.
        std::vector<std::thread::id> telling;
        std::condition_variable told;
    };
    std::shared_ptr<Alive> alive_;
    CallbackList<void()>::Handle hungUpHandle_ = 0;
};

}  // namespace Telk
