// The warehouse's purchase-order and receipt lists: which documents a warehouse lists, the
// search (blank keeps all, untrimmed text, case ignored, the receipt total as a number), the
// header sorts, the date cells, the vendor cell and the receipt variance.
#include <algorithm>

#include <gtest/gtest.h>

#include "blocs/vendors/PurchaseListRules.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::purchaselists;

namespace {

// Checks the list rules on small orders and receipts built in memory, mostly by comparing ids in
// their resulting order. The search exists in two forms: a plain filter over a warehouse's
// documents, and a search prepared once per warehouse and reused for many texts. The plain form
// serves as the reference, and the prepared one must keep the same ids in the same order. The
// created-date sort is held against a stable sort of the dates in the same way. Other tests fix
// exact values for sorts, totals and cells.
std::shared_ptr<UIPurchaseOrder> order(int id, const char* date, const char* vendor, int total, std::optional<int> skuLocationId = 1,
                                       const char* notes = "")
{
    auto o = std::make_shared<UIPurchaseOrder>();
    o->id = id;
    o->orderDate = QString::fromUtf8(date);
    // An empty string leaves the vendor null and does not make a vendor with an empty title; the
    // vendor sort depends on that case.
    if (*vendor) {
        o->vendor = std::make_shared<UIVendor>();
        o->vendor->title = QString::fromUtf8(vendor);
    }
    o->totalValue = total;
    o->skuLocationId = skuLocationId;
    o->notes = QString::fromUtf8(notes);
    // The PO number is derived from the date and the id, so the date has to be set first. It is
    // what makes an order of 2026-12-01 findable by "1201".
    o->poNumber = purchaseOrderNumber(o->orderDate, id);
    return o;
}

// Keeps the order of the list, so comparing the result checks the sequence as well as the members.
std::vector<int> ids(const Orders& orders)
{
    std::vector<int> out;
    for (const auto& o : orders)
        out.push_back(o->id);
    return out;
}

} // namespace

TEST(PurchaseListRules, AWarehouseListsItsOwnDocumentsAndTheSearchIgnoresCase)
{
    const Orders all{order(1, "2026-12-01", "Prairie", 100, 1, "Rush DELIVERY"), order(2, "2026-12-03", "", 300, 1),
                     order(3, "2026-12-02", "Bluewater", 200, 2), order(4, "2026-12-04", "Prairie", 50, std::nullopt)};
    const auto mine = ordersOfWarehouse(all, 1);
    EXPECT_EQ(ids(mine), (std::vector<int>{1, 2})) << "an order without a location is listed nowhere";
    // Blank text counts as no search, although spaces are significant otherwise: "prairie " finds
    // nothing because no field has a space after that word.
    EXPECT_EQ(ids(filterOrders(mine, "   ")), (std::vector<int>{1, 2}));
    EXPECT_EQ(ids(filterOrders(mine, "delivery")), (std::vector<int>{1}));
    EXPECT_EQ(ids(filterOrders(mine, "prairie ")), (std::vector<int>{})) << "the text is not trimmed";
    EXPECT_EQ(ids(filterOrders(mine, "1201")), (std::vector<int>{1})) << "the PO number";
}

TEST(PurchaseListRules, TheOrdersSearchLoweredOnceKeepsWhatTheSearchOfTheWarehousesOrdersKeeps)
{
    Orders all{order(1, "2026-12-01", "Prairie", 100, 1, "Rush DELIVERY"), order(2, "2026-12-03", "", 300, 1),
               order(3, "2026-12-02", "Bluewater", 200, 2), order(4, "2026-12-04", "Prairie", 50, std::nullopt),
               order(5, "2026-12-05", "Prairie Fresh", 75, 1, "dock\nside")};
    // Set here because order() has no parameter for it; "zn-7" below looks for it.
    all[1]->zizidNumber = QStringLiteral("ZN-77");
    const OrderSearch search = orderSearchOf(all, 1);
    // Two texts test the borders between fields. "k\ns" lies within the notes "dock\nside" and has
    // to match. "e\nr" would match only if separate fields, such as "Prairie" and "Rush DELIVERY",
    // were joined by a line break and searched as one text.
    for (const QString& text : {QString(), QStringLiteral("   "), QStringLiteral("delivery"), QStringLiteral("prairie "),
                                QStringLiteral("PRAIRIE"), QStringLiteral("1201"), QStringLiteral("zn-7"), QStringLiteral("dock"),
                                QStringLiteral("k\ns"), QStringLiteral("e\nr"), QStringLiteral("nothing")})
        EXPECT_EQ(ids(filterOrders(search, text)), ids(filterOrders(ordersOfWarehouse(all, 1), text))) << text.toStdString();
    // The loop would also pass if both searches wrongly found nothing, so one result is fixed.
    // Orders 1 and 5 match; order 4 has the vendor too but no location.
    EXPECT_EQ(ids(filterOrders(search, QStringLiteral("prairie"))), (std::vector<int>{1, 5}));
}

TEST(PurchaseListRules, HeaderSortsByTheirKeys)
{
    // Date, total and vendor each differ in all three orders, so no expected sequence depends on
    // how ties are kept.
    Orders list{order(1, "2026-12-01", "b", 300), order(2, "2026-12-03", "", 100), order(3, "2026-12-02", "A", 200)};
    struct Case {
        OrderSortKey key;
        bool ascending;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {OrderSortKey::OrderDate, false, {2, 3, 1}},
        {OrderSortKey::Total, true, {2, 3, 1}},
        {OrderSortKey::Total, false, {1, 3, 2}},
        {OrderSortKey::Vendor, true, {2, 3, 1}},   // no vendor first, then by character codes ("A" < "b")
        {OrderSortKey::Vendor, false, {1, 3, 2}},
    };
    for (const auto& c : cases) {
        // Sorts the same list in place, so each case starts from the order the previous one left.
        // Total ascending, for example, puts 100, 200, 300 in the order 2, 3, 1.
        sortOrders(list, c.key, c.ascending);
        EXPECT_EQ(ids(list), c.ids) << static_cast<int>(c.key) << " " << c.ascending;
    }
    // The position is part of the check: a column added before this one shifts the index.
    EXPECT_EQ(orderColumns()[6].second, OrderSortKey::Vendor) << "\"Warehouse\" sorts by the vendor";
}

TEST(PurchaseListRules, ReceiptsSortByTheVendorTheCellShows)
{
    // No vendor and a vendor with an empty title are two different inputs here, and the sort has
    // to treat them alike.
    const auto receipt = [](int id, std::optional<QString> vendor) {
        auto r = std::make_shared<UIReceipt>();
        r->id = id;
        if (vendor) {
            r->vendor = std::make_shared<UIVendor>();
            r->vendor->title = *vendor;
        }
        return r;
    };
    // An empty title and no vendor both show "Unknown Vendor", between "Acme" and "Zeta".
    Receipts list{receipt(1, QStringLiteral("Zeta")), receipt(2, QString()), receipt(3, QStringLiteral("Acme")), receipt(4, std::nullopt)};
    std::vector<int> shown;
    // Two columns sort by the vendor text.
    for (const int column : {4, 5}) {
        sortReceipts(list, column, true);
        shown.clear();
        for (const auto& r : list)
            shown.push_back(r->id);
        // A sort by the raw title would put the empty ones ahead of "Acme". Sorting by the shown
        // text puts them between "Acme" and "Zeta".
        EXPECT_EQ(shown[0], 3) << column;
        EXPECT_EQ(shown[3], 1) << column;
        // Receipts 2 and 4 show the same text, so the cells are compared and not the ids.
        EXPECT_EQ(vendorCell(list[1]->vendor), QStringLiteral("Unknown Vendor"));
        EXPECT_EQ(vendorCell(list[2]->vendor), QStringLiteral("Unknown Vendor"));
    }
}

TEST(PurchaseListRules, ReceiptSearchReadsTheTotalAsANumberAndTheVarianceShowsTheShare)
{
    // Cents become a decimal number without padding but with at least one decimal: 300 gives "3.0"
    // and 1250 gives "12.5", not "12.50".
    EXPECT_EQ(receiptTotalSearchText(12345), QStringLiteral("123.45"));
    EXPECT_EQ(receiptTotalSearchText(300), QStringLiteral("3.0"));
    EXPECT_EQ(receiptTotalSearchText(1250), QStringLiteral("12.5"));
    auto r = std::make_shared<UIReceipt>();
    r->id = 1;
    r->totalValue = 1250;
    r->skuLocationId = 1;
    EXPECT_EQ(filterReceipts({r}, "12.5").size(), 1u);
    EXPECT_EQ(filterReceipts({r}, "99").size(), 0u);

    // The variance is the order's total less the receipt's: 10000 - 9500 = 500 cents, and 500 /
    // 10000 is 5.00%.
    EXPECT_EQ(varianceTexts(10000, 9500), std::make_pair(QStringLiteral("$5.00"), QStringLiteral("5.00%")));
    EXPECT_EQ(varianceTexts(10000, 10500).first, QStringLiteral("-$5.00")) << "above the order's total";
    // With an order total of 0 there is nothing to take a share of, so the percentage stays empty.
    EXPECT_EQ(varianceTexts(0, 100).second, QString());
    // Without an order total neither the amount nor the share can be worked out.
    EXPECT_EQ(varianceTexts(std::nullopt, 100), std::make_pair(QString(), QString()));
}

TEST(PurchaseListRules, TheReceiptsSearchLoweredOnceKeepsWhatTheSearchOfTheWarehousesReceiptsKeeps)
{
    // Receipts of two warehouses, with and without a vendor (or its title), texts in mixed
    // case, totals and notes; each searched text kept alike by both, in the same order.
    Receipts all;
    const auto add = [&all](int id, int location, const QString& vendor, const QString& po, const QString& invoice,
                            std::optional<int> total, const QString& notes) {
        auto r = std::make_shared<UIReceipt>();
        r->id = id;
        r->skuLocationId = location;
        // A null string means no vendor, while an empty one that is not null means a vendor
        // without a title; receipts 3 and 4 use the two cases.
        if (!vendor.isNull()) {
            r->vendor = std::make_shared<UIVendor>();
            if (!vendor.isEmpty())
                r->vendor->title = vendor;
        }
        r->poNumber = po;
        r->vendorPoNumber = invoice;
        r->totalValue = total;
        r->notes = notes;
        // Receipt 4 has no date and receipt 5 an invalid one. The others get day 1 + id % 3, so
        // receipt 1 falls on March 2 and receipt 3 on March 1, which makes the date order differ
        // from the id order.
        if (id != 4)
            r->createdAt = id == 5 ? QDateTime() : QDateTime(QDate(2026, 3, 1 + id % 3), QTime(8, 0), Qt::LocalTime);
        all.push_back(r);
    };
    add(1, 1, QStringLiteral("Acme Snacks"), QStringLiteral("PO-100"), QStringLiteral("INV-7"), 12345, QStringLiteral("Left at the Dock"));
    add(2, 2, QStringLiteral("Acme Snacks"), QStringLiteral("PO-101"), QStringLiteral("INV-8"), 300, QString());
    add(3, 1, QString(), QStringLiteral("po-102"), QString(), std::nullopt, QStringLiteral("ACME pallet"));
    add(4, 1, QStringLiteral(""), QString(), QStringLiteral("inv-9"), 1250, QString());
    add(5, 1, QStringLiteral("Bolt Drinks"), QStringLiteral("PO-103"), QString(), 99, QStringLiteral("dock 4"));
    // Prepared once and used for all texts, columns and directions below, so a search must not
    // change it. Receipt 2 belongs to the other warehouse and may not appear.
    const ReceiptSearch search = receiptSearchOf(all, 1);
    const auto ids = [](const Receipts& list) {
        std::vector<int> out;
        for (const auto& r : list)
            out.push_back(r->id);
        return out;
    };
    // "Dock " fits the notes "dock 4" but not "Left at the Dock", which ends without a space.
    // "snacks\npo" and "7\nleft" would match only across the border of two fields.
    for (const QString& text : {QString(), QStringLiteral(" "), QStringLiteral("acme"), QStringLiteral("ACME"), QStringLiteral("po-10"),
                               QStringLiteral("inv"), QStringLiteral("12.5"), QStringLiteral("123.45"), QStringLiteral("0.99"),
                               QStringLiteral("dock"), QStringLiteral("Dock "), QStringLiteral("nothing"), QStringLiteral("snacks\npo"), QStringLiteral("7\nleft")})
    {
        EXPECT_EQ(ids(filterReceipts(search, text)), ids(filterReceipts(receiptsOfWarehouse(all, 1), text))) << text.toStdString();
        for (int column = 0; column < 10; ++column)
            for (const bool ascending : {true, false}) {
                // Built anew for each direction, because sortReceipts works in place.
                Receipts expected = filterReceipts(receiptsOfWarehouse(all, 1), text);
                sortReceipts(expected, column, ascending);
                // Searching and sorting in one call has to equal filtering first and sorting
                // afterwards, including the order of receipts with equal keys.
                EXPECT_EQ(ids(searchedReceipts(search, text, column, ascending)), ids(expected)) << text.toStdString() << " " << column;
            }
    }
    // Receipt 1 matches by its vendor and receipt 3 by its notes; receipt 2 also has the vendor
    // but is in the other warehouse.
    EXPECT_EQ(ids(filterReceipts(search, QStringLiteral("acme"))), (std::vector<int>{1, 3}));
}

TEST(PurchaseListRules, TheCreatedDateSortOrdersAsTheDatesDo)
{
    // Equal dates keep their order, a receipt without a date sorts as the epoch, an invalid
    // date before every valid one; both directions, as a plain stable sort of the dates does.
    const QDateTime base(QDate(2026, 3, 7), QTime(9, 30), Qt::LocalTime);
    // Index 0 and 4 tie on the base date. Index 1, 7 and 8 tie on the epoch: two by having no
    // date, one by being that moment. Index 5 is one second before it, so a missing date cannot
    // simply sort first.
    const std::vector<std::optional<QDateTime>> dates{base, std::nullopt, base.addSecs(-60), QDateTime(), base,
                                                      QDateTime::fromMSecsSinceEpoch(-1000, Qt::UTC), base.addDays(2), std::nullopt,
                                                      QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)};
    Receipts receipts;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        auto r = std::make_shared<UIReceipt>();
        r->id = static_cast<int>(i);
        r->createdAt = dates[i];
        receipts.push_back(r);
    }
    const auto key = [](const std::shared_ptr<UIReceipt>& r) { return r->createdAt ? *r->createdAt : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC); };
    for (const bool ascending : {true, false}) {
        Receipts expected = receipts;
        // Descending swaps the operands and does not reverse the ascending result, so ties keep
        // their input order both ways: 0 before 4, and 1, 7, 8.
        std::stable_sort(expected.begin(), expected.end(),
                         [&](const auto& a, const auto& b) { return ascending ? key(a) < key(b) : key(b) < key(a); });
        Receipts sorted = receipts;
        sortReceipts(sorted, 0, ascending);
        std::vector<int> want, got;
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            want.push_back(expected[i]->id);
            got.push_back(sorted[i]->id);
        }
        EXPECT_EQ(got, want) << (ascending ? "ascending" : "descending");
    }
}

TEST(PurchaseListRules, DateAndVendorCells)
{
    // The day is padded to two digits and the year cut to its last two.
    EXPECT_EQ(shortDateOfText(QStringLiteral("2026-03-07")), QStringLiteral("Mar 07, 26"));
    EXPECT_EQ(shortDateOfText(std::nullopt), QString()) << "an order without a date shows an empty cell";
    // Text that is no date gives an empty cell and is not shown as it stands.
    EXPECT_EQ(shortDateOfText(QStringLiteral("soon")), QString());
    EXPECT_EQ(shortDate(std::nullopt), QString());
    EXPECT_EQ(vendorCell(nullptr), QStringLiteral("Unknown Vendor"));
}

} // namespace OLP_TEST_FILE
