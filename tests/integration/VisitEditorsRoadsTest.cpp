// The visit page's editors against the stand-in backend: each update editor and the route
// change with their reloads, a line correction, and under injected failures each editor
// (driven on the page offscreen) staying open with its values until a retry goes through.
#include "integration/support/VisitPageFixture.h"
#include "models/Uuids.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Runs on the same page fixture as the other parameterised visit tests. Tests use the bloc, the
// page or the repository directly, depending on how deep the behaviour in question lies.
class VisitEditorsRoadsTest : public AtInstants<VisitPageFixture> {};

TEST_P(VisitEditorsRoadsTest, EachEditorSendsItsValueAndTheReloadShowsIt)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    // The routes are loaded on their own, and the route case needs one that is not the visit's.
    // Reading the cache before it is filled would mean dereferencing null.
    ASSERT_TRUE(waitUntil([&] { return bloc->caches().routes().valueOr(nullptr) != nullptr; }));
    int otherRoute = 0;
    // There is no break, so the last route with a different id is taken; any other route serves.
    // If there were none, otherRoute would stay 0 and the assertion would stop the test.
    for (const auto& [id, route] : *bloc->caches().routes().value())
        if (id != entry->routeId)
            otherRoute = id;
    ASSERT_NE(otherRoute, 0);

    // One editor's value followed through three places: edit puts it into the bloc, sent looks for
    // it in the request, and shown looks for it in the visit, both right after the answer and
    // after a reload.
    struct Case {
        const char* name;
        std::function<void(VisitsBloc&)> edit;
        std::function<bool(const visits::UpdateVisit&)> sent;
        std::function<bool(const UIVisit&)> shown;
    };
    // Amounts are typed as decimals, sent in hundredths and shown as decimals again: "7.10" goes
    // out as 710 and is shown as 7.1. The meter is not scaled, so 123456 stays 123456 throughout.
    const std::vector<Case> cases = {
        {"change", [](VisitsBloc& b) { b.visitUpdate().editVisitChange(QStringLiteral("2.50")); },
         [](const visits::UpdateVisit& u) { return u.change().value() == 250; },
         [](const UIVisit& v) { return v.change == 2.5; }},
        {"refunds", [](VisitsBloc& b) { b.visitUpdate().editVisitRefunds(QStringLiteral("3.25")); },
         [](const visits::UpdateVisit& u) { return u.refunds().value() == 325; },
         [](const UIVisit& v) { return v.refunds == 3.25; }},
        {"cashless", [](VisitsBloc& b) { b.visitUpdate().editVisitCashless(QStringLiteral("7.10")); },
         [](const visits::UpdateVisit& u) { return u.cashless().value() == 710; },
         [](const UIVisit& v) { return v.totalCashlessSales == 7.1; }},
        {"meter", [](VisitsBloc& b) { b.visitUpdate().setEditedMeter(123456); },
         [](const visits::UpdateVisit& u) { return u.cum_vended_cash().value() == 123456; },
         [](const UIVisit& v) { return v.meters && v.meters->cumVendedCash == std::optional<int>(123456); }},
        {"type and bag",
         [](VisitsBloc& b) {
             b.visitUpdate().setEditedTypeOfWork(QStringLiteral("collect"));
             b.visitUpdate().setEditedCashBagNumber(QStringLiteral("4411"));
         },
         [](const visits::UpdateVisit& u) { return u.type_of_work_actual() == "collect" && u.cash_bag_number() == "4411"; },
         [](const UIVisit& v) { return v.typeOfWorkActual == QLatin1String("collect") && v.cashBagNumber == QLatin1String("4411"); }},
        {"route",
         [otherRoute](VisitsBloc& b) {
             // A route with nothing but its id set is enough here, because the update and the
             // shown visit are both checked by route id.
             auto route = std::make_shared<UIRoute>();
             route->id = otherRoute;
             b.visitUpdate().setEditedRoute(route);
         },
         [otherRoute](const visits::UpdateVisit& u) { return u.route_id().value() == otherRoute; },
         [otherRoute](const UIVisit& v) { return v.routeId == otherRoute; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases work on one visit, so it is chosen afresh for each of them. The update then
        // starts from what the backend stored after the previous case.
        auto shown = choose(entry);
        ASSERT_TRUE(shown);
        c.edit(*bloc);
        ASSERT_TRUE(await(bloc->visitUpdate().updateVisit(*shown)));
        const auto sent = lastRequest<visits::UpdateVisitRequest>(kUpdateVisit).visit();
        // Both sides are lowercased because the request and the UI model may write the same uuid
        // in different letter case.
        EXPECT_EQ(QString::fromStdString(sent.uuid()).toLower(), entry->uuid.toLower());
        EXPECT_TRUE(c.sent(sent)) << sent.ShortDebugString();
        // shown was passed to updateVisit and is checked before any reload, so the new value must
        // have been written into this object from the answer.
        EXPECT_TRUE(c.shown(*shown)) << "the answer is shown at once";
        const VisitUpdateState& edits = bloc->visitUpdate();
        // One bloc serves the whole loop, so an edit left behind would still be there when the
        // next case begins.
        EXPECT_FALSE(edits.editedChange().hasValue() || edits.editedRoute().hasValue() || edits.editedMeter().hasValue())
            << "the edits are cleared";
        // The editor's opener chooses the visit again: the reload carries the value.
        auto reloaded = choose(entry);
        ASSERT_TRUE(reloaded);
        EXPECT_TRUE(c.shown(*reloaded)) << "the backend stored it";
    }
}

TEST_P(VisitEditorsRoadsTest, UnderAFailureEachEditorStaysOpenWithItsValues)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    VisitDetailsPage& shownPage = openPage(entry);

    // One editor driven through the page. open shows it and returns its handle, type enters the
    // values, kept asks whether the bloc still has them after the failure, and sent checks the
    // request of the retry.
    struct Case {
        const char* name;
        std::function<const EditDialogHandle&()> open;
        std::function<void(const EditDialogHandle&)> type;
        std::function<bool()> kept;
        std::function<bool(const visits::UpdateVisit&)> sent;
    };
    const std::vector<Case> cases = {
        {"amounts",
         [&]() -> const EditDialogHandle& {
             shownPage.openAmountsEditor();
             return shownPage.amountsDialogHandle();
         },
         [](const EditDialogHandle& h) {
             auto* editor = h.navigator()->findChild<EditVisitChangeRefundCashlessPage*>();
             // A failed ASSERT in this lambda returns from the lambda, not from the test, so the
             // loop goes on after it. The lambda has to return void for the macro to compile.
             ASSERT_TRUE(editor);
             // The field may open with the visit's present amount. Without clearing it the typed
             // digits would be added to that text, and the 475 expected below would not come out.
             editor->refundsField()->lineEdit()->clear();
             QTest::keyClicks(editor->refundsField()->lineEdit(), QStringLiteral("4.75"));
         },
         [&]() { return bloc->visitUpdate().editedRefunds().valueOrNull() == std::optional<int>(475); },
         [](const visits::UpdateVisit& u) { return u.refunds().value() == 475; }},
        {"visit type",
         [&]() -> const EditDialogHandle& {
             shownPage.infoRow()->openVisitType();
             return shownPage.infoRow()->dialogHandle();
         },
         [](const EditDialogHandle& h) {
             auto* editor = h.navigator()->findChild<EditVisitTypePage*>();
             ASSERT_TRUE(editor);
             // The type is picked before the bag number is typed, and sent expects both in one
             // request: "collect" together with "5120".
             QTest::mouseClick(editor->collectButton(), Qt::LeftButton);
             editor->bagField()->lineEdit()->clear();
             QTest::keyClicks(editor->bagField()->lineEdit(), QStringLiteral("5120"));
         },
         [&]() { return bloc->visitUpdate().editedCashBagNumber().valueOrNull() == std::optional<QString>(QStringLiteral("5120")); },
         [](const visits::UpdateVisit& u) { return u.type_of_work_actual() == "collect" && u.cash_bag_number() == "5120"; }},
        {"meter reading",
         [&]() -> const EditDialogHandle& {
             shownPage.infoRow()->openMeterOverride();
             return shownPage.infoRow()->dialogHandle();
         },
         [](const EditDialogHandle& h) {
             auto* editor = h.navigator()->findChild<EditVisitMeterReadingPage*>();
             ASSERT_TRUE(editor);
             editor->meterField()->lineEdit()->clear();
             QTest::keyClicks(editor->meterField()->lineEdit(), QStringLiteral("98765"));
         },
         [&]() { return bloc->visitUpdate().editedMeter().valueOrNull() == std::optional<int>(98765); },
         [](const visits::UpdateVisit& u) { return u.cum_vended_cash().value() == 98765; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reload after the previous editor's save has settled.
        settle();
        ASSERT_TRUE(waitUntil([&] { return shownPage.infoRow() != nullptr && !bloc->opening().isFullVisitLoading().valueOr(true); }))
            << "the header is shown";
        // A copy: the header that holds an editor's handle is built again once it closes.
        const EditDialogHandle handle = c.open();
        ASSERT_TRUE(handle.isOpen());
        c.type(handle);
        server().failMethod(kUpdateVisit, grpc::StatusCode::UNAVAILABLE, "down", 1);
        // Calls pile up over the cases, so the test counts from here. Each case sends two updates,
        // the failed one and the retry: the first starts at 0, the second at 2 and the third at 4.
        const std::size_t before = callsOf(kUpdateVisit).size();
        QTest::mouseClick(static_cast<QPushButton*>(handle.doneButton()), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return callsOf(kUpdateVisit).size() == before + 1; }));
        // The failure has reached the client once its error text is out.
        EXPECT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
        settle();
        EXPECT_TRUE(handle.isOpen()) << "the editor stays open after the failure";
        // An open dialog alone would not show that a retry can work. The bloc must also still hold
        // the value, since Done is pressed again without typing anything.
        EXPECT_TRUE(c.kept()) << "the bloc keeps the edit";

        // Done again sends the same values and closes the editor.
        QTest::mouseClick(static_cast<QPushButton*>(handle.doneButton()), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !handle.isOpen(); })) << "the editor closes after the save";
        // Only the last request is looked at, which is the retry. It must carry the value typed
        // before the failure.
        EXPECT_TRUE(c.sent(lastRequest<visits::UpdateVisitRequest>(kUpdateVisit).visit()));
        // The next case waits for an error text. One left over from this case would end that wait
        // at once, before its own failure had arrived.
        errors.clear();
    }
}

TEST_P(VisitEditorsRoadsTest, ARefusedCorrectionOrUpdateChangesNothing)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    // Goes straight to the repository, past the bloc and its editors, so that requests can be sent
    // which mix valid and invalid parts.
    auto& r = Ridozudo::instance();
    const auto before = await(r.loadFullVisitByUUid(entry->uuid));
    ASSERT_TRUE(before && before->items_size() > 0);

    // One known line and one the visit does not have.
    visits::UpdateVisitItemsRequest items;
    items.set_visit_id(before->id());
    auto* known = items.add_visit_items();
    // The uuid is turned into its text form for the request. If that fails, an empty text is sent,
    // and the line would then not match the visit's known line.
    known->set_uuid(uuidTextOf(before->items(0).uuid()).value_or(QString()).toStdString());
    // The known line carries a real change, five more removed. If the backend stored lines one by
    // one before refusing the unknown uuid, this number would give it away.
    known->set_removed(before->items(0).removed() + 5);
    items.add_visit_items()->set_uuid(newUuid().toStdString());
    EXPECT_FALSE(await(r.updateVisitItems(items)).success);

    // Refunds with a route that does not exist.
    visits::UpdateVisit update;
    update.set_uuid(entry->uuid.toStdString());
    // The refunds alone would be a valid change; the unknown route in the same update makes the
    // backend refuse. Both must be dropped together, so the amount is raised by 111 to make a
    // half-stored update visible.
    update.mutable_refunds()->set_value(before->refunds() + 111);
    update.mutable_route_id()->set_value(987654);
    EXPECT_FALSE(await(r.updateVisit(update)).success);

    // Loaded anew from the backend, as the earlier copy could not show whether something was
    // stored.
    const auto after = await(r.loadFullVisitByUUid(entry->uuid));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->items(0).removed(), before->items(0).removed());
    EXPECT_EQ(after->refunds(), before->refunds());
    EXPECT_EQ(after->route_id(), before->route_id());
    // One error text for each of the two refused requests; a refusal must not pass silently or be
    // reported twice.
    EXPECT_EQ(errors.size(), 2);
}

TEST_P(VisitEditorsRoadsTest, AFailedRouteChangeKeepsTheRouteForTheNextTry)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    auto shown = choose(entry);
    // Copied out as a number, because a successful update writes into shown and the old route
    // could not be read from it later.
    const int before = shown->routeId;
    ASSERT_TRUE(waitUntil([&] { return bloc->caches().routes().valueOr(nullptr) != nullptr; }));
    int otherRoute = 0;
    for (const auto& [id, route] : *bloc->caches().routes().value())
        if (id != before)
            otherRoute = id;
    auto route = std::make_shared<UIRoute>();
    route->id = otherRoute;
    bloc->visitUpdate().setEditedRoute(route);
    server().failMethod(kUpdateVisit, grpc::StatusCode::INTERNAL, "down", 1);
    EXPECT_FALSE(await(bloc->visitUpdate().updateVisit(*shown)));
    EXPECT_EQ(shown->routeId, before);
    // Pointer equality: the bloc keeps the very route object that was set, so the second
    // updateVisit needs no new setEditedRoute.
    EXPECT_EQ(bloc->visitUpdate().editedRoute().valueOr(nullptr), route);
    ASSERT_TRUE(await(bloc->visitUpdate().updateVisit(*shown)));
    EXPECT_EQ(lastRequest<visits::UpdateVisitRequest>(kUpdateVisit).visit().route_id().value(), otherRoute);
    // The shown visit takes the new route once the update succeeds. After the failure above it
    // still had the old one, so the value isn't written ahead of the answer.
    EXPECT_EQ(shown->routeId, otherRoute);
}

TEST_P(VisitEditorsRoadsTest, ChangeRouteOnThePageKeepsItsDialogOpenUntilTheSaveGoesThrough)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    VisitDetailsPage& shownPage = openPage(entry);
    ASSERT_TRUE(waitUntil([&] { return shownPage.action(QStringLiteral("Change Route")) != nullptr; }));
    QTest::mouseClick(shownPage.action(QStringLiteral("Change Route")), Qt::LeftButton);
    const EditDialogHandle& handle = shownPage.routeDialogHandle();
    ASSERT_TRUE(handle.isOpen());
    auto* picker = handle.navigator()->findChild<RoutesPicker*>();
    ASSERT_TRUE(picker);
    // The card of a route other than the visit's.
    RoutePickerCard* card = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The list can still be null while the routes load, so it is checked on each pass, and the
        // loop stops at the first fitting card. Widgets that are not route cards fail the cast and
        // are skipped.
        for (int i = 0; picker->items() && i < picker->items()->itemCount() && !card; ++i)
            if (auto* c = dynamic_cast<RoutePickerCard*>(picker->items()->widgetAt(i)); c && c->route() && c->route()->id &&
                                                                                          *c->route()->id != entry->routeId)
                card = c;
        return card != nullptr;
    })) << "the picker lists the account's routes";
    // The id is copied now, because the card belongs to the dialog and the last checks run after
    // that has closed.
    const int chosen = *card->route()->id;

    server().failMethod(kUpdateVisit, grpc::StatusCode::UNAVAILABLE, "down", 1);
    // Tapping a card saves at once; this dialog is driven without a Done button. The failure
    // therefore has to be set up before the tap.
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    // Until its answer is in, the failed save still holds the bloc (a tap then does nothing).
    ASSERT_TRUE(waitUntil([&] { return callsOf(kUpdateVisit).size() == 1u && !Ridozudo::instance().isUploadingNow(); }));
    // The failure has reached the client once its error text is out.
    EXPECT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    settle();
    EXPECT_TRUE(handle.isOpen()) << "the route dialog stays open";
    ASSERT_TRUE(bloc->visitUpdate().editedRoute().valueOr(nullptr));
    EXPECT_EQ(bloc->visitUpdate().editedRoute().value()->id, std::optional<int>(chosen));

    // The same card is tapped again through the pointer found earlier, which relies on the picker
    // keeping its cards after a failed save.
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    ASSERT_TRUE(waitUntil([&] { return !handle.isOpen(); })) << "the dialog closes after the save";
    EXPECT_EQ(lastRequest<visits::UpdateVisitRequest>(kUpdateVisit).visit().route_id().value(), chosen);
    // The visit is chosen again and reloads with its new route.
    ASSERT_TRUE(waitUntil([&] {
        auto shown = bloc->details().currentCachedUIVisit();
        return shown && shown->id == entry->id && shown->routeId == chosen && !bloc->opening().isFullVisitLoading().valueOr(true);
    }));
}

TEST_P(VisitEditorsRoadsTest, TheLineEditorOnThePageStaysOpenWithItsValuesAfterAFailedSave)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    VisitDetailsPage& shownPage = openPage(entry);
    ASSERT_TRUE(waitUntil([&] { return shownPage.itemsList() && bloc->itemEditor().isVisitItemEditable().valueOr(false); }));
    // A copy of the line before the change, used to work out the typed value and to find the line
    // again after the reload.
    const UIVisitItem line = page->shownVisit()->items.front();
    // Selecting a row is what opens the editor. The first row is taken to be the visit's first
    // line, so table and items must be in the same order for the numbers below to fit.
    shownPage.itemsList()->tableData().getRows()[0].onSelectChanged(true);
    const EditDialogHandle& handle = shownPage.itemEditorHandle();
    ASSERT_TRUE(handle.isOpen());
    auto* editor = handle.navigator()->findChild<VisitItemDetailsPage*>();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(waitUntil([&] { return editor->editButton()->isVisible(); }));
    // The same button has two roles: the first press switches the editor into editing, and a press
    // while editing saves. That is why it is clicked again further down.
    QTest::mouseClick(editor->editButton(), Qt::LeftButton);
    ASSERT_TRUE(editor->isEditing());
    AppTextField* removed = editor->field(QStringLiteral("Removed"));
    ASSERT_TRUE(removed);
    // Kept as text, since the field's content is compared with it after the failure. For a line
    // with 2 removed, "5" is typed and 5 is expected in the request.
    const QString typed = QString::number(line.removed + 3);
    removed->lineEdit()->clear();
    QTest::keyClicks(removed->lineEdit(), typed);

    server().failMethod(kUpdateItems, grpc::StatusCode::UNAVAILABLE, "down", 1);
    QTest::mouseClick(editor->editButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return callsOf(kUpdateItems).size() == 1u; }));
    // The failure has reached the client once its error text is out.
    EXPECT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    settle();
    ASSERT_TRUE(handle.isOpen()) << "the editor stays open";
    EXPECT_TRUE(editor->isEditing());
    // The field is looked up again by its label and not read through the earlier pointer, so the
    // check also holds if the editor rebuilt its fields.
    EXPECT_EQ(editor->field(QStringLiteral("Removed"))->lineEdit()->text(), typed);

    QTest::mouseClick(editor->editButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !handle.isOpen(); })) << "the editor closes after the save";
    EXPECT_EQ(lastRequest<visits::UpdateVisitItemsRequest>(kUpdateItems).visit_items(0).removed(), line.removed + 3);
    ASSERT_TRUE(waitUntil([&] {
        auto shown = bloc->details().currentCachedUIVisit();
        // While the visit is loading its lines may still be the old ones, so the condition counts
        // as not met until loading is over.
        if (!shown || bloc->opening().isFullVisitLoading().valueOr(true))
            return false;
        // The line is found by its uuid, so the order of the reloaded items doesn't matter. If no
        // line has it, the wait goes on until it times out.
        for (const auto& item : shown->items)
            if (item.uuid == line.uuid)
                return item.removed == line.removed + 3;
        return false;
    })) << "the page's visit reloads with the correction";
}

TEST_P(VisitEditorsRoadsTest, ALineCorrectionSendsOnlyTheShownFieldsAndSurvivesAFailure)
{
    // A kind of visit and whether its correction carries the sold quantity and price. The type is
    // optional so that it compares directly with the optional posType of a UIVisit.
    struct Case {
        const char* name;
        std::optional<PosType> type;
        bool soldAndPrice;
    };
    const Case cases[] = {
        {"vending", PosType::vending, true},
        {"micromarket", PosType::micromarket, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto entry = findVisit([this, &c](const visits::Visit& v) {
            if (!isCompleted(v) || v.items_size() == 0)
                return false;
            // The point of sale's type is read from the UI model, so each candidate is converted
            // first. The conversion takes a shared pointer, hence the copy of the message. Cheap
            // conditions come before it to save needless conversions.
            auto ui = bloc->opening().uiVisitFromVisit(std::make_shared<visits::Visit>(v));
            return ui && ui->posType == c.type;
        });
        ASSERT_TRUE(entry) << "the demo data has a completed " << c.name << " visit";
        auto shown = choose(entry);
        ASSERT_TRUE(shown && !shown->items.empty());
        ASSERT_TRUE(waitUntil([&] { return bloc->itemEditor().isVisitItemEditable().valueOr(false); }));
        const UIVisitItem line = shown->items.front();

        VisitItemEditorState& editor = bloc->itemEditor();
        editor.setUIVisitItemToEdit(line, shown->posType);
        editor.changeVisitItemToEditRemoved(QString::number(line.removed + 1));
        // The price is edited just for vending, where it is also sent: "2.05" becomes 205. For a
        // micromarket neither price nor sold quantity may appear in the request.
        if (c.soldAndPrice)
            editor.changeVisitItemToEditPrice(QStringLiteral("2.05"));

        // A failed save keeps the working copy; the retry sends the same line.
        server().failMethod(kUpdateItems, grpc::StatusCode::UNAVAILABLE, "down", 1);
        EXPECT_FALSE(await(editor.upsertEditedVisit()));
        // The working copy must outlive the failure, because the retry calls the same save without
        // setting the line or its values again.
        ASSERT_TRUE(editor.currentItem());
        EXPECT_FALSE(errors.isEmpty());
        ASSERT_TRUE(await(editor.upsertEditedVisit()));
        const auto request = lastRequest<visits::UpdateVisitItemsRequest>(kUpdateItems);
        EXPECT_EQ(request.visit_id(), entry->id);
        ASSERT_EQ(request.visit_items_size(), 1);
        const auto& sent = request.visit_items(0);
        EXPECT_EQ(QString::fromStdString(sent.uuid()).toLower(), line.uuid.value_or(QString()).toLower());
        EXPECT_EQ(sent.removed(), line.removed + 1);
        // The sold quantity was never edited, yet for vending it must be present. The check is on
        // presence, so a field sent with the value 0 would still count as sent.
        EXPECT_EQ(sent.has_qty_sold(), c.soldAndPrice);
        EXPECT_EQ(sent.has_price(), c.soldAndPrice);
        if (c.soldAndPrice) {
            EXPECT_EQ(sent.price().value(), 205);
        }

        auto reloaded = choose(entry);
        ASSERT_TRUE(reloaded);
        bool shownAgain = false;
        // shownAgain stays false when no reloaded line has the uuid, so a lost line fails the test
        // just like a wrong number does.
        for (const auto& item : reloaded->items)
            if (item.uuid == line.uuid)
                shownAgain = item.removed == line.removed + 1 && (!c.soldAndPrice || item.price == 205);
        EXPECT_TRUE(shownAgain) << "the reload shows the correction";
        // Emptied so that the micromarket turn has to produce its own error text and can't pass on
        // the vending one.
        errors.clear();
    }
}

TEST_P(VisitEditorsRoadsTest, TheNoteEditorOfANotStartedVisitStaysOpenUntilTheNoteIsSaved)
{
    // A stop of today that has not started, as the operations page lists it.
    const auto today = listedOn(dates::today());
    ASSERT_TRUE(today);
    std::shared_ptr<UIVisit> stop;
    // The stop must have no start time and no pick order, so that a new order is made for it. A
    // point of sale with an id is needed because the saved order is checked against it. The last
    // match is used.
    for (const auto& v : *today)
        if (v->startedAt.value_or(0) == 0 && v->posType && v->posId.value_or(0) != 0 && v->pickOrderId == 0)
            stop = v;
    ASSERT_TRUE(stop) << "today has a stop without a pick order";
    VisitDetailsPage& shownPage = openPage(stop);
    // The editor can be opened once the header is there and the bloc has an order to edit. The two
    // come about separately, so the test waits for both.
    ASSERT_TRUE(waitUntil([&] { return shownPage.infoRow() && orders->currentEditingPickOrder(); }));
    ASSERT_TRUE(shownPage.infoRow()->entryLabels().contains(QStringLiteral("Note")));
    shownPage.infoRow()->openNote();
    // The header's editor, read afresh: the header may be built again meanwhile.
    auto noteEditor = [&]() -> const EditDialogHandle* {
        return shownPage.infoRow() ? &shownPage.infoRow()->dialogHandle() : nullptr;
    };
    auto noteOpen = [&]() { return noteEditor() && noteEditor()->isOpen(); };
    ASSERT_TRUE(noteOpen());
    // A QPointer turns null when its widget is deleted. The later checks on field thus prove that
    // the editor was not closed and rebuilt behind the test, which would lose the typed text.
    QPointer<AppTextField> field = noteEditor()->navigator()->findChild<AppTextField*>(QStringLiteral("pickOrderNote"));
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->textEdit()) << "the note takes several lines";
    QTest::keyClicks(field->textEdit(), QStringLiteral("Call ahead"));
    // Typing changes the order being edited, and the page may react to that. The pause lets such a
    // reaction happen before the editor is checked.
    settle();
    ASSERT_TRUE(noteOpen() && field) << "typing keeps the editor open";
    EXPECT_EQ(field->textEdit()->toPlainText(), QStringLiteral("Call ahead"));

    server().failMethod(kUpsertPickOrder, grpc::StatusCode::UNAVAILABLE, "down", 1);
    QTest::mouseClick(static_cast<QPushButton*>(noteEditor()->doneButton()), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return callsOf(kUpsertPickOrder).size() == 1u; }));
    // The failure has reached the client once its error text is out.
    EXPECT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    settle();
    ASSERT_TRUE(noteOpen() && field) << "the note editor stays open";
    EXPECT_EQ(field->textEdit()->toPlainText(), QStringLiteral("Call ahead"));

    // Clears the failed save and the list loads made so far. The final wait for a visits request
    // can then be met only by one made after the second Done.
    server().clearCalls();
    QTest::mouseClick(static_cast<QPushButton*>(noteEditor()->doneButton()), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !noteOpen(); })) << "the editor closes after the save";
    const auto sent = lastRequest<pick_orders::UpsertPickOrderRequest>(kUpsertPickOrder);
    ASSERT_EQ(sent.pick_orders_size(), 1);
    EXPECT_EQ(sent.pick_orders(0).note(), "Call ahead");
    EXPECT_EQ(sent.pick_orders(0).point_of_sale_id(), stop->posId.value_or(0));
    // The header follows once the editor has closed.
    ASSERT_TRUE(waitUntil([&] { return shownPage.infoRow() && shownPage.infoRow()->entryValue(QStringLiteral("Call ahead")); }))
        << "the header shows the saved note";
    // The day's lists are worked out again.
    ASSERT_TRUE(waitUntil([&] { return !callsOf(kListVisits).empty(); }));
}

// Instantiates this suite for the same set of parameters that the macro gives the other page
// tests.
OLP_AT_INSTANTS(VisitEditorsRoadsTest);

} // namespace OLP_TEST_FILE
