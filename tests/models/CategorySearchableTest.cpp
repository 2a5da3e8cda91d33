/*
 * Pins down how search texts are matched: both sides are prepared by lower-casing and dropping
 * certain quote marks, and the query must then occur within the text. The table covers single
 * pairs, while the later tests cover the prepared query kept between calls and the search through
 * a list.
 */
#include <gtest/gtest.h>

#include "models/CategorySearchable.h"

namespace olp {
namespace OLP_TEST_FILE {
namespace {

// Absent is a case of its own: std::nullopt on either side gives false.
struct ContainCase {
    const char* name;
    std::optional<QString> text;
    std::optional<QString> query;
    bool contained;
};

class IsContainTest : public ::testing::TestWithParam<ContainCase> {};

TEST_P(IsContainTest, MatchesAfterPreparingBothTexts)
{
    EXPECT_EQ(isContain(GetParam().text, GetParam().query), GetParam().contained);
}

// Double quotes and the grave are dropped, so 12" Sub becomes "12 sub" and ch`ips becomes "chips".
// Apostrophes stay, so the curly and the straight one differ. Accents are lower-cased but not
// stripped: "Creme" does not contain "crème".
INSTANTIATE_TEST_SUITE_P(
    Cases, IsContainTest,
    ::testing::Values(
        ContainCase{"CaseBlind", QStringLiteral("Sea Salt Chips"), QStringLiteral("SALT"), true},
        ContainCase{"AcrossWords", QStringLiteral("Sea Salt Chips"), QStringLiteral("t ch"), true},
        ContainCase{"NotThere", QStringLiteral("Sea Salt Chips"), QStringLiteral("salty"), false},
        ContainCase{"CurlyQuotesRemoved", QStringLiteral("The \u201CBest\u201D Bar"), QStringLiteral("best"), true},
        ContainCase{"StraightQuoteRemovedFromTheValue", QStringLiteral("12\" Sub"), QStringLiteral("12 sub"), true},
        ContainCase{"GraveRemovedFromTheQuery", QStringLiteral("Chips"), QStringLiteral("ch`ips"), true},
        ContainCase{"ApostrophesStayAndDiffer", QStringLiteral("Joe\u2019s"), QStringLiteral("joe's"), false},
        ContainCase{"ApostropheKept", QStringLiteral("Joe's"), QStringLiteral("joe's"), true},
        ContainCase{"NonAsciiLowerCased", QStringLiteral("CR\u00C8ME Br\u00FBl\u00E9e"), QStringLiteral("cr\u00E8me"), true},
        ContainCase{"NonAsciiQueryInAscii", QStringLiteral("Creme"), QStringLiteral("cr\u00E8me"), false},
        ContainCase{"EmptyQuery", QStringLiteral("anything"), QString(), true},
        ContainCase{"AbsentText", std::nullopt, QStringLiteral("a"), false},
        ContainCase{"AbsentQuery", QStringLiteral("a"), std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A stale "co" would make "cx" match Cola. Repeating the round also checks the return to an
// earlier query.
TEST(IsContain, AlternatingQueriesEachGiveTheirOwnAnswer)
{
    // The prepared query is kept between calls; a new query must replace it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(isContain(QStringLiteral("Cola"), QStringLiteral("co")));
        EXPECT_FALSE(isContain(QStringLiteral("Cola"), QStringLiteral("cx")));
        EXPECT_TRUE(isContain(QStringLiteral("\u201CCola\u201D"), QStringLiteral("\u201Cco")));
    }
    EXPECT_EQ(lowerSearchQuery(QStringLiteral("AbC")), QStringLiteral("abc"));
    EXPECT_EQ(lowerSearchQuery(QStringLiteral("XyZ")), QStringLiteral("xyz"));
}

// One matching element is enough: "Y.C" is found in the second address once lower-cased. An empty
// or absent list gives false.
TEST(IsListContain, AnyElement)
{
    EXPECT_TRUE(isListContain(QStringList{QStringLiteral("a@x.com"), QStringLiteral("b@y.com")}, QStringLiteral("Y.C")));
    EXPECT_FALSE(isListContain(QStringList{}, QStringLiteral("a")));
    EXPECT_FALSE(isListContain(std::nullopt, QStringLiteral("a")));
    EXPECT_FALSE(isListContain(QStringList{QStringLiteral("a")}, std::nullopt));
}

} // namespace
} // namespace OLP_TEST_FILE
} // namespace olp
