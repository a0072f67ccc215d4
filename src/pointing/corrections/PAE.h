#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "pointing/corrections/IPAE.h"
#include "pointing/corrections/IPaeAlgorithm.h"
#include "pointing/corrections/PaeSampleList.h"

namespace Telk {

// Selector over the correction algorithms. The choice lasts for the run
// only. The correction is read on mount task threads while the user picks
// the algorithm on the main thread, so the current choice is atomic.
class PAE : public IPAE {
    Q_OBJECT
public:
    // The identity: the "no correction" choice.
    class PaeAlgorithmOff : public IPaeAlgorithm {
    public:
        U_ASTRO_COORD forward(const U_ASTRO_COORD& p) const override { return p; }
        U_ASTRO_COORD backward(const U_ASTRO_COORD& p) const override { return p; }
        void setParam(const std::unordered_map<std::string, std::string>&) override {}
    };

    // algorithms[k - 1] is choice k. Starts with the first algorithm, or
    // with no correction when there is none.
    explicit PAE(std::vector<std::shared_ptr<IPaeAlgorithm>> algorithms, QObject* parent = nullptr);

    U_ASTRO_COORD getMountAxis(const U_ASTRO_COORD& c) const override;
    U_ASTRO_COORD getMAAligned(const U_ASTRO_COORD& c) const override;
    int algNumber() const override;
    // A number outside 0..algorithm count keeps the current choice.
    void setAlgNumber(int v) override;

private:
    std::vector<std::shared_ptr<IPaeAlgorithm>> algorithms_;
    PaeAlgorithmOff off_;
    std::atomic<int> algNumber_{0};
    std::atomic<const IPaeAlgorithm*> current_{nullptr};
};

// The selector over "Ex", "In" and "TPS", all reading the one sample list.
std::shared_ptr<PAE> makePAE(std::shared_ptr<PaeSampleList> samples);

}  // namespace Telk
