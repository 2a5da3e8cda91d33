#pragma once

// The figures the benchmarks report of their samples, apart from the benchmark library so
// that they can be checked on their own.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace olp::bench {

// The nearest-rank percentile: the smallest sample that `percent` % of the samples do not
// exceed (percent 100: the maximum). 0 when there are none.
inline double percentile(std::vector<double> samples, double percent)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

// The middle sample, or the mean of the two middle ones. 0 when there are none.
inline double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const std::size_t mid = samples.size() / 2;
    return samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2.0;
}

} // namespace olp::bench
