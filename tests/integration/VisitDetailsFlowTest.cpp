// A visit opened, corrected and updated through the visits bloc against the stand-in
// backend: the loads of the chosen visit, an item correction and its reload, an update of
// the visit's figures and a visit made by hand.
#include "blocs/visits/VisitsBloc.h"
#include "clients/StorageClient.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIVisit.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Full gRPC method paths, the keys under which the test server records calls. lastRequest has to
// be given the request type that belongs to the path, here UpdateVisitItemsRequest and
// UpdateVisitRequest.
const std::string kUpdateItems = "/visits.VisitsService/UpdateVisitItems";
const std::string kUpdateVisit = "/visits.VisitsService/UpdateVisit";

} // namespace

// Holds the visit lookup shared by both tests. Each test builds its own bloc and passes it in,
// because the lookup uses that bloc's opening state to turn a backend visit into a UIVisit.
class VisitDetailsFlowTest : public FieldCallsFixture {
protected:
    // A completed visit with lines among the last days' visits.
    std::shared_ptr<UIVisit> completedVisitWithLines(VisitsBloc& bloc)
    {
        // The range ends one day before now and begins three days before that, so on the 10th it
        // runs from the 6th to the 9th and leaves out today's visits, which may still be under
        // way.
        const QDateTime yesterday = now().addDays(-1);
        const auto list = await(Ridozudo::instance().loadVisitsOnDate({yesterday.addDays(-3), yesterday}));
        for (const auto& v : *list) {
            // The status is lowercased before the comparison, so "Completed" and "completed" both
            // count. A visit without lines is passed over because the tests need a first line to
            // correct.
            if (QString::fromStdString(v->status()).toLower() == QLatin1String("completed") && v->items_size() > 0) {
                auto visit = bloc.opening().uiVisitFromVisit(v);
                // The conversion may give null, hence the check before posType is read. Vending is
                // asked for because the correction test edits a price and expects a sold quantity
                // in the request.
                if (visit && visit->posType == PosType::vending)
                    return visit;
            }
        }
        return nullptr;
    }
};

TEST_F(VisitDetailsFlowTest, ACorrectedLineIsSentAndTheReloadShowsIt)
{
    await(Ridozudo::instance().loadData(), 30000);
    VisitsBloc bloc(VisitsBackend::ridozudo(), std::make_shared<StorageClient>());
    ASSERT_TRUE(waitUntil([&] { return bloc.caches().productsBySkuId().hasValue(); }));
    auto entry = completedVisitWithLines(bloc);
    ASSERT_TRUE(entry) << "the demo data has a completed vending visit";

    bloc.details().inCurrentUIVisit(entry);
    // The choice is answered later, so the test polls until the cached visit has the chosen id.
    // Going on at once could read an empty pointer.
    ASSERT_TRUE(waitUntil([&] {
        auto shown = bloc.details().currentCachedUIVisit();
        return shown && shown->id == entry->id;
    }));
    auto shown = bloc.details().currentCachedUIVisit();
    ASSERT_FALSE(shown->items.empty());
    ASSERT_TRUE(waitUntil([&] { return bloc.itemEditor().isVisitItemEditable().valueOr(false); }));

    // Taken by value, since the expected numbers are worked out from the line as it was before the
    // correction, also after the reload.
    const UIVisitItem line = shown->items.front();
    VisitItemEditorState& editor = bloc.itemEditor();
    editor.setUIVisitItemToEdit(line, shown->posType);
    editor.changeVisitItemToEditSpoiled(QString::number(line.spoiled + 2));
    // Typed amounts go out in hundredths: "1.15" becomes 115 in the request below.
    editor.changeVisitItemToEditPrice(QStringLiteral("1.15"));
    ASSERT_TRUE(await(editor.upsertEditedVisit()));

    const auto request = lastRequest<visits::UpdateVisitItemsRequest>(kUpdateItems);
    EXPECT_EQ(request.visit_id(), entry->id);
    ASSERT_EQ(request.visit_items_size(), 1);
    EXPECT_EQ(request.visit_items(0).spoiled(), line.spoiled + 2);
    EXPECT_EQ(request.visit_items(0).price().value(), 115);
    EXPECT_TRUE(request.visit_items(0).has_qty_sold());

    // The editor's opener chooses the visit again; the reload shows the correction.
    bloc.details().inCurrentUIVisit(entry);
    ASSERT_TRUE(waitUntil([&] {
        auto again = bloc.details().currentCachedUIVisit();
        // shown still holds the first object, so its address can't be reused. A different pointer
        // therefore proves that a new visit was loaded and that this is not the old object again.
        if (!again || again.get() == shown.get())
            return false;
        for (const auto& item : again->items)
            if (item.uuid == line.uuid)
                return item.spoiled == line.spoiled + 2 && item.price == 115;
        return false;
    })) << "the reloaded visit carries the corrected line";
}

TEST_F(VisitDetailsFlowTest, AnUpdateOfTheFiguresIsStoredAndShown)
{
    await(Ridozudo::instance().loadData(), 30000);
    VisitsBloc bloc(VisitsBackend::ridozudo(), std::make_shared<StorageClient>());
    ASSERT_TRUE(waitUntil([&] { return bloc.caches().productsBySkuId().hasValue(); }));
    auto entry = completedVisitWithLines(bloc);
    ASSERT_TRUE(entry);
    bloc.details().inCurrentUIVisit(entry);
    ASSERT_TRUE(waitUntil([&] {
        auto shown = bloc.details().currentCachedUIVisit();
        return shown && shown->id == entry->id;
    }));
    auto shown = bloc.details().currentCachedUIVisit();
    // The same figure has two forms: the request carries 325 and the shown visit 3.25. updateVisit
    // is given *shown, and the checks below read the new values from that same object, without a
    // reload.
    bloc.visitUpdate().editVisitRefunds(QStringLiteral("3.25"));
    bloc.visitUpdate().setEditedTypeOfWork(QStringLiteral("collect"));
    bloc.visitUpdate().setEditedCashBagNumber(QStringLiteral("4411"));
    ASSERT_TRUE(await(bloc.visitUpdate().updateVisit(*shown)));
    const auto request = lastRequest<visits::UpdateVisitRequest>(kUpdateVisit);
    EXPECT_EQ(request.visit().refunds().value(), 325);
    EXPECT_EQ(request.visit().cash_bag_number(), "4411");
    EXPECT_EQ(shown->refunds, 3.25);
    EXPECT_EQ(shown->cashBagNumber, QStringLiteral("4411"));
    EXPECT_FALSE(bloc.visitUpdate().editedRefunds().hasValue());
}

} // namespace OLP_TEST_FILE
