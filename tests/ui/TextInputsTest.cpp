/*
 * Checks the text field, search bar, app bar and draggable bottom menu on two levels. The rules
 * behind them, such as length limits, widths and sheet sizes, are asked directly as plain
 * functions, and then real widgets are driven with simulated keys and clicks. Widgets sit under a
 * window or host on the stack, which owns them and gives them a known size, so pixel results can
 * be worked out from the rules. The app bar and navigator tests end up in the same bottom menu, so
 * a change to its sizing shows in several tests. Focus has to be moved away explicitly before a
 * test can show that a click or call brings it back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/inputs/AppSearchBar.h"
#include "ui/inputs/AppTextField.h"
#include "ui/widgets/DraggableBottomMenu.h"

namespace olp {
namespace OLP_TEST_FILE {
namespace {

// Both numbers are the text's length, the state of an editor whose caret stands at the end with
// nothing selected.
EditValue typed(const QString& text)
{
    return EditValue{text, static_cast<int>(text.size()), static_cast<int>(text.size())};
}

TEST(AppTextFieldRules, TheLengthLimitComesBeforeTheFormatters)
{
    // Text over the limit is cut to its first seven characters instead of being refused whole.
    EXPECT_EQ(lengthLimited(7, typed("123456"), typed("12345678")).text, QStringLiteral("1234567"));
    EXPECT_EQ(lengthLimited(7, typed("1234567"), typed("12345678")).text, QStringLiteral("1234567"));
    // A limit of -1 means no limit, so all 500 characters stay.
    EXPECT_EQ(lengthLimited(-1, typed(""), typed(QString(500, QLatin1Char('x')))).text.size(), 500);
    // Pasting a long price: cut to 7, then the two-decimals rule.
    const EditValue v = applyInputFormatters(7, {formatters::numberDotTwoDecimals}, typed("1"), typed("12.3456789"));
    // Cut to seven characters the paste is "12.3456", which still has four decimals, so the
    // formatter refuses it and the old "1" comes back. The cut does not go on to trim the
    // decimals.
    EXPECT_EQ(v.text, QStringLiteral("1"));
    const EditValue w = applyInputFormatters(7, {formatters::numberDotTwoDecimals}, typed("1"), typed("12.34"));
    // Five characters and two decimals pass both steps unchanged.
    EXPECT_EQ(w.text, QStringLiteral("12.34"));
}

// A type that is given wins. Without one the line count decides: exactly one line gives the text
// keyboard, while several lines or an unset count give the multiline one.
TEST(AppTextFieldRules, KeyboardFollowsTheLines)
{
    EXPECT_EQ(effectiveKeyboardType(std::nullopt, 1), AppKeyboardType::text);
    EXPECT_EQ(effectiveKeyboardType(std::nullopt, 3), AppKeyboardType::multiline);
    EXPECT_EQ(effectiveKeyboardType(std::nullopt, std::nullopt), AppKeyboardType::multiline);
    EXPECT_EQ(effectiveKeyboardType(AppKeyboardType::number, 1), AppKeyboardType::number);
}

TEST(AppTextField, TypingObeysTheLimitAndReportsEveryChange)
{
    // Declared before the field, so the list the callback writes to outlives it.
    QStringList changes;
    AppTextFieldOptions options;
    options.labelText = QStringLiteral("Qty");
    options.maxLength = 7;
    options.onChanged = [&](const QString& t) { changes << t; };
    AppTextField field(options);
    field.show();
    QTest::keyClicks(field.lineEdit(), QStringLiteral("123456789"));
    EXPECT_EQ(field.text(), QStringLiteral("1234567"));
    // Nine keys are sent but the last two change nothing, so they must not be reported either.
    EXPECT_EQ(changes.size(), 7);
    EXPECT_EQ(changes.last(), QStringLiteral("1234567"));

    // Default options set neither a limit nor a callback, and typing has to work without both.
    AppTextFieldOptions unlimited;
    AppTextField free(unlimited);
    free.show();
    QTest::keyClicks(free.lineEdit(), QStringLiteral("a long text of many characters"));
    EXPECT_EQ(free.text(), QStringLiteral("a long text of many characters"));
}

TEST(AppTextField, ReadOnlyKeepsItsTextButStillTaps)
{
    int taps = 0;
    AppTextFieldOptions options;
    options.readOnly = true;
    options.suffixText = QStringLiteral("Copy");
    options.onTap = [&] { ++taps; };
    AppTextField field(options);
    // Read-only stops the user's keys, not the program: text set from code is accepted, and the
    // keys below must leave it as it is.
    field.setText(QStringLiteral("MK-2231"));
    field.show();
    QTest::keyClicks(field.lineEdit(), QStringLiteral("zz"));
    QTest::mouseClick(field.lineEdit(), Qt::LeftButton);
    EXPECT_EQ(field.text(), QStringLiteral("MK-2231"));
    EXPECT_EQ(taps, 1);
    // Qt does not deliver mouse clicks to a disabled widget, so a field that was disabled to make
    // it read-only would lose its tap.
    EXPECT_TRUE(field.isEnabled());
}

TEST(AppTextField, AClickOnTheLabelTheEdgeOrTheSuffixFocusesTheEditor)
{
    // The editor is a different widget for one line and for several, so the same clicks are tried
    // on both.
    for (bool multiLine : {false, true}) {
        SCOPED_TRACE(multiLine ? "several lines" : "one line");
        int taps = 0;
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        // A second place for the focus, so that each round can start with it outside the field.
        auto* other = new QLineEdit(&window);
        column->addWidget(other);
        AppTextFieldOptions options;
        options.labelText = QStringLiteral("Password");
        options.suffixText = QStringLiteral("kg");
        options.maxLines = multiLine ? std::optional<int>(3) : std::optional<int>(1);
        options.onTap = [&] { ++taps; };
        auto* field = new AppTextField(options, &window);
        // The error line is one of the targets, so it needs a text before the window is laid out.
        field->setErrorText(QStringLiteral("Required"));
        column->addWidget(field);
        window.resize(400, 300);
        window.show();
        QApplication::processEvents();
        // The edge is clicked on the widget that directly holds the editor; putting another widget
        // between the two would move this target.
        QWidget* box = field->editor()->parentWidget();
        struct Target {
            const char* what;
            QWidget* widget;
            QPoint at;
        };
        const Target targets[] = {
            {"the label", field->findChild<QLabel*>(QStringLiteral("appTextFieldLabel")), QPoint(2, 2)},
            {"the edge", box, QPoint(3, box->height() / 2)},
            {"the suffix", field->findChild<QLabel*>(QStringLiteral("appTextFieldSuffix")), QPoint(2, 2)},
            {"the error line", field->findChild<QLabel*>(QStringLiteral("appTextFieldError")), QPoint(2, 2)},
        };
        int expectedTaps = 0;
        for (const Target& t : targets) {
            SCOPED_TRACE(t.what);
            ASSERT_NE(t.widget, nullptr);
            other->setFocus();
            // Asks the window for its own focus child, which answers even when the window is not
            // the active one on the test machine.
            ASSERT_EQ(window.focusWidget(), other);
            QTest::mouseClick(t.widget, Qt::LeftButton, {}, t.at);
            EXPECT_EQ(window.focusWidget(), field->editor());
            // The count rises by exactly one per target, so a click reported by both the part and
            // the field around it would fail as well.
            EXPECT_EQ(taps, ++expectedTaps) << "a tap on the field is a tap";
        }
        // Typing goes where the focus went; focus given to the field lands in its editor.
        QTest::keyClicks(window.focusWidget(), QStringLiteral("pw"));
        EXPECT_EQ(field->text(), QStringLiteral("pw"));
        other->setFocus();
        field->setFocus();
        EXPECT_EQ(window.focusWidget(), field->editor());
    }
}

TEST(AppTextField, SeveralLinesAndTheErrorLine)
{
    AppTextFieldOptions options;
    options.labelText = QStringLiteral("Notes");
    options.maxLines = 3;
    AppTextField field(options);
    EXPECT_TRUE(field.isMultiLine());
    // More than one line switches the field to a text edit, which the height test below also
    // relies on.
    ASSERT_NE(field.textEdit(), nullptr);
    EXPECT_EQ(field.keyboardType(), AppKeyboardType::multiline);
    field.setErrorText(QStringLiteral("Required"));
    auto* error = field.findChild<QLabel*>(QStringLiteral("appTextFieldError"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->text(), QStringLiteral("Required"));
    // isVisible() is false for a child of an unshown window, so the field must be shown first. The
    // error text was set earlier and has to survive until then.
    field.show();
    EXPECT_TRUE(error->isVisible());
    field.setErrorText(std::nullopt);
    EXPECT_FALSE(error->isVisible());
    test::saveWidgetPng(&field, QStringLiteral("app_text_field_notes"));
}

TEST(AppTextField, AThreeLineFieldKeepsItsHeightInATallForm)
{
    // A form whose spare height goes to a stretch under its fields, as the editors' forms do.
    QWidget form;
    auto* column = new QVBoxLayout(&form);
    AppTextFieldOptions options;
    options.labelText = QStringLiteral("Notes");
    options.maxLines = 3;
    auto* field = new AppTextField(options, &form);
    column->addWidget(field);
    column->addStretch();
    form.resize(800, 800);
    form.show();
    QApplication::processEvents();
    const int lineHeight = QFontMetrics(field->textEdit()->font()).lineSpacing();
    // Three lines of the editor's own font plus 12 pixels: with a line spacing of 17 that is 63.
    // The height is measured from the font, so the check holds for whichever font is loaded.
    EXPECT_EQ(field->textEdit()->height(), 3 * lineHeight + 12);
    EXPECT_LT(field->height(), 6 * lineHeight) << "the field's box holds its label and three lines, no more";
}

TEST(AppSearchBar, WidensWhileUsedAndClearsFromTwoCharacters)
{
    // The bar is narrow only when it has neither focus nor text; either one alone widens it to
    // 306.
    EXPECT_EQ(appSearchBarWidth(false, QString()), 118);
    EXPECT_EQ(appSearchBarWidth(true, QString()), 306);
    EXPECT_EQ(appSearchBarWidth(false, QStringLiteral("a")), 306);
    EXPECT_FALSE(appSearchBarShowsClear(QStringLiteral("a")));
    EXPECT_TRUE(appSearchBarShowsClear(QStringLiteral("ab")));

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLineEdit(&window);
    auto* bar = new AppSearchBar(&window);
    layout->addWidget(other);
    layout->addWidget(bar);
    window.show();
    // The bar must start without focus, or the narrow width could not be seen.
    other->setFocus();
    EXPECT_EQ(bar->targetWidth(), 118);
    bar->lineEdit()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(bar->isFocused());
    EXPECT_EQ(bar->targetWidth(), 306);
    QTest::keyClicks(bar->lineEdit(), QStringLiteral("c"));
    EXPECT_FALSE(bar->isClearShown());
    QTest::keyClicks(bar->lineEdit(), QStringLiteral("o"));
    EXPECT_TRUE(bar->isClearShown());
    // Clearing must drop the focus along with the text: if either stayed, the width would remain
    // at 306 instead of returning to 118.
    bar->clear();
    QApplication::processEvents();
    EXPECT_TRUE(bar->lineEdit()->text().isEmpty());
    EXPECT_FALSE(bar->lineEdit()->hasFocus());
    EXPECT_FALSE(bar->isFocused());
    EXPECT_EQ(bar->targetWidth(), 118);
}

TEST(DraggableBottomMenu, SizesAndTheWhiteGroup)
{
    // The starting share of the host's height depends on the number of entries, 0.3 for two and
    // 0.35 for three, unless the caller gives one, which is then used as it is.
    EXPECT_DOUBLE_EQ(bottomMenuInitialSize(2, std::nullopt), 0.3);
    EXPECT_DOUBLE_EQ(bottomMenuInitialSize(3, std::nullopt), 0.35);
    EXPECT_DOUBLE_EQ(bottomMenuInitialSize(7, 0.2), 0.2);
    EXPECT_EQ(bottomMenuEntryShape(1, 3), (BottomMenuEntryShape{false, false, false}));
    // Entry 1, the line under the header, is outside the white group, which begins at index 2. The
    // second and third flags mark the group's first and last entry, so a single action, index 2 of
    // 3, carries both.
    EXPECT_EQ(bottomMenuEntryShape(2, 3), (BottomMenuEntryShape{true, true, true}));
    EXPECT_EQ(bottomMenuEntryShape(2, 5), (BottomMenuEntryShape{true, true, false}));
    EXPECT_EQ(bottomMenuEntryShape(3, 5), (BottomMenuEntryShape{true, false, false}));
    EXPECT_EQ(bottomMenuEntryShape(4, 5), (BottomMenuEntryShape{true, false, true}));

    QWidget host;
    host.resize(400, 800);
    auto* menu = new DraggableBottomMenu({new QLabel(QStringLiteral("Header")), new QLabel(QStringLiteral("-"))}, std::nullopt, &host);
    host.show();
    // Two entries start at 0.3, and 800 × 0.3 is 240. The sheet rests on the host's bottom edge,
    // so its top is at 800 − 240 = 560.
    EXPECT_EQ(menu->height(), 240);
    EXPECT_EQ(menu->y(), 560);
    menu->setSheetSize(5.0);
    // Sizes are held between a tenth and the whole of the host: 5.0 becomes 800 pixels and 0.0
    // becomes 80, so the sheet cannot be shrunk out of reach.
    EXPECT_EQ(menu->height(), 800);
    menu->setSheetSize(0.0);
    EXPECT_EQ(menu->height(), 80);
    // Dragging up grows the sheet.
    menu->setSheetSize(0.3);
    QTest::mousePress(menu, Qt::LeftButton, {}, QPoint(200, 5));
    // From y 5 to y −75 is 80 pixels up, a tenth of the 800-pixel host, which takes 0.3 to 0.4. A
    // move event names no button of its own; the held left button goes in the set of pressed ones,
    // which tells a drag from a hover.
    QMouseEvent move(QEvent::MouseMove, QPointF(200, -75), menu->mapToGlobal(QPointF(200, -75)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &move);
    EXPECT_NEAR(menu->sheetSize(), 0.4, 0.01);
}

TEST(ZizidAppBar, OnAPhoneTheActionsOpenOnTheBottomSheet)
{
    QWidget window;
    window.resize(420, 800);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    AppBarOptions o = AppBarOptions::oldDesign();
    o.title = new QLabel(QStringLiteral("Products"));
    o.titleForMultipleActionsMenu = QStringLiteral("Actions");
    o.combinedActions = QList<QWidget*>{new QPushButton(QStringLiteral("Edit")), new QPushButton(QStringLiteral("Archive")),
                                        new QPushButton(QStringLiteral("Export"))};
    auto* bar = new ZizidAppBar(o, &window);
    layout->addWidget(bar);
    layout->addStretch(1);
    window.show();
    bar->openActionsMenu();
    ASSERT_NE(bar->openMenu(), nullptr);
    auto* sheet = bar->openMenu()->findChild<DraggableBottomMenu*>();
    ASSERT_NE(sheet, nullptr);
    // Header, line, three actions.
    EXPECT_EQ(sheet->entryFrames().size(), 5);
    // The header and line count as entries, so five of them give the share of 0.35, and 800 × 0.35
    // is 280 pixels.
    EXPECT_EQ(sheet->height(), static_cast<int>(800 * 0.35));
    QApplication::processEvents();
    test::saveWidgetPng(&window, QStringLiteral("appbar_phone_sheet"));
    QTest::mouseClick(bar->openMenu()->findChild<QWidget*>(QStringLiteral("appBarMenuClose")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(bar->openMenu(), nullptr);
    bar->openActionsMenu();
    // The sheet is looked up afresh because the earlier pointer belonged to the closed menu. The
    // action widgets were handed over once, so closing the first menu must not take them with it.
    EXPECT_EQ(bar->openMenu()->findChild<DraggableBottomMenu*>()->entryFrames().size(), 5);
    bar->closeMenu();
}

TEST(DraggableBottomMenu, AsABottomSheetATapAboveClosesIt)
{
    QWidget window;
    window.resize(420, 800);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* nav = new Navigator(&window);
    layout->addWidget(nav);
    auto* page = new QLabel(QStringLiteral("page"));
    nav->push(page);
    window.show();
    auto menu = showDraggableBottomMenu(page, {new QLabel(QStringLiteral("Header")), new QLabel(QStringLiteral("-")),
                                               new QPushButton(QStringLiteral("One"))},
                                        0.2);
    ASSERT_TRUE(menu.isOpen());
    EXPECT_EQ(nav->modalCount(), 1);
    // The sheet takes 0.2 of 800, the lowest 160 pixels, so y 100 is well above it and hits the
    // route behind.
    QTest::mouseClick(menu.route(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(menu.isOpen());
    // Only the menu goes; the page pushed first is still there. The menu handle stays usable after
    // closing and reports that it is shut.
    EXPECT_EQ(nav->depth(), 1);
}

} // namespace
} // namespace OLP_TEST_FILE
} // namespace olp
