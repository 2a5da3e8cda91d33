// A vendor's own catalogue lines: the add form's errors, a save clearing them, the product
// assigned and unassigned on a copy of the line, and no call without a backend.
#include <gtest/gtest.h>

#include "blocs/vendors/VendorProductsState.h"
#include "models/UIProduct.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(VendorProductsState, TheFormsErrorsAndASaveThatClearsThem)
{
    std::vector<vendors::Product> saved;
    VendorProductsBackend b;
    // The answer is ready at once, so the callbacks given to then below have already run when the
    // next line reads ok.
    b.upsertVendorProduct = [&saved](const vendors::Product& p) {
        saved.push_back(p);
        return rx::Future<bool>::ready(true);
    };
    VendorProductsState lines(b);
    EXPECT_TRUE(lines.vendorProductErrors().value().empty());
    EXPECT_FALSE(lines.createVendorProduct(QString(), QString(), {}));
    EXPECT_FALSE(lines.vendorProductErrors().value().empty());
    lines.clearVendorProductErrors();
    EXPECT_TRUE(lines.vendorProductErrors().value().empty());
    // The errors are raised a second time so that the save below has something to clear; otherwise
    // the empty list after it would prove nothing.
    EXPECT_FALSE(lines.createVendorProduct(QString(), QString(), {}));

    VendorProduct line;
    line.uuid = QStringLiteral("line-7");
    line.title = QStringLiteral("Chips case");
    auto product = std::make_shared<UIProduct>(QStringLiteral("C-1"), QStringLiteral("Chips"));
    product->id = 42;
    bool ok = false;
    lines.addAssignedProduct(line, product).then([&ok](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(lines.vendorProductErrors().value().empty()) << "a save clears the form's errors";
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].product_id().value(), 42);
    EXPECT_EQ(line.productId, std::nullopt) << "the line itself is left as it is";
    // The line gets a product first, so the missing product_id in the second saved message can
    // only come from clearAssignedProduct.
    line.productId = 42;
    lines.clearAssignedProduct(line);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_FALSE(saved[1].has_product_id());
}

TEST(VendorProductsState, NoBackendNoCall)
{
    // A default backend holds no functions to call, so the state itself has to answer false for
    // both the upload and the delete.
    VendorProductsState lines{VendorProductsBackend{}};
    bool ok = true;
    lines.uploadVendorProduct(VendorProduct()).then([&ok](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    // Set back to true so that the false below must come from the delete's own callback and not
    // from the upload before it.
    ok = true;
    lines.deleteVendorProduct(VendorProduct()).then([&ok](bool r) { ok = r; });
    EXPECT_FALSE(ok);
}

} // namespace OLP_TEST_FILE
