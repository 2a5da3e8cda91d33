/*
 * Turns timing samples into benchmark counters and a verdict label. Goals writes figures and
 * limits as it goes, collects those over their limit in over_, and finish joins them into the
 * label.
 */
#include "Timings.h"

#include <cstdio>

namespace olp::bench {

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Timings::report(benchmark::State& state, const std::string& prefix) const
{
    state.counters[prefix + "median_ms"] = median();
    state.counters[prefix + "p95_ms"] = p95();
    state.counters[prefix + "max_ms"] = max();
}

void Goals::frames(const Timings& timings, FrameGoal goal, const std::string& prefix)
{
    timings.report(state_, prefix);
    state_.counters["goal_" + prefix + "p95_ms"] = goal.p95Ms;
    state_.counters["goal_" + prefix + "max_ms"] = goal.maxMs;
    // Without samples the counters are still written, but nothing is judged.
    if (timings.empty())
        return;
    check(prefix + "p95", timings.p95(), goal.p95Ms);
    check(prefix + "max", timings.max(), goal.maxMs);
}

void Goals::floor(const Timings& timings, const Timings& floors, double most)
{
    floors.report(state_, "floor_");
    // The ratio needs a positive divisor. Medians of 12 ms and 5 ms give 2.4, within the default
    // of 3.
    if (!floors.empty() && floors.median() > 0)
        atMost("median/floor", timings.median() / floors.median(), most);
}

void Goals::atMost(const std::string& counter, double value, double most)
{
    state_.counters[counter] = value;
    state_.counters["goal_" + counter] = most;
    check(counter, value, most);
}

void Goals::check(const std::string& figure, double value, double most)
{
    // A value equal to its limit passes; 17.24 against 16 is noted as "p95 17.2 > 16".
    if (value <= most)
        return;
    char text[96];
    std::snprintf(text, sizeof text, "%s %.3g > %.3g", figure.c_str(), value, most);
    over_.emplace_back(text);
}

void Goals::finish(const std::string& text)
{
    // The destructor calls this too, so an earlier explicit call keeps its label.
    if (finished_)
        return;
    finished_ = true;
    // A run that reported an error gets no verdict.
    if (state_.error_occurred())
        return;
    std::string label = text;
    if (!label.empty())
        label += "  ";
    if (over_.empty()) {
        label += "goal met";
    } else {
        label += "OVER GOAL:";
        for (std::size_t i = 0; i < over_.size(); ++i)
            label += (i ? ", " : " ") + over_[i];
    }
    state_.SetLabel(label);
}

} // namespace olp::bench
