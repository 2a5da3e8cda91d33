#pragma once

#include <string>

#include "seed.pb.h"

namespace olp::sim {

inline constexpr const char* kDemoAccountCode = "MAPLECREST";

struct AccountSize {
    int pointsOfSale = 60;
    int products = 300;
    int visits = 0;          // 0: about one visit per point of sale every third day for a week
    int visitDays = 7;       // days back that visits reach; only the last week has lines
    int slotsPerMachine = 36;
    bool dexFiles = true;

    static AccountSize demo() { return {}; }
    // For benchmarks: 4 products and 20 visits per point of sale.
    static AccountSize large(int pointsOfSale);
};

// A believable, fictional operator account; the same size always gives the same
// account. Times are relative to anchorDate ("yyyy-MM-dd").
olp_sim::Seed generateAccount(const AccountSize& size, const std::string& anchorDate);

} // namespace olp::sim
