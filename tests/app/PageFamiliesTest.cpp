/*
 * Checks that registering the page families leaves no opener slot empty, and that the slot list
 * reports names and filled slots correctly. The openers are shared by the whole process, so the
 * fixture clears them on both sides of each test.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "app/PageFamilies.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"

namespace OLP_TEST_FILE {

using namespace olp;

class PageFamiliesTest : public ::testing::Test {
protected:
    void SetUp() override { resetPageRegistrationsForTests(); }
    void TearDown() override { resetPageRegistrationsForTests(); }
};

// A slot that no family fills leaves its action grey for every user: the registration of
// all families fills every one.
TEST_F(PageFamiliesTest, EveryOpenerSlotIsFilledOnceEveryFamilyRegistered)
{
    registerPageFamilies();
    // Gathers every empty name before failing, so one run shows all of them.
    QStringList empty;
    for (const OpenerSlot& slot : openerSlots(pageOpeners()))
        if (!slot.filled)
            empty << QString::fromLatin1(slot.name);
    EXPECT_TRUE(empty.isEmpty()) << "slots nobody fills: " << empty.join(QStringLiteral(", ")).toStdString();
}

TEST_F(PageFamiliesTest, TheSlotListNamesEachSlotOnceAndSeesAFilledOne)
{
    const auto before = openerSlots(pageOpeners());
    QStringList names;
    for (const OpenerSlot& slot : before) {
        EXPECT_FALSE(slot.filled) << slot.name << " is empty after the reset";
        EXPECT_FALSE(names.contains(QString::fromLatin1(slot.name))) << slot.name << " is listed twice";
        names << QString::fromLatin1(slot.name);
    }
    // Fills one slot at the top level and one in a nested group. The nested one is listed with its
    // group in front, and the comparison below also fixes their order in the list.
    pageOpeners().openPosDex = [](QWidget*, int, const std::optional<QDateTime>&) {};
    pageOpeners().pins.reports = [](const Pin&) -> QWidget* { return nullptr; };
    QStringList filled;
    for (const OpenerSlot& slot : openerSlots(pageOpeners()))
        if (slot.filled)
            filled << QString::fromLatin1(slot.name);
    EXPECT_EQ(filled, (QStringList{QStringLiteral("openPosDex"), QStringLiteral("pins.reports")}));
}

} // namespace OLP_TEST_FILE
