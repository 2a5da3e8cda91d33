// The invoice page's rules without a screen: the parties' texts, the issue time in the
// account's zone, the lines' titles and what the line editors show of a line.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <QDateTime>

#include "locations.pb.h"
#include "models/UICustomer.h"
#include "models/UIProduct.h"
#include "models/UIVisit.h"
#include "pages/receivables/InvoicePageRules.h"
#include "products.pb.h"
#include "support/ReceivablesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Calls the invoice page's text functions with hand-built locations, customers and lines, and
// compares whole strings, so that separators and fallbacks are pinned down as well as the values.
// The objects are changed step by step within a test, and a later check depends on the fields set
// before it.
TEST(InvoicePageRulesTest, PartiesIssueTimeAndLineTitles)
{
    UILocation location;
    location.title = QStringLiteral("Dock 4");
    location.address = QStringLiteral("12 Pier Rd");
    // City and zip are still empty, and an empty part takes its comma with it.
    EXPECT_EQ(invoicepage::locationAddress(&location), QStringLiteral("12 Pier Rd"));
    // The ship-to text has two spaces between title and address; the bill-to text below has one.
    EXPECT_EQ(invoicepage::shipToText(&location), QStringLiteral("Dock 4  12 Pier Rd"));
    location.city = QStringLiteral("Duluth");
    location.zip = QStringLiteral("55802");
    EXPECT_EQ(invoicepage::locationAddress(&location), QStringLiteral("12 Pier Rd, Duluth, 55802"));

    UICustomer customer;
    customer.title = QStringLiteral("Summit Depot");
    customer.address1 = QStringLiteral("1 Main St");
    customer.zipCode = QStringLiteral("10001");
    // Without a customer the text is empty, even though a location is given.
    EXPECT_EQ(invoicepage::billToText(nullptr, std::nullopt, &location), QString());
    EXPECT_EQ(invoicepage::billToText(&customer, std::nullopt, &location), QStringLiteral("Summit Depot 1 Main St, 10001"));
    // With BillToLocation the location's title and address take the place of the customer's; with
    // no choice, as above, the customer's own are used.
    EXPECT_EQ(invoicepage::billToText(&customer, locations::BillToLocation, &location), QStringLiteral("Dock 4 12 Pier Rd, Duluth, 55802"));

    const QDateTime date(QDate(2026, 3, 1), QTime(0, 0));
    // 18:30 UTC. Chicago is six hours behind on March 1, before daylight saving time starts, hence
    // 12:30 below; an unknown zone leaves the UTC time as it is.
    const QDateTime stamp(QDate(2026, 3, 1), QTime(18, 30), Qt::UTC);
    EXPECT_EQ(invoicepage::issuedOnText(date, stamp, QStringLiteral("America/Chicago")), QStringLiteral("Mar 01 2026 12:30"));
    EXPECT_EQ(invoicepage::issuedOnText(date, stamp, QStringLiteral("Not/AZone")), QStringLiteral("Mar 01 2026 18:30"));

    UIVisitItem item = invoiceLine("Cola", 125, 3, 5);
    EXPECT_EQ(invoicepage::lineTitle(item), QStringLiteral("Cola - Case (12)"));
    // The product has no SKU 99, so the title falls back to the bare id.
    item.skuId = 99;
    EXPECT_EQ(invoicepage::lineTitle(item), QStringLiteral("Cola - SKU 99"));
}

TEST(InvoicePageRulesTest, TheLineEditorsShowTheSkuThePictureAndTheCount)
{
    products::Product product;
    auto* each = product.add_skus();
    each->set_id(5);
    each->set_unit_of_measure("each");
    each->set_conversion_factor(1);
    auto* caseSku = product.add_skus();
    caseSku->set_id(6);
    caseSku->set_unit_of_measure("case");
    caseSku->set_conversion_factor(12);
    UIProduct ui;
    // The view model gets its own copies of the same SKUs, so both overloads of skuLine() can be
    // held to one table.
    for (const auto& sku : product.skus())
        ui.skus.push_back(std::make_shared<products::ProductSku>(sku));
    struct Case {
        int skuId;
        const char* line;
    };
    // SKU 9 is in neither product and covers the fallback.
    const Case table[] = {{5, "each - 1"}, {6, "case - 12"}, {9, "SKU 9"}};
    for (const Case& c : table) {
        EXPECT_EQ(invoicepage::skuLine(&product, c.skuId), QString::fromUtf8(c.line)) << "message, SKU " << c.skuId;
        EXPECT_EQ(invoicepage::skuLine(ui, c.skuId), QString::fromUtf8(c.line)) << "view model, SKU " << c.skuId;
    }
    EXPECT_EQ(invoicepage::skuLine(nullptr, 6), QStringLiteral("SKU 6")) << "no product";

    products::ProductImage image;
    image.set_url("https://img.example");
    image.set_path("cola.png");
    // The prefix "small-" goes before the file name, and a slash joins url and path.
    EXPECT_EQ(invoicepage::productImageAddress(image), QStringLiteral("https://img.example/small-cola.png"));

    EXPECT_EQ(invoicepage::countText(12), QStringLiteral("12"));
    EXPECT_EQ(invoicepage::countText(0), QStringLiteral("0"));
    // A missing count is a dash, which keeps it apart from a real count of 0.
    EXPECT_EQ(invoicepage::countText(std::nullopt), QStringLiteral("-"));
}

} // namespace OLP_TEST_FILE
