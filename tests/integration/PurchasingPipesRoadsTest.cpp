// What the registry carries between the purchasing side and its neighbours, with the demo
// account through the real channel: the vendor list into the warehouses (whose stock waits
// for it), the receipts into the product history, and a history receipt row that opens its
// receipt loaded by id, or tells why it could not.
#include <QApplication>
#include <QLabel>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductHistoryBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/OrderDocument.h"
#include "models/UIVendor.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/OrderDocumentPage.h"
#include "pages/warehouses/WarehousesPages.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class PurchasingPipesRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        registerWarehousesPages();
        await(Ridozudo::instance().loadData(), 30000);
        vendors = blocProvider().vendors();
        warehouses = blocProvider().warehouses();
        history = blocProvider().productHistory();
        nav.resize(1280, 860);
        nav.show();
    }
    void TearDown() override
    {
        while (nav.modalCount() > 0)
            nav.pop();
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }

    UIReceiptPtr completedReceipt() const
    {
        for (const auto& r : vendors->uiReceipts().valueOr({}))
            if (r && r->id > 0 && r->status.value_or(QString()).toLower() == QStringLiteral("completed"))
                return r;
        return nullptr;
    }

    static bool aVisibleLabelSays(const QString& text)
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* label = qobject_cast<QLabel*>(w); label && label->isVisible() && label->text().contains(text))
                return true;
        return false;
    }

    std::shared_ptr<VendorsBloc> vendors;
    std::shared_ptr<WarehousesBloc> warehouses;
    std::shared_ptr<ProductHistoryBloc> history;
    Navigator nav;
};

TEST_F(PurchasingPipesRoadsTest, TheVendorsReachTheWarehousesAndTheReceiptsTheProductHistory)
{
    ASSERT_TRUE(waitUntil([this] { return vendors->vendors().valueOr(std::nullopt).has_value(); }, 15000));
    ASSERT_TRUE(waitUntil([this] { return warehouses->vendors().valueOr(std::nullopt).has_value(); }, 5000));
    EXPECT_EQ(*warehouses->vendors().value(), *vendors->vendors().value()) << "the same list, as is";
    EXPECT_FALSE(warehouses->vendors().value()->empty());

    ASSERT_TRUE(waitUntil([this] { return !vendors->uiReceipts().valueOr({}).empty(); }, 15000));
    ASSERT_TRUE(waitUntil([this] { return history->historyReceipts().valueOr({}) == vendors->uiReceipts().value(); }, 5000));
    for (const auto& r : vendors->uiReceipts().value())
        EXPECT_EQ(history->historyReceipt(r->id), r) << r->id;
    EXPECT_EQ(history->historyReceipt(0), nullptr);
    EXPECT_EQ(history->historyReceipt(987654), nullptr);

    // With the vendors in, opening a warehouse shows its stock.
    ASSERT_TRUE(waitUntil([this] { return warehouses->warehousesBySkuLocationId().size() >= 2; }, 15000));
    std::shared_ptr<UIWarehouse> main;
    for (const auto& [id, w] : warehouses->warehousesBySkuLocationId())
        if (w->code == QStringLiteral("WH-MAIN"))
            main = w;
    ASSERT_TRUE(main);
    warehouses->openWarehouse(main);
    EXPECT_TRUE(waitUntil([this] { return warehouses->stockData().valueOr(nullptr) != nullptr; }, 15000));

    // A vendor added later reaches the warehouses with the reloaded list.
    const auto before = warehouses->vendors().value()->size();
    vendors->createVendor();
    vendors->changeVendorCode(QStringLiteral("V901"));
    vendors->changeVendorTitle(QStringLiteral("Pipe Test Supplies"));
    vendors->changeVendorMethod(QStringLiteral("Phone"));
    ASSERT_TRUE(vendors->validateVendor());
    ASSERT_TRUE(await(vendors->uploadVendor(), 10000));
    EXPECT_TRUE(waitUntil([this, before] { return warehouses->vendors().value()->size() == before + 1; }, 10000));
}

TEST_F(PurchasingPipesRoadsTest, AHistoryReceiptRowOpensItsReceiptLoadedById)
{
    ASSERT_TRUE(waitUntil([this] { return completedReceipt() != nullptr; }, 15000));
    ASSERT_TRUE(waitUntil([this] { return warehouses->warehousesBySkuLocationId().size() >= 2; }, 15000));
    const auto receipt = completedReceipt();
    ASSERT_TRUE(static_cast<bool>(pageOpeners().openProductHistoryReceipt));
    auto* beneath = new QWidget();
    nav.push(beneath);

    products::ProductTxReceipt tx;
    tx.set_id(receipt->id);
    pageOpeners().openProductHistoryReceipt(beneath, tx, nullptr);
    auto* page = qobject_cast<OrderDocumentPage*>(nav.top());
    ASSERT_TRUE(page) << "the receipt page opens at once and shows its progress";
    ASSERT_TRUE(waitUntil([this, receipt] {
        const auto shown = vendors->editingReceipt().valueOr(nullptr);
        return shown && shown->id == receipt->id && !shown->items.empty();
    }, 10000));
    EXPECT_EQ(vendors->editingReceipt().value()->skuLocationId, receipt->skuLocationId);

    // A receipt the backend cannot give: the page stays, and the user reads why.
    nav.pop();
    server().failMethod("/vendors.VendorsService/GetReceipt", grpc::StatusCode::UNAVAILABLE, "Refused by the test", 1);
    pageOpeners().openProductHistoryReceipt(beneath, tx, nullptr);
    EXPECT_TRUE(waitUntil([] { return aVisibleLabelSays(QStringLiteral("The receipt could not be loaded")); }, 10000));
    EXPECT_EQ(vendors->editingReceipt().valueOr(nullptr), nullptr);
}

} // namespace OLP_TEST_FILE
