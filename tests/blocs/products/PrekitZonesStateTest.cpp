// The prekit zones on a fake backend slice: a zone given to the active products of the list,
// the products whose SKU factor the backend refuses, renaming a zone, and removing one.
#include <gtest/gtest.h>

#include "blocs/products/PrekitZonesState.h"
#include "models/UIProduct.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Records the upserts and the removals of zones and answers them at once, so these tests have no
// promises to settle. The upsert reads the answer member at the moment of the call, which lets a
// test change it after the state was built. The functions capture this object by address, so it
// has to outlive the state.
struct FakeZones {
    rx::BehaviorSubject<UIProductList> catalogue;
    std::vector<std::vector<products::Product>> upserts;
    std::vector<bool> upsertShowsErrors;
    UpsertResponse<std::vector<products::Product>> answer = UpsertResponse<std::vector<products::Product>>::ok();
    std::vector<products::ReplaceProductKindRequest> removals;

    PrekitZonesBackend backend()
    {
        PrekitZonesBackend b;
        b.upsertProducts = [this](const std::vector<products::Product>& list, bool showErrors) {
            upserts.push_back(list);
            // Kept in step with upserts: the flag at an index belongs to the list at the same
            // index.
            upsertShowsErrors.push_back(showErrors);
            return rx::Future<UpsertResponse<std::vector<products::Product>>>::ready(answer);
        };
        b.changePrekitZone = [this](const products::ReplaceProductKindRequest& request) {
            removals.push_back(request);
            return rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::ok());
        };
        // The subject handed over shares its value with the one kept here, so products a test adds
        // to catalogue later still reach the state.
        b.uiProducts = catalogue;
        return b;
    }
};

// The SKU id is ten times the product id, which keeps the SKUs of different products apart. A
// factor of 0 makes a product that belongs in the error list; the default of 1 is the lowest good
// one.
std::shared_ptr<UIProduct> zoned(int id, const char* kind, bool active = true, int factor = 1)
{
    auto p = std::make_shared<UIProduct>(
        UIProduct::fromGrpc(productMessage(id, "C", "Product", 5, 0, {skuMessage(id * 10, "Each", factor)}, active, kind)));
    return p;
}

// The fake is declared before the state, so it is there when its backend is taken and still there
// when the state goes.
class PrekitZonesStateTest : public ::testing::Test {
protected:
    TestPlatformScope platformScope;
    FakeZones fake;
    std::unique_ptr<PrekitZonesState> zones = std::make_unique<PrekitZonesState>(fake.backend());

    // No error means success here, so a future that is still pending must not pass for one. The
    // expectation fails the test in that case, and the empty value only avoids reading a future
    // that has none.
    static std::optional<PrekitZoneErro> answerOf(const rx::Future<std::optional<PrekitZoneErro>>& future)
    {
        EXPECT_TRUE(future.isReady());
        return future.isReady() ? future.value() : std::nullopt;
    }
};

// The archived product stands first in the list, so a filter that merely took the first entry
// would be caught. What is sent is a changed copy, as the products are shared with the rest of the
// catalogue.
TEST_F(PrekitZonesStateTest, AZoneGoesToTheActiveProductsOnlyAndASuccessAnswersNone)
{
    EXPECT_TRUE(zones->kindProducts().value().empty()) << "an empty list to begin with";
    const auto active = zoned(1, "");
    zones->addProductToEditKind({zoned(2, "", false), active});
    EXPECT_FALSE(answerOf(zones->addNewKind(QStringLiteral("Cooler"))));
    ASSERT_EQ(fake.upserts.size(), 1u);
    ASSERT_EQ(fake.upserts[0].size(), 1u);
    EXPECT_EQ(fake.upserts[0][0].id(), 1);
    EXPECT_EQ(fake.upserts[0][0].kind(), "Cooler");
    EXPECT_FALSE(fake.upsertShowsErrors[0]) << "the page shows the error itself";
    EXPECT_EQ(active->kind, QString()) << "the shared product is not changed";
}

// A refusal carries two things for the page: the readable part of the backend's text, and the
// products of the edited list whose SKU factor is below one.
TEST_F(PrekitZonesStateTest, ARefusalGivesTheBackendsMessageAndTheProductsWithFactorsBelowOne)
{
    zones->addProductToEditKind({zoned(1, ""), zoned(2, "", true, 0)});
    fake.answer = UpsertResponse<std::vector<products::Product>>::failed(
        QStringLiteral("gRPC Error (code: 3, codeName: INVALID_ARGUMENT, message: conversion factor below 1, details: [], rawResponse: null)"));
    const auto error = answerOf(zones->addNewKind(QStringLiteral("Cooler")));
    ASSERT_TRUE(error);
    // The text is cut from behind "message: " up to "details:", so the comma and the blank between
    // them stay at its end.
    EXPECT_EQ(error->errorText, QStringLiteral("conversion factor below 1, "));
    // Product 1 has a factor of exactly 1 and is not listed; product 2 with 0 is.
    ASSERT_EQ(error->listProdError.size(), 1u);
    EXPECT_EQ(error->listProdError[0]->id, 2);

    // Without an upsert function the state still answers with an error, so a caller does not take
    // it for a success. The text is empty because no backend said anything.
    PrekitZonesState bare{PrekitZonesBackend{}};
    bare.addProductToEditKind({zoned(3, "", true, 0)});
    const auto noCall = answerOf(bare.addNewKind(QStringLiteral("Cooler")));
    ASSERT_TRUE(noCall) << "no call: refused with the bad factors";
    EXPECT_TRUE(noCall->errorText.isEmpty());
    EXPECT_EQ(noCall->listProdError.size(), 1u);
}

// A rename looks up the products itself, from the catalogue and not from an edited list: 1 and 3
// are in the old zone, 2 is in another one. The found products become the edited list, and sending
// then leaves out the archived product 3, just as a new zone does.
TEST_F(PrekitZonesStateTest, ARenameSendsTheCataloguesProductsOfTheOldZoneWithTheNewName)
{
    fake.catalogue.add({zoned(1, "Cooler"), zoned(2, "Shelf"), zoned(3, "Cooler", false)});
    EXPECT_FALSE(answerOf(zones->renameKide(QStringLiteral("Cooler"), QStringLiteral("Fridge"))));
    EXPECT_EQ(zones->kindProducts().value().size(), 2u) << "both products of the old zone";
    ASSERT_EQ(fake.upserts.size(), 1u);
    ASSERT_EQ(fake.upserts[0].size(), 1u) << "the archived one is not sent";
    EXPECT_EQ(fake.upserts[0][0].kind(), "Fridge");
}

// Unlike the other two operations, a removal names the zone and lists no products, and its answer
// is a plain yes or no. A missing function counts as no.
TEST_F(PrekitZonesStateTest, RemovingAZoneSendsItsNameAndAnswersTheCallsSuccess)
{
    auto removed = zones->removeKind(QStringLiteral("Cooler"));
    ASSERT_TRUE(removed.isReady());
    EXPECT_TRUE(removed.value());
    ASSERT_EQ(fake.removals.size(), 1u);
    EXPECT_EQ(fake.removals[0].old_kind(), "Cooler");
    PrekitZonesState bare{PrekitZonesBackend{}};
    EXPECT_FALSE(bare.removeKind(QStringLiteral("Cooler")).value());
}

// A rename the backend did not take hands on the failure's whole text too: the page makes
// its sentence of it, where the message cut out of it would read only "down, ".
TEST_F(PrekitZonesStateTest, AFailedRenameKeepsTheFailuresWholeText)
{
    fake.catalogue.add({zoned(1, "Cooler")});
    // This text has words before the gRPC part and trailers after it, so the cut must find its
    // place in the middle and not rely on where the text begins or ends.
    const QString dump = QStringLiteral(
        "Error updating product: gRPC Error (code: 14, codeName: UNAVAILABLE, message: down, details: [], rawResponse: null, trailers: {})");
    fake.answer = UpsertResponse<std::vector<products::Product>>::failed(dump);
    const auto error = answerOf(zones->renameKide(QStringLiteral("Cooler"), QStringLiteral("Fridge")));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorText, QStringLiteral("down, "));
    // The short text has lost the code UNAVAILABLE, which only the whole text still holds.
    EXPECT_EQ(error->fullText, dump);
}

} // namespace OLP_TEST_FILE
