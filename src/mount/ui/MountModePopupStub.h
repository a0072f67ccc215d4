#pragma once

#include <QObject>
#include <QVariant>

#include "core/threads/CallbackList.h"
#include "core/values/Nullable.h"
#include "link/protocol/MountMode.h"

namespace Telk {

// Asks the pages to show the mount-mode pop-up (shouldShow) and carries the
// answer back: MountMode.EQ, MountMode.AZ, or undefined when the pop-up was
// dismissed, which reaches the callbacks as an empty value.
class MountModePopupStub : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE void setResult(const QVariant& mode);

    CallbackList<void(Nullable<MountMode_::E>)> resultListeners;

signals:
    void shouldShow();
};

}  // namespace Telk
