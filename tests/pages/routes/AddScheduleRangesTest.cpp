// The add-ranges form offscreen: a new range's texts, the kind picker hiding the
// adjustment, the adjustment read as a fraction, and Done needing a start and an end in
// order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "models/UIPos.h"
#include "pages/routes/AddScheduleRanges.h"
#include "pages/routes/ScheduleRangeFormRules.h"
#include "pages/routes/ScheduleRangeKindPicker.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {
// Midnight in UTC, so the seconds name the same day whatever the time zone of the machine.
QDateTime utc(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}
} // namespace

TEST(AddScheduleRanges, RulesOfTheForm)
{
    // The typed percentage is divided by 100, so "15" gives 0.15, and text that is no number
    // counts as 0.
    EXPECT_DOUBLE_EQ(rangeform::adjustmentOf(QStringLiteral("15")), 0.15);
    EXPECT_DOUBLE_EQ(rangeform::adjustmentOf(QStringLiteral("abc")), 0.0);
    // One range is filled step by step, so each check differs from the one before by a single
    // date.
    routes::ScheduleRange r;
    EXPECT_TRUE(rangeform::rangeError(r)) << "no start and no end";
    r.mutable_start_at()->set_seconds(utc(2024, 5, 10).toSecsSinceEpoch());
    EXPECT_TRUE(rangeform::rangeError(r)) << "no end";
    r.mutable_end_at()->set_seconds(utc(2024, 5, 9).toSecsSinceEpoch());
    EXPECT_TRUE(rangeform::rangeError(r)) << "the start after the end";
    // Start and end on the same day are accepted, so only an end before the start is out of order.
    r.mutable_end_at()->set_seconds(utc(2024, 5, 10).toSecsSinceEpoch());
    EXPECT_FALSE(rangeform::rangeError(r)) << "one day";
    // With a date set its text is shown and not the label that is passed along.
    EXPECT_EQ(rangeform::dayText(r.start_at(), QStringLiteral("Start at")), QStringLiteral("May 10 2024"));
}

TEST(AddScheduleRanges, TheFormForSelectedRows)
{
    test::TestPlatformScope platform;
    auto pos = std::make_shared<UIPos>();
    pos->code = QStringLiteral("P2001");
    // Filled by the callback only, so it stays empty for as long as the form refuses to hand a
    // range on.
    std::optional<routes::ScheduleRange> given;
    std::unique_ptr<AddScheduleRanges> form(
        AddScheduleRanges::forPoses({std::make_shared<SchedulePos1>(pos)}, [&](const routes::ScheduleRange& r) { given = r; }));
    form->resize(460, 400);
    form->show();
    QApplication::processEvents();
    EXPECT_TRUE(form->startRow()->text().startsWith(QStringLiteral("Start at")));
    EXPECT_TRUE(form->endRow()->text().startsWith(QStringLiteral("End at")));
    EXPECT_TRUE(form->kindRow()->text().contains(QStringLiteral("Pick Order Adjustment")));
    EXPECT_TRUE(form->adjustmentField()->isVisible());

    // The form opens without dates, so Done has to return false, show the error and leave the
    // callback uncalled.
    EXPECT_FALSE(form->done());
    EXPECT_TRUE(form->error()->isVisible());
    EXPECT_FALSE(given) << "nothing handed on without dates";

    form->adjustmentField()->setText(QStringLiteral("15"));
    form->setStart(utc(2024, 5, 10));
    form->setEnd(utc(2024, 5, 12));
    test::saveWidgetPng(form.get(), QStringLiteral("add-schedule-ranges"));
    ASSERT_TRUE(form->done());
    ASSERT_TRUE(given);
    // The message keeps the adjustment as a float, so it is compared in that precision.
    EXPECT_FLOAT_EQ(given->pick_order_adjustment().adjustment(), 0.15f);
    // No kind was chosen up to here, so this is the one the form starts with.
    EXPECT_EQ(given->kind(), routes::PickOrderAdjustment);

    // The picker is tried on its own with no callback, and the tick must stand at the kind passed
    // in and not at the other.
    ScheduleRangeKindPicker picker(routes::Holiday, {});
    EXPECT_TRUE(picker.entry(routes::Holiday)->text().contains(QStringLiteral("✓")));
    EXPECT_FALSE(picker.entry(routes::PickOrderAdjustment)->text().contains(QStringLiteral("✓")));
    form->setKind(routes::Holiday);
    EXPECT_FALSE(form->adjustmentField()->isVisible()) << "a holiday has no adjustment";
}

} // namespace OLP_TEST_FILE
