#pragma once

// What the benchmarks of user interactions (keystrokes, sorts, scrolls, refreshes, paints)
// share: the samples they time, in milliseconds, reported as counters by their median, 95th
// percentile and maximum, beside the goal each is held to. The goals are counters too
// (goal_p95_ms, goal_max_ms, goal_<figure>), and the line ends with "goal met" or with what
// went over, so that a regression shows at once in --benchmark_counters_tabular=true.

#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Percentiles.h"

namespace olp::bench {

// Milliseconds of a steady clock since `start`.
double msSince(std::chrono::steady_clock::time_point start);

// What an interaction is held to: its 95th percentile and its maximum. By default one frame
// and two frames of a 60 Hz screen.
struct FrameGoal {
    double p95Ms = 16;
    double maxMs = 33;
};

// The samples of one benchmark, each the time of one interaction.
class Timings {
public:
    // Ends the sample when it goes out of scope.
    class Sample {
    public:
        explicit Sample(Timings& timings) : timings_(timings), start_(std::chrono::steady_clock::now()) {}
        Sample(const Sample&) = delete;
        Sample& operator=(const Sample&) = delete;
        ~Sample() { timings_.add(msSince(start_)); }

    private:
        Timings& timings_;
        std::chrono::steady_clock::time_point start_;
    };

    void add(double ms) { samples_.push_back(ms); }
    // Times the rest of the enclosing scope as one sample.
    [[nodiscard]] Sample time() { return Sample(*this); }

    const std::vector<double>& samples() const { return samples_; }
    bool empty() const { return samples_.empty(); }
    std::size_t size() const { return samples_.size(); }
    double median() const { return bench::median(samples_); }
    double p95() const { return percentile(samples_, 95); }
    double max() const { return percentile(samples_, 100); }

    // <prefix>median_ms, <prefix>p95_ms and <prefix>max_ms.
    void report(benchmark::State& state, const std::string& prefix = {}) const;

private:
    std::vector<double> samples_;
};

// The figures of one benchmark held to their goals. Each figure is written as a counter with
// its goal beside it; finish() (or the end of the object) ends the line with the verdict.
class Goals {
public:
    explicit Goals(benchmark::State& state) : state_(state) {}
    Goals(const Goals&) = delete;
    Goals& operator=(const Goals&) = delete;
    ~Goals() { finish(); }

    // The timings' median, p95 and max (under `prefix`), and goal_<prefix>p95_ms and
    // goal_<prefix>max_ms.
    void frames(const Timings& timings, FrameGoal goal = {}, const std::string& prefix = {});
    // A floor measured beside each of the timings' samples: its median, p95 and max under
    // floor_, and median/floor (the two medians) held to at most `most`.
    void floor(const Timings& timings, const Timings& floors, double most = 3);
    // `counter` = value, and goal_<counter> = most.
    void atMost(const std::string& counter, double value, double most);
    // The label: `text` (if any), then "goal met" or what went over its goal.
    void finish(const std::string& text = {});

private:
    void check(const std::string& figure, double value, double most);

    benchmark::State& state_;
    std::vector<std::string> over_;
    bool finished_ = false;
};

} // namespace olp::bench
