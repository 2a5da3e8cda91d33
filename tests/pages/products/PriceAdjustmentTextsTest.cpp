// The price adjustment texts: the rows' labels and warnings, the deviations, and the preview's
// search, whole and a keystroke at a time.
#include <gtest/gtest.h>

#include "models/ProductPriceEntity.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "pages/products/product_adjustment/PriceAdjustmentTexts.h"
#include "support/ProductsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Only the title is set, as the choice and label texts checked below need no more than that and
// the list's length.
ProductPriceEntity entityTitled(const char* title)
{
    ProductPriceEntity e;
    e.title = QString::fromUtf8(title);
    return e;
}

TEST(PriceAdjustmentTexts, RowsWarningsAndDeviations)
{
    // No choice and an empty list read the same, so a cleared selection looks like one never made.
    EXPECT_EQ(adjustmenttexts::choiceText(std::nullopt), QStringLiteral("Select"));
    EXPECT_EQ(adjustmenttexts::choiceText(ProductPriceEntityList{}), QStringLiteral("Select"));
    const ProductPriceEntityList three{entityTitled("Acme"), entityTitled("Globex"), entityTitled("Initech")};
    // The first title stands for the list and the rest are counted: three entities give "+2". With
    // true as second argument the count is dropped.
    EXPECT_EQ(adjustmenttexts::choiceText(three), QStringLiteral("Acme  +2"));
    EXPECT_EQ(adjustmenttexts::choiceText(three, true), QStringLiteral("Acme"));
    // The number of entities chooses the form: three give "Customers", one gives "Customer".
    EXPECT_EQ(adjustmenttexts::rowLabel(ProductPriceEntityType::customer, three), QStringLiteral("Customers"));
    EXPECT_EQ(adjustmenttexts::rowLabel(ProductPriceEntityType::customer, ProductPriceEntityList{three[0]}), QStringLiteral("Customer"));
    EXPECT_EQ(adjustmenttexts::rowLabel(ProductPriceEntityType::product, three), QStringLiteral("Products"));
    // One list holds the errors of all the rows. Each row takes only the error of its own type, so
    // the point of sale row stays empty, and the price error is asked for separately.
    const std::vector<ProductPriceErrors> errors{ProductPriceErrors::noProducts, ProductPriceErrors::wrongPriceAdjustment};
    EXPECT_EQ(adjustmenttexts::rowWarning(ProductPriceEntityType::product, errors), QStringLiteral("Select Products"));
    EXPECT_EQ(adjustmenttexts::rowWarning(ProductPriceEntityType::pos, errors), QString());
    EXPECT_EQ(adjustmenttexts::priceError(errors), QStringLiteral("Wrong price or adjustment"));

    struct Case {
        PriceAdjustment adjustment;
        const char* text;
    };
    // The last flag marks a percentage. Amounts are in hundredths: 500 is 5% and 125 is $1.25. A
    // half percent is not shown, so 250 gives "2%" and -250 gives "-2%". The minus goes before the
    // dollar sign, and no value gives an empty text.
    const Case cases[] = {{{500, false, true}, "5%"},   {{250, false, true}, "2%"},   {{-250, false, true}, "-2%"},
                          {{125, false, false}, "$1.25"}, {{-10, true, false}, "-$0.10"}, {{std::nullopt, false, false}, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(adjustmenttexts::deviationText(c.adjustment), QString::fromUtf8(c.text)) << c.text;
}

TEST(PriceAdjustmentTexts, TheSearchLooksAtProductPointOfSaleFamilyAndCustomer)
{
    // One row has no product and the other has nothing but a product, so the search must cope with
    // records that are null.
    ProductPricePlacement row;
    row.pos = std::make_shared<UIPos>();
    row.pos->title = QStringLiteral("Alpha Tower");
    row.customer = std::make_shared<UICustomer>();
    row.customer->code = QStringLiteral("alpha-1");
    ProductPricePlacement other;
    other.product = std::make_shared<UIProduct>(QStringLiteral("C-1"), QStringLiteral("Cola"));
    const ProductPricePlacementList rows{row, other};
    // Spaces around the text and its case are ignored. The first row matches in both its title and
    // its customer code, yet it is found once.
    EXPECT_EQ(adjustmenttexts::searchedPlacements(rows, QStringLiteral("  ALPHA ")).size(), 1u);
    EXPECT_EQ(adjustmenttexts::searchedPlacements(rows, QStringLiteral("c-1")).size(), 1u);
    EXPECT_EQ(adjustmenttexts::searchedPlacements(rows, QString()).size(), 2u);
    EXPECT_TRUE(adjustmenttexts::searchedPlacements(rows, QStringLiteral("zzz")).empty());
}

// Uses the whole search as the measure for the one that works a keystroke at a time: after every
// text both must give the same rows in the same order.
TEST(PriceAdjustmentTexts, TheSearchAKeystrokeAtATimeFindsWhatTheWholeSearchFinds)
{
    auto placement = [](const char* product, const char* pos, const char* family, const char* customer) {
        ProductPricePlacement p;
        // The code is "P-" and the first two letters of the name, so Cola has "P-Co" and is what
        // "p-co" looks for.
        p.product = std::make_shared<UIProduct>(QStringLiteral("P-") + QString::fromUtf8(product).left(2), QString::fromUtf8(product));
        p.pos = std::make_shared<UIPos>();
        p.pos->title = QString::fromUtf8(pos);
        // Every point of sale has the same code, so "m-7" must find all the rows.
        p.pos->code = QStringLiteral("M-7");
        p.productFamily = std::make_shared<UIProductFamily>();
        p.productFamily->name = QString::fromUtf8(family);
        p.customer = std::make_shared<UICustomer>();
        p.customer->title = QString::fromUtf8(customer);
        return p;
    };
    // Center, CENTRE and Centerline part only at the fifth letter. "cent" finds all three rows,
    // "center" loses the Chips row and "centre" keeps only that one, so going back and forth must
    // bring rows back as well as drop them.
    ProductPricePlacementList list{placement("Cola", "Center Lobby", "Drinks", "Medical Center"), placement("Chips", "Dock", "Snacks", "Civic CENTRE"),
                                   placement("Gum", "Hall", "Candy", "Straße Café"), placement("Soda", "Centerline", "Drinks", "Port")};
    // Rows that share their records with others, as a product's placements at many points
    // of sale do, one of them without a family.
    auto crossed = [&list](std::size_t product, std::size_t pos, std::size_t family, std::size_t customer) {
        ProductPricePlacement p;
        p.product = list[product].product;
        p.pos = list[pos].pos;
        // An index past the end, such as the 9 below, leaves the family null. The other three
        // indexes are not checked and must lie within the list.
        if (family < list.size())
            p.productFamily = list[family].productFamily;
        p.customer = list[customer].customer;
        return p;
    };
    list.push_back(crossed(0, 2, 1, 3));
    list.push_back(crossed(2, 1, 9, 0));
    list.push_back(crossed(1, 3, 2, 2));
    // The list is moved only after the crossed rows are made, since crossed reads it. Both
    // searches then work on the same unchanging rows, so an index from one is good for the other.
    const auto rows = std::make_shared<const ProductPricePlacementList>(std::move(list));
    // One object answers all the texts in turn, so anything it keeps from the last text is put to
    // the test. A new object for each text would prove nothing about that.
    adjustmenttexts::PlacementsSearch search;
    search.setRows(rows);
    // Typed, deleted, retyped: each text is answered as the whole search answers it, also
    // where a match would run from one field into the next ("lobbyd", "a dr").
    const char* texts[] = {"c", "ce", "cen", "cent", "center", "cent", "centr", "centre", "", "  STRASSE", "straße",
                           "CAF", "lobby", "lobbyd", "a dr", "a", "a d", "m-7", "p-co", "zzz", " ",
                           "ce", "c", "ce", "cen", "ce", "", "ce", "cen", "dr", "d", "dr"};
    for (const char* text : texts) {
        ProductPricePlacementList found;
        // The search gives indexes into the rows, which are turned into rows here for the
        // comparison.
        for (std::size_t i : search(QString::fromUtf8(text)))
            found.push_back((*rows)[i]);
        const auto expected = adjustmenttexts::searchedPlacements(*rows, QString::fromUtf8(text));
        // Must stop on a difference in size, as the loops below use the same index for both lists.
        ASSERT_EQ(found.size(), expected.size()) << text;
        // Pointers are compared, not names. Products and points of sale repeat among the rows, but
        // no pair of the two does, so both loops together identify each row and its place.
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(found[i].product, expected[i].product) << text;
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(found[i].pos, expected[i].pos) << text;
    }
}

} // namespace OLP_TEST_FILE
