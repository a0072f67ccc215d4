#pragma once

#include <QObject>

namespace Telk {

// Pointing-model sharing as the text-protocol server sees it: whether the
// user lets other copies of the application fetch this copy's model.
class IPMSharing : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IPMSharing() override = default;

    // Read from the network server thread.
    virtual bool serving() = 0;
};

}  // namespace Telk
