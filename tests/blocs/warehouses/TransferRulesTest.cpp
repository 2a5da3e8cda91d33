// What the transfer pages show and how they search and sort: the route and date texts (UTC,
// completion date first), the total of a transfer without one, the search by either
// warehouse's code, the sort keys of both tables, and the move page's column titles.
#include <gtest/gtest.h>

#include "blocs/warehouses/TransferRules.h"
#include "models/Money.h"
#include "models/UIProduct.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::transferrules;

namespace {

UIWarehousePtr warehouseCoded(const char* code)
{
    auto w = std::make_shared<UIWarehouse>();
    w->code = QString::fromLatin1(code);
    return w;
}

// A null code leaves that side without a warehouse, and the total stays unset unless given, so
// both gaps can be tested.
UIInventoryTransferPtr transfer(int id, const char* from, const char* to, QDateTime created, std::optional<double> total = std::nullopt,
                                const char* status = "Draft", const char* notes = "")
{
    auto t = std::make_shared<UIInventoryTransfer>();
    t->id = id;
    t->srcWarehouse = from ? warehouseCoded(from) : nullptr;
    t->dstWarehouse = to ? warehouseCoded(to) : nullptr;
    t->createdAt = created;
    t->totalCost = total;
    t->status = QString::fromLatin1(status);
    t->notes = QString::fromLatin1(notes);
    return t;
}

std::vector<int> ids(const TransferList& list)
{
    std::vector<int> out;
    for (const auto& t : list)
        out.push_back(t->id);
    return out;
}

// Built in UTC explicitly, so the expected texts and orders do not depend on the zone of the
// machine that runs the tests.
QDateTime utc(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
}

// Sequence and cost may be missing. Unit and factor go into the SKU, from which the unit cell and
// the amount's suffix are made.
UIInventoryTransferItem line(const char* code, const char* title, std::optional<int> sequence, int amount, std::optional<double> cost,
                             const char* unit = "EACH", int factor = 1)
{
    UIInventoryTransferItem l;
    l.product = std::make_shared<UIProduct>(QString::fromLatin1(code), QString::fromLatin1(title));
    l.sequenceNumber = sequence;
    l.amount = amount;
    l.cost = cost;
    auto sku = std::make_shared<products::ProductSku>();
    sku->set_unit_of_measure(unit);
    sku->set_conversion_factor(factor);
    l.sku = sku;
    return l;
}

// Each line needs a product, as its code is read without a check.
std::vector<QString> codes(const TransferLines& lines)
{
    std::vector<QString> out;
    for (const auto& l : lines)
        out.push_back(l.product->code);
    return out;
}

} // namespace

TEST(TransferRules, TheCellTextsOfATransfer)
{
    test::TestPlatformScope platform;
    // Half past eleven at night in UTC is already 5 March in any zone to the east, so a date read
    // in local time would show the wrong day there.
    auto t = transfer(1, "WH-MAIN", nullptr, utc(2024, 3, 4, 23, 30));
    EXPECT_EQ(routeText(*t), QStringLiteral("WH-MAIN -> -"));
    EXPECT_EQ(dateText(*t), QStringLiteral("Mar 04, 24")) << "read in UTC, whatever the local zone";
    t->completedAt = utc(2024, 3, 9);
    EXPECT_EQ(dateText(*t), QStringLiteral("Mar 09, 24")) << "the completion date first";
    // The expected text comes from currencyText itself, so the test does not fix a currency
    // format.
    EXPECT_EQ(totalText(*t), currencyText(0.0)) << "no total reads 0";
    // A reason that is present but empty stays empty; only an absent one reads N/A.
    t->reason = QString();
    EXPECT_EQ(reasonText(*t), QString());
    t->reason.reset();
    EXPECT_EQ(reasonText(*t), QStringLiteral("N/A"));
    // The status is compared without regard to case, and a transfer can be neither draft nor
    // completed.
    for (const auto& [status, draft, completed] : {std::tuple{"DRAFT", true, false}, {"completed", false, true}, {"ReadyToTransfer", false, false}}) {
        t->status = QString::fromLatin1(status);
        EXPECT_EQ(isDraft(*t), draft) << status;
        EXPECT_EQ(isCompleted(*t), completed) << status;
    }
}

TEST(TransferRules, TheListSearchesEitherCodeAndSortsByTheColumnsKey)
{
    TransferList list{transfer(1, "WH-MAIN", "WH-NORTH", utc(2024, 5, 1), 20.0, "Completed", "b"),
                      transfer(2, "WH-SOUTH", "WH-MAIN", utc(2024, 5, 3), std::nullopt, "Draft", "a"),
                      transfer(3, "WH-MAIN", nullptr, utc(2024, 5, 2), 5.0, "readyToTransfer", "c")};
    // Completion moves this transfer from the oldest to the newest. By creation date column 1
    // would give 1, 3, 2; with the completion date first it gives 3, 2, 1.
    list[0]->completedAt = utc(2024, 6, 1);
    auto archived = transfer(4, "WH-MAIN", "WH-NORTH", utc(2024, 5, 9));
    archived->active = false;
    TransferList withArchived = list;
    withArchived.push_back(archived);
    EXPECT_EQ(ids(activeTransfers(withArchived)), (std::vector<int>{1, 2, 3}));

    struct Search {
        const char* text;
        std::vector<int> ids;
    };
    // A text of blanks alone matches everything, but other text is not trimmed: "main " with its
    // trailing blank finds nothing. Transfer 3 has no destination, so the search must also cope
    // with a missing warehouse.
    for (const auto& c : {Search{"north", {1}}, Search{"WH-S", {2}}, Search{"   ", {1, 2, 3}}, Search{"main ", {}}, Search{"zzz", {}}}) {
        EXPECT_EQ(ids(filterTransfers(list, QString::fromLatin1(c.text))), c.ids) << '"' << c.text << '"';
    }

    struct Sort {
        int column;
        bool ascending;
        std::vector<int> ids;
    };
    // Descending on column 0 is the exact mirror of ascending, including the two transfers that
    // share a source. On column 2 the transfer without a total comes before 5 and 20.
    for (const auto& c : {Sort{0, false, {2, 3, 1}}, Sort{0, true, {1, 3, 2}}, Sort{1, true, {3, 2, 1}}, Sort{2, true, {2, 3, 1}},
                          Sort{3, true, {1, 2, 3}}, Sort{4, true, {2, 1, 3}}}) {
        // Sorting works in place, so each case starts from a fresh copy and does not inherit the
        // order of the case before.
        auto sorted = list;
        sortTransfers(sorted, c.column, c.ascending);
        EXPECT_EQ(ids(sorted), c.ids) << "column " << c.column << (c.ascending ? " ascending" : " descending");
    }
}

TEST(TransferRules, TheLinesSearchTitleOrCodeAndSortByTheirKeys)
{
    const TransferLines lines{line("P10", "Cola", 3, 4, 1.5), line("P9", "chips", std::nullopt, 10, 0.5, "CASE", 12),
                              line("P100", "Water", 1, 2, std::nullopt)};
    EXPECT_EQ(codes(filterLines(lines, QStringLiteral("CHI"))), (std::vector<QString>{"P9"}));
    // The code matches on a part and in any case, so P10 also brings P100.
    EXPECT_EQ(codes(filterLines(lines, QStringLiteral("p10"))), (std::vector<QString>{"P10", "P100"}));
    EXPECT_TRUE(filterLines(lines, QStringLiteral("nothing")).empty());

    struct Sort {
        int column;
        bool ascending;
        std::vector<QString> codes;
    };
    // Codes sort by their number, P9 before P10 before P100, where plain text order would put P9
    // last. Titles do respect case, so the lowercase chips follows Water. A missing sequence or
    // cost ranks lowest: last in descending order, first in ascending.
    for (const auto& c : {Sort{0, false, {"P10", "P100", "P9"}}, Sort{1, true, {"P9", "P10", "P100"}}, Sort{2, true, {"Cola", "Water", "chips"}},
                          Sort{4, false, {"P9", "P10", "P100"}}, Sort{5, true, {"P100", "P9", "P10"}}}) {
        auto sorted = lines;
        sortLines(sorted, c.column, c.ascending);
        std::vector<QString> got;
        // Column 2 is compared by title, the others by code.
        for (const auto& l : sorted)
            got.push_back(c.column == 2 ? l.product->title : l.product->code);
        EXPECT_EQ(got, c.codes) << "column " << c.column;
    }

    const QStringList cells = lineTexts(lines[0]);
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells[0], QStringLiteral("3"));
    EXPECT_EQ(cells[3], QStringLiteral("EACH - 1"));
    EXPECT_EQ(cells[5], currencyText(6.0)) << "cost 1.5 × 4";
    // The amount is shown in the line's own unit: 10 cases read 10cs and are not multiplied by the
    // factor of 12.
    EXPECT_EQ(lineTexts(lines[1])[4], QStringLiteral("10cs"));
}

TEST(TransferRules, TheMovePagesColumnTitles)
{
    using P = std::pair<QString, QString>;
    // The text is cut at the arrow only. Hyphens inside the codes do not split it, and the blanks
    // around the arrow stay with their halves.
    EXPECT_EQ(moveColumnTitles(QStringLiteral("WH-MAIN Main -> WH-NORTH North")), P(QStringLiteral("WH-MAIN Main "), QStringLiteral(" WH-NORTH North")));
    EXPECT_EQ(moveColumnTitles(QStringLiteral("no arrow")), P(QStringLiteral("-"), QStringLiteral("-")));
    // An arrow with nothing around it gives two empty titles, unlike a text with no arrow, which
    // gives two dashes.
    EXPECT_EQ(moveColumnTitles(QStringLiteral("->")), P(QString(), QString()));
}

} // namespace OLP_TEST_FILE
