#pragma once

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "pointing/corrections/PaeSampleList.h"

namespace Telk::Test {

inline std::shared_ptr<PaeSampleList> sampleList(std::vector<PaeSample> samples = {})
{
    auto list = std::make_shared<PaeSampleList>();
    list->write(std::move(samples));
    return list;
}

// n samples spread over the sky the way syncs fall: first axis all round,
// second axis short of the poles. The corrections are a smooth residual of
// a few tenths of a degree plus scatter, as a fitted model leaves them.
inline std::vector<PaeSample> skySamples(int n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> ax1(-M_PI, M_PI), ax2(-1.3, 1.3), noise(-1e-3, 1e-3);
    std::vector<PaeSample> v;
    for (int i = 0; i < n; ++i) {
        const double x = ax1(gen), y = ax2(gen);
        v.push_back({x, y, 4e-3 * std::sin(x + 0.3) * std::cos(y) + noise(gen),
                     3e-3 * std::cos(2 * x) * std::sin(y + 0.2) + noise(gen)});
    }
    return v;
}

}  // namespace Telk::Test
