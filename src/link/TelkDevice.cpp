/*
 * TelkDevice holds the converser it is given and caches version, attributes, status and per-axis
 * status. The read and command methods return CmdRetType_::Other, or a CmdResp built from it,
 * without using the converser. The cached getters return value() of the stored member, so they
 * depend on something having been stored. The unit conversions return zero, and the position
 * mappings return their input unchanged.
 */
#include "link/TelkDevice.h"

namespace Telk {

TelkDevice::TelkDevice(std::shared_ptr<ITelkConverser> converser) : converser_(std::move(converser)) {}

CmdRet TelkDevice::initRead(bool, MountMode_::E) { return CmdRetType_::Other; }
bool TelkDevice::initialized() { return initialized_; }
CmdResp<int> TelkDevice::initReadMCVersion(AXISID) { return CmdResp<int>(CmdRetType_::Other); }
// Indexes the cached version by axis and converts it with asInt.
int TelkDevice::mcVersion(AXISID axis) { return version_[axis].value().asInt(); }
// The model code is the b3 byte of AXIS1's cached version.
unsigned char TelkDevice::mountModelCode() { return version_[AXIS1].value().b3; }
CmdResp<MountAttributes> TelkDevice::initReadMountStaticAttr() { return CmdResp<MountAttributes>(CmdRetType_::Other); }
MountAttributes TelkDevice::mountStaticAttr() { return attributes_.value(); }
CmdResp<MountStatusEx> TelkDevice::readStatusEx() { return CmdResp<MountStatusEx>(CmdRetType_::Other); }
MountStatusEx TelkDevice::lastStatusEx() { return statusEx_.value(); }
// Compares AXIS1's cached firmwareRevision with a fixed revision, so the AXIS1 version must be
// cached first.
bool TelkDevice::supportsCmdX() { return version_[AXIS1].value().firmwareRevision() >= 0x0327; }
CmdResp<AxisStatus> TelkDevice::updateAxisStatus(AXISID) { return CmdResp<AxisStatus>(CmdRetType_::Other); }
AxisStatus TelkDevice::lastAxisStatus(AXISID axis) { return axisStatus_[axis].value(); }
CmdRet TelkDevice::setAxisInitialized(AXISID) { return CmdRetType_::Other; }
int TelkDevice::radToStep(AXISID, double) { return 0; }
std::int64_t TelkDevice::radToStep64(AXISID, double) { return 0; }
double TelkDevice::stepToRad(AXISID, int) { return 0; }
// Both directions return pos as given, so logical and raw positions are equal here.
double TelkDevice::axisPos_LogicalToRaw(AXISID, double pos) { return pos; }
double TelkDevice::axisPos_RawToLogical(AXISID, double pos) { return pos; }
unsigned TelkDevice::rpsToStride(AXISID, double) { return 0; }
double TelkDevice::strideToRps(AXISID, unsigned) { return 0; }
double TelkDevice::speedFineAdjustmentPrecision() { return 0; }
std::string TelkDevice::speedFineAdjustmentPrecision_debugString() { return {}; }
CmdRet TelkDevice::setSerialBaudRate(AXISID, unsigned) { return CmdRetType_::Other; }
CmdRet TelkDevice::setShutterOpen(bool) { return CmdRetType_::Other; }
CmdResp<int> TelkDevice::readMCVersion(AXISID) { return CmdResp<int>(CmdRetType_::Other); }
CmdRet TelkDevice::readStepsPerRev(AXISID) { return CmdRetType_::Other; }
CmdRet TelkDevice::readStepTimerHz() { return CmdRetType_::Other; }
// The underscore helpers, like the public conversions, return zero whatever their arguments.
int TelkDevice::radToStep_(double, int) { return 0; }
std::int64_t TelkDevice::radToStep64_(double, int) { return 0; }
double TelkDevice::stepToRad_(int, int) { return 0; }
unsigned TelkDevice::rpsToStride_(double, int, int) { return 0; }
double TelkDevice::strideToRps_(unsigned, int, int) { return 0; }

}  // namespace Telk
