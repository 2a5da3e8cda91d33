// The equipment of a point of sale: the card's texts as a table, the page's empty state and
// its cards offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "blocs/BlocProvider.h"
#include "pages/pos/ManageEquipment.h"
#include "pages/pos/UIEquipmentCard.h"
#include "pages/pos/UIEquipmentCardRules.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Gives each test a piece with the fixed id 7 and code VEQ-7. Whatever it does not set, the
// location, price and photo source among them, keeps its default, so a test sets just the facts it
// is about. The active flag is untouched too, and a piece left that way counts as active on the
// card.
UIEquipment piece(const QString& make, const QString& model)
{
    UIEquipment e;
    e.id = 7;
    e.code = QStringLiteral("VEQ-7");
    e.make = make;
    e.model = model;
    return e;
}

TEST(UIEquipmentCardRulesTest, TitleFactsAndPhoto)
{
    // With no make the title is the model alone, without a leading space where the make would
    // stand.
    EXPECT_EQ(equipmentCardTitle(QString(), QStringLiteral("V-500")), QStringLiteral("V-500"));
    EXPECT_EQ(equipmentCardTitle(QStringLiteral("Crane"), QStringLiteral("V-500")), QStringLiteral("Crane V-500"));

    // In a warehouse: no location, no photo, the price always.
    auto stored = piece(QString(), QStringLiteral("V-500"));
    // The price is an amount in hundredths, so the 1250 below reads 12.50. A price of 0 is still a
    // fact and gives the row 0.00; it is not treated as blank.
    stored.costPaid = 0;
    locations::Location warehouse;
    warehouse.set_kind("warehouse");
    warehouse.mutable_warehouse()->set_code("W1");
    stored.location = warehouse;
    // This has to be an ASSERT: the next lines index row 0, which would be out of bounds in an
    // empty list.
    ASSERT_EQ(equipmentCardFacts(stored).size(), 1u);
    EXPECT_EQ(equipmentCardFacts(stored)[0].label, QStringLiteral("Purchase Price"));
    EXPECT_EQ(equipmentCardFacts(stored)[0].value, QStringLiteral("0.00"));
    EXPECT_TRUE(equipmentCardPhotoUrl(stored).isEmpty());

    // At a point of sale: its title, its site's address, every fact that is not blank.
    auto placed = piece(QStringLiteral("Crane"), QStringLiteral("V-500"));
    placed.costPaid = 1250;
    placed.keyCode = QStringLiteral("K12");
    // Two spaces count as blank, so the expected list below has no manufacturer row. This differs
    // from the price, where 0 is kept.
    placed.manufacturer = QStringLiteral("  ");
    placed.propertyTaxNumber = QStringLiteral("PT-9");
    locations::Location at;
    at.mutable_point_of_sale()->set_title("Lobby Drink");
    at.mutable_point_of_sale()->set_reference_image_url("https://img.example/static/front.jpeg");
    at.mutable_position()->set_address("1 Main St");
    placed.location = at;
    // Each row is joined to label=value, so one comparison checks the labels, the values, their
    // order and that no further row slipped in.
    QStringList shown;
    for (const auto& f : equipmentCardFacts(placed))
        shown << f.label + QStringLiteral("=") + f.value;
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Location=Lobby Drink"), QStringLiteral("Address=1 Main St"), QStringLiteral("Key Code=K12"),
                                  QStringLiteral("Purchase Price=12.50"), QStringLiteral("Property Tax Number=PT-9")}));
    EXPECT_EQ(equipmentCardPhotoUrl(placed), QStringLiteral("https://img.example/static/front.jpeg"));
}

class PosEquipmentPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The blocs and the page registrations outlive a single test, so they are reset before
        // anything is built. The navigator is shown because isVisible() on a label is true only
        // when all its parents are shown as well.
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        nav.resize(400, 800);
        nav.show();
    }
    void TearDown() override
    {
        // Index 0 is taken each time because the remaining pages move down after a removal. Taking
        // a page out does not destroy it, hence the delete. The pages hold blocs, so they go
        // before the blocs are reset.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        // Events still queued by the deleted pages run now, before the reset below.
        QApplication::processEvents();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }
    Navigator nav;
};

TEST_F(PosEquipmentPagesTest, WithoutEquipmentThePageSaysSoAndNothingToMoveLeavesAddFromWarehouseGrey)
{
    auto pos = std::make_shared<UIPos>();
    pos->id = 1;
    // The page gets no owner here; once pushed it stays in the navigator until TearDown deletes
    // it.
    auto* page = new ManageEquipment(blocProvider().equipment(), pos);
    nav.push(page);
    QApplication::processEvents();
    // The text must be on a visible label. A page could keep the message in a hidden label, and
    // finding that one would prove nothing.
    bool said = false;
    for (auto* l : page->findChildren<QLabel*>())
        said = said || (l->isVisible() && l->text() == QStringLiteral("This POS has no Equipment"));
    EXPECT_TRUE(said);
    // The button is looked up by its object name. It has to exist and be disabled, so a page that
    // merely left it out would fail at the ASSERT.
    auto* move = page->findChild<QPushButton*>(QStringLiteral("addFromWarehouse"));
    ASSERT_TRUE(move);
    EXPECT_FALSE(move->isEnabled());
}

TEST_F(PosEquipmentPagesTest, APieceTheBlocDoesNotKnowShowsWhatThePointOfSaleCarries)
{
    // After the reset in SetUp the equipment bloc has no piece 41, so the page can take the facts
    // only from the record inside the point of sale.
    auto pos = std::make_shared<UIPos>();
    locations::Equipment e;
    e.set_id(41);
    e.set_code("VEQ-41");
    e.set_make("Crane");
    e.set_model("V-500");
    e.set_description("Snack tower");
    pos->equipment = std::vector<locations::Equipment>{e};
    auto* page = new ManageEquipment(blocProvider().equipment(), pos);
    nav.push(page);
    QApplication::processEvents();
    // The card's title is the id behind a hash sign, not the make and model.
    EXPECT_EQ(page->cardTitles(), QStringList{QStringLiteral("#41")});
    QStringList texts;
    for (auto* l : page->findChildren<QLabel*>())
        if (l->isVisible())
            texts << l->text();
    // contains() on a string list compares whole entries, so the label with its colon and trailing
    // space must be one text and its value another. A single label reading "Code: VEQ-41" would
    // not match.
    for (const auto* t : {"Code: ", "VEQ-41", "Make: ", "Crane", "Model: ", "V-500", "Description: ", "Snack tower"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
}

TEST_F(PosEquipmentPagesTest, TheCardShowsEditOrArchivedAndNoPhotoAwayFromAPointOfSale)
{
    auto active = std::make_shared<UIEquipment>(piece(QString(), QStringLiteral("V-500")));
    // The card lives on the stack and is not pushed to the navigator, so it is gone before
    // TearDown runs and is not deleted twice.
    UIEquipmentCard shown(blocProvider().equipment(), active);
    shown.resize(400, 220);
    ASSERT_TRUE(shown.editAction());
    // The piece has no location at all, which gives the same result as a warehouse: no photo
    // address, and the placeholder text instead.
    EXPECT_EQ(shown.photo()->text(), QStringLiteral("No photo"));
    EXPECT_TRUE(shown.shownTexts().contains(QStringLiteral("V-500")));
    EXPECT_TRUE(shown.shownTexts().contains(QStringLiteral("VEQ: VEQ-7")));
    EXPECT_FALSE(shown.historyAction()) << "the bloc does not know the piece";
    olp::test::saveWidgetPng(&shown, QStringLiteral("pos_equipment_card"));

    auto archived = std::make_shared<UIEquipment>(piece(QStringLiteral("Crane"), QStringLiteral("V-500")));
    // Clearing this one flag swaps the edit action for the word Archived; the rest of the piece is
    // as complete as before.
    archived->active = false;
    UIEquipmentCard old(blocProvider().equipment(), archived);
    EXPECT_FALSE(old.editAction());
    EXPECT_TRUE(old.shownTexts().contains(QStringLiteral("Archived")));
    EXPECT_FALSE(old.shownTexts().contains(QStringLiteral("Edit")));
}

} // namespace OLP_TEST_FILE
