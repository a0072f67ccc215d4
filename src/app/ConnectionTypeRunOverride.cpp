#include "app/ConnectionTypeRunOverride.h"

namespace Telk {

ConnectionTypeRunOverride::ConnectionTypeRunOverride(std::shared_ptr<IConnectionSettings> stored,
                                                     ConnectionType_::E runType, QObject* parent)
    : IConnectionSettings(parent), stored_(std::move(stored)), override_(static_cast<int>(runType))
{
    connect(stored_.get(), &IConnectionSettings::valueChanged, this, &IConnectionSettings::valueChanged);
    connect(stored_.get(), &IConnectionSettings::foundSerialPortsChanged, this,
            &IConnectionSettings::foundSerialPortsChanged);
}

ConnectionType_::E ConnectionTypeRunOverride::type()
{
    const int run = override_.load();
    return run >= 0 ? static_cast<ConnectionType_::E>(run) : stored_->type();
}

void ConnectionTypeRunOverride::setType(ConnectionType_::E v)
{
    // A number that names no link is no choice of the user's: the stored
    // settings turn it away (and log it), and the override stays.
    if (!ConnectionType_::isChoice(v)) {
        stored_->setType(v);
        return;
    }
    const int run = override_.load();
    if (run < 0) {
        stored_->setType(v);
        return;
    }
    if (v == run)
        return;  // the run's own kind: nothing to store
    override_.store(-1);
    stored_->setType(v);
    emit valueChanged();  // the answer of type() changed even when the stored value did not
}

}  // namespace Telk
