/*
 * Checks, row by row in one table, how a report link's column gives its kind, and how the cell
 * text gives its id and the text to show.
 */
#include <gtest/gtest.h>

#include "pages/reports/ReportLinkRules.h"

namespace OLP_TEST_FILE {

using namespace olp::reportlink;

TEST(ReportLinkRules, KindsIdsAndShownTexts)
{
    // An id may be written as a decimal, so "3.0" gives 3, while "abc" gives none. A blank name
    // falls back to the id for a customer, but a route stays empty even with id 1. A name may hold
    // a colon itself, as "Harbor: North" does.
    struct Case {
        const char* column;
        const char* text;
        LinkKind kind;
        std::optional<int> id;
        const char* shown;
    } cases[] = {
        {"points_of_sale.entity", "Id: 7 | Name: Main Street", LinkKind::pointOfSale, 7, "Main Street"},
        {"customers.entity", "Id: 7 | Name:  ", LinkKind::customer, 7, "7"},
        {"pay_to_customers.entity", "Id: 3.0 | Name: Acme", LinkKind::customer, 3, "Acme"},
        {"products.entity", "Id: 5", LinkKind::product, 5, "5"},
        {"invoices.entity", "Id: abc | Name: ", LinkKind::invoice, std::nullopt, ""},
        {"payments.entity", "Id: 12.0 | Name: Check 12", LinkKind::payment, 12, "Check 12"},
        {"taxes.entity", "Id: 4 | Name: Sales tax", LinkKind::tax, 4, "Sales tax"},
        {"visit_warehouse.entity", "Id: 2 | Name: North", LinkKind::warehouse, 2, "North"},
        {"visits.entity", "Id: 9 | Name: Harbor: North", LinkKind::visit, 9, "Harbor: North"},
        {"routes.entity", "Id: 1 | Name: ", LinkKind::route, 1, ""},
        {"commissions.entity", "Id: 1 | Name: Base", LinkKind::none, 1, "Base"},
    };
    // EXPECT lets the remaining rows run after a failure. shownText() is given the result of
    // kindOf(), so a wrong kind can fail twice in one row.
    for (const auto& c : cases) {
        const QString column = QString::fromLatin1(c.column);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(kindOf(column), c.kind) << c.column;
        EXPECT_EQ(idOf(text), c.id) << c.text;
        EXPECT_EQ(shownText(kindOf(column), text), QString::fromLatin1(c.shown)) << c.column << " " << c.text;
    }
}

} // namespace OLP_TEST_FILE
