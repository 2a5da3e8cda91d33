// The figures the benchmarks report of their timed samples: the median, the nearest-rank
// percentiles and the maximum, whatever order the samples came in.
#include <gtest/gtest.h>

#include <vector>

#include "../../bench/Percentiles.h"

namespace OLP_TEST_FILE {

using olp::bench::median;
using olp::bench::percentile;

struct PercentileCase {
    const char* name;
    std::vector<double> samples;
    double percent;
    double expected;
};

TEST(BenchPercentilesTest, NearestRankOfTheSamples)
{
    const std::vector<double> twenty = {20, 1, 19, 2, 18, 3, 17, 4, 16, 5, 15, 6, 14, 7, 13, 8, 12, 9, 11, 10};
    const PercentileCase cases[] = {
        {"no samples", {}, 95, 0},
        {"one sample is every percentile", {7}, 95, 7},
        {"p95 of ten is the slowest", {3, 9, 1, 4, 10, 2, 8, 5, 7, 6}, 95, 10},
        {"p95 of twenty is the second slowest", twenty, 95, 19},
        {"p50 of twenty is the tenth", twenty, 50, 10},
        {"p100 is the maximum", twenty, 100, 20},
        {"p0 is the minimum", twenty, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(percentile(c.samples, c.percent), c.expected) << c.name;
}

TEST(BenchPercentilesTest, MedianIsTheMiddleOrTheMeanOfTheTwoMiddleSamples)
{
    EXPECT_EQ(median({}), 0);
    EXPECT_EQ(median({5, 1, 3}), 3);
    EXPECT_EQ(median({4, 1, 3, 2}), 2.5);
}

} // namespace OLP_TEST_FILE
