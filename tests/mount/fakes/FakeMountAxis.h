#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/time/IClock.h"
#include "link/device/IMountAxis.h"

namespace Telk::MountTest {

// Both axes of a mount as a small model in the time of an injected clock,
// recording every command it is sent. An axis stands, turns at a speed, or
// moves to a target at `slewToRps` and stands there once reached. An axis
// may have a home-index sensor at a position: the latch holds that position
// once the axis has passed it since the last index reset; while nothing is
// latched the register reads "largest" when the axis is above the sensor.
//
// Any command can be refused: queued results are answered, in order, by
// the next calls of that command on that axis (the model does not change for
// a refused one); with none queued the command is accepted.
class FakeMountAxis : public IMountAxis {
public:
    // The command names recorded and accepted by queueResults.
    static constexpr const char* kUpdatePosition = "updatePosition";
    static constexpr const char* kUpdateBoth = "updateBoth";  // recorded on the first axis
    static constexpr const char* kSetPosition = "setPosition";
    static constexpr const char* kStatus = "status";
    static constexpr const char* kSlew = "slew";
    static constexpr const char* kSlewTo = "slewTo";
    static constexpr const char* kSlewToSlew = "slewToSlew";
    static constexpr const char* kStop = "stop";
    static constexpr const char* kReadIndex = "readIndex";
    static constexpr const char* kResetIndex = "resetIndex";
    static constexpr const char* kSetTrackingSpeed = "setTrackingSpeed";

    struct Call {
        std::string op;
        AXISID axis;
        double arg;  // speed, target or position; 0 when the command has none
        long long atMs;
        CmdRetType_::E result;
    };

    explicit FakeMountAxis(std::shared_ptr<IClock> clock);

    // --- scripting ---
    void queueResults(const std::string& op, AXISID axis, std::vector<CmdRetType_::E> results);
    // Runs after each recorded command, outside the model's lock.
    std::function<void(const Call&)> onCall;
    // Overrides the index sensor: the reading for the axis at a position,
    // or empty for the model's own.
    std::function<Nullable<AxisIndexReading>(AXISID axis, double position)> indexSensor;
    double slewToRps = 0.1;

    void place(AXISID axis, double position);
    void setIndexPosition(AXISID axis, double position);
    void setLastDirectionPositive(AXISID axis, Nullable<bool> positive);
    // The stored reading that lastAxisPosition answers.
    void setLastReading(AXISID axis, AxisPositionTime reading);

    // --- inspection ---
    std::vector<Call> calls() const;
    std::vector<Call> calls(const std::string& op) const;
    std::vector<Call> calls(const std::string& op, AXISID axis) const;
    double positionNow(AXISID axis);
    double speedNow(AXISID axis);

    // --- IMountAxis ---
    CmdRet initRead(bool unused) override;
    Nullable<double> lastTrackingSpeedRps(AXISID axis) override;
    void setLastTrackingSpeedRps(AXISID axis, double rps) override;
    Nullable<double> lastSpeedRps(AXISID axis) override;
    Nullable<bool> lastDirectionPositive(AXISID axis) override;
    CmdResp<AxisPositionTime> updateAxisPosition(AXISID axis) override;
    CmdResp<U_ASTRO_COORD> updateBothAxisPosition() override;
    AxisPositionTime lastAxisPosition(AXISID axis) override;
    CmdRet setAxisPosition(AXISID axis, double pos) override;
    AxisPositionRange axisPositionMinMax(AXISID axis) override;
    CmdResp<int> updateAxisStatus(AXISID axis) override;
    int lastAxisStatus(AXISID axis) override;
    CmdRet axisSlew(AXISID axis, double rps) override;
    CmdRet axisSlewTo(AXISID axis, double target) override;
    CmdRet axisStop(AXISID axis) override;
    bool supportsSlewToSlew() override;
    CmdRet axisSlewToSlew(AXISID axis, double target, double rps) override;
    bool hasAxisIndex() override;
    CmdResp<AxisIndexReading> readAxisIndex(AXISID axis) override;
    CmdRet resetAxisIndex(AXISID axis) override;

private:
    struct Axis {
        double position = 0.0;
        long long sinceMs = 0;
        double speed = 0.0;
        Nullable<double> target;
        Nullable<double> trackingSpeed;
        Nullable<double> lastSpeed;  // as commanded, kept like the real axes keep it
        Nullable<bool> lastDirectionPositive;
        Nullable<double> indexPosition;
        // The span swept since the last index reset.
        double sweptLow = 0.0;
        double sweptHigh = 0.0;
        AxisPositionTime lastReading;
        int lastStatus = 0;
    };

    // Moves the model to now; lock held.
    Axis& advance(AXISID axis);
    int statusOf(const Axis& a) const;
    // One command: takes its next queued result (Ok when none is queued),
    // lets `accept` change the model moved to now when it is Ok, records the
    // call and reports it.
    template <typename Accept>
    CmdRetType_::E command(const char* op, AXISID axis, double arg, Accept accept);
    CmdRetType_::E nextResult(const std::string& op, AXISID axis);
    void record(const std::string& op, AXISID axis, double arg, CmdRetType_::E result);
    void flushCalls();

    std::shared_ptr<IClock> clock_;
    mutable std::mutex mutex_;
    std::array<Axis, 2> axes_;
    std::map<std::pair<std::string, int>, std::deque<CmdRetType_::E>> queued_;
    std::vector<Call> calls_;
    std::vector<Call> unreported_;
};

}  // namespace Telk::MountTest
