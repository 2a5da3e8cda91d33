// The visit page's loads and writes through the visits and pick-orders blocs against the
// stand-in backend: opening a visit with its invoice, DEX record and neighbours; completing a
// visit and resending its invoice; the pick-order note; a hand-made visit; stale answers and
// double presses.
#include "integration/support/VisitPageFixture.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// The base supplies the bloc, the page, the orders and the test server, plus the parameter TEST_P
// needs. The suite is instantiated at the end of the namespace; googletest does not run TEST_P
// bodies without that step.
class VisitDetailsRoadsTest : public AtInstants<VisitPageFixture> {};

TEST_P(VisitDetailsRoadsTest, OpeningADeliveryVisitShowsItsInvoice)
{
    // The id is tested besides has_invoice because a protobuf message can be present with its
    // fields at their defaults. An id of 0 therefore counts as no invoice.
    auto entry = findVisit([](const visits::Visit& v) { return isCompleted(v) && v.has_invoice() && v.invoice().id() != 0; });
    ASSERT_TRUE(entry) << "the demo data has a delivery visit with an invoice";
    auto shown = choose(entry);
    ASSERT_TRUE(shown);
    // The visit can be shown before its invoice has been fetched, so this is a second wait after
    // choose. Asserting on the invoice straight away would depend on which answer comes first.
    ASSERT_TRUE(waitUntil([&] {
        auto now = bloc->details().currentCachedUIVisit();
        return now && now->invoice && now->invoice->id != 0;
    })) << "the fetched invoice joins the shown visit";
    // Read again, because the object that choose returned may have been replaced when the invoice
    // joined the visit.
    shown = bloc->details().currentCachedUIVisit();
    const auto full = bloc->details().currentFullVisitNow();
    ASSERT_TRUE(full);
    EXPECT_EQ(shown->invoice->id, full->invoice().id());
    EXPECT_EQ(lastRequest<delivery::GetInvoicesRequest>(kGetInvoices).ids_size(), 1);
}

TEST_P(VisitDetailsRoadsTest, OpeningAVisitWithADexRecordLoadsIt)
{
    auto entry = findVisit([](const visits::Visit& v) { return isCompleted(v) && v.dex_file_id() != 0; });
    ASSERT_TRUE(entry) << "the demo data has a visit with a DEX record";
    ASSERT_TRUE(choose(entry));
    // valueOr(nullptr) covers the time before the DEX stream has a value. The id is compared as
    // well, so a record of some other visit would not end the wait.
    ASSERT_TRUE(waitUntil([&] {
        auto dex = bloc->details().currentVisitDex().valueOr(nullptr);
        return dex && dex->id() == entry->dexFileId;
    })) << "DEX record " << entry->dexFileId;
    EXPECT_EQ(lastRequest<dex::GetDexRequest>(kGetDex).id(), entry->dexFileId);

    // A visit without a DEX record asks for none.
    auto plain = findVisit([](const visits::Visit& v) { return v.dex_file_id() == 0 && v.has_started_at(); });
    ASSERT_TRUE(plain);
    // Drops the GetDex call of the first half; otherwise the emptiness check below would find it
    // and fail.
    server().clearCalls();
    ASSERT_TRUE(choose(plain));
    // The absence of a call can't be waited for, so the test lets pending work finish and then
    // looks. Without this a late request would go unnoticed.
    settle();
    EXPECT_TRUE(callsOf(kGetDex).empty());
}

TEST_P(VisitDetailsRoadsTest, TheNeighboursAreTheVisitsBeforeAndAfterAtTheSameLocation)
{
    // Two recorded visits in a row at one location.
    const QDateTime today = now();
    const auto list = await(Ridozudo::instance().loadVisitsOnDate({today.addDays(-40), today}));
    ASSERT_TRUE(list);
    // Grouping by location comes first because neighbours are looked for within one location. The
    // map is ordered by location id, so the search below takes the lowest id that qualifies.
    std::map<int, std::vector<Shared<visits::Visit>>> byLocation;
    // Visits without a start time are left out, since the order below rests on started_at and they
    // have no place in it.
    for (const auto& v : *list)
        if (v->has_started_at() && v->started_at().seconds() > 0)
            byLocation[v->sku_location_id()].push_back(v);
    std::shared_ptr<UIVisit> earlier, later;
    for (auto& [location, visitsThere] : byLocation) {
        if (visitsThere.size() < 2)
            continue;
        std::sort(visitsThere.begin(), visitsThere.end(),
                  [](const auto& a, const auto& b) { return a->started_at().seconds() < b->started_at().seconds(); });
        if (visitsThere[0]->started_at().seconds() == visitsThere[1]->started_at().seconds())
            continue;
        // After the ascending sort the last two entries are the latest pair: with four visits
        // these are indexes 2 and 3. Taking the last one as later is what allows the check that
        // nothing follows it.
        earlier = bloc->opening().uiVisitFromVisit(visitsThere[visitsThere.size() - 2]);
        later = bloc->opening().uiVisitFromVisit(visitsThere.back());
        break;
    }
    ASSERT_TRUE(earlier && later) << "the demo data has a location with two visits";

    ASSERT_TRUE(choose(later));
    ASSERT_TRUE(waitUntil([&] {
        auto prev = bloc->details().currentPrevVisit();
        return prev && prev->id == earlier->id;
    })) << "the visit before the latest";
    EXPECT_EQ(bloc->details().currentNextVisit(), nullptr) << "none after the latest";

    // Stepping back: the visit left is now the next one.
    ASSERT_TRUE(choose(earlier));
    // Going back one visit turns the relation round: the visit that had earlier as its previous
    // one must now be reported as the next.
    ASSERT_TRUE(waitUntil([&] {
        auto next = bloc->details().currentNextVisit();
        return next && next->id == later->id;
    }));
    // The earlier visit may itself be the first at its location, so having no previous visit is
    // accepted. If there is one, it must be at the same location and have started strictly before.
    if (auto prev = bloc->details().currentPrevVisit()) {
        EXPECT_EQ(prev->skuLocationId, earlier->skuLocationId);
        EXPECT_LT(prev->startedAt.value_or(0), earlier->startedAt.value_or(0));
    }
}

TEST_P(VisitDetailsRoadsTest, CompletingAndResendingCloseThePageAndTheListsRecompute)
{
    // One press of a page action. pick selects a suitable visit, action is the button's text,
    // method is the gRPC call the press must cause, and fails says whether that call is answered
    // with an error.
    struct Case {
        const char* name;
        VisitTest pick;
        QString action;
        std::string method;
        bool fails;
    };
    const std::vector<Case> cases = {
        {"complete", [](const visits::Visit& v) { return !isCompleted(v) && v.has_started_at() && v.items_size() > 0 && v.status() != "skipped" && v.status() != "voided"; },
         QStringLiteral("Complete Visit"), kCompleteVisit, false},
        {"complete, failed", [](const visits::Visit& v) { return !isCompleted(v) && v.has_started_at() && v.status() != "skipped" && v.status() != "voided"; },
         QStringLiteral("Complete Visit"), kCompleteVisit, true},
        {"resend", [](const visits::Visit& v) { return isCompleted(v) && v.has_invoice() && v.invoice().id() != 0; },
         QStringLiteral("Resend Invoice"), kSendInvoice, false},
        {"resend, failed", [](const visits::Visit& v) { return isCompleted(v) && v.has_invoice() && v.invoice().id() != 0; },
         QStringLiteral("Resend Invoice"), kSendInvoice, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Looked up inside the loop, after the previous case has done its work, so that each case
        // gets a visit that fits its condition at that moment.
        auto entry = findVisit(c.pick);
        ASSERT_TRUE(entry) << "the demo data has a visit for " << c.name;
        // The start time is cut down to its calendar day, and that day's list is loaded before the
        // page opens. The checks on recomputing need a list that is already showing this visit.
        const QDateTime day = dates::dayValue(QDateTime::fromSecsSinceEpoch(entry->startedAt.value_or(0)).date());
        ASSERT_TRUE(listedOn(day));
        VisitDetailsPage& shownPage = openPage(entry);
        ASSERT_TRUE(waitUntil([&] { return shownPage.action(c.action) != nullptr; })) << c.action.toStdString();
        // The last argument limits the failure to one call, so later calls of the method are
        // answered normally again.
        if (c.fails)
            server().failMethod(c.method, grpc::StatusCode::UNAVAILABLE, "down", 1);
        // Everything recorded while the list was loaded and the page opened is dropped here.
        // Calls, error texts and closes counted below therefore come from the click.
        server().clearCalls();
        errors.clear();
        closes = 0;
        QTest::mouseClick(shownPage.action(c.action), Qt::LeftButton);
        // Checked with no wait in between: the page closes on the press itself and not on the
        // answer, which is why the failing cases expect one close too.
        EXPECT_EQ(closes, 1) << "the page closes at once";
        ASSERT_TRUE(waitUntil([&] { return !callsOf(c.method).empty(); }));
        // Either way the lists recompute: the day's visits are asked for again.
        const bool recomputed = waitUntil([&] { return !callsOf(kListVisits).empty() && !bloc->days().loading().value(); });
        ASSERT_TRUE(recomputed);
        settle();
        if (c.method == kCompleteVisit) {
            EXPECT_EQ(lastRequest<visits::CompleteVisitRequest>(c.method).visit_id(), entry->id);
            const auto listed = bloc->days().visitsOnDateRangeResult().valueOr(nullptr);
            ASSERT_TRUE(listed);
            bool found = false;
            for (const auto& v : *listed)
                if (v->id == entry->id) {
                    found = true;
                    // An equality of two conditions: the status must be completed exactly when the
                    // call did not fail. In the failing case the right side is false, so a visit
                    // listed as completed would break the check.
                    EXPECT_EQ(v->status.toLower() == QLatin1String("completed"), !c.fails) << v->status.toStdString();
                }
            EXPECT_TRUE(found);
        } else {
            // The visit built from the list may come without its invoice. The id is then taken
            // from the visit the page shows, where the fetched invoice has been joined.
            EXPECT_EQ(lastRequest<visits::SendInvoiceRequest>(c.method).invoice_id(), entry->invoice ? entry->invoice->id
                                                                                                    : page->shownVisit()->invoice->id);
        }
        EXPECT_EQ(errors.size(), c.fails ? 1 : 0);
        // The page is dropped before the next turn, so the next case opens its own and its close
        // count isn't touched by this one.
        page.reset();
    }
}

TEST_P(VisitDetailsRoadsTest, ThePickOrderNoteIsSavedAndReloaded)
{
    // A visit not started yet gets a new pick order of its point of sale; its note is saved with it.
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    // A copy, so that clearing the pick order id and moving the planned date three days ahead
    // leaves entry as it was. With an id of 0 the call below starts a new order, as isNew
    // confirms.
    auto planned = std::make_shared<UIVisit>(*entry);
    planned->pickOrderId = 0;
    planned->plannedDate = dates::today().addDays(3).toSecsSinceEpoch();
    await(orders->getPickOrderForVisit(*planned));
    ASSERT_TRUE(orders->currentEditingPickOrder());
    EXPECT_TRUE(orders->currentEditingPickOrder()->isNew);

    orders->changePickOrderNotes(QStringLiteral("Leave at the back door"));
    server().failMethod(kUpsertPickOrder, grpc::StatusCode::UNAVAILABLE, "down", 1);
    // The result is an optional bool, and comparing it with an optional false tells a failed
    // upload from an empty result. A plain truth test on the optional would only ask whether it
    // holds a value.
    EXPECT_EQ(await(orders->uploadPickOrder()), std::optional<bool>(false));
    EXPECT_EQ(orders->currentEditingPickOrder()->note.value_or(QString()), QStringLiteral("Leave at the back door"))
        << "the note is kept for another try";
    ASSERT_EQ(await(orders->uploadPickOrder()), std::optional<bool>(true));
    const auto sent = lastRequest<pick_orders::UpsertPickOrderRequest>(kUpsertPickOrder);
    ASSERT_EQ(sent.pick_orders_size(), 1);
    EXPECT_EQ(sent.pick_orders(0).note(), "Leave at the back door");
    // The order was new, so its id comes from the answer to the second upload. The reload below
    // needs it to ask for the stored order.
    const int id = orders->currentEditingPickOrder()->id;
    ASSERT_NE(id, 0) << "the answer's id is taken";

    // The stored order carries the note when it is loaded again.
    planned->pickOrderId = id;
    // The note is emptied locally before loading. If it reads "Leave at the back door" afterwards,
    // the text must have come from the backend and not from the order still being edited.
    orders->changePickOrderNotes(QString());
    await(orders->getPickOrderForVisit(*planned));
    ASSERT_TRUE(orders->currentEditingPickOrder());
    EXPECT_EQ(orders->currentEditingPickOrder()->id, id);
    EXPECT_EQ(orders->currentEditingPickOrder()->note.value_or(QString()), QStringLiteral("Leave at the back door"));
}

TEST_P(VisitDetailsRoadsTest, ACreatedVisitIsPushedOnceAndListedOnItsDay)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    await(bloc->visitCreation().createVisit(entry->skuLocationId));
    auto created = bloc->visitCreation().editedNewUIVisit().valueOr(nullptr);
    ASSERT_TRUE(created);
    EXPECT_TRUE(bloc->visitCreation().newVisitError().valueOr(QString()).isEmpty());
    // created is the very object the bloc is editing, not a copy, so setting the route here
    // changes what save will push. The list check at the end relies on this route.
    created->routeId = entry->routeId;
    bloc->visitCreation().changeVisitType(UIVisitType::collect);
    bloc->visitCreation().changeVisitCashbagNumber(QStringLiteral("7788"));

    // A refused push keeps the new visit for another try.
    server().failMethod(kPushVisit, grpc::StatusCode::UNAVAILABLE, "down", 1);
    EXPECT_FALSE(await(bloc->visitCreation().save()));
    // Compares pointers: after the refusal the bloc must still hold the same object, with the
    // type, bag number and route set above.
    EXPECT_EQ(bloc->visitCreation().editedNewUIVisit().valueOr(nullptr), created);

    // A double press while the push runs sends one visit. The pushed visit is shown until
    // today's list, reloaded after it, holds it: kept here as it comes.
    server().clearCalls();
    // Holding the answer keeps the first save running while the second is made. Without it the
    // first could finish in between, and the second would no longer be a double press.
    server().holdMethod(kPushVisit);
    Shared<visits::Visit> pushed;
    // Null values are skipped, so pushed keeps the visit even after the stream has let go of it
    // once the reloaded list contains it.
    auto shownPushed = bloc->days().pushedVisit().listen([&pushed](const Shared<visits::Visit>& v) {
        if (v)
            pushed = v;
    });
    auto first = bloc->visitCreation().save();
    auto second = bloc->visitCreation().save();
    ASSERT_TRUE(waitForHeld(1, kPushVisit));
    // Awaited while the first push is still held, which shows that the refusal comes without
    // waiting for the backend's answer.
    EXPECT_FALSE(await(second)) << "the second press is refused";
    // Holding is switched off before the waiting call is released, so calls made afterwards pass
    // straight through.
    server().holdMethod(kPushVisit, false);
    server().releaseAll(kPushVisit);
    ASSERT_TRUE(await(first));
    EXPECT_EQ(callsOf(kPushVisit).size(), 1u);
    const auto push = lastRequest<visits::PushVisitRequest>(kPushVisit);
    ASSERT_EQ(push.visits_size(), 1);
    EXPECT_EQ(push.visits(0).sku_location_id(), entry->skuLocationId);
    EXPECT_EQ(push.visits(0).cash_bag_number(), "7788");
    ASSERT_TRUE(pushed) << "the pushed visit is shown";

    // Listed on its day.
    const auto today = listedOn(dates::today());
    ASSERT_TRUE(today);
    bool listed = false;
    // listed is set only for the entry with the pushed id, and then only if location and route
    // match too. It stays false both when the visit isn't there and when it is listed with the
    // wrong route.
    for (const auto& v : *today)
        if (v->id == pushed->id())
            listed = v->skuLocationId == entry->skuLocationId && v->routeId == entry->routeId;
    EXPECT_TRUE(listed) << "visit " << pushed->id() << " is listed today";
}

TEST_P(VisitDetailsRoadsTest, AnAnswerForAnEarlierChoiceIsDropped)
{
    auto first = completedVending();
    // The last argument skips some matches to reach another visit. The assertion below makes sure
    // the two really differ; with one and the same visit a stale answer could not be told from a
    // fresh one.
    auto second = findVisit([](const visits::Visit& v) { return isCompleted(v) && v.items_size() > 0; }, 3);
    ASSERT_TRUE(first && second);
    ASSERT_NE(first->id, second->id);

    server().holdMethod(kGetVisit);
    bloc->details().inCurrentUIVisit(first);
    ASSERT_TRUE(waitForHeld(1, kGetVisit));
    // Remembered while it is the one call held, because after the second choice the held calls
    // have to be told apart by id.
    const int firstCall = server().heldCalls(kGetVisit).front();
    bloc->details().inCurrentUIVisit(second);
    ASSERT_TRUE(waitForHeld(2, kGetVisit));
    // Ends the holding of new calls but leaves the two already held waiting, so the test can
    // decide in which order they are answered.
    server().holdMethod(kGetVisit, false);
    // The newer answer arrives first, then the older one.
    for (int id : server().heldCalls(kGetVisit))
        if (id != firstCall)
            server().releaseCall(id);
    ASSERT_TRUE(waitUntil([&] {
        auto shown = bloc->details().currentCachedUIVisit();
        return shown && shown->id == second->id;
    }));
    server().releaseCall(firstCall);
    // Gives the late answer time to take effect. If the bloc accepted it, the first visit would
    // replace the second before the checks below.
    settle();
    EXPECT_EQ(bloc->details().currentCachedUIVisit()->id, second->id);
    ASSERT_TRUE(bloc->details().currentFullVisitNow());
    EXPECT_EQ(bloc->details().currentFullVisitNow()->id(), second->id);

    // A correction now goes to the shown visit, never to the earlier one.
    auto shown = bloc->details().currentCachedUIVisit();
    ASSERT_TRUE(waitUntil([&] { return bloc->itemEditor().isVisitItemEditable().valueOr(false); }));
    VisitItemEditorState& editor = bloc->itemEditor();
    editor.setUIVisitItemToEdit(shown->items.front(), shown->posType);
    editor.changeVisitItemToEditSpoiled(QString::number(shown->items.front().spoiled + 1));
    ASSERT_TRUE(await(editor.upsertEditedVisit()));
    EXPECT_EQ(lastRequest<visits::UpdateVisitItemsRequest>(kUpdateItems).visit_id(), second->id);
}

TEST_P(VisitDetailsRoadsTest, LateInvoiceDexAndLocationAnswersOfAnEarlierChoiceAreDropped)
{
    const VisitTest withInvoice = [](const visits::Visit& v) { return isCompleted(v) && v.has_invoice() && v.invoice().id() != 0; };
    const VisitTest withDex = [](const visits::Visit& v) { return isCompleted(v) && v.dex_file_id() != 0; };
    const VisitTest withItems = [](const visits::Visit& v) { return isCompleted(v) && v.items_size() > 0; };
    // One kind of answer that can arrive too late: the call to hold back, the visits that cause
    // it, and a test of whether the bloc shows that answer for a given visit.
    struct Case {
        const char* name;
        std::string method;
        VisitTest pick;
        // Whether what the bloc shows belongs to the visit.
        std::function<bool(VisitsBloc&, const UIVisit&)> showsOf;
    };
    const std::vector<Case> cases = {
        {"invoice", kGetInvoices, withInvoice,
         [](VisitsBloc& b, const UIVisit& v) {
             auto shown = b.details().currentCachedUIVisit();
             auto full = b.details().currentFullVisitNow();
             // The visit id alone would not do, as the invoice arrives separately. The invoice on
             // the shown visit must also be the one that the full visit names.
             return shown && shown->id == v.id && shown->invoice && full && shown->invoice->id == full->invoice().id();
         }},
        {"DEX record", kGetDex, withDex,
         [](VisitsBloc& b, const UIVisit& v) {
             auto dex = b.details().currentVisitDex().valueOr(nullptr);
             return dex && dex->id() == v.dexFileId;
         }},
        {"visits of the location", "/visits.VisitsService/VisitsBySkuLocation", withItems,
         [](VisitsBloc& b, const UIVisit& v) {
             auto shown = b.details().currentCachedUIVisit();
             const auto list = b.details().currentUiVisitsBySkuId().valueOr(nullptr);
             if (!shown || shown->id != v.id || !list)
                 return false;
             // The shown visit must be the chosen one, and one listed visit from another location
             // is enough to reject the list, which is how an older answer would show.
             for (const auto& listed : *list)
                 if (listed->skuLocationId != v.skuLocationId)
                     return false;
             return true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = findVisit(c.pick);
        std::shared_ptr<UIVisit> second;
        // Tries one match after another until a usable second visit turns up. When the matches run
        // out second stays null, and the assertion after the loop reports it.
        for (int skip = 1; !second; ++skip) {
            auto candidate = findVisit(c.pick, skip);
            if (!candidate)
                break;
            // The two visits must differ in what the calls return. At the same location, or with
            // the same DEX record, the older answer would look just like the newer one. An id of 0
            // means no record, so it can't clash.
            if (candidate->id != first->id && candidate->skuLocationId != first->skuLocationId &&
                (candidate->dexFileId == 0 || candidate->dexFileId != first->dexFileId))
                second = candidate;
        }
        ASSERT_TRUE(first && second) << "two such visits at different locations";

        server().clearCalls();
        server().holdMethod(c.method);
        bloc->details().inCurrentUIVisit(first);
        ASSERT_TRUE(waitForHeld(1, c.method));
        const int firstCall = server().heldCalls(c.method).front();
        bloc->details().inCurrentUIVisit(second);
        ASSERT_TRUE(waitForHeld(2, c.method));
        server().holdMethod(c.method, false);
        for (int id : server().heldCalls(c.method))
            if (id != firstCall)
                server().releaseCall(id);
        // The same test is used before and after the old answer is released: first it has to
        // become true, then it has to stay true.
        ASSERT_TRUE(waitUntil([&] { return c.showsOf(*bloc, *second); })) << "the newer choice's answer is shown";
        server().releaseCall(firstCall);
        settle();
        EXPECT_TRUE(c.showsOf(*bloc, *second)) << "the older answer is dropped";
        EXPECT_EQ(bloc->details().currentCachedUIVisit()->id, second->id);
    }
}

TEST_P(VisitDetailsRoadsTest, ADoublePressSendsOneCall)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    auto shown = choose(entry);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(waitUntil([&] { return bloc->itemEditor().isVisitItemEditable().valueOr(false); }));

    // The figures editor's Done twice.
    bloc->visitUpdate().editVisitChange(QStringLiteral("1.00"));
    // The hold keeps the first update unanswered, so the second call is sure to meet one that is
    // still running.
    server().holdMethod(kUpdateVisit);
    auto first = bloc->visitUpdate().updateVisit(*shown);
    auto second = bloc->visitUpdate().updateVisit(*shown);
    ASSERT_TRUE(waitForHeld(1, kUpdateVisit));
    EXPECT_FALSE(await(second));
    server().holdMethod(kUpdateVisit, false);
    server().releaseAll(kUpdateVisit);
    EXPECT_TRUE(await(first));
    // No update was sent earlier in this test, so the whole record can be counted without clearing
    // it first.
    EXPECT_EQ(callsOf(kUpdateVisit).size(), 1u);

    // The line editor's save twice.
    VisitItemEditorState& editor = bloc->itemEditor();
    editor.setUIVisitItemToEdit(shown->items.front(), shown->posType);
    editor.changeVisitItemToEditRemoved(QString::number(shown->items.front().removed + 1));
    server().holdMethod(kUpdateItems);
    // Both saves are started before either is awaited. Awaiting the first here would never end
    // well, since its answer is being held.
    auto save = editor.upsertEditedVisit();
    auto again = editor.upsertEditedVisit();
    ASSERT_TRUE(waitForHeld(1, kUpdateItems));
    EXPECT_FALSE(await(again));
    server().holdMethod(kUpdateItems, false);
    server().releaseAll(kUpdateItems);
    EXPECT_TRUE(await(save));
    EXPECT_EQ(callsOf(kUpdateItems).size(), 1u);
}

// Instantiates the parameterised suite, so it has to follow the class. A test added to this suite
// takes part without further registration.
OLP_AT_INSTANTS(VisitDetailsRoadsTest);

} // namespace OLP_TEST_FILE
