/*
 * Answers device queries from public fields and the constructor's version, with no link traffic
 * for most of them. Only the extended inquiry, "f" and "F" go through the converser, so a
 * FakeTelkConverser script shapes their results. Those replies are parsed here and cached in
 * statusEx_, attributes and status_, which the last*() and mountStaticAttr() accessors return.
 * Angle and speed conversions are closed-form from stepsPerRev and stepTimerHz, so tests can
 * predict exact step counts and strides.
 */
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "core/math/Angles.h"
#include "link/converse/ITelkConverser.h"
#include "link/device/ITelkDevice.h"

namespace Telk::MotionTest {

// Firmware versions as the device reports them (AA + BB*256 + CC*65536).
constexpr int kOldFirmware = 0x000302;  // revision 2.03, model 0
constexpr int kXFirmware = 0x102703;    // revision 3.27, model 0x10: the first with the extended commands

// A motor-controller model with settable facts and exact conversions. Its
// status reads ("f", extended inquiry) go through the converser, so they
// appear among the recorded frames and follow the converser's script.
class FakeTelkDevice : public ITelkDevice {
public:
    // version uses the packed form shown above. mode decides the axis-1 position offset and can be
    // changed later by initRead.
    FakeTelkDevice(std::shared_ptr<ITelkConverser> converser, int version, MountMode_::E mode = MountMode_::AZ)
        : converser_(std::move(converser)), version_(version), mode_(mode)
    {
    }

    int stepsPerRev = 4096000;
    int stepTimerHz = 64000000;
    bool isInitialized = true;
    // Once set, by a test or by a read, initReadMountStaticAttr returns it without asking the
    // converser.
    Nullable<MountAttributes> attributes;
    // When set, replaces the stride computation (the speed is still recorded).
    std::function<unsigned(double)> strideOverride;
    // Receives every speed passed to rpsToStride, even when strideOverride answers.
    std::vector<double> strideRequests;

    CmdRet initRead(bool, MountMode_::E mode) override
    {
        mode_ = mode;
        return CmdRetType_::Ok;
    }
    bool initialized() override { return isInitialized; }
    CmdResp<int> initReadMCVersion(AXISID) override { return CmdResp<int>::ok(version_); }
    int mcVersion(AXISID) override { return version_; }
    // Returns the top byte CC, so kXFirmware gives 0x10 and kOldFirmware gives 0.
    unsigned char mountModelCode() override { return static_cast<unsigned char>(version_ >> 16); }
    // A NAK on the extended inquiry means a controller without it, so default attributes are
    // stored and reported as success. Any other failure is passed on. On success, readStatusEx has
    // already filled attributes.
    CmdResp<MountAttributes> initReadMountStaticAttr() override
    {
        if (attributes.hasValue())
            return CmdResp<MountAttributes>::ok(attributes.value());
        const CmdResp<MountStatusEx> r = readStatusEx();
        if (r.ret.type == CmdRetType_::Nak) {
            attributes = MountAttributes{};
            return CmdResp<MountAttributes>::ok(attributes.value());
        }
        if (!r.isOk())
            return CmdResp<MountAttributes>(r.ret);
        return CmdResp<MountAttributes>::ok(attributes.value());
    }
    // Needs attributes to have been set by the test, initReadMountStaticAttr or readStatusEx.
    MountAttributes mountStaticAttr() override { return attributes.value(); }
    CmdResp<MountStatusEx> readStatusEx() override
    {
        const CmdResp<CBytes> r = converser_->converse(TelkCmd::extendedInquire(AXIS1, 1));
        if (!r.isOk())
            return CmdResp<MountStatusEx>(r.ret);
        const CBytes& b = r.value();
        if (b.size() < 8)
            return CmdResp<MountStatusEx>(CmdRetType_::Other);
        // Turns a hex digit character into its value: 'B' becomes 11, '7' becomes 7. Index 0 is
        // the reply's '=', so the digits start at index 1, and the size check guarantees indices 1
        // to 3 exist.
        auto nib = [&b](size_t i) { return b[i] >= 'A' ? b[i] - 'A' + 10 : b[i] - '0'; };
        statusEx_ = MountStatusEx{(nib(1) & 1) != 0, (nib(1) & 2) != 0};
        attributes = MountAttributes{(nib(2) & 1) != 0, (nib(2) & 2) != 0, (nib(2) & 4) != 0, (nib(2) & 8) != 0,
                                     (nib(3) & 1) != 0, (nib(3) & 2) != 0, (nib(3) & 4) != 0};
        // Called only after both statusEx_ and attributes hold the new reply.
        changed();
        return CmdResp<MountStatusEx>::ok(statusEx_.value());
    }
    MountStatusEx lastStatusEx() override { return statusEx_.value(); }
    // Reorders the two low bytes into AA then BB before comparing. kXFirmware gives 0x0327 and
    // passes; kOldFirmware gives 0x0203 and fails. The model byte plays no part.
    bool supportsCmdX() override { return (((version_ & 0xFF) << 8) | ((version_ >> 8) & 0xFF)) >= 0x0327; }
    CmdResp<AxisStatus> updateAxisStatus(AXISID axis) override
    {
        const CmdResp<CBytes> r = converser_->converse(TelkCmd(axis, 'f'));
        if (!r.isOk())
            return CmdResp<AxisStatus>(r.ret);
        const CBytes& b = r.value();
        if (b.size() < 5)
            return CmdResp<AxisStatus>(CmdRetType_::Other);
        AxisStatus s;
        // Uses the low bit of each character, so '1' counts as set and '0' as clear. For "=110\r",
        // b[2] is '1' and b[1] is '1', giving motion 1. With b[2] '0', motion is 0 whatever b[1]
        // is.
        s.motion = (b[2] & 1) == 0 ? 0 : ((b[1] & 1) ? 1 : 2);
        s.c1Bit1Clear = (b[1] & 2) == 0;
        s.c1Bit2Set = (b[1] & 4) != 0;
        s.c3Bit0Clear = (b[3] & 1) == 0;
        status_[axis] = s;
        return CmdResp<AxisStatus>::ok(s);
    }
    // Needs a successful updateAxisStatus for that axis first.
    AxisStatus lastAxisStatus(AXISID axis) override { return status_[axis].value(); }
    CmdRet setAxisInitialized(AXISID axis) override { return converser_->converse(TelkCmd(axis, 'F')).ret; }
    // Rounds to the nearest step: with 4096000 steps per turn, a quarter turn of π/2 gives
    // 1024000.
    int radToStep(AXISID, double rad) override { return static_cast<int>(Round(stepsPerRev * rad / kTwoPi)); }
    std::int64_t radToStep64(AXISID, double rad) override { return Round(stepsPerRev * rad / kTwoPi); }
    double stepToRad(AXISID, int step) override { return step * kTwoPi / stepsPerRev; }
    double axisPos_LogicalToRaw(AXISID axis, double pos) override { return pos + offset(axis); }
    double axisPos_RawToLogical(AXISID axis, double pos) override { return pos - offset(axis); }
    unsigned rpsToStride(AXISID, double rps) override
    {
        strideRequests.push_back(rps);
        if (strideOverride)
            return strideOverride(rps);
        // Zero speed returns stride 0 instead of dividing by zero. With the defaults, one step's
        // angle per second (2π/4096000) gives a stride of 64000000.
        return rps == 0 ? 0 : static_cast<unsigned>(Round(stepTimerHz * (kTwoPi / stepsPerRev) / rps));
    }
    double strideToRps(AXISID, unsigned stride) override
    {
        // Inverse of the default formula, and a stride of 0 maps back to speed 0. It ignores
        // strideOverride, so a test using an override gets no matching round trip.
        return stride == 0 ? 0 : stepTimerHz * (kTwoPi / stepsPerRev) / stride;
    }
    double speedFineAdjustmentPrecision() override { return 1e-6; }
    std::string speedFineAdjustmentPrecision_debugString() override { return {}; }
    CmdRet setSerialBaudRate(AXISID, unsigned) override { return CmdRetType_::Ok; }
    CmdRet setShutterOpen(bool) override { return CmdRetType_::Ok; }

    static constexpr double kTwoPi = 6.283185307179586;

private:
    // Only axis 1 in EQ mode is offset, by a quarter turn: logical 0 becomes raw π/2, and raw π/2
    // becomes logical 0.
    double offset(AXISID axis) const { return axis == AXIS1 && mode_ == MountMode_::EQ ? kTwoPi / 4 : 0.0; }

    std::shared_ptr<ITelkConverser> converser_;
    int version_;
    MountMode_::E mode_;
    Nullable<MountStatusEx> statusEx_;
    std::array<Nullable<AxisStatus>, 2> status_;
};

}  // namespace Telk::MotionTest
