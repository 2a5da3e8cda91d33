// The details page's pieces offscreen: the information block's "Remote DEX" row opens the DEX
// page through the opener registry, and a market's filter chips show and change the location
// info bloc's filters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QAbstractButton>
#include <QToolButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "pages/pos/PosDetailsGeneralInfoBlock.h"
#include "pages/pos/PosInventoryFilters.h"
#include "pages/pos/PosPages.h"
#include "support/TestPlatform.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/pickers/LevelPicker.h"
#include "ui/pickers/ProductFamiliesPicker.h"
#include "ui/pickers/TagPicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/RequestChip.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Covers two parts of the details page: the information block, whose link must reach the
// registered page opener, and the filter chips, which must agree with the location info bloc in
// both directions. The chip tests change the bloc and read the labels, then use the chips and read
// the bloc, with the event queue run in between so that the changes arrive. Pickers open as
// dialogs, which openPicker() finds by their content type. Blocs and openers are process-wide, so
// both are reset around each test.
class PosDetailsLinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        nav.resize(1280, 800);
        nav.show();
    }
    void TearDown() override
    {
        // Pages are removed and deleted one by one while the openers and blocs they use are still
        // in place; the resets follow.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // The first link inside the named cell, or null if the cell is absent or holds plain text
    // only.
    static LinkText* link(QWidget* in, const QString& cell)
    {
        auto* c = in->findChild<QWidget*>(cell);
        return c ? c->findChild<LinkText*>() : nullptr;
    }

    // The dialog's content of that kind, once open (none when no dialog shows it).
    template <typename T>
    T* openPicker() const
    {
        // Pending events run first, so a dialog that has just been asked for can appear. Hidden
        // pickers are skipped, as a closed dialog may still be alive.
        QApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            for (T* p : top->findChildren<T*>())
                if (p->isVisible())
                    return p;
        return nullptr;
    }

    olp::test::TestPlatformScope scope;
    Navigator nav;
};

TEST_F(PosDetailsLinksTest, TheRemoteDexRowOpensTheDexPageOfTheLastRemoteRead)
{
    struct Opened {
        int dexId = -1;
        std::optional<QDateTime> date;
    } opened;
    // The lambda keeps a reference to a local of this test, so it must not outlive it; the reset
    // in TearDown() drops it.
    pageOpeners().openPosDex = [&opened](QWidget*, int dexId, const std::optional<QDateTime>& date) {
        opened.dexId = dexId;
        opened.date = date;
    };
    auto pos = std::make_shared<UIPos>();
    pos->id = 3;
    pos->posType = PosType::vending;
    pos->lastRemoteDexId = 77;
    // The row is expected to show this to the minute, as 2026-12-14 10:30.
    pos->lastRemoteDexAt = QDateTime(QDate(2026, 12, 14), QTime(10, 30));
    auto* block = new PosDetailsGeneralInfoBlock(posPageBlocs(), pos);
    nav.push(block);
    QApplication::processEvents();
    LinkText* row = link(block, QStringLiteral("infoRemoteDEX"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(), QStringLiteral("2026-12-14 10:30"));
    ASSERT_TRUE(row->isTappable()) << "the row is a link";
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(opened.dexId, 77);
    EXPECT_EQ(opened.date, pos->lastRemoteDexAt);
}

TEST_F(PosDetailsLinksTest, TheFilterChipsShowTheBlocsFiltersAndTheirDeleteMarksClearThem)
{
    auto locationInfo = blocProvider().locationInfo();
    // With no filter set, the chips show their default captions and no delete mark.
    locationInfo->inLevelValue(std::nullopt);
    locationInfo->inProductFamily(std::nullopt);
    locationInfo->inSelectedTag(std::nullopt);
    auto* filters = new PosInventoryFilters(blocProvider().locationInfo());
    nav.push(filters);
    QApplication::processEvents();
    EXPECT_EQ(filters->restockChip()->label(), QStringLiteral("Min"));
    EXPECT_FALSE(filters->restockChip()->showsDelete());
    EXPECT_EQ(filters->familyChip()->label(), QStringLiteral("Product Family"));
    EXPECT_EQ(filters->tagChip()->label(), QStringLiteral("Tag"));

    products::ProductFamily snacks;
    snacks.set_id(4);
    snacks.set_name("Snacks");
    // The filters are set on the bloc, not through the chips, so the labels can change only if the
    // chips follow the bloc.
    locationInfo->inLevelValue(LevelType::below);
    locationInfo->inProductFamily(snacks);
    locationInfo->inSelectedTag(QStringLiteral("vegan"));
    QApplication::processEvents();
    EXPECT_EQ(filters->restockChip()->label(), QStringLiteral("Below"));
    EXPECT_EQ(filters->familyChip()->label(), QStringLiteral("Snacks"));
    EXPECT_EQ(filters->tagChip()->label(), QStringLiteral("vegan"));
    // Asserted rather than expected, because the delete buttons are clicked next.
    ASSERT_TRUE(filters->restockChip()->showsDelete());
    ASSERT_TRUE(filters->familyChip()->showsDelete());
    ASSERT_TRUE(filters->tagChip()->showsDelete());

    filters->restockChip()->deleteButton()->click();
    filters->familyChip()->deleteButton()->click();
    filters->tagChip()->deleteButton()->click();
    QApplication::processEvents();
    // A cleared level reads as LevelType::all, while a cleared family or tag is an empty optional.
    // The chip shows Min for it, as it did at the start.
    EXPECT_EQ(locationInfo->levelValue().value(), LevelType::all);
    EXPECT_EQ(locationInfo->outProductFamily().value(), std::nullopt);
    EXPECT_EQ(locationInfo->selectedTag().value(), std::nullopt);
    EXPECT_EQ(filters->restockChip()->label(), QStringLiteral("Min"));
    EXPECT_EQ(filters->familyChip()->label(), QStringLiteral("Product Family"));
    EXPECT_EQ(filters->tagChip()->label(), QStringLiteral("Tag"));
}

TEST_F(PosDetailsLinksTest, TheRestockPickerSetsTheLevelAtOnceAndItsCancelClearsIt)
{
    auto locationInfo = blocProvider().locationInfo();
    locationInfo->inLevelValue(std::nullopt);
    auto* filters = new PosInventoryFilters(blocProvider().locationInfo());
    nav.push(filters);
    QApplication::processEvents();
    filters->restockChip()->tap();
    auto* picker = openPicker<LevelPicker>();
    ASSERT_TRUE(picker);
    // The level reaches the bloc with this tap, before the dialog is confirmed.
    picker->tap(LevelType::above);
    QApplication::processEvents();
    EXPECT_EQ(locationInfo->levelValue().value(), LevelType::above);
    EXPECT_EQ(filters->restockChip()->label(), QStringLiteral("Above"));
    // Cancel drops even the level picked in the dialog.
    auto* cancel = qobject_cast<QAbstractButton*>(EditDialogHandle::of(picker).cancelButton());
    // Null if the dialog has no cancel button or it is not a button widget, so this is checked
    // before the click.
    ASSERT_TRUE(cancel);
    cancel->click();
    QApplication::processEvents();
    // Cancel does not bring back the level from before the dialog; it clears the filter
    // altogether.
    EXPECT_EQ(locationInfo->levelValue().value(), LevelType::all);
    EXPECT_EQ(filters->restockChip()->label(), QStringLiteral("Min"));

    // The family picker is still open when the tag chip is tapped. The lookup goes by type, so one
    // can't be taken for the other.
    filters->familyChip()->tap();
    EXPECT_TRUE(openPicker<ProductFamiliesPicker>()) << "the family chip opens the family picker";
    filters->tagChip()->tap();
    EXPECT_TRUE(openPicker<TagPicker>()) << "the tag chip opens the tag picker";
}

} // namespace OLP_TEST_FILE
