/*
 * Emits shouldToast with the text as UTF-8; null becomes empty.
 */
#include "core/ui/ToastManagerUIStub.h"

namespace Telk {

void ToastManagerUIStub::showShortMessage(const char* text)
{
    emit shouldToast(QString::fromUtf8(text ? text : ""));
}

}  // namespace Telk
