// The card frame and the small controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include "support/WidgetSnapshot.h"
#include "ui/widgets/BarrierDialog.h"
#include "ui/widgets/RoundButton.h"
#include "ui/widgets/SmallControls.h"
#include "ui/widgets/ZizidCard.h"
#include "ui/widgets/ZizidMultipleActionsButton.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Draws without the window background, so places the widget does not paint keep alpha 0 and can be
// tested as free. The image is filled first because a new QImage holds undefined pixels.
QImage render(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The window openBarrier() looks in. A test sets it before the first call, which lets a callback
// use the helper as well.
QWidget* gWindow = nullptr;

// Handles waiting events first, so that a dialog opened or closed just before is seen in its new
// state. Null means that no barrier dialog is open over the window.
BarrierDialog* openBarrier()
{
    QApplication::processEvents();
    return BarrierDialog::openOver(gWindow);
}

} // namespace

TEST(ZizidCardTest, DefaultsAndExplicitZeros)
{
    ZizidCard plain(new QLabel(QStringLiteral("x")), false);
    EXPECT_EQ(plain.style().resolvedColor(), QColor(Qt::white));
    EXPECT_EQ(plain.style().resolvedMargin(), QMargins(2, 2, 2, 2));
    EXPECT_EQ(plain.style().resolvedPadding(), QMargins(16, 16, 16, 16));
    EXPECT_EQ(plain.style().resolvedRadius(), CornerRadii::all(10));
    // The layout keeps the content clear of both margin and padding: 2 + 16 = 18 on each side.
    EXPECT_EQ(plain.layout()->contentsMargins(), QMargins(18, 18, 18, 18));
    plain.resize(120, 80);
    const QImage img = render(&plain);
    // The box starts 2 px in: x = 1 lies in the margin and x = 5 in the box, while (2, 2) is the
    // box's own corner, cut away by the radius of 10.
    EXPECT_EQ(qAlpha(img.pixel(1, 40)), 0);              // the margin stays free
    EXPECT_EQ(img.pixel(5, 40), QColor(Qt::white).rgba()); // the box
    EXPECT_EQ(qAlpha(img.pixel(2, 2)), 0);               // a rounded corner
    EXPECT_EQ(qAlpha(img.pixel(119, 79)), 0);            // no shadow

    // A zero that is set must not be taken for a value left out, which would bring back the margin
    // of 2 and the radius of 10. A painted pixel at (0, 0) shows that both are really zero.
    ZizidCardStyle zero;
    zero.margin = QMargins(0, 0, 0, 0);
    zero.borderRadius = CornerRadii::all(0);
    zero.color = QColor(0xFFEEEEEE);
    ZizidCard square(nullptr, zero);
    EXPECT_EQ(square.style().resolvedMargin(), QMargins(0, 0, 0, 0));
    square.resize(50, 50);
    EXPECT_EQ(render(&square).pixel(0, 0), QColor(0xFFEEEEEE).rgba());

    ZizidCard shadowed(nullptr, true);
    shadowed.resize(120, 80);
    const QImage s = render(&shadowed);
    // x = 119 is the last column of the card and lies in its margin, so colour there can only come
    // from the shadow.
    EXPECT_GT(qAlpha(s.pixel(119, 40)), 0); // the shadow falls to the right and below
    EXPECT_EQ(qAlpha(s.pixel(0, 0)), 0);
}

TEST(ArchiveButtonTest, LabelsAndQuestions)
{
    using In = ArchiveButton::Inputs;
    // The flag chooses between the two default labels; a label given in the inputs wins over it.
    EXPECT_EQ(ArchiveButton::labelFor(In{QStringLiteral("POS 12"), false, {}, {}, {}}), QStringLiteral("Archive"));
    EXPECT_EQ(ArchiveButton::labelFor(In{QStringLiteral("POS 12"), true, {}, {}, {}}), QStringLiteral("Unarchive"));
    EXPECT_EQ(ArchiveButton::labelFor(In{QStringLiteral("x"), true, QStringLiteral("Archive Globaly"), {}, {}}),
              QStringLiteral("Archive Globaly"));
    // A question given in the inputs is used as it is; otherwise it is made from the name.
    EXPECT_EQ(ArchiveButton::questionFor(In{QStringLiteral("POS 12"), true, {}, {}, {}}), QStringLiteral("Archive POS 12"));
    EXPECT_EQ(ArchiveButton::questionFor(In{QStringLiteral("x"), true, QStringLiteral("Unarchive Globally"),
                                            QStringLiteral("Unarchive product Cola"), {}}),
              QStringLiteral("Unarchive product Cola"));
}

TEST(ArchiveButtonTest, ConfirmRunsAfterClosingCancelAndOutsideDoNothing)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    gWindow = &window;
    int confirmed = 0;
    // Starts as true, so the last check also fails if the callback never runs.
    bool openWhenConfirmed = true;
    auto* button = new ArchiveButton({QStringLiteral("Tax Sales"), false, {}, {}, [&]() {
                                          ++confirmed;
                                          // Looks for the dialog from inside the callback: it must
                                          // be closed by then, so that confirmed code can open a
                                          // dialog of its own.
                                          openWhenConfirmed = openBarrier() != nullptr;
                                      }},
                                     &window);
    EXPECT_EQ(button->text(), QStringLiteral("Archive"));

    auto f = button->showConfirmDialog(&window);
    BarrierDialog* dialog = openBarrier();
    ASSERT_NE(dialog, nullptr);
    auto* question = dialog->findChild<QLabel*>(QStringLiteral("archiveQuestion"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), QStringLiteral("Archive Tax Sales"));
    test::saveWidgetPng(dialog, QStringLiteral("archive_confirm"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("archiveCancelAction")), Qt::LeftButton);
    // The future is ready after a cancel too, so code waiting for it goes on whichever way the
    // dialog was closed.
    EXPECT_TRUE(f.isReady());
    EXPECT_EQ(confirmed, 0);

    f = button->showConfirmDialog(&window);
    dialog = openBarrier();
    ASSERT_NE(dialog, nullptr);
    // The dialog itself gets this click, near its corner and away from the alert in it, so it
    // counts as a click on the barrier.
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(4, 4)); // outside the alert
    EXPECT_TRUE(f.isReady());
    EXPECT_EQ(confirmed, 0);

    // This way gives the test no future, so the outcome is read from the counter and the flag.
    QTest::mouseClick(button, Qt::LeftButton); // the button opens it too
    dialog = openBarrier();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("archiveConfirmAction")), Qt::LeftButton);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(openWhenConfirmed);
}

TEST(SmallControlsTest, ControlsWithoutTheirCallbackDoNotReact)
{
    // A tab without a callback stands for the one being shown: it is disabled and has the black
    // text colour instead of the blue one.
    AppTabButton shown(QStringLiteral("Pick Orders"));
    EXPECT_FALSE(shown.isEnabled());
    EXPECT_TRUE(shown.styleSheet().contains(QStringLiteral("#ff000000")));
    // Shared by the controls below, so the total also shows which of them did nothing.
    int taps = 0;
    AppTabButton other(QStringLiteral("Receiving"), [&]() { ++taps; });
    other.show();
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(other.styleSheet().contains(QStringLiteral("#ff5577aa")));

    RoundButton login(QStringLiteral("Login"));
    EXPECT_FALSE(login.isEnabled());

    LinkText inert(QStringLiteral("Route 7"), ZizidTheme::textStyle(16));
    // The chevron depends on the callback: the same text has none here and gets one below, where a
    // tap is given.
    EXPECT_FALSE(inert.hasChevron());
    inert.show();
    QTest::mouseClick(&inert, Qt::LeftButton);
    LinkText link(QStringLiteral("Route 7"), ZizidTheme::textStyle(16), [&]() { ++taps; });
    EXPECT_TRUE(link.hasChevron());
    link.show();
    QTest::mouseClick(&link, Qt::LeftButton);
    // One tap from the tab and one from the link; the click on the inert text between them added
    // nothing.
    EXPECT_EQ(taps, 2);
    LinkTextV2 v2(QStringLiteral("Pay to"), ZizidTheme::textStyle(16), [&]() { ++taps; });
    // This variant shows no chevron even with a callback.
    EXPECT_FALSE(v2.hasChevron());
}

// Has no expectations of its own: it lays the controls out side by side and saves a picture for a
// person to look at.
TEST(SmallControlsTest, TheLook)
{
    QWidget panel;
    // A plain QWidget fills its ground from the palette only with this set. The light grey makes
    // the white cards and their shadow stand out.
    panel.setAutoFillBackground(true);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, QColor(0xFFF2F2F2));
    panel.setPalette(pal);
    auto* col = new QVBoxLayout(&panel);
    auto* row = new QHBoxLayout;
    // The empty lambdas matter: without a callback several of these controls would be drawn in
    // their disabled look.
    row->addWidget(new ZizidMultipleActionsButton([] {}));
    row->addWidget(new ToTopButton([] {}));
    row->addWidget(new AppTabButton(QStringLiteral("Stock Balances"), [] {}));
    row->addWidget(new AppTabButton(QStringLiteral("Pick Orders")));
    row->addWidget(new LinkText(QStringLiteral("Route 7"), ZizidTheme::textStyle(16), [] {}));
    row->addWidget(new LinkTextV2(QStringLiteral("Pay to"), ZizidTheme::textStyle(16), [] {}));
    row->addWidget(new ArchiveButton({QStringLiteral("product Cola"), false, QStringLiteral("Archive Globaly"), {}, [] {}}));
    // The controls were made without a parent. Adding the row to the panel's layout gives them to
    // the panel, which deletes them at the end of the test.
    col->addLayout(row);
    auto* cards = new QHBoxLayout;
    cards->addWidget(new ZizidCard(new QLabel(QStringLiteral("Card with its shadow")), true));
    cards->addWidget(new ZizidCard(new QLabel(QStringLiteral("Card without")), false));
    col->addLayout(cards);
    col->addWidget(new RoundButton(QStringLiteral("Login"), [] {}));
    // The same button without a callback, to show the disabled look below the enabled one.
    col->addWidget(new RoundButton(QStringLiteral("Login")));
    panel.resize(820, 330);
    panel.show();
    QApplication::processEvents();
    test::saveWidgetPng(&panel, QStringLiteral("card_and_controls"));
}

} // namespace OLP_TEST_FILE
