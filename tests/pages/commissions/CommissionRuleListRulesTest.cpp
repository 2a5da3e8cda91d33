// The rule lists' order and search without a screen: by name without regard to case, equal
// names in their order, inactive rules left out of the tab.
#include <gtest/gtest.h>

#include <memory>

#include <QStringList>

#include "pages/commissions/CommissionRuleListRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Small rule lists are built in memory, passed through sortedByName or shownRules, and the outcome
// is compared as a list of "name#id" strings. The id in each string tells apart rules whose names
// differ by case alone, so a swap of two such rules is caught. No widget or bloc takes part.
std::shared_ptr<UICommissionSubsidy> listedRule(int id, const char* name, bool active = true)
{
    auto r = std::make_shared<UICommissionSubsidy>();
    r->id = id;
    r->name = QString::fromUtf8(name);
    r->active = active;
    return r;
}

QStringList namesOf(const commissionlist::RuleList& rules)
{
    QStringList out;
    for (const auto& r : rules)
        out << r->name + QLatin1Char('#') + QString::number(r->id);
    return out;
}

} // namespace

TEST(CommissionRuleListRulesTest, SortedByNameIgnoresCaseAndKeepsEqualNamesInOrder)
{
    // Ids 2 and 5 are equal once case is ignored, as are 1 and 4, so the expected order holds only
    // if the sort is stable.
    const commissionlist::RuleList rules{listedRule(1, "lobby"), listedRule(2, "Airport"), listedRule(3, "Mall"), listedRule(4, "LOBBY"),
                                         listedRule(5, "airport")};
    EXPECT_EQ(namesOf(commissionlist::sortedByName(rules)), (QStringList{"Airport#2", "airport#5", "lobby#1", "LOBBY#4", "Mall#3"}));
}

TEST(CommissionRuleListRulesTest, ShownRulesAreTheActiveOnesHoldingTheTrimmedSearch)
{
    const commissionlist::RuleList rules{listedRule(1, "lobby"), listedRule(2, "Airport"), listedRule(3, "Mall"), listedRule(4, "Lobby East", false),
                                         listedRule(5, " mall west ")};
    struct Case {
        const char* search;
        QStringList shown;
    };
    // The search is trimmed but the rule names are not: " mall west " keeps its leading blank and
    // therefore sorts ahead of "Airport". A blank inside the search counts, so "ll w" finds that
    // rule and not "Mall". "east" occurs in rule 4 alone, which is inactive, so nothing is shown.
    const Case cases[] = {
        {"", {" mall west #5", "Airport#2", "lobby#1", "Mall#3"}},
        {"   ", {" mall west #5", "Airport#2", "lobby#1", "Mall#3"}},
        {"  LOB ", {"lobby#1"}},
        {"mall", {" mall west #5", "Mall#3"}},
        {"ll w", {" mall west #5"}},
        {"east", {}},
        {"zzz", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesOf(commissionlist::shownRules(rules, QString::fromUtf8(c.search))), c.shown) << "search '" << c.search << "'";
}

} // namespace OLP_TEST_FILE
