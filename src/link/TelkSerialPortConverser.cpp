/*
 * Holds the connection settings, serial port and cancellation handle it is given. converse and
 * read answer every call with a Timeout response without touching the port, and readTimeoutMs
 * reports 0.
 */
#include "link/TelkSerialPortConverser.h"

namespace Telk {

TelkSerialPortConverser::TelkSerialPortConverser(std::shared_ptr<IConnectionSettings> settings,
                                                 std::shared_ptr<ISerialPort> port,
                                                 std::shared_ptr<ICancellable> cancellable)
    : settings_(std::move(settings)), port_(std::move(port)), cancellable_(std::move(cancellable))
{
}

CmdResp<CBytes> TelkSerialPortConverser::converse(const CBytes&) { return CmdResp<CBytes>(CmdRetType_::Timeout); }
CmdResp<CBytes> TelkSerialPortConverser::read(unsigned) { return CmdResp<CBytes>(CmdRetType_::Timeout); }
unsigned TelkSerialPortConverser::readTimeoutMs() const { return 0; }

}  // namespace Telk
