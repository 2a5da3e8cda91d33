// The accounts pages' rules without a screen: the chips' texts, the address lines of an
// account and of a location card, the order of the rows and which points of sale a compact
// card shows.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include <QStringList>

#include "customers.pb.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/accounts/AccountsRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Checks the plain functions behind the accounts pages with values alone, without widgets or a
// bloc. Most tests run small tables whose rows pair an input with the expected result, and the
// failure message names the row. Together they fix how chips shorten a selection, how addresses
// are joined, how rows are ordered and when a machine is shown on a compact card.
TEST(AccountsRulesTest, AChipNamesTheFirstChoicesAndCountsTheOthers)
{
    struct Case {
        QStringList names;
        int shown;
        const char* label;
    };
    const Case cases[] = {
        {{}, 1, "Accounts"},
        {{"C1"}, 1, "Accounts: C1"},
        {{"C1", "C2"}, 2, "Accounts: C1, C2"},
        {{"C1", "C2", "C3"}, 1, "Accounts: C1 +2"},
        {{"C1", "C2", "C3"}, 2, "Accounts: C1, C2 +1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accountsrules::chipLabel(QStringLiteral("Accounts"), c.names, c.shown), QString::fromUtf8(c.label)) << c.label;
}

TEST(AccountsRulesTest, AddressLinesLeaveTheEmptyPartsOut)
{
    UICustomer full;
    full.address1 = QStringLiteral("1 Main St");
    full.address2 = QStringLiteral("Suite 4");
    full.address3 = QStringLiteral("Floor 2");
    full.city = QStringLiteral("Springfield");
    full.zipCode = QStringLiteral("62701");
    EXPECT_EQ(accountsrules::addressLine(full), QStringLiteral("1 Main St, Suite 4, Floor 2, Springfield, 62701"));
    // The three empty parts between street and zip code leave no extra commas: a separator stands
    // only between parts that have text.
    UICustomer gaps;
    gaps.address1 = QStringLiteral("1 Main St");
    gaps.zipCode = QStringLiteral("62701");
    EXPECT_EQ(accountsrules::addressLine(gaps), QStringLiteral("1 Main St, 62701"));
    EXPECT_EQ(accountsrules::addressLine(UICustomer()), QString());

    struct Case {
        const char* address;
        const char* city;
        const char* zip;
        const char* line;
    };
    const Case cases[] = {
        {"1 Dock Road", "Springfield", "62701", "1 Dock Road, Springfield, 62701"},
        {"1 Dock Road", "", "62701", "1 Dock Road, 62701"},
        {"", "Springfield", "", "Springfield"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        customers::Location location;
        location.set_address(c.address);
        location.set_city(c.city);
        location.set_zip(c.zip);
        EXPECT_EQ(accountsrules::locationCardAddress(location), QString::fromUtf8(c.line)) << c.line;
    }
}

TEST(AccountsRulesTest, RowsSortByCharacterCodeKeepingEqualTitlesInOrder)
{
    UICustomerList list;
    // Ids 2 and 4 share a title, so their order in the result shows whether the sort is stable.
    for (const auto& [id, title] : {std::pair{1, "beta"}, std::pair{2, "Alpha"}, std::pair{3, "alpha"}, std::pair{4, "Alpha"}}) {
        auto c = std::make_shared<UICustomer>();
        c->id = id;
        c->title = QString::fromUtf8(title);
        list.push_back(c);
    }
    std::vector<int> ids;
    for (const auto& c : accountsrules::sortedByTitle(list))
        ids.push_back(c->id);
    // By character code A is 65, a is 97 and b is 98. "Alpha" (2, then 4) comes before "alpha"
    // (3), and "beta" (1) is last.
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 3, 1})) << "capitals first, the two Alphas in their order";
}

TEST(AccountsRulesTest, ACompactCardShowsTheFilteredOnesOrElseTheActiveOnes)
{
    struct Case {
        int id;
        bool active;
        std::vector<int> filter;
        bool shows;
    };
    // With an empty filter the active flag decides. With a filter, membership alone decides:
    // inactive machine 1 is shown because {1, 2} contains it, and active machine 3 is left out.
    const Case cases[] = {
        {1, true, {}, true},
        {1, false, {}, false},
        {1, false, {1, 2}, true},
        {3, true, {1, 2}, false},
    };
    for (const Case& c : cases) {
        UIPos pos;
        pos.id = c.id;
        pos.active = c.active;
        EXPECT_EQ(accountsrules::compactCardShows(pos, c.filter), c.shows) << "pos " << c.id << (c.active ? " active" : " inactive");
    }
    // A default-constructed customer has id 0, so it does not count as stored until an id is set.
    UICustomer none;
    EXPECT_FALSE(accountsrules::isStoredCustomer(none)) << "id 0 is \"No Customer\"";
    none.id = 5;
    EXPECT_TRUE(accountsrules::isStoredCustomer(none));
}

} // namespace OLP_TEST_FILE
