// The generator of believable accounts: the demo account and the large ones of the
// benchmarks. Its steps live beside it, one file per family of records.
#include "SeedGenerator.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include "Reflect.h"
#include "SeedGeneratorState.h"

namespace olp::sim {

// Starts from the struct's defaults, which are the demo's, so a field not set here keeps its demo
// value; a new switch meant only for the demo has to be turned off here too. For 500 points of
// sale this gives 2000 products and 10000 visits.
AccountSize AccountSize::large(int pointsOfSale)
{
    AccountSize s;
    s.pointsOfSale = pointsOfSale;
    s.products = pointsOfSale * 4;
    s.visits = pointsOfSale * 20;
    s.visitDays = 60;
    s.slotsPerMachine = 24;
    s.dexFiles = false;
    s.showcase = false;
    s.benchPlacements = true;
    return s;
}

namespace seedgen {

std::string Gen::day(std::int64_t s) const
{
    // Read in UTC because today is a midnight in UTC; in a zone behind it the same moment would
    // print as the day before.
    return QDateTime::fromSecsSinceEpoch(s, QTimeZone::utc()).date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

std::string Gen::uuid() const
{
    return newUuid();
}

std::string Gen::uuidBytes() const
{
    return uuidBytesFromText(newUuid());
}

} // namespace seedgen

olp_sim::Seed generateAccount(const AccountSize& size, const std::string& anchorDate)
{
    using namespace seedgen;
    Gen g{size, {}};
    const QDate anchor = QDate::fromString(QString::fromStdString(anchorDate), QStringLiteral("yyyy-MM-dd"));
    // The clock and the recorded anchor date fall back on the same test, so a date that does not
    // parse gives an account standing at 2024-01-15 in both.
    g.today = QDateTime(anchor.isValid() ? anchor : QDate(2024, 1, 15), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    g.seed.set_anchor_date(anchor.isValid() ? anchorDate : "2024-01-15");
    // Filled by addPointsOfSale and handed to later steps, which therefore cannot move above it.
    std::vector<PosInfo> poses;
    addFamilyAndProducts(g);
    addAccount(g);
    addUsers(g);
    addWarehousesAndTrucks(g);
    addRoutes(g);
    addCustomers(g);
    addPointsOfSale(g, &poses);
    addInventories(g, poses);
    addWarehouseStock(g);
    addSchedules(g, poses);
    // Before the visits: their invoices are taxed by the points of sale's tax areas.
    addTaxes(g);
    addVisits(g, poses);
    addPayments(g);
    addCountOperations(g);
    addVendorsAndPurchasing(g);
    addCommissions(g);
    addEquipmentAndServiceCalls(g, poses);
    addPickOrders(g, poses);
    addDeliveryOrder(g, poses);
    addWarehouseWork(g);
    addAccountRecords(g);
    addDexProvidersAndRecalculation(g);
    addReports(g);
    addCatalogueCorners(g);
    if (size.showcase)
        addDemoShowcase(&g.seed);
    if (size.showcase)
        addMoneyRoomDemo(&g.seed);
    if (size.showcase)
        addPointOfSaleShowcase(&g.seed);
    if (size.showcase)
        markLastVisits(&g.seed);
    settleCustomerAccounts(&g.seed);
    addPointOfSaleFacts(&g.seed);
    // Numbers its users from the highest id present, so it stays behind the steps that add users.
    addSuperAdmins(g);
    return g.seed;
}

} // namespace olp::sim
