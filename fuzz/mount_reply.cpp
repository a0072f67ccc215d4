// What a motor controller answers while a connection reads its facts and
// the application reads positions and drives the axes: any replies - wrong
// lengths, bad digits, refusals, silence, absurd step counts or clock rates -
// end each operation with a result code and never with a fault, and every
// position read is a finite angle.
//
// Input: one reply per line, in the order the frames are sent (see
// FuzzLink.h); a frame after the last line gets no reply.
#include <cmath>
#include <cstdint>
#include <memory>

#include "FuzzLink.h"
#include "link/converse/TelkConverser.h"
#include "link/device/CmdXUtil.h"
#include "link/device/MountAxisTimeContainer.h"
#include "link/device/TelkDevice.h"
#include "link/device/TelkMCommand.h"
#include "link/device/TelkMountAxis.h"
#include "link/fakes/FakePerMountDataBasic.h"
#include "link/fakes/FakeTime.h"

using namespace Telk;

namespace {

void checkPosition(const CmdResp<AxisPositionTime>& r)
{
    if (r.isOk())
        fuzz::check(std::isfinite(r.value().position), "axis position read as a non-finite angle");
}

void driveAxis(TelkMountAxis& axis, TelkDevice& device, AXISID a)
{
    checkPosition(axis.updateAxisPosition(a));
    (void)axis.updateAxisStatus(a);
    const AxisPositionRange range = axis.axisPositionMinMax(a);
    (void)range;
    if (axis.hasAxisIndex())
        (void)axis.readAxisIndex(a);
    for (double rps : {1e-5, -0.002, 0.05}) {
        const unsigned stride = device.rpsToStride(a, std::fabs(rps));
        fuzz::check(std::isfinite(device.strideToRps(a, stride)), "speed of a stride not finite");
        (void)axis.axisSlew(a, rps);
    }
    (void)axis.axisSlewTo(a, 0.5);
    (void)axis.axisSlewToSlew(a, -0.25, 1e-4);
    (void)axis.axisStop(a);
    fuzz::check(std::isfinite(device.stepToRad(a, 123456)), "angle of a step count not finite");
    (void)device.radToStep(a, 1.0);
    (void)device.radToStep64(a, -3.0);
}

}  // namespace

MZ_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 16384)
        return 0;
    auto telk = std::make_shared<TelkConverser>(std::make_shared<fuzz::ScriptedConverser>(data, size));
    auto device = std::make_shared<TelkDevice>(telk);
    auto clock = std::make_shared<MotionTest::FakeClock>();
    auto cancel = std::make_shared<MotionTest::FakeCancellable>(clock);
    // A runaway wait loop ends here instead of as a libFuzzer time-out.
    cancel->cancelAtSleep = 2000;
    auto positions = std::make_shared<MountAxisTimeContainer>();
    auto cmdX = std::make_shared<CmdXUtil>(telk, device);
    TelkMountAxis axis(telk, device, cmdX, cancel, clock, positions, [] { return 0.8; },
                       std::make_shared<FakePerMountDataBasic>(1.0));
    TelkMCommand cmd(telk, device, cmdX, clock, cancel, positions);

    // The mode only changes how the first axis maps: alternate it by input.
    const MountMode_::E mode = size % 2 ? MountMode_::AZ : MountMode_::EQ;
    // A connection whose fact reads fail goes no further.
    if (!device->initRead(false, mode).ok() || !device->initReadMountStaticAttr().isOk())
        return 0;
    (void)device->speedFineAdjustmentPrecision();
    if (device->supportsCmdX() && !cmdX->initRead().ok())
        return 0;
    if (!axis.initRead(false).ok())
        return 0;
    if (!cmd.initRead().ok())
        return 0;
    (void)cmd.updatePpecTraining();
    (void)cmd.updatePpecPlayback();
    // The mount clock and trail points exist only with the X commands.
    if (device->supportsCmdX()) {
        (void)cmd.getMountClock();
        std::uint16_t freeSpace = 0;
        (void)cmd.getAbsoluteTrailPointFreeSpace(freeSpace);
        (void)cmdX->getAxisPosAndMountClock();
    }
    const CmdResp<U_ASTRO_COORD> both = axis.updateBothAxisPosition();
    if (both.isOk())
        fuzz::check(std::isfinite(both.value().coord1) && std::isfinite(both.value().coord2),
                    "both axis positions read as non-finite angles");
    driveAxis(axis, *device, AXIS1);
    driveAxis(axis, *device, AXIS2);
    return 0;
}
