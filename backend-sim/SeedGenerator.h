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
    bool showcase = true;    // the demo's worked examples (addDemoShowcase)
    // For the benchmarks of a product across points of sale: the first product stands in
    // the first line of every point of sale, and its family's products in the first four.
    bool benchPlacements = false;

    static AccountSize demo() { return {}; }
    // For benchmarks: 4 products and 20 visits per point of sale.
    static AccountSize large(int pointsOfSale);
};

// A believable, fictional operator account; the same size always gives the same
// account. Times are relative to anchorDate ("yyyy-MM-dd").
olp_sim::Seed generateAccount(const AccountSize& size, const std::string& anchorDate);

// Adds the demo account's worked examples to a generated demo account: a collect, a food
// machine's visits and a micromarket service with meters, DEX, signatures, photos and a
// recorded planogram; a delivery with its invoice; a warehouse count; months of visits at
// one machine; today's pick orders and not-started visits; next delivery orders. Does nothing
// to an account without the demo's points of sale.
void addDemoShowcase(olp_sim::Seed* seed);

// Marks each point of sale with its last completed visit (its id and start), once every
// generator added its visits.
void markLastVisits(olp_sim::Seed* seed);

// Adds the demo's money room of today: completed collect visits on routes 1 and 2, some
// counted and some still to count, and today's remote DEX files of both providers.
void addMoneyRoomDemo(olp_sim::Seed* seed);

} // namespace olp::sim
