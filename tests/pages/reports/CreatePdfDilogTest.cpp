// The PDF options offscreen: the orientation and the page breaks they give, and the options
// opening clear.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "pages/reports/CreatePdfDilog.h"
#include "support/ReportsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Opens the PDF options over a host page, presses a button and compares what the callback
// received, then does the same a second time. The first round ticks the box and takes landscape;
// the second leaves the box alone and takes portrait. Both rounds append to one list, so its size
// shows that a press reports once and that opening reports nothing.
class CreatePdfDilogTest : public ::testing::Test, public ReportPagesFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(CreatePdfDilogTest, PdfOptionsGiveTheOrientationAndThePageBreaksAndOpenClear)
{
    auto* host = new QWidget();
    nav.push(host);
    nav.show();
    settle();
    std::vector<std::pair<QString, bool>> made;
    // Gives back a QPointer, which turns null when the dialog is destroyed, so the test can check
    // the closing without touching a dead object.
    auto openOptions = [&]() -> QPointer<CreatePdfDilog> {
        CreatePdfDilog::open(host, [&](const QString& orientation, bool perGroup) { made.emplace_back(orientation, perGroup); });
        settle();
        return QPointer<CreatePdfDilog>(nav.findChild<CreatePdfDilog*>());
    };
    auto options = openOptions();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->portraitButton()->text(), QStringLiteral("Create portrait PDF"));
    EXPECT_EQ(options->landscapeButton()->text(), QStringLiteral("Create landscape PDF"));
    EXPECT_FALSE(options->breakPagePerGroup()->isChecked());
    QStringList labels;
    for (auto* l : options->findChildren<QLabel*>())
        labels << l->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Break page per group")));
    saveWidgetPng(&nav, QStringLiteral("report_pdf_options"));

    options->breakPagePerGroup()->setChecked(true);
    options->landscapeButton()->click();
    settle();
    // Deferred deletions can survive a plain pass over the event queue, so they are sent
    // explicitly here. Without this the pointer could still be set when it is checked below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], (std::pair<QString, bool>{QStringLiteral("landscape"), true}));
    EXPECT_FALSE(options) << "a button closes the options";

    options = openOptions();
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->breakPagePerGroup()->isChecked()) << "opened again, clear";
    options->portraitButton()->click();
    settle();
    ASSERT_EQ(made.size(), 2u);
    // The false shows that the tick from the first round was not carried over: landscape with
    // true, then portrait with false.
    EXPECT_EQ(made[1], (std::pair<QString, bool>{QStringLiteral("portrait"), false}));
}

} // namespace OLP_TEST_FILE
