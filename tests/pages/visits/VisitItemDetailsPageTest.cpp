/*
 * Drives the item details page with real mouse and key events, against a fake backend that records
 * each request and leaves its answer open until the test resolves it. The page and the test share
 * one editor state: the test marks the visit editable there, which brings up the edit button, and
 * that same button then saves. A valid save reaches the fake as a request, and its answer decides
 * whether the saved callback runs or the typed values stay for another try.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "pages/visits/VisitItemDetailsPage.h"
#include "support/WidgetSnapshot.h"
#include "ui/inputs/AppTextField.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Stands in for the server. The callbacks it hands out capture its address, so it must stay in
// place and outlive whatever holds the backend.
struct FakeItemBackend {
    std::vector<visits::UpdateVisitItemsRequest> sent;
    // Holds just the newest request's promise, because each send replaces it. A test must resolve
    // one request before it triggers the next if it needs both answers.
    std::optional<rx::Promise<UpsertResponse<visits::Visit>>> pending;
    std::optional<int> visitId = 41;

    VisitItemEditorBackend backend()
    {
        VisitItemEditorBackend b;
        b.updateVisitItems = [this](const visits::UpdateVisitItemsRequest& r) {
            sent.push_back(r);
            pending.emplace();
            return pending->future();
        };
        // Read at the moment of the call, so a test can take the visit away while the page is
        // open.
        b.currentFullVisitId = [this]() { return visitId; };
        return b;
    }
};

// currentActual of -1 stands for a count nobody entered, while addActual holds a real 4. Prices
// are in cents, so 125 shows as $1.25, but productSales is in dollars.
UIVisitItem editedLine()
{
    UIVisitItem item;
    item.uuid = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    item.position = QStringLiteral("A4");
    auto product = std::make_shared<products::Product>();
    product->set_title("Cola 12oz");
    item.product = product;
    item.prev = 6;
    item.current = 12;
    item.currentActual = -1;
    item.add = 4;
    item.addActual = 4;
    item.qtySold = 3;
    item.productSales = 3.75;
    item.spoiled = 0;
    item.removed = 1;
    item.variance = 2;
    item.end = 15;
    item.price = 125;
    return item;
}

// Replaces the whole content of a field. Selecting first makes the typed keys overwrite the old
// text. An empty text would press no key at all, so clearing needs the Backspace. A null field
// fails the test here, but the assertion leaves only this helper and the caller carries on.
void typeInto(AppTextField* field, const QString& text)
{
    ASSERT_TRUE(field);
    field->lineEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
    else
        QTest::keyClicks(field->lineEdit(), text);
}

} // namespace

class VisitItemDetailsPageTest : public ::testing::Test {
protected:
    void SetUp() override { setConsoleEnabled(false); }
    void TearDown() override { setConsoleEnabled(true); }

    FakeItemBackend fake;
    // Built from the fake, so it must be declared after it. Members are destroyed in reverse
    // order, which also lets the state go before the fake its callbacks point to.
    VisitItemEditorState editor{fake.backend()};
    int saved = 0;
    int closed = 0;
    bool uploading = false;

    std::unique_ptr<VisitItemDetailsPage> open(std::optional<PosType> type)
    {
        VisitItemDetailsPage::Options options;
        options.onSaved = [this]() { ++saved; };
        options.onClose = [this]() { ++closed; };
        // Asked through a callback, not copied, so a test can flip the flag after the page has
        // opened.
        options.isUploading = [this]() { return uploading; };
        auto page = std::make_unique<VisitItemDetailsPage>(editor, editedLine(), type, options);
        page->resize(420, 520);
        // Without this, isVisible() would be false for every child and the checks on the edit
        // button would mean nothing.
        page->show();
        return page;
    }
};

TEST_F(VisitItemDetailsPageTest, ViewingShowsEveryCountAndEditOnlyForACompletedVisit)
{
    auto page = open(PosType::vending);
    // The button is hidden both before the state says anything about editing and when it says no.
    // The open page has to follow later changes of the state.
    EXPECT_FALSE(page->editButton()->isVisible());
    editor.setVisitItemEditable(false);
    EXPECT_FALSE(page->editButton()->isVisible());
    editor.setVisitItemEditable(true);
    EXPECT_TRUE(page->editButton()->isVisible());
    // A count never entered shows the computed one.
    EXPECT_EQ(page->field(QStringLiteral("Current"))->text(), QStringLiteral("12"));
    EXPECT_EQ(page->field(QStringLiteral("Price"))->text(), QStringLiteral("$1.25"));
    EXPECT_EQ(page->field(QStringLiteral("Sales"))->text(), QStringLiteral("$3.75"));
    EXPECT_FALSE(page->field(QStringLiteral("End"))->isEnabled());
    test::saveWidgetPng(page.get(), QStringLiteral("visit_item_details_viewing"));
    // Cancel closes the page when nothing is being edited. During an edit it only drops the
    // changes, as a later test shows.
    QTest::mouseClick(page->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(closed, 1);
}

TEST_F(VisitItemDetailsPageTest, SaveSendsTheCorrectionAndAnUntouchedCountAsEntered)
{
    auto page = open(PosType::vending);
    editor.setVisitItemEditable(true);
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    ASSERT_TRUE(page->isEditing());
    EXPECT_EQ(page->editButton()->text(), QStringLiteral("Save"));
    // In editing the dollar sign goes, leaving a plain number to type over.
    EXPECT_EQ(page->field(QStringLiteral("Price"))->text(), QStringLiteral("1.25"));
    typeInto(page->field(QStringLiteral("Spoiled")), QStringLiteral("2"));
    // As a double, 1.15 * 100 comes out just below 115. The expected 115 fails if the conversion
    // to cents cuts off the fraction instead of rounding.
    typeInto(page->field(QStringLiteral("Price")), QStringLiteral("1.15"));
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    ASSERT_EQ(fake.sent.size(), 1u);
    const auto& request = fake.sent[0];
    EXPECT_EQ(request.visit_id(), 41);
    ASSERT_EQ(request.visit_items_size(), 1);
    // The field showed the computed 12, but it was not touched, so -1 goes back. Sending 12 would
    // turn a computed value into an entered count.
    EXPECT_EQ(request.visit_items(0).current_actual().value(), -1);
    EXPECT_EQ(request.visit_items(0).spoiled(), 2);
    EXPECT_EQ(request.visit_items(0).price().value(), 115);

    // A second press while the first runs sends nothing more.
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    EXPECT_EQ(fake.sent.size(), 1u);
    fake.pending->resolve(UpsertResponse<visits::Visit>::ok(visits::Visit{}));
    EXPECT_EQ(saved, 1);
}

TEST_F(VisitItemDetailsPageTest, MissingValuesAreShownAndAFailureKeepsTheTypedValues)
{
    auto page = open(PosType::vending);
    editor.setVisitItemEditable(true);
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    typeInto(page->field(QStringLiteral("Add")), QString());
    typeInto(page->field(QStringLiteral("Price")), QStringLiteral("abc"));
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    // Both fields are checked before anything is sent, so each shows its own error after a single
    // press.
    EXPECT_TRUE(fake.sent.empty());
    EXPECT_EQ(page->field(QStringLiteral("Add"))->errorText(), std::optional<QString>(QStringLiteral("Add should have value")));
    EXPECT_EQ(page->field(QStringLiteral("Price"))->errorText(), std::optional<QString>(QStringLiteral("Price should have value")));
    test::saveWidgetPng(page.get(), QStringLiteral("visit_item_details_errors"));
    // Any change drops the field's error at once.
    typeInto(page->field(QStringLiteral("Add")), QStringLiteral("7"));
    EXPECT_EQ(page->field(QStringLiteral("Add"))->errorText(), std::nullopt);
    typeInto(page->field(QStringLiteral("Price")), QStringLiteral("2"));

    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    ASSERT_EQ(fake.sent.size(), 1u);
    EXPECT_EQ(fake.sent[0].visit_items(0).price().value(), 200);
    // A refused save does not count as saved. The page stays in editing with the typed 7 and 2, so
    // the user can press Save again.
    fake.pending->resolve(UpsertResponse<visits::Visit>::failed(QStringLiteral("unavailable")));
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(page->isEditing());
    EXPECT_EQ(page->field(QStringLiteral("Add"))->text(), QStringLiteral("7"));
    EXPECT_EQ(page->field(QStringLiteral("Price"))->text(), QStringLiteral("2"));

    // Cancel throws the edits away and stays open.
    QTest::mouseClick(page->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(page->isEditing());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(page->field(QStringLiteral("Add"))->text(), QStringLiteral("4"));
    EXPECT_TRUE(editor.currentErrors().empty());
}

TEST_F(VisitItemDetailsPageTest, AMicromarketHidesSoldAndPriceAndLeavesThemUnset)
{
    auto page = open(PosType::micromarket);
    editor.setVisitItemEditable(true);
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    // The lookup gives null for a field the layout leaves out, so for this type the name must not
    // be dereferenced.
    EXPECT_EQ(page->field(QStringLiteral("Sold")), nullptr);
    EXPECT_EQ(page->field(QStringLiteral("Price")), nullptr);
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    ASSERT_EQ(fake.sent.size(), 1u);
    // Left unset in the message, not sent as 0, so a missing price can be told from a price of
    // zero.
    EXPECT_FALSE(fake.sent[0].visit_items(0).has_price());
    EXPECT_FALSE(fake.sent[0].visit_items(0).has_qty_sold());

    // No loaded visit: nothing is sent.
    fake.pending->resolve(UpsertResponse<visits::Visit>::ok(visits::Visit{}));
    // The first request was answered just above, so it is no longer what could hold back this
    // press.
    fake.visitId.reset();
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    EXPECT_EQ(fake.sent.size(), 1u);
    // While a write runs, the button does nothing.
    fake.visitId = 41;
    // The visit id is back, so a missing visit can't be the reason that nothing is sent.
    uploading = true;
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    EXPECT_EQ(fake.sent.size(), 1u);
}

} // namespace OLP_TEST_FILE
