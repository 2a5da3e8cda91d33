// The catalogue pickers opened from fixture feeds in an editor, as the pages open them.
#include <gtest/gtest.h>

#include "ui/pickers/PickerFixtures.h"
#include "ui/pickers/PickerGallery.h"
#include "ui/pickers/ProductsPicker.h"

using namespace olp;
using namespace olp::test;
namespace fx = olp::fixtures;

namespace {

// A products bloc of fixtures: the lists are subjects the test fills, the actions recorded.
struct CatalogueFeedFixture {
    rx::BehaviorSubject<UIProductList> products;
    rx::BehaviorSubject<UIVendorList> chosen;
    rx::BehaviorSubject<UIVendorList> vendors;
    QStringList terms;
    int vendorResets = 0;

    ProductsPickerFeed feed()
    {
        ProductsPickerFeed f;
        f.pickerUiProducts = products;
        f.chosenVendors = chosen;
        f.changeProductsSearchTerm = [this](const QString& t) { terms << t; };
        f.changeProductVendorSelect = [this](const std::shared_ptr<UIVendor>& v) {
            if (!v) {
                ++vendorResets;
                chosen.add({});
            } else {
                chosen.add({v});
            }
        };
        return f;
    }
    VendorsPickerFeed vendorsFeed()
    {
        VendorsPickerFeed f;
        f.filteredVendors = vendors;
        return f;
    }
};

UIProductList catalogueFixture()
{
    auto cola = fx::product(1, "Cola Classic 12oz", {fx::sku(11, 1), fx::sku(12, 24, true, "CS")});
    cola->vendors = {*fx::vendor(1, "Pepsi Co")};
    cola->lastPickedAt = QDateTime::currentDateTime().addDays(-2);
    auto chips = fx::product(2, "Potato Chips", {fx::sku(21, 1)});
    chips->lastPickedAt = QDateTime::fromSecsSinceEpoch(0);
    auto water = fx::product(3, "Spring Water", {fx::sku(31, 1), fx::sku(32, 6, true, "PK")});
    water->lastPickedAt = QDateTime::currentDateTime().addDays(-45);
    return {cola, chips, water, fx::product(4, "Archived Gum", {fx::sku(41, 1)}, false)};
}

} // namespace

TEST(ProductsPickerGallery, SingleShowsTheWaitingStateThenTheActiveProductsAndHandsOverATap)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        CatalogueFeedFixture fixture;
        UIProductPtr picked;
        ProductsPickerOptions options;
        options.title = QStringLiteral("Pick Product");
        options.showVendor = true;
        options.feed = fixture.feed();
        options.vendorsFeed = fixture.vendorsFeed();
        auto* picker = ProductsPicker::single([&picked](const UIProductPtr& p) { picked = p; }, options);
        host.open(picker);
        EXPECT_EQ(fixture.terms, (QStringList{""})) << "opening resets the term";
        EXPECT_EQ(fixture.vendorResets, 1) << "and the chosen vendors";
        EXPECT_TRUE(picker->items()->isLoading());
        host.png(QStringLiteral("picker_products_waiting_%1").arg(width));

        fixture.vendors.add({fx::vendor(2, "Frito"), fx::vendor(1, "Pepsi Co")});
        fixture.products.add(catalogueFixture());
        PickerHostWindow::settle();
        ASSERT_EQ(picker->shown().size(), 3u) << "the archived product is not offered";
        host.png(QStringLiteral("picker_products_%1").arg(width));

        pickerClick(pickerCardAt<ProductsPickerCard>(picker->items(), 1));
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->title, QStringLiteral("Potato Chips"));
        EXPECT_TRUE(host.editor.isOpen()) << "the caller closes the products picker";
        host.editor.close();
    }
}
