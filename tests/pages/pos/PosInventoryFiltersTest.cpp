// A market's filter chips offscreen: they show and change the location info bloc's filters,
// and open their pickers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QToolButton>

#include "blocs/pos/LocationInfoBloc.h"
#include "pages/pos/PosInventoryFilters.h"
#include "support/PosFixtures.h"
#include "ui/EditDialog.h"
#include "ui/pickers/LevelPicker.h"
#include "ui/pickers/ProductFamiliesPicker.h"
#include "ui/pickers/TagPicker.h"
#include "ui/widgets/RequestChip.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

TEST_F(PosDetailsLinksTest, TheFilterChipsShowTheBlocsFiltersAndTheirDeleteMarksClearThem)
{
    auto locationInfo = blocProvider().locationInfo();
    // The filters are emptied by hand, so the starting labels below do not depend on what the bloc
    // holds after the fixture's setup.
    locationInfo->inLevelValue(std::nullopt);
    locationInfo->inProductFamily(std::nullopt);
    locationInfo->inSelectedTag(std::nullopt);
    auto* filters = new PosInventoryFilters(blocProvider().locationInfo());
    nav.push(filters);
    // The chips are read only after the events have run, here and after each later change, so that
    // updates that are queued have reached them.
    QApplication::processEvents();
    // An empty filter shows the chip's own caption and no delete mark. For the level that caption
    // is Min, which is not one of the levels picked here.
    EXPECT_EQ(filters->restockChip()->label(), QStringLiteral("Min"));
    EXPECT_FALSE(filters->restockChip()->showsDelete());
    EXPECT_EQ(filters->familyChip()->label(), QStringLiteral("Product Family"));
    EXPECT_EQ(filters->tagChip()->label(), QStringLiteral("Tag"));

    products::ProductFamily snacks;
    snacks.set_id(4);
    snacks.set_name("Snacks");
    // The values go into the bloc and not into the chips. Changed labels therefore prove that the
    // chips follow the bloc, whoever changes it.
    locationInfo->inLevelValue(LevelType::below);
    locationInfo->inProductFamily(snacks);
    locationInfo->inSelectedTag(QStringLiteral("vegan"));
    QApplication::processEvents();
    EXPECT_EQ(filters->restockChip()->label(), QStringLiteral("Below"));
    EXPECT_EQ(filters->familyChip()->label(), QStringLiteral("Snacks"));
    EXPECT_EQ(filters->tagChip()->label(), QStringLiteral("vegan"));
    // These are ASSERTs because the clicks below only make sense on delete marks that are shown.
    ASSERT_TRUE(filters->restockChip()->showsDelete());
    ASSERT_TRUE(filters->familyChip()->showsDelete());
    ASSERT_TRUE(filters->tagChip()->showsDelete());

    // The opposite direction: a click on a chip's mark has to reach the bloc, and the bloc's
    // change has to come back as the caption.
    filters->restockChip()->deleteButton()->click();
    filters->familyChip()->deleteButton()->click();
    filters->tagChip()->deleteButton()->click();
    QApplication::processEvents();
    // A cleared level is stored as LevelType::all, while a cleared family or tag is stored as
    // nullopt. Code that reads the level must not test for an empty value to find out whether it
    // was cleared.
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
    // The tap stands for the user's click on the chip; the picker it opens is then looked up by
    // its type.
    filters->restockChip()->tap();
    auto* picker = openPicker<LevelPicker>();
    ASSERT_TRUE(picker);
    // The level is in the bloc before any button of the dialog is pressed. The picker stays open
    // after the tap, which is why its cancel button can still be used below.
    picker->tap(LevelType::above);
    QApplication::processEvents();
    EXPECT_EQ(locationInfo->levelValue().value(), LevelType::above);
    EXPECT_EQ(filters->restockChip()->label(), QStringLiteral("Above"));
    // Cancel drops even the level picked in the dialog.
    auto* cancel = qobject_cast<QAbstractButton*>(EditDialogHandle::of(picker).cancelButton());
    // The cast gives null when the handle's widget is no button, so this stops the test before the
    // click.
    ASSERT_TRUE(cancel);
    cancel->click();
    QApplication::processEvents();
    // Cancel does not go back to the level held before the dialog opened; it clears the filter,
    // with the same result as the chip's delete mark: LevelType::all and the caption Min.
    EXPECT_EQ(locationInfo->levelValue().value(), LevelType::all);
    EXPECT_EQ(filters->restockChip()->label(), QStringLiteral("Min"));

    // For these two chips only the opening is checked, each by the type of picker that appears;
    // nothing is picked in them.
    filters->familyChip()->tap();
    EXPECT_TRUE(openPicker<ProductFamiliesPicker>()) << "the family chip opens the family picker";
    filters->tagChip()->tap();
    EXPECT_TRUE(openPicker<TagPicker>()) << "the tag chip opens the tag picker";
}

} // namespace OLP_TEST_FILE
