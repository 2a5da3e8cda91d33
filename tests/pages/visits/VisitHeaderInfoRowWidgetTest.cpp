/*
 * Checks the info row of a visit header at two levels: plain functions that turn a visit into
 * entries and rules, and the real widget driven by mouse clicks and key presses. The widget tests
 * share a fixture whose fake backends record each outgoing request and hand back a promise that
 * the test resolves by hand. A typical test builds a visit, shows a row, taps an entry by its
 * visible text, edits in the dialog and taps Done. It then inspects the recorded request and
 * answers it, after which a success is expected to close the dialog and a failure to leave it
 * open.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "clients/StorageClient.h"
#include "models/Money.h"
#include "models/Receivables.h"
#include "pages/visits/EditVisitChangeRefundCashlessPage.h"
#include "pages/visits/EditVisitMeterReadingPage.h"
#include "pages/visits/EditVisitTypePage.h"
#include "pages/visits/VisitFilledBarWidget.h"
#include "pages/visits/VisitHeaderInfoRowWidget.h"
#include "pages/visits/VisitHeaderRules.h"
#include "support/TestPlatform.h"
#include "support/VisitsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Returns a new visit on each call, so a test can change its copy freely. The units differ:
// refunds, change and cashless sales are in whole currency (1.5), while the meter's coin amounts
// are in hundredths (1250 is shown as $12.5). Other tests rely on these exact values, both to find
// entries by their text and to check what is sent.
std::shared_ptr<UIVisit> completedMachineVisit(PosType type)
{
    auto v = std::make_shared<UIVisit>();
    v->id = 7;
    v->uuid = QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    v->status = QStringLiteral("completed");
    v->startedAt = 1'709'496'300;
    v->completedAt = 1'709'497'000;
    v->posType = type;
    v->posId = 31;
    v->title = QStringLiteral("Lobby");
    // A fraction, not a percentage: the bar shows it as "80.00 %".
    v->filledToParEnd = 0.8;
    v->typeOfWorkActual = QStringLiteral("service");
    v->refunds = 1.5;
    v->change = 2.0;
    v->totalCashlessSales = 12.25;
    Meters meters;
    meters.coinMechOs = 1250;
    meters.tubeCash = 0;
    meters.cumVendedCash = 48'210;
    v->meters = meters;
    return v;
}

// Members are destroyed in reverse order, so the two blocs at the end go before the vectors and
// promises that their backend callbacks reach through the captured this. The platform scope comes
// first and therefore outlives everything else. Keep that order when adding members.
class VisitHeaderInfoRowWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        caches_.giveEmptyCatalogue();
        VisitsBackend b = caches_.backend();
        b.updateVisit = [this](const visits::UpdateVisit& u) {
            updates_.push_back(u);
            // Only the newest promise is kept: a further request replaces it, so a test has to
            // resolve one answer before it triggers the next request.
            answer_.emplace();
            return answer_->future();
        };
        visits_ = std::make_unique<VisitsBloc>(b, storage_);
        PickOrdersBackend pb;
        pb.upsertPickOrder = [this](const pick_orders::PickOrder& order) {
            uploads_.push_back(order);
            upload_.emplace();
            return upload_->future();
        };
        pickOrders_ = std::make_unique<PickOrdersBloc>(pb);
    }
    void TearDown() override { setConsoleEnabled(true); }

    // The caller owns the row. Held as a local in the test body, it is gone before the fixture's
    // blocs are destroyed.
    std::unique_ptr<VisitHeaderInfoRowWidget> row(std::shared_ptr<UIVisit> visit)
    {
        auto r = std::make_unique<VisitHeaderInfoRowWidget>(*visits_, *pickOrders_, std::move(visit));
        r->resize(1100, 70);
        r->show();
        return r;
    }

    // Fails the test on a null widget instead of clicking it. ASSERT_TRUE returns from this helper
    // only, so the calling test carries on; that is why callers assert for themselves that the
    // dialog opened before they reach into it.
    static void tap(QWidget* w)
    {
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton);
    }

    test::TestPlatformScope scope;
    std::shared_ptr<StorageClient> storage_ = std::make_shared<StorageClient>();
    test::FakeVisitCaches caches_;
    std::vector<visits::UpdateVisit> updates_;
    std::optional<rx::Promise<UpsertResponse<visits::Visit>>> answer_;
    std::vector<pick_orders::PickOrder> uploads_;
    std::optional<rx::Promise<UpsertResponse<pick_orders::PickOrder>>> upload_;
    std::unique_ptr<VisitsBloc> visits_;
    std::unique_ptr<PickOrdersBloc> pickOrders_;
};

} // namespace

TEST(VisitInfoEntriesTest, EntriesFollowTheKindAndStateOfTheVisit)
{
    // Joins the entries into one string, so a single comparison checks both which entries exist
    // and their order. An entry without a label is represented by its value.
    auto labels = [](const UIVisit& v, bool notStarted = false, std::optional<QString> note = std::nullopt) {
        QStringList out;
        for (const auto& e : visitInfoEntries(v, v.posType == PosType::delivery, notStarted, note))
            out << (e.label.isEmpty() ? e.value : e.label);
        return out.join(QLatin1Char('|'));
    };
    UIVisit food = *completedMachineVisit(PosType::food);
    EXPECT_EQ(labels(food), QStringLiteral("Filled|Customer|Location|Meters Info|Meter Reading|Visit Type"));

    UIVisit market = food;
    market.posType = PosType::micromarket;
    // Without meters both meter entries vanish, while the bag number and visit number each add an
    // entry at the end.
    market.meters.reset();
    market.typeOfWorkActual = QStringLiteral("collect");
    market.cashBagNumber = QStringLiteral("B-12");
    market.visitNumber = 2;
    EXPECT_EQ(labels(market), QStringLiteral("Filled|Customer|Location|Visit Type|Bag|Visit"));

    // A delivery with an invoice: no bar, its recipients; a DEX file and signs show.
    UIVisit delivery = food;
    // The copy still carries the meters and work type of the food visit, yet neither the meter
    // entries nor Visit Type is expected here.
    delivery.posType = PosType::delivery;
    delivery.status = QStringLiteral("started");
    delivery.invoice = std::make_shared<UIInvoice>();
    delivery.invoice->amount = 45.5;
    delivery.dexFileId = 9;
    delivery.signs.emplace_back();
    EXPECT_EQ(labels(delivery), QStringLiteral("Customer|Location|Invoice|DEX|Signature|Email Status"));

    // A planned visit with a pick order shows its note, cut at 20 characters.
    UIVisit planned;
    planned.posType = PosType::vending;
    planned.photos.emplace_back();
    planned.actualPlanogram = {QStringList{QStringLiteral("A1")}};
    const auto entries = visitInfoEntries(planned, false, true, QStringLiteral("Ring twice at the back"));
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[3].value, QStringLiteral("Show (1)"));
    EXPECT_EQ(entries[4].value, QStringLiteral("Planogram"));
    EXPECT_EQ(entries[5].value, QStringLiteral("Ring twice at the ba..."));
    // An engaged but empty note still yields an entry, reading "Empty"; only nullopt, meaning no
    // note at all, leaves the entry out.
    EXPECT_EQ(visitInfoEntries(planned, false, true, QString()).back().value, QStringLiteral("Empty"));
    EXPECT_EQ(labels(planned, true, std::nullopt).count(QStringLiteral("Note")), 0);
}

TEST(VisitInfoEntriesTest, VisitTypeChangesAndMediaTitles)
{
    struct Case {
        const char* type;
        const char* bag;
        bool accepted;
    };
    // Collect passes only with a bag number, service passes with or without one, and any letter
    // case of service will do. A bag does not rescue a type outside these two, as the pog_verify
    // row shows.
    for (const Case& c : {Case{"collect", "B-1", true}, Case{" Collect ", "  ", false}, Case{"collect", "", false},
                          Case{"service", "", true}, Case{"SERVICE", "B-1", true}, Case{"pog_verify", "B-1", false}})
        EXPECT_EQ(visitTypeChangeAccepted(QString::fromLatin1(c.type), QString::fromLatin1(c.bag)), c.accepted) << c.type;
    // Zero counts as no timestamp, just like nullopt, so a title never gets a date from 1970.
    EXPECT_EQ(visitMediaTitleSuffix(std::nullopt), QString());
    EXPECT_EQ(visitMediaTitleSuffix(0), QString());
    // 2024-03-03 14:05 in Chicago.
    EXPECT_EQ(visitMediaTitleSuffix(1'709'496'300), QStringLiteral("on March 03, 2024"));
}

TEST_F(VisitHeaderInfoRowWidgetTest, FilledBarAndMetersInfo)
{
    // The drawn part is held between 0.05 and 1.0: an empty visit still shows a sliver while its
    // text stays at 0.00 %, and 1.4 fills the bar without overflowing it.
    EXPECT_DOUBLE_EQ(VisitFilledBarWidget(0).drawnFraction(), 0.05);
    EXPECT_EQ(VisitFilledBarWidget(0).text(), QStringLiteral("0.00 %"));
    EXPECT_DOUBLE_EQ(VisitFilledBarWidget(1.4).drawnFraction(), 1.0);

    auto r = row(completedMachineVisit(PosType::vending));
    test::saveWidgetPng(r.get(), QStringLiteral("visit_header_info_row_vending"));
    auto* bar = r->findChild<VisitFilledBarWidget*>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->text(), QStringLiteral("80.00 %"));

    // Only the readings present are listed; Cancel drops the visit's edits.
    tap(r->entryValue(QStringLiteral("Meters Info")));
    ASSERT_TRUE(r->dialogHandle().isOpen());
    QStringList shown;
    for (auto* f : r->dialogHandle().navigator()->findChildren<AppTextField*>())
        shown << f->text();
    // 1250 becomes $12.5 by dividing by 100. The zero reading is listed too, because a reading of
    // 0 is present, unlike one that was never set.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("$12.5"), QStringLiteral("$0.0")}));
    // Puts an edit straight into the bloc, so the check after Cancel proves that it was discarded
    // and not merely absent.
    visits_->visitUpdate().setEditedRefunds(100);
    tap(r->dialogHandle().cancelButton());
    EXPECT_FALSE(r->dialogHandle().isOpen());
    EXPECT_FALSE(visits_->visitUpdate().editedRefunds().hasValue());
}

TEST_F(VisitHeaderInfoRowWidgetTest, MeterOverrideSendsTheNewReadingWithThePresentAmounts)
{
    auto r = row(completedMachineVisit(PosType::food));
    tap(r->entryValue(QStringLiteral("48210")));
    ASSERT_TRUE(r->dialogHandle().isOpen());
    auto* page = r->dialogHandle().navigator()->findChild<EditVisitMeterReadingPage*>();
    ASSERT_TRUE(page);
    // No whole number: Done sends nothing.
    page->meterField()->lineEdit()->clear();
    QTest::keyClicks(page->meterField()->lineEdit(), QStringLiteral("4x"));
    tap(r->dialogHandle().doneButton());
    EXPECT_TRUE(updates_.empty());

    // Key clicks add to the text already in the field, so the rejected input has to be cleared
    // first.
    page->meterField()->lineEdit()->clear();
    QTest::keyClicks(page->meterField()->lineEdit(), QStringLiteral("50000"));
    tap(r->dialogHandle().doneButton());
    ASSERT_EQ(updates_.size(), 1u);
    EXPECT_EQ(updates_[0].cum_vended_cash().value(), 50000);
    // Only the meter was edited, but the visit's amounts travel with it, converted to hundredths:
    // 1.5 becomes 150, 2.0 becomes 200 and 12.25 becomes 1225.
    EXPECT_EQ(updates_[0].refunds().value(), 150);
    EXPECT_EQ(updates_[0].change().value(), 200);
    EXPECT_EQ(updates_[0].cashless().value(), 1225);

    // A refused save keeps the editor open.
    answer_->resolve(UpsertResponse<visits::Visit>::failed(QStringLiteral("unavailable")));
    // Lets work queued by the answer run before the dialog is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(r->dialogHandle().isOpen());
}

TEST_F(VisitHeaderInfoRowWidgetTest, VisitTypeNeedsABagNumberForACollect)
{
    auto r = row(completedMachineVisit(PosType::vending));
    tap(r->entryValue(QStringLiteral("Service")));
    ASSERT_TRUE(r->dialogHandle().isOpen());
    auto* page = r->dialogHandle().navigator()->findChild<EditVisitTypePage*>();
    ASSERT_TRUE(page);
    // The visit has no bag number yet, so this first Done must be refused and the dialog must stay
    // open for the number to be typed.
    tap(page->collectButton());
    tap(r->dialogHandle().doneButton());
    EXPECT_TRUE(updates_.empty());
    EXPECT_TRUE(r->dialogHandle().isOpen());

    QTest::keyClicks(page->bagField()->lineEdit(), QStringLiteral("B-77"));
    tap(r->dialogHandle().doneButton());
    ASSERT_EQ(updates_.size(), 1u);
    EXPECT_EQ(updates_[0].type_of_work_actual(), "collect");
    EXPECT_EQ(updates_[0].cash_bag_number(), "B-77");
    // The reply carries the id of the visit being edited, 7.
    visits::Visit stored;
    stored.set_id(7);
    answer_->resolve(UpsertResponse<visits::Visit>::ok(stored));
    QCoreApplication::processEvents();
    EXPECT_FALSE(r->dialogHandle().isOpen());
}

TEST_F(VisitHeaderInfoRowWidgetTest, EmailStatusListsTheRecipients)
{
    auto v = completedMachineVisit(PosType::delivery);
    v->invoice = std::make_shared<UIInvoice>();
    v->invoice->recipients = {QStringLiteral("a@example.com"), QStringLiteral("b@example.com"), QStringLiteral("c@example.com")};
    v->invoice->emailStatus = QStringLiteral("Sent");
    auto r = row(v);
    EXPECT_FALSE(r->findChild<VisitFilledBarWidget*>());
    test::saveWidgetPng(r.get(), QStringLiteral("visit_header_info_row_delivery"));
    // The entry shows the first recipient and the number of others: three recipients give "+2".
    tap(r->entryValue(QStringLiteral("a@example.com +2")));
    ASSERT_TRUE(r->dialogHandle().isOpen());
    auto* list = r->dialogHandle().navigator()->findChild<QWidget*>(QStringLiteral("invoiceRecipients"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->findChildren<QLabel*>().size(), 3);

    tap(r->dialogHandle().doneButton());
    EXPECT_FALSE(r->dialogHandle().isOpen());
    // The visit is shared with the first row, so a second row is built to show the emptied list.
    // Its entry falls back to "-" and can still be tapped, opening a list without labels.
    v->invoice->recipients.clear();
    auto empty = row(v);
    tap(empty->entryValue(QStringLiteral("-")));
    ASSERT_TRUE(empty->dialogHandle().isOpen());
    EXPECT_TRUE(empty->dialogHandle().navigator()->findChild<QWidget*>(QStringLiteral("invoiceRecipients"))->findChildren<QLabel*>().isEmpty());
}

TEST_F(VisitHeaderInfoRowWidgetTest, TheInvoiceIsALinkWhileItsOpenerIsFilled)
{
    // Page openers are shared beyond this test, so it starts from a cleared state in which no
    // invoice opener is filled.
    resetPageRegistrationsForTests();
    auto v = completedMachineVisit(PosType::delivery);
    v->invoice = std::make_shared<UIInvoice>();
    v->invoice->id = 41;
    v->invoice->amount = 45.5;
    auto customer = std::make_shared<customers::Customer>();
    customer->set_id(3);
    v->customer = customer;
    const QString amount = currencyText(45.5);

    auto plain = row(v);
    EXPECT_FALSE(qobject_cast<LinkText*>(plain->entryValue(amount)));

    std::vector<int> opened;
    pageOpeners().openInvoice = [&opened](QWidget*, int id) { opened.push_back(id); };
    // A fresh row is built after the opener is filled; the earlier one was created without it.
    auto linked = row(v);
    auto* link = qobject_cast<LinkText*>(linked->entryValue(amount));
    ASSERT_TRUE(link);
    tap(link);
    EXPECT_EQ(opened, std::vector<int>{41});

    // A visit without a known customer keeps the plain text.
    v->customer = nullptr;
    EXPECT_FALSE(qobject_cast<LinkText*>(row(v)->entryValue(amount)));
    // The opener holds a reference to the local vector, so it must not outlive this test.
    resetPageRegistrationsForTests();
}

TEST_F(VisitHeaderInfoRowWidgetTest, NoteEditorSavesThePickOrderNote)
{
    auto planned = std::make_shared<UIVisit>();
    planned->posType = PosType::vending;
    planned->posId = 31;
    planned->routeId = 4;
    // Midnight in Chicago on the day of the fixture's start time: 1709496300 minus 1709445600 is
    // 50700 seconds, or 14 hours and 5 minutes. The same value is selected as the day below.
    planned->plannedDate = 1'709'445'600;
    // The pick order is loaded before its note is changed, and both happen before the row is
    // built, so the entry can be found by its shortened note.
    pickOrders_->getPickOrderForVisit(*planned);
    pickOrders_->changePickOrderNotes(QStringLiteral("Ring twice at the back door"));
    visits_->days().selectDates({QDateTime::fromSecsSinceEpoch(1'709'445'600)});
    int recomputed = 0;
    auto sub = visits_->days().outSelectedDate().listen([&](const std::vector<QDateTime>&) { ++recomputed; });
    // Drops whatever was emitted while subscribing, so the counter covers only what saving causes.
    recomputed = 0;

    auto r = row(planned);
    tap(r->entryValue(QStringLiteral("Ring twice at the ba...")));
    ASSERT_TRUE(r->dialogHandle().isOpen());
    auto* field = r->dialogHandle().navigator()->findChild<AppTextField*>(QStringLiteral("pickOrderNote"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), QStringLiteral("Ring twice at the back door"));
    // Moves the cursor to the end of the text so that the exclamation mark is appended.
    QTest::keyClick(field->editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(field->editor(), QStringLiteral("!"));
    // Typing reaches the pick order in the bloc at once, before Done is tapped.
    EXPECT_EQ(pickOrders_->currentEditingPickOrder()->note.value_or(QString()), QStringLiteral("Ring twice at the back door!"));

    tap(r->dialogHandle().doneButton());
    ASSERT_EQ(uploads_.size(), 1u);
    EXPECT_EQ(uploads_[0].note(), "Ring twice at the back door!");
    upload_->resolve(UpsertResponse<pick_orders::PickOrder>::failed(QStringLiteral("unavailable")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(r->dialogHandle().isOpen());
    EXPECT_EQ(recomputed, 0);

    // After the failure the typed note is still there, so Done sends it again under a new promise.
    tap(r->dialogHandle().doneButton());
    ASSERT_EQ(uploads_.size(), 2u);
    upload_->resolve(UpsertResponse<pick_orders::PickOrder>::ok(uploads_[1]));
    QCoreApplication::processEvents();
    EXPECT_FALSE(r->dialogHandle().isOpen());
    // Only the successful save makes the selected days emit again, and exactly once.
    EXPECT_EQ(recomputed, 1);
}

} // namespace OLP_TEST_FILE
