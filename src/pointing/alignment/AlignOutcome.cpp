/*
 * Maps each alignment refusal reason to the short English text the log line uses; Ok maps to "ok".
 */
#include "pointing/alignment/AlignOutcome.h"

namespace Telk {

const char* alignOutcomeText(AlignOutcome_::E e)
{
    switch (e) {
    case AlignOutcome_::Ok:
        return "ok";
    case AlignOutcome_::NonFiniteReading:
        return "a reading is not a finite number";
    case AlignOutcome_::NearPole:
        return "a star is too close to the pole";
    case AlignOutcome_::StarsTooClose:
        return "two stars are closer than 5 degrees";
    case AlignOutcome_::StarsOpposite:
        return "two stars are more than 175 degrees apart";
    case AlignOutcome_::NoSolution:
        return "no index or collimation error fits the stars";
    case AlignOutcome_::SingularMatrix:
        return "the stars do not fix a transform";
    case AlignOutcome_::Undetermined:
        return "the stars cannot show the index and collimation errors";
    case AlignOutcome_::DoesNotReproduce:
        return "the model does not reproduce its stars";
    case AlignOutcome_::NoModel:
        return "there is no pointing model yet";
    }
    // Reached only for a value outside the enumeration, such as an integer cast to E; the switch
    // names every listed value.
    return "unknown";
}

}  // namespace Telk
