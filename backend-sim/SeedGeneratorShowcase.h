#pragma once

// What the parts of the demo's worked examples share: the account being added to, its
// own random sequence and id counters, and the pieces the examples are built from.

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "SeedGenerator.h"

namespace olp::sim::seedgen {

inline constexpr std::int64_t kShowcaseDay = 86400;
inline constexpr std::int64_t kShowcaseHour = 3600;

struct ShowcaseSku {
    const products::Product* product = nullptr;
    const products::ProductSku* sku = nullptr;
};

struct Showcase {
    explicit Showcase(olp_sim::Seed& account) : seed(account) {}
    olp_sim::Seed& seed;
    std::int64_t today = 0; // UTC midnight of the anchor date
    std::mt19937 rng{20240216};
    std::map<int, ShowcaseSku> skus;
    int nextVisitId = 1;
    int nextDexId = 1;
    int nextInvoiceId = 1;
    int nextPickOrderId = 1;
    int nextDeliveryOrderId = 1;
    int nextMediaId = 1;

    int rnd(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    int priceOf(int skuId) const
    {
        auto it = skus.find(skuId);
        if (it == skus.end())
            return 0;
        if (it->second.sku->has_price())
            return it->second.sku->price().value();
        return it->second.product->price() * std::max(1, it->second.sku->conversion_factor());
    }

    locations::Location* pos(const std::string& code)
    {
        for (auto& l : *seed.mutable_locations())
            if (l.has_point_of_sale() && l.point_of_sale().code() == code)
                return &l;
        return nullptr;
    }

    const locations::LocationV3* inventory(int skuLocationId) const
    {
        for (const auto& inv : seed.inventories())
            if (inv.sku_location_id() == skuLocationId)
                return &inv;
        return nullptr;
    }

    // The nth pick among the family's active products, striding through them so that
    // neighbouring picks differ in brand and kind.
    int productIndexOfFamily(int familyIndex, int nth) const
    {
        std::vector<int> members;
        for (int i = 0; i < seed.products_size(); ++i)
            if (seed.products(i).product_family_id() == familyIndex + 1 && seed.products(i).active())
                members.push_back(i);
        if (members.empty())
            return 0;
        return members[static_cast<std::size_t>(nth * 7) % members.size()];
    }
};

// A finished visit whose lines come from the machine's stock, with its totals.
visits::Visit* showcaseCompletedVisit(Showcase& s, const locations::Location& l, std::int64_t start, const std::string& typeOfWork,
    const std::vector<std::string>& emptiedPositions = {});
visits::Visit* showcaseNotStartedVisit(Showcase& s, const locations::Location& l, std::int64_t created, const std::string& typeOfWork);
void showcaseMeters(visits::Visit* v, int cumVendedCash);
void showcaseDex(Showcase& s, visits::Visit* v, const locations::Location& l);
// The slots as the driver recorded them, marked where found empty or holding another product.
void showcasePlanogram(visits::Visit* v, const locations::Location& l, const std::vector<std::string>& mismatches,
    const std::string& emptySlot);
void showcasePhotos(Showcase& s, visits::Visit* v, const std::vector<std::pair<const char*, const char*>>& photos);
void showcaseVideo(Showcase& s, visits::Visit* v, const std::string& name, int seconds);
void showcaseSign(Showcase& s, visits::Visit* v, const std::string& signer);
void showcaseUserAgent(visits::Visit* v);
// A food machine at the hospital, stocked with fresh food, pastry and healthy snacks.
locations::Location* showcaseFoodMachine(Showcase& s);
// A stock count in the main warehouse: a visit at a place that is no point of sale.
void showcaseWarehouseCount(Showcase& s, std::int64_t start);

pick_orders::PickOrder* showcasePickOrder(Showcase& s, const locations::Location& l, std::int64_t day, const std::string& status,
    const std::string& note, int lines);
void showcaseDeliveryOrder(Showcase& s, const locations::Location& l, const std::string& status, int lines, std::int64_t created);
void showcaseInvoice(Showcase& s, visits::Visit* v, int customerId, const std::vector<std::string>& recipients, const std::string& note);
// A customer's receivables beside its invoices: the oldest voided with a reason, a credit
// memo applying part of the customer's credit to two invoices (the rest stays unapplied),
// and a write-off of what the part-paid invoice still owes.
void showcaseReceivables(Showcase& s, int customerId);

} // namespace olp::sim::seedgen
