/*
 * Maps a sync refusal reason to its message, returned untranslated. QT_TRANSLATE_NOOP only marks
 * each text under context "mount", so the caller translates it.
 */
#include "mount/object/SyncResult.h"

#include <QCoreApplication>

namespace Telk {

const char* syncRefusalText(AlignOutcome_::E refusal)
{
    switch (refusal) {
    case AlignOutcome_::NonFiniteReading:
        return QT_TRANSLATE_NOOP("mount", "Sync refused: the position is not a number");
    case AlignOutcome_::NearPole:
        return QT_TRANSLATE_NOOP("mount", "Sync refused: too near the pole to correct the pointing");
    case AlignOutcome_::NoModel:
        return QT_TRANSLATE_NOOP("mount", "Sync refused: there is no pointing model yet");
    // Every other value, Ok included, gets the text about samples not fitting one model.
    default:
        return QT_TRANSLATE_NOOP("mount", "Sync refused: the samples do not fit one pointing model");
    }
}

}  // namespace Telk
