#pragma once

#include <memory>

#include "link/ble/ITelkBLE.h"
#include "link/converse/ByteStreamConverser.h"

namespace Telk {

// Exchanges over Bluetooth LE (see ByteStreamConverser). A reply may come
// split over several notifications; the rest of one that missed its wait
// still completes it. Each send waits the transport's notification wait for
// its reply. A frame the transport refuses ends the exchange in Timeout
// with converseTimeout().
class BLETelkConverser : public ByteStreamConverser {
    Q_OBJECT
public:
    BLETelkConverser(std::shared_ptr<ITelkBLE> ble, std::shared_ptr<IConnectionSettings> settings,
                     std::shared_ptr<ICancellable> cancellable);

protected:
    bool writeFrame(const CBytes& frame) override;
    CBytes readSome(unsigned upToMs) override;
    void dropInput() override;
    unsigned replyWaitMs() override;

private:
    std::shared_ptr<ITelkBLE> ble_;
};

}  // namespace Telk
