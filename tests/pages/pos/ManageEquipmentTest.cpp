// The equipment page of a point of sale offscreen: its empty state, and the cards of what the
// point of sale carries.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "pages/pos/ManageEquipment.h"
#include "support/PosFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

TEST_F(PosEquipmentPagesTest, WithoutEquipmentThePageSaysSoAndNothingToMoveLeavesAddFromWarehouseGrey)
{
    // Its equipment is left unset, and the bloc is given none either, so both the page and the
    // move button have nothing to offer.
    auto pos = std::make_shared<UIPos>();
    pos->id = 1;
    auto* page = new ManageEquipment(blocProvider().equipment(), pos);
    nav.push(page);
    QApplication::processEvents();
    bool said = false;
    // The label must be visible as well as hold the text, since a message that exists but is
    // hidden would tell the user nothing.
    for (auto* l : page->findChildren<QLabel*>())
        said = said || (l->isVisible() && l->text() == QStringLiteral("This POS has no Equipment"));
    EXPECT_TRUE(said);
    auto* move = page->findChild<QPushButton*>(QStringLiteral("addFromWarehouse"));
    ASSERT_TRUE(move);
    EXPECT_FALSE(move->isEnabled());
}

TEST_F(PosEquipmentPagesTest, APieceTheBlocDoesNotKnowShowsWhatThePointOfSaleCarries)
{
    auto pos = std::make_shared<UIPos>();
    locations::Equipment e;
    e.set_id(41);
    e.set_code("VEQ-41");
    e.set_make("Crane");
    e.set_model("V-500");
    e.set_description("Snack tower");
    // The piece is put on the point of sale only. The bloc never hears of it, so the card can be
    // filled from nowhere but this list.
    pos->equipment = std::vector<locations::Equipment>{e};
    auto* page = new ManageEquipment(blocProvider().equipment(), pos);
    nav.push(page);
    QApplication::processEvents();
    // The card's title is made from the piece's id, 41, and not from its code.
    EXPECT_EQ(page->cardTitles(), QStringList{QStringLiteral("#41")});
    QStringList texts;
    for (auto* l : page->findChildren<QLabel*>())
        if (l->isVisible())
            texts << l->text();
    // Captions and values are separate labels, so each is looked for alone and the captions keep
    // their trailing space.
    for (const auto* t : {"Code: ", "VEQ-41", "Make: ", "Crane", "Model: ", "V-500", "Description: ", "Snack tower"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
}

} // namespace OLP_TEST_FILE
