#pragma once

#include <QObject>

namespace Telk {

// The step of a module read or write that failed, shown to QML as
// WMFailStep.
namespace WMFailStep_ {
Q_NAMESPACE
enum E : int {
    ReadMode = 0,             // the mode and through which network the module is reached
    ReadAP = 1,               // the access point's setting
    ReadSTA = 2,              // the station's network and address
    WriteMode = 3,
    WriteAP = 4,
    WriteSTACredentials = 5,  // the station's network and password
    WriteSTAAddress = 6
};
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace WMFailStep_

// Why a read or write of the module failed: at which step, and whether the
// module answered there at all (an answer that could not be used, or a
// refusal) or not.
struct WMFailure {
    WMFailStep_::E step = WMFailStep_::ReadMode;
    bool answered = false;

    bool operator==(const WMFailure& o) const { return step == o.step && answered == o.answered; }
    bool operator!=(const WMFailure& o) const { return !(*this == o); }
};

}  // namespace Telk
