#pragma once

#include <QObject>

namespace Telk {

// Why a sample was refused: the alignment solve gave no model, or the
// sample is one the pointing corrections cannot use (Ok when it was taken).
namespace AlignOutcome_ {
Q_NAMESPACE
enum E {
    Ok = 0,
    NonFiniteReading = 1,  // a sky position or axis reading is NaN or infinite
    NearPole = 2,          // a star or axis 2 within 6' of the pole, where CH and NP are singular
    StarsTooClose = 3,     // two stars less than 5 deg apart on the sky
    StarsOpposite = 4,     // two stars more than 175 deg apart
    NoSolution = 5,        // no index or collimation error fits the stars
    SingularMatrix = 6,    // the stars do not fix a transform
    Undetermined = 7,      // three stars that cannot show the index and collimation errors
    DoesNotReproduce = 8,  // the model does not give back its own stars
    NoModel = 9,           // a sync before any model exists
};
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace AlignOutcome_

// A short English text for the log.
const char* alignOutcomeText(AlignOutcome_::E e);

}  // namespace Telk
