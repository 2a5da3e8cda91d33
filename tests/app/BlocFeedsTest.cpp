// The widgets' feeds over the registry: made anew with its blocs after a sign-out, and the
// registry's pins and help as they are when a widget asks.
#include <gtest/gtest.h>

#include <QTest>

#include "app/BlocFeeds.h"
#include "blocs/BlocProvider.h"
#include "blocs/products/ProductEditingState.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/shell/HelpBloc.h"
#include "blocs/shell/HelpFakes.h"
#include "blocs/shell/PinsBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "models/UIProduct.h"
#include "support/EventWaits.h"
#include "support/TestPlatform.h"
#include "ui/pickers/PickerFeeds.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The smallest thing that can be pinned: its id and title vary, while its group is the same for
// every instance.
class FeedThing : public Pinable {
public:
    FeedThing(int id, QString title) : id_(id), title_(std::move(title)) {}
    int pinId() const override { return id_; }
    QString groupTitle() const override { return QStringLiteral("customers"); }
    QString pinTitle() const override { return title_; }

private:
    int id_;
    QString title_;
};

} // namespace

// Gives each test a new registry whose sign-in and help backend are the fakes held below, so a
// test can set help texts and sign out without a server.
class BlocFeedsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test program installed the feeds as the application does.
        BlocProviderDependencies deps;
        // The functions capture the fixture, so the registry that holds them has to be replaced
        // before the fixture's members go; TearDown does that.
        deps.signIn = [this]() { return signIn; };
        deps.helpBackend = [this]() { return help.backend(); };
        BlocProvider::resetForTests(deps);
    }
    void TearDown() override { BlocProvider::resetForTests(); }
    // Waits up to two seconds for the sign-out to complete. A failed ASSERT here leaves only this
    // helper, not the test that called it, so the first test checks the generation again for
    // itself.
    void signOut()
    {
        bool done = false;
        blocProvider().signOut().then([&](const rx::Unit&) { done = true; });
        ASSERT_TRUE(olp::test::waitUntil([&]() { return done; }, 2000));
    }

    test::TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    test::FakeHelpBackend help;
};

TEST_F(BlocFeedsTest, ThePickersReadTheBlocsOfEachGeneration)
{
    // This shared pointer keeps the first generation's bloc alive across the sign-out, which the
    // checks on the held feed need.
    auto oldProducts = blocProvider().products();
    oldProducts->productEditing().addProduct();
    ASSERT_TRUE(pickerFeeds().products.editingProduct());
    EXPECT_EQ(pickerFeeds().products.editingProduct(), oldProducts->productEditing().editedProduct().value());
    const ProductsPickerFeed heldOpen = pickerFeeds().products;

    signOut();
    // The registry counts from 1, so one sign-out makes this 2.
    ASSERT_EQ(blocProvider().generation(), 2);
    auto newProducts = blocProvider().products();
    ASSERT_NE(newProducts, oldProducts);
    EXPECT_FALSE(pickerFeeds().products.editingProduct()) << "the new bloc edits nothing yet";
    newProducts->productEditing().addProduct();
    EXPECT_EQ(pickerFeeds().products.editingProduct(), newProducts->productEditing().editedProduct().value());

    // A picker left open over the sign-out reads the old bloc while it lives, then nothing.
    EXPECT_EQ(heldOpen.editingProduct(), oldProducts->productEditing().editedProduct().value());
    // The weak pointer watches the bloc without owning it. Once the last strong reference is
    // dropped it must have expired; otherwise the checks below would still be reading a living
    // bloc.
    const std::weak_ptr<ProductsBloc> old = oldProducts;
    oldProducts.reset();
    ASSERT_TRUE(old.expired()) << "nothing but this test kept the old bloc";
    EXPECT_FALSE(heldOpen.editingProduct());
    const auto edited = newProducts->productEditing().editedProduct().value();
    // Calling an action on a feed whose bloc is gone must be harmless: it neither fails nor falls
    // through to the new generation's bloc, whose edited product stays the same.
    heldOpen.changeEditingProduct(std::make_shared<UIProduct>());
    EXPECT_EQ(newProducts->productEditing().editedProduct().value(), edited) << "the old feed's actions reach no bloc";
}

TEST_F(BlocFeedsTest, APickerMadeBeforeTheRegistryCreatesIt)
{
    // Replaces the registry SetUp prepared, so that the feeds are asked for before the test itself
    // touches any bloc.
    BlocProvider::resetForTests();
    // The first read makes the registry, whose blocs the feeds then read.
    const PickerFeeds& feeds = pickerFeeds();
    auto products = blocProvider().products();
    EXPECT_EQ(blocProvider().generation(), 1);
    products->productEditing().addProduct();
    EXPECT_EQ(feeds.products.editingProduct(), products->productEditing().editedProduct().value());
}

TEST_F(BlocFeedsTest, ThePinsAndTheHelpAreTheRegistrysWhenAsked)
{
    const FeedThing deli(3, QStringLiteral("Deli (D)"));
    // Held by value across the sign-out below, as a button would hold it, to compare with feeds
    // asked for afterwards.
    const PinsFeed before = pinsFeed();
    ASSERT_TRUE(before.connected());
    before.addPin(deli);
    EXPECT_TRUE(blocProvider().pinsBloc()->isPinExisting(deli));
    help.texts[QStringLiteral("visits_page")] = QStringLiteral("# Visits");
    helpFeed().inHelpPath(QStringLiteral("visits_page"));
    EXPECT_TRUE(blocProvider().help()->currentEntry());

    // From here the old feed and the registry have to disagree: Deli was pinned in the first
    // generation only, Dock in the second.
    signOut();
    const auto pins = blocProvider().pinsBloc();
    const FeedThing dock(4, QStringLiteral("Dock (K)"));
    pinsFeed().addPin(dock);
    EXPECT_TRUE(pins->isPinExisting(dock)) << "the new bloc's pins";
    EXPECT_FALSE(helpFeed().currentEntry()) << "the new help bloc has loaded nothing";
    EXPECT_TRUE(before.isPinExisting(deli)) << "a button keeps the bloc it was made with";
    EXPECT_FALSE(pins->isPinExisting(deli));
}

} // namespace OLP_TEST_FILE
