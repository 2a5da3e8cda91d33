/*
 * Gives each test its own visits and pick-orders blocs on top of the signed-in client, with a
 * products bloc feeding the catalogue to the pick orders. A test usually finds a recorded visit
 * with findVisit(), then either hands it to choose() to work on the bloc alone or to openPage() to
 * work through the widget. Both wait until the full visit has loaded, so that later steps do not
 * race with the load. The objects refer to one another, which fixes the order in which tear-down
 * releases them.
 */
#pragma once

// The visit page's roads against the stand-in backend: the visits and pick-orders blocs over
// the real channel, and the page itself where it holds the action.

#include <functional>
#include <map>
#include <string>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "clients/StorageClient.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/Receivables.h"
#include "models/UIRoute.h"
#include "pages/visits/EditVisitChangeRefundCashlessPage.h"
#include "pages/visits/EditVisitMeterReadingPage.h"
#include "pages/visits/EditVisitTypePage.h"
#include "pages/visits/VisitDetailsPage.h"
#include "pages/visits/VisitHeaderInfoRowWidget.h"
#include "pages/visits/VisitItemDetailsPage.h"
#include "pages/visits/VisitItemsTableWidget.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/PaginatedZizidDataTable.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/PickerItemsView.h"
#include "ui/pickers/RoutesPicker.h"
#include "utils/DatePicking.h"

namespace olp::test {

class VisitPageFixture : public FieldCallsFixture {
protected:
    static inline const std::string kGetVisit = "/visits.VisitsService/GetVisit";
    static inline const std::string kUpdateVisit = "/visits.VisitsService/UpdateVisit";
    static inline const std::string kUpdateItems = "/visits.VisitsService/UpdateVisitItems";
    static inline const std::string kCompleteVisit = "/visits.VisitsService/CompleteVisit";
    static inline const std::string kSendInvoice = "/visits.VisitsService/SendInvoice";
    static inline const std::string kPushVisit = "/visits.VisitsService/PushVisit";
    static inline const std::string kListVisits = "/visits.VisitsService/ListVisits";
    static inline const std::string kGetInvoices = "/delivery.DeliveryService/GetInvoices";
    static inline const std::string kGetDex = "/dex.DexService/GetDex";
    static inline const std::string kUpsertPickOrder = "/pick_orders.PickOrdersService/UpsertPickOrder";

    using VisitTest = std::function<bool(const visits::Visit&)>;
    // Compares the whole status ignoring case: "Completed" counts, "completed late" does not.
    static bool isCompleted(const visits::Visit& v)
    {
        return QString::fromStdString(v.status()).compare(QLatin1String("completed"), Qt::CaseInsensitive) == 0;
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        await(Ridozudo::instance().loadData(), 30000);
        bloc = std::make_unique<VisitsBloc>(VisitsBackend::ridozudo(), std::make_shared<StorageClient>());
        orders = std::make_unique<PickOrdersBloc>();
        // The pick orders' lines take their products from the catalogue, as the registry pipes it.
        products = std::make_shared<ProductsBloc>(ProductsBackend::ridozudo());
        {
            // The listener holds a raw pointer to the pick-orders bloc, so the subscription must
            // end before that bloc is destroyed.
            PickOrdersBloc* target = orders.get();
            catalogue = products->catalogue().uiProductsBySkuId().listen(
                [target](const UIProductsBySkuIdMap& bySku) { target->inUiProductsBySkuId(bySku); });
        }
        // The streams may have no value yet or hold a null pointer; valueOr(nullptr) makes both
        // count as not ready.
        ASSERT_TRUE(waitUntil([&] {
            return bloc->caches().productsBySkuId().valueOr(nullptr) && bloc->caches().productImages().valueOr(nullptr);
        }));
        // Drops the calls made by the loads above, so that a test sees just the calls it causes
        // itself.
        server().clearCalls();
    }
    void TearDown() override
    {
        // Users go before what they use: the page holds references to both blocs, and the
        // catalogue subscription writes into the pick orders. Resetting a pointer that set-up
        // never filled does nothing, so this also works after an early failure.
        page.reset();
        catalogue = rx::Subscription();
        orders.reset();
        products.reset();
        bloc.reset();
        // The route picker's feed comes from the registry; the next test gets a fresh one.
        BlocProvider::resetForTests();
        FieldCallsFixture::TearDown();
    }

    // A recorded visit of the last month that passes the test, as the operations page lists it.
    std::shared_ptr<UIVisit> findVisit(const VisitTest& test, int skip = 0)
    {
        // The range reaches back 40 days from the current time.
        const QDateTime today = now();
        const auto list = await(Ridozudo::instance().loadVisitsOnDate({today.addDays(-40), today}));
        if (!list)
            return nullptr;
        // The counter drops only for visits that pass, because && stops at a failed test. With
        // skip = 1 the first match sees 1, lowers it to 0 and is passed over, and the second is
        // returned.
        for (const auto& v : *list)
            if (test(*v) && skip-- == 0)
                return bloc->opening().uiVisitFromVisit(v);
        return nullptr;
    }
    // The first completed visit with items at a vending point of sale, or nullptr.
    std::shared_ptr<UIVisit> completedVending()
    {
        return findVisit([this](const visits::Visit& v) {
            if (!isCompleted(v) || v.items_size() == 0)
                return false;
            // The type of the point of sale is read from the UI visit, so the message is copied
            // into a shared pointer and converted just for this check.
            auto ui = bloc->opening().uiVisitFromVisit(std::make_shared<visits::Visit>(v));
            return ui && ui->posType == PosType::vending;
        });
    }

    // Chooses the visit and waits until the page's shown visit is a new one for it.
    std::shared_ptr<UIVisit> choose(const std::shared_ptr<UIVisit>& entry)
    {
        // The old object is remembered because choosing the visit already shown would otherwise
        // satisfy the id check at once, before the new one is built. On a timeout the test goes on
        // and gets whatever is current, possibly null.
        const auto before = bloc->details().currentCachedUIVisit();
        bloc->details().inCurrentUIVisit(entry);
        EXPECT_TRUE(waitUntil([&] {
            auto shown = bloc->details().currentCachedUIVisit();
            return shown && shown != before && shown->id == entry->id && bloc->opening().isFullVisitLoading().hasValue() &&
                   !bloc->opening().isFullVisitLoading().value();
        })) << "visit " << entry->id << " is shown";
        return bloc->details().currentCachedUIVisit();
    }

    // The page as an opener opens it: choose, load the pick order, push.
    VisitDetailsPage& openPage(const std::shared_ptr<UIVisit>& entry)
    {
        // Unlike choose(), this does not insist on a new object; it waits until the bloc and the
        // page both show the entry's id and loading has ended. The returned reference is to a page
        // the fixture owns, so a second openPage() destroys the page behind an earlier reference.
        bloc->details().inCurrentUIVisit(entry);
        orders->getPickOrderForVisit(*entry);
        VisitDetailsPage::Options options;
        options.onClose = [this]() { ++closes; };
        page = std::make_unique<VisitDetailsPage>(*bloc, *orders, blocProvider().calendarSchedule(), entry, options);
        page->resize(1200, 800);
        page->show();
        EXPECT_TRUE(waitUntil([&] {
            auto shown = bloc->details().currentCachedUIVisit();
            return shown && shown->id == entry->id && page->shownVisit() && page->shownVisit()->id == entry->id &&
                   bloc->opening().isFullVisitLoading().hasValue() && !bloc->opening().isFullVisitLoading().value();
        }));
        return *page;
    }

    // The visits list of a day, once its load has ended.
    SharedUIVisits listedOn(const QDateTime& day)
    {
        // Returns null when no result arrives in time; the expectation has then already failed,
        // but the test continues.
        bloc->days().selectDates({day});
        EXPECT_TRUE(waitUntil([&] { return !bloc->days().loading().value() && bloc->days().visitsOnDateRangeResult().valueOr(nullptr); }));
        return bloc->days().visitsOnDateRangeResult().valueOr(nullptr);
    }

    std::unique_ptr<VisitsBloc> bloc;
    std::unique_ptr<PickOrdersBloc> orders;
    std::shared_ptr<ProductsBloc> products;
    rx::Subscription catalogue;
    std::unique_ptr<VisitDetailsPage> page;
    // Counts how often the page opened by openPage() has asked to be closed.
    int closes = 0;
};

} // namespace olp::test
