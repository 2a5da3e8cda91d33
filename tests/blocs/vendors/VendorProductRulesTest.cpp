// The add form of a vendor's own catalogue lines and the lines' search and sorts.
#include <gtest/gtest.h>

#include "blocs/vendors/VendorProductRules.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::vendorproducts;

namespace {

// Only the title and the code are filled in; id, product and vendor keep their defaults, so the
// results below rest on these two texts alone.
std::shared_ptr<VendorProduct> lineOf(const char* title, const char* code)
{
    auto l = std::make_shared<VendorProduct>();
    l->title = QString::fromLatin1(title);
    l->vendorCode = QString::fromLatin1(code);
    return l;
}

} // namespace

TEST(VendorProductRules, TheFormsChecks)
{
    const Lines lines{lineOf("Chips case", "VC-1")};
    using E = VendorProductErrors;
    EXPECT_EQ(formErrors(QString(), QStringLiteral(" "), lines), (std::vector<E>{E::blankTitle, E::blankCode})) << "both blanks at once";
    // VC-1 is taken by the line above, yet existingCode is not reported: duplicates are looked for
    // once both fields hold text.
    EXPECT_EQ(formErrors(QStringLiteral(""), QStringLiteral("VC-1"), lines), (std::vector<E>{E::blankTitle})) << "no duplicate check with a blank";
    // Duplicates are matched without regard to letter case, and title and code are each reported,
    // the title first.
    EXPECT_EQ(formErrors(QStringLiteral("CHIPS case"), QStringLiteral("vc-1"), lines), (std::vector<E>{E::existingTitle, E::existingCode}));
    EXPECT_TRUE(formErrors(QStringLiteral(" Chips case"), QStringLiteral("VC-2"), lines).empty()) << "surrounding blanks make another title";
    // One text is shown per field, so with two title errors in the list the blank one wins.
    EXPECT_EQ(titleError({E::blankTitle, E::existingTitle}), QStringLiteral("Blank Title"));
    EXPECT_EQ(titleError({E::existingTitle}), QStringLiteral("Duplicated Title"));
    EXPECT_EQ(codeError({E::existingCode}), QStringLiteral("Duplicated Code"));
    EXPECT_EQ(codeError({}), QString());

    const auto made = newLine(QStringLiteral(" Tray "), QStringLiteral("T-1"), 4);
    EXPECT_EQ(made.title, QStringLiteral(" Tray ")) << "kept as typed";
    // A new line has no stored id yet but already has a uuid, which gives it an identity before
    // its first save.
    EXPECT_FALSE(made.id);
    EXPECT_FALSE(made.productId);
    ASSERT_TRUE(made.vendor);
    EXPECT_EQ(made.vendor->id(), 4);
    EXPECT_FALSE(made.uuid.isEmpty());
}

TEST(VendorProductRules, SearchAndSorts)
{
    const Lines lines{lineOf("b", "2"), lineOf("A", "10"), lineOf("c", "1")};
    const auto titles = [](const Lines& shown) {
        QStringList out;
        for (const auto& l : shown)
            out << l->title;
        return out;
    };
    EXPECT_EQ(titles(shownLines(lines, QString(), kTitleColumn, false)), (QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("A")}))
        << "case-sensitive: capitals first ascending";
    // As texts "1" < "10" < "2", which gives c, A, b; compared as numbers the order would be c, b,
    // A.
    EXPECT_EQ(titles(shownLines(lines, QString(), kCodeColumn, true)), (QStringList{QStringLiteral("c"), QStringLiteral("A"), QStringLiteral("b")}))
        << "codes as texts";
    EXPECT_EQ(titles(shownLines(lines, QString(), kUnsorted, true)), (QStringList{QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("c")}));
    // The search ignores case: "a" finds the line titled "A", and no other title or code holds
    // that letter.
    EXPECT_EQ(shownLines(lines, QStringLiteral("a"), kUnsorted, true).size(), 1u);
    EXPECT_EQ(shownLines(lines, QStringLiteral("  "), kUnsorted, true).size(), 3u) << "blanks filter nothing";
    EXPECT_TRUE(shownLines(lines, QStringLiteral(" a"), kUnsorted, true).empty()) << "the text itself is not trimmed";
}

} // namespace OLP_TEST_FILE
