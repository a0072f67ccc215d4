/*
 * Chooses among the correction algorithms and forwards both directions of the correction to the
 * current one. Choice 0 is the built-in identity, and choice k is algorithms_[k - 1]. algNumber_
 * and current_ are separate atomics, each set on selection.
 */
#include "pointing/corrections/PAE.h"

#include "core/log/MzLog.h"
#include "pointing/corrections/PaeAlgorithmEx.h"
#include "pointing/corrections/PaeAlgorithmIn.h"
#include "pointing/corrections/PaeAlgorithmTPS.h"

namespace Telk {

PAE::PAE(std::vector<std::shared_ptr<IPaeAlgorithm>> algorithms, QObject* parent)
    : IPAE(parent), algorithms_(std::move(algorithms))
{
    const int first = algorithms_.empty() ? 0 : 1;
    algNumber_ = first;
    // An empty list leaves only the identity.
    current_ = first == 0 ? static_cast<const IPaeAlgorithm*>(&off_) : algorithms_[0].get();
}

U_ASTRO_COORD PAE::getMountAxis(const U_ASTRO_COORD& c) const
{
    return current_.load()->backward(c);
}

U_ASTRO_COORD PAE::getMAAligned(const U_ASTRO_COORD& c) const
{
    return current_.load()->forward(c);
}

int PAE::algNumber() const
{
    return algNumber_;
}

void PAE::setAlgNumber(int v)
{
    // A rejected number is logged, the current choice stays, and valueChanged is still emitted.
    if (v < 0 || v > static_cast<int>(algorithms_.size())) {
        MzLog("PAE: no correction algorithm %d; keeping %d", v, algNumber_.load());
    } else {
        algNumber_ = v;
        current_ = v == 0 ? static_cast<const IPaeAlgorithm*>(&off_) : algorithms_[v - 1].get();
    }
    emit valueChanged();
}

std::shared_ptr<PAE> makePAE(std::shared_ptr<PaeSampleList> samples)
{
    std::vector<std::shared_ptr<IPaeAlgorithm>> algorithms{
        std::make_shared<PaeAlgorithmEx>(samples),
        std::make_shared<PaeAlgorithmIn>(samples),
        std::make_shared<PaeAlgorithmTPS>(samples),
    };
    return std::make_shared<PAE>(std::move(algorithms));
}

}  // namespace Telk
