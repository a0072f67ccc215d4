#include "pointing/corrections/PaeSampleList.h"

namespace Telk {

void PaeSampleList::write(std::vector<PaeSample>&& samples)
{
    samples_ = std::move(samples);
    changed();
}

void PaeSampleList::push_back(PaeSample&& sample)
{
    samples_.push_back(std::move(sample));
    changed();
}

}  // namespace Telk
