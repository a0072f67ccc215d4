/*
 * Holds the one warning text shown when a disconnected mount may still be moving.
 */
#include "mount/connect/IConnectable.h"

namespace Telk {

// QT_TRANSLATE_NOOP only marks the text for translation; users such as letGoAtEnd translate it
// when they show it.
const char* const IConnectable::kStopNotConfirmed =
    QT_TRANSLATE_NOOP("mount", "The mount did not confirm that it stopped as it was disconnected: it may still be "
                               "moving. Check the telescope, and switch the mount off if it moves.");

}  // namespace Telk
