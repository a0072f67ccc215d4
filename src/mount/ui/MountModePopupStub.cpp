/*
 * Turns the pop-up's answer into a mount mode for the callbacks.
 */
#include "mount/ui/MountModePopupStub.h"

namespace Telk {

void MountModePopupStub::setResult(const QVariant& mode)
{
    Nullable<MountMode_::E> answer;
    bool ok = false;
    // Undefined, null or non-numeric answers become empty, as do other integers.
    const int value = mode.isValid() && !mode.isNull() ? mode.toInt(&ok) : -1;
    if (ok && (value == MountMode_::EQ || value == MountMode_::AZ))
        answer = static_cast<MountMode_::E>(value);
    resultListeners(answer);
}

}  // namespace Telk
