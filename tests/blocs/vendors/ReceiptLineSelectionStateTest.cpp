// A receipt's checked lines: a line checked and unchecked by uuid and kind, "all" turned
// over (a line checked before is then there twice), the last one unchecked clearing
// "all", and the list cleared.
#include <gtest/gtest.h>

#include "blocs/vendors/ReceiptLineSelectionState.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Checks lines on and off and compares the resulting list with the "all" flag, which have to stay
// in step. A line is recognised by its uuid together with its kind, so copies count as the same
// line. Each test works on its own selection object, and the order of calls within it matters,
// since both ways of checking turn the present state over.
TEST(ReceiptLineSelectionState, LinesAreCheckedByUuidAndKind)
{
    ReceiptLineSelectionState checks;
    EXPECT_TRUE(checks.selectedReceiptProducts().value().empty());
    EXPECT_FALSE(checks.allReceiptsProductsSelected().value());
    const OrderDocumentItemPtr line = std::make_shared<UIReceiptItem>();
    const OrderDocumentItemPtr sameUuidOtherKind = std::make_shared<UIPurchaseOrderItem>();
    // Sharing the uuid leaves the kind as the one difference, so a comparison by uuid alone would
    // fail below.
    sameUuidOtherKind->uuid = line->uuid;
    checks.selectReceiptItem(line);
    EXPECT_TRUE(checks.isReceiptSelected(line));
    EXPECT_TRUE(checks.isReceiptSelected(line->clone())) << "a copy of the line is the same line";
    EXPECT_FALSE(checks.isReceiptSelected(sameUuidOtherKind));
    // A clone must uncheck the line too, so the lookup cannot go by pointer.
    checks.selectReceiptItem(line->clone());
    EXPECT_FALSE(checks.isReceiptSelected(line)) << "checked again, it is unchecked";
}

TEST(ReceiptLineSelectionState, AllTurnsOverAndTheLastUncheckedClearsIt)
{
    ReceiptLineSelectionState checks;
    const OrderDocumentItems lines = {std::make_shared<UIReceiptItem>(), std::make_shared<UIReceiptItem>()};
    checks.selectReceiptItem(lines[0]);
    checks.selectAllReceiptsProducts(lines);
    EXPECT_TRUE(checks.allReceiptsProductsSelected().value());
    // Turning "all" on appends both lines without looking for ones already checked: 1 + 2 = 3.
    EXPECT_EQ(checks.selectedReceiptProducts().value().size(), 3u) << "the checked line is there twice";
    // Turning it off empties the whole list, including the line that was checked on its own.
    checks.selectAllReceiptsProducts(lines);
    EXPECT_FALSE(checks.allReceiptsProductsSelected().value());
    EXPECT_TRUE(checks.selectedReceiptProducts().value().empty());

    // With a single line under "all", unchecking it empties the list, and that has to take the
    // flag along.
    checks.selectAllReceiptsProducts({lines[1]});
    checks.selectReceiptItem(lines[1]);
    EXPECT_TRUE(checks.selectedReceiptProducts().value().empty());
    EXPECT_FALSE(checks.allReceiptsProductsSelected().value()) << "the last one unchecked clears all";

    checks.selectAllReceiptsProducts(lines);
    checks.clearReceiptProductList();
    EXPECT_TRUE(checks.selectedReceiptProducts().value().empty());
    EXPECT_FALSE(checks.allReceiptsProductsSelected().value());
}

} // namespace OLP_TEST_FILE
