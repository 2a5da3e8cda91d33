#pragma once

// What the parts of the account generator share: its state, the names it draws from and
// the steps that generateAccount runs in order. Each step appends to the account and may
// draw from the one random sequence, so the steps' order fixes the account.

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "SeedGenerator.h"

namespace olp::sim::seedgen {

inline constexpr const char* kCities[] = {"Fairhaven", "Millbrook", "Eastport", "Westvale", "Kingsford", "Ashby", "Brightwater",
    "Stonebridge"};
inline constexpr const char* kFirst[] = {"Avery", "Jordan", "Riley", "Morgan", "Casey", "Quinn", "Rowan", "Emerson", "Parker",
    "Sawyer", "Hayden", "Reese"};
inline constexpr const char* kLast[] = {"Calloway", "Thornbury", "Whitlock", "Ashford", "Brennan", "Halloran", "Merriweather",
    "Pemberton", "Kinsley", "Lockhart", "Vance", "Oakes"};

template <class T, size_t N>
const T& pick(const T (&list)[N], size_t i)
{
    return list[i % N];
}

struct Family {
    const char* name;
    const char* code;
    const char* color;
    std::vector<const char*> items;
    int minPrice;
    int maxPrice;
};
const std::vector<Family>& families();

struct Gen {
    const AccountSize& size;
    olp_sim::Seed seed{};
    std::mt19937 rng{20240115};
    std::int64_t today = 0; // UTC midnight of the anchor date
    int nextSku = 1;
    int nextSkuLocation = 1; // warehouses, then trucks, then points of sale

    int rnd(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    int routeCount() const { return std::max(3, size.pointsOfSale / 12); }
    // The id of the account's warehouse user (0 before the users are made).
    int warehouseUserId() const
    {
        for (const auto& su : seed.users())
            for (const auto& role : su.user().roles())
                if (role == "warehouse")
                    return su.user().id();
        return 0;
    }
    int customerCount() const { return std::max(4, size.pointsOfSale / 2); }

    void ts(google::protobuf::Timestamp* t, std::int64_t s) { t->set_seconds(s); }
    std::string day(std::int64_t s) const; // "yyyy-MM-dd" of the UTC date
    std::string uuid() const;
    std::string uuidBytes() const;
};

struct PosInfo {
    int posId;
    int skuLocationId;
    int routeId;
    int customerId;
    bool vending;
    bool delivery;
    int locationId = 0; // the customer's location the point of sale stands at
};

// The tax of a delivery invoice, by the rule the stand-in applies when it writes one
// (DeliveryTax.h), from the tax area of the visit's point of sale. Made once over the
// account's products, points of sale and tax areas; their lists must not grow meanwhile.
class DeliveryTaxBook {
public:
    explicit DeliveryTaxBook(const olp_sim::Seed& seed);
    // The invoice's tax cents for the visit's lines.
    int taxOf(const visits::Visit& visit) const;
    // The same for a visit without lines: one line of its sales cents and sold count.
    int taxOfSales(const visits::Visit& visit, int salesCents, int sold) const;

private:
    std::map<int, std::pair<int, int>> productOfSku_; // sku id: product id, family id
    std::map<int, const taxes::TaxArea*> areaOfSkuLocation_;
};

// The sku id of a product by its index: its "Each" sku, or its case.
int skuOf(const Gen& g, int productIndex, bool caseSku = false);

// The steps, in the order generateAccount runs them.
void addFamilyAndProducts(Gen& g);
void addCatalogueCorners(Gen& g);
void addAccount(Gen& g);
void addUsers(Gen& g);
// The super administrators' logins, after every other user (so no user id moves).
void addSuperAdmins(Gen& g);
void addWarehousesAndTrucks(Gen& g);
void addRoutes(Gen& g);
void addCustomers(Gen& g);
void addPointsOfSale(Gen& g, std::vector<PosInfo>* poses);
void addInventories(Gen& g, const std::vector<PosInfo>& poses);
void addWarehouseStock(Gen& g);
void addSchedules(Gen& g, const std::vector<PosInfo>& poses);
void addVisits(Gen& g, const std::vector<PosInfo>& poses);
void addPayments(Gen& g);
void addCountOperations(Gen& g);
void addVendorsAndPurchasing(Gen& g);
void addTaxes(Gen& g);
void addCommissions(Gen& g);
void addEquipmentAndServiceCalls(Gen& g, const std::vector<PosInfo>& poses);
void addPickOrders(Gen& g, const std::vector<PosInfo>& poses);
void addDeliveryOrder(Gen& g, const std::vector<PosInfo>& poses);
void addWarehouseWork(Gen& g);
void addAccountRecords(Gen& g);
// The audit log (part of the account records).
void addAuditLogs(Gen& g);
void addDexProvidersAndRecalculation(Gen& g);
void addReports(Gen& g);
// The facts a point of sale's page shows that the other steps leave out: the fill level,
// the last remote DEX read, the catalogue sync time of a market and the equipment placed
// there. Only fields of existing records change, from what the account already holds.
void addPointOfSaleFacts(olp_sim::Seed* seed);
// The demo's non-revenue point of sale (at the first market's site, with part of its stock
// list) and the reference photos of some machines.
void addPointOfSaleShowcase(olp_sim::Seed* seed);
// Each customer's stored balance: its credit less its unpaid invoices (negative when owed);
// a credit at one customer unless the worked examples gave one, web addresses at two, a
// second e-mail at one and three at another.
void settleCustomerAccounts(olp_sim::Seed* seed);

} // namespace olp::sim::seedgen
