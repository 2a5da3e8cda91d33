/*
 * Checks how the visits table, its heading row, the pinned twin of that row, the card delegate and
 * the totals tile fit text into limited space, and how the table sorts. Most tests build a
 * ShownTable, which shows a real window with three visits, then read section widths and cell
 * rectangles from the live widgets and pass them to the same fitting functions the widgets are
 * compared with. Expected widths therefore come from the current layout, not from constants. The
 * sort tests count model signals and hold persistent indexes, which tells a reordering of rows
 * apart from a reset. The last test runs the sort that finishes later, and there the order of
 * calls and waits matters.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include "models/UICustomer.h"
#include "pages/visits/VisitPosCardDelegate.h"
#include "pages/visits/VisitValueCellDelegate.h"
#include "pages/visits/VisitsTotalsWidget.h"
#include "pages/visits/VisitsTableHeaderRules.h"
#include "pages/visits/VisitsTableHeaderView.h"
#include "pages/visits/VisitsTableHeaderWidget.h"
#include "pages/visits/VisitsTableModel.h"
#include "pages/visits/VisitsTableRules.h"
#include "pages/visits/VisitsTableWidget.h"
#include "routes.pb.h"
#include "support/WidgetSnapshot.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "support/EventWaits.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The ellipsis is one character, U+2026, not three dots, so chopping a single character removes it
// whole.
const QChar kEllipsis(0x2026);

// Builds a finished visit whose fields all derive from id: id 3 starts at 9:03, ends ten minutes
// later, and stands at P103 in "Lobby 3". Start times grow with id, so an order by date is an
// order by id. The id doubles as the minute, so it must stay within 0 to 59 for the time to be
// valid.
std::shared_ptr<UIVisit> tableVisit(int id, const char* route, const char* title)
{
    auto v = std::make_shared<UIVisit>();
    v->id = id;
    v->uuid = QStringLiteral("uuid-%1").arg(id);
    v->status = QStringLiteral("Completed");
    v->startedAt = QDateTime(QDate(2026, 12, 15), QTime(9, id), Qt::LocalTime).toSecsSinceEpoch();
    v->completedAt = *v->startedAt + 600;
    v->posType = PosType::vending;
    v->posId = 100 + id;
    v->posCode = QStringLiteral("P%1").arg(100 + id);
    v->posTitle = QString::fromLatin1(title);
    auto r = std::make_shared<routes::Route>();
    r->set_id(id);
    r->set_code(route);
    v->route = r;
    auto location = std::make_shared<UILocation>();
    location->title = QStringLiteral("Lobby %1").arg(id);
    v->location = location;
    return v;
}

// How a text stands: whole, or its start followed by an ellipsis; never cut at its start.
bool keepsItsStart(const QStringList& lines, const QString& text)
{
    // Lines are joined with a space, so a title broken between words reads as the original again.
    // For example "Expected" over "Co…" becomes "Expected Co…", then "Expected Co", which starts
    // "Expected Coins".
    QString shown = lines.join(QLatin1Char(' '));
    if (shown.endsWith(kEllipsis))
        shown.chop(1);
    // An ellipsis alone leaves nothing and fails. The trim matters when the cut falls just after a
    // word, because the space before the ellipsis is not part of the comparison's concern.
    return !shown.isEmpty() && text.startsWith(shown.trimmed());
}

// True for a break at a space but not for one inside a word: "Cash" over "less" would join to
// "Cash less" and differ from "Cashless".
bool isWhole(const QStringList& lines, const QString& text)
{
    return lines.join(QLatin1Char(' ')) == text;
}

// The table as the operations page shows it, at a window width.
struct ShownTable {
    explicit ShownTable(int width)
    {
        window.resize(width, 500);
        // The window owns the table as its child, so the raw pointer needs no delete and is valid
        // as long as this struct lives.
        table = new VisitsTableWidget(&window);
        table->setGeometry(8, 0, width - 16, 400);
        // Three deliberate shapes: everything short, a long route with a short title, and a short
        // route with a long title. The card test relies on this order of rows, and the sort test
        // on the ids 1, 2, 3.
        table->setVisits({tableVisit(1, "R1 Millbrook", "Machine 1"),
                          tableVisit(2, "R4 Riverside North Industrial Park and Harbour", "Lobby Snacks"),
                          tableVisit(3, "R12", "Front Desk Vending Machine by the Long Corridor to the Loading Dock of the North Warehouse Building Two")});
        // Showing the window and running the pending events lets the layout settle, so that the
        // section sizes and cell rectangles the tests read are the final ones.
        window.show();
        QApplication::processEvents();
    }
    // The page's pinned twin of the header row, below the table and lined up with it.
    void pin(VisitsTableHeaderWidget& pinned)
    {
        // The caller owns the pinned widget, on its stack. It must be declared after the
        // ShownTable so that it is destroyed first and leaves the window's children; otherwise the
        // window would delete an object it did not allocate. Changing the parent also hides a
        // widget, which is why show comes afterwards.
        pinned.setParent(&window);
        pinned.setGeometry(0, 420, window.width(), VisitsTableHeaderWidget::kHeight);
        pinned.show();
        pinned.alignTo(table->horizontalHeader());
    }
    QWidget window;
    VisitsTableWidget* table = nullptr;
};

} // namespace

TEST(VisitsTableHeadings, ShrinkToTwelvePixelsOnTwoLinesThenEndWithAnEllipsis)
{
    QFont font = QApplication::font();
    // whole leaves the size open, wholeSmaller demands less than 14 pixels, and elided demands
    // exactly 12, since text may be shortened only once the smallest size has failed.
    enum class Shown { wholeAt14, whole, wholeSmaller, elided };
    struct Case {
        const char* title;
        int width;
        Shown shown;
    };
    // The widths are those of the cell; the text gets 4 pixels less. "Cashless" in 60 has 56 to
    // stand in and no space to break at, so it can only shrink, while "Counted Cash" in 90 can
    // still stay at 14.
    const Case cases[] = {
        {"Date", 60, Shown::wholeAt14},
        {"Counted Cash", 90, Shown::wholeAt14},
        {"Cash + Cashless", 64, Shown::whole}, // "Cash +" over "Cashless"
        {"Cashless", 60, Shown::wholeSmaller},
        {"Expected Coins", 30, Shown::elided},
        {"Counted Cash", 40, Shown::elided},  // "Counted" alone is too wide: "Coun…"
    };
    for (const Case& c : cases) {
        const QString title = QString::fromLatin1(c.title);
        SCOPED_TRACE(std::string(c.title) + " in " + std::to_string(c.width));
        const VisitHeading h = fitVisitHeading(title, font, QSize(c.width, VisitsTableHeaderWidget::kHeight));
        // Must stop the test here, because the elided case below reads the last line.
        ASSERT_FALSE(h.lines.isEmpty());
        EXPECT_LE(h.lines.size(), 2);
        const int size = h.font.pixelSize();
        EXPECT_GE(size, 12);
        EXPECT_LE(size, 14);
        const QFontMetricsF fm(h.font);
        // Each line is measured in the font the fitting chose, not the one passed in. The 0.01
        // absorbs rounding in the fractional metrics.
        for (const QString& line : h.lines)
            EXPECT_LE(fm.horizontalAdvance(line), c.width - 4 + 0.01) << line.toStdString();
        // Width alone is not enough: two lines in the chosen font must also fit the height of the
        // row.
        EXPECT_LE(h.lines.size() * fm.lineSpacing(), VisitsTableHeaderWidget::kHeight);
        EXPECT_TRUE(keepsItsStart(h.lines, title)) << h.lines.join(QLatin1Char('|')).toStdString();
        switch (c.shown) {
        case Shown::wholeAt14:
            EXPECT_TRUE(isWhole(h.lines, title) && size == 14) << size;
            break;
        case Shown::whole:
            EXPECT_TRUE(isWhole(h.lines, title));
            break;
        case Shown::wholeSmaller:
            EXPECT_TRUE(isWhole(h.lines, title) && size < 14) << size;
            break;
        case Shown::elided:
            EXPECT_TRUE(h.lines.last().endsWith(kEllipsis) && size == 12) << h.lines.last().toStdString();
            break;
        }
    }
}

TEST(VisitsTableHeadings, TheTablesOwnRowShowsEveryTitleWholeAt1280AndItsTooltip)
{
    ShownTable shown(1280);
    auto* header = shown.table->horizontalHeader();
    // The fitting belongs to the custom header view, so the table must really have it installed
    // rather than a plain QHeaderView.
    ASSERT_NE(qobject_cast<VisitsTableHeaderView*>(header), nullptr);
    test::saveWidgetPng(&shown.window, QStringLiteral("visits_table_headings_1280"));
    auto* model = shown.table->visitsModel();
    VisitsTableHeaderWidget pinned;
    shown.pin(pinned);
    for (int column = 0; column < kVisitColumnCount; ++column) {
        // Visit columns count from 0, while the table has other sections before its first figure.
        // Every lookup in the header or the model needs this offset; the pinned row's cells are
        // addressed by the plain column number.
        const int section = VisitsTableModel::kFirstValueColumn + column;
        const QString title = visitColumnTitle(column);
        SCOPED_TRACE(title.toStdString());
        EXPECT_EQ(model->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString(), title);
        // Fitted with the live section's width and the header's own font, so the check follows
        // whatever widths the table hands out at this window size.
        const VisitHeading h = fitVisitHeading(title, header->font(), QSize(header->sectionSize(section), header->height()));
        EXPECT_TRUE(isWhole(h.lines, title)) << h.lines.join(QLatin1Char('|')).toStdString() << " in " << header->sectionSize(section);
        // The pinned twin shows the same heading.
        EXPECT_EQ(pinned.cell(column)->text(), h.lines.join(QLatin1Char('\n')));
        EXPECT_EQ(pinned.cell(column)->toolTip(), title);
    }
    // The card column has no heading to spell out, so the model answers with an invalid variant
    // rather than an empty text.
    EXPECT_FALSE(model->headerData(VisitsTableModel::kPosColumn, Qt::Horizontal, Qt::ToolTipRole).isValid());
    test::saveWidgetPng(&pinned, QStringLiteral("visits_table_pinned_headings_1280"));
}

TEST(VisitsTableHeadings, ThePinnedTwinFitsItsHeadingsAgainWhenTheColumnsOrItsFontChange)
{
    ShownTable shown(1280);
    auto* header = shown.table->horizontalHeader();
    VisitsTableHeaderWidget pinned;
    shown.pin(pinned);
    // Fits each title anew from the header's current widths and the pinned row's current font, so
    // the same check serves after each change. The cell's width is compared as well: a right text
    // in a column that no longer lines up would otherwise pass.
    const auto expectFitted = [&](const char* when) {
        for (int column = 0; column < kVisitColumnCount; ++column) {
            const int section = VisitsTableModel::kFirstValueColumn + column;
            const VisitHeading h = fitVisitHeading(visitColumnTitle(column), pinned.font(), QSize(header->sectionSize(section), header->height()));
            EXPECT_EQ(pinned.cell(column)->text(), h.lines.join(QLatin1Char('\n'))) << when << ", column " << column;
            EXPECT_EQ(pinned.cell(column)->width(), header->sectionSize(section)) << when << ", column " << column;
        }
    };
    expectFitted("at 1280");
    // Narrower: every column shrinks, the headings with them.
    shown.window.resize(760, 500);
    // The table has no layout in this window, so resizing the window does not resize it; its
    // geometry is set by hand with the same margins as in ShownTable. The pinned row is not
    // touched: its cells must follow the header's sections by themselves.
    shown.table->setGeometry(8, 0, 760 - 16, 400);
    QApplication::processEvents();
    int elided = 0;
    for (int column = 0; column < kVisitColumnCount; ++column)
        elided += pinned.cell(column)->text().endsWith(kEllipsis) ? 1 : 0;
    // Without a shortened heading the check at 760 would prove little more than the one at 1280.
    EXPECT_GT(elided, 0) << "a narrow table shortens some headings";
    expectFitted("at 760");
    // The same columns in a bold font: fitted again although no size changed.
    QStringList regular;
    for (int column = 0; column < kVisitColumnCount; ++column)
        regular << pinned.cell(column)->text();
    // The regular texts are collected before this point because setting the font and placing the
    // cells replaces them.
    QFont bold = pinned.font();
    bold.setBold(true);
    pinned.setFont(bold);
    // Qt sends a resize event only when the size really changes, hence the one extra pixel. The
    // column widths stay as they were, so a different text can come only from the font.
    pinned.resize(pinned.width() + 1, VisitsTableHeaderWidget::kHeight); // places the cells again
    expectFitted("in bold");
    int changed = 0;
    for (int column = 0; column < kVisitColumnCount; ++column)
        changed += pinned.cell(column)->text() != regular[column] ? 1 : 0;
    // Guards against comparing like with like: if bold changed no heading, the check before would
    // pass with a fit left over from the regular font.
    EXPECT_GT(changed, 0) << "bold headings need more room";
}

TEST(VisitsTableHeadings, InANarrowWindowTheyEndWithAnEllipsisButKeepTheirStart)
{
    ShownTable shown(900);
    auto* header = shown.table->horizontalHeader();
    test::saveWidgetPng(&shown.window, QStringLiteral("visits_table_headings_900"));
    int elided = 0;
    for (int column = 0; column < kVisitColumnCount; ++column) {
        const int section = VisitsTableModel::kFirstValueColumn + column;
        const QString title = visitColumnTitle(column);
        const VisitHeading h = fitVisitHeading(title, header->font(), QSize(header->sectionSize(section), header->height()));
        EXPECT_TRUE(keepsItsStart(h.lines, title)) << h.lines.join(QLatin1Char('|')).toStdString();
        // Anything that is not whole must still have kept its start, as checked just before, so
        // this counts headings that were shortened and not ones broken in some other way.
        if (!isWhole(h.lines, title))
            ++elided;
    }
    EXPECT_GT(elided, 0) << "the case this test is about";
}

TEST(VisitsTablePosCard, TheRouteAndTheTitlesKeepTheirStartAndEndWithAnEllipsis)
{
    ShownTable shown(1280);
    test::saveWidgetPng(shown.table, QStringLiteral("visits_table_pos_cards"));
    struct Case {
        int row;
        const char* route;
        bool routeWhole;
        bool titleWhole;
    };
    // Each row is paired with what should give way in it: the route in row 1, the title in row 2,
    // nothing in row 0. This shows that a long text in one place does not cost the other its room.
    const Case cases[] = {{0, "R1 Millbrook", true, true},
                          {1, "R4 Riverside North Industrial Park and Harbour", false, true},
                          {2, "R12", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        const auto visit = shown.table->visitsModel()->visitAt(c.row);
        ASSERT_NE(visit, nullptr);
        const QRect cell = shown.table->visualRect(shown.table->visitsModel()->index(c.row, VisitsTableModel::kPosColumn));
        // A rectangle without width would make the checks on the boxes below meaningless, so the
        // test stops first.
        ASSERT_GT(cell.width(), 0);
        const auto texts = VisitPosCardDelegate::texts(*visit, cell, shown.table->font());
        // The order is part of the contract: index 0 is read as the title and index 3 as the route
        // further down, so a missing text must end the test before that access.
        ASSERT_EQ(texts.size(), 4u) << "title, customer and location, code, route";
        for (const auto& t : texts) {
            SCOPED_TRACE(t.text.toStdString());
            // The fractional box is widened to whole pixels before the check, so even a box that
            // spills over the cell by part of a pixel fails.
            EXPECT_TRUE(cell.contains(t.box.toAlignedRect())) << "inside its cell";
            const QStringList lines = ShrinkToFitLabel::fittedLines(t.text, t.style.font, t.box.size(), t.maxLines, t.minSize);
            EXPECT_TRUE(keepsItsStart(lines, t.text)) << lines.join(QLatin1Char('|')).toStdString();
            // The lines and the font come from two calls with the same arguments. They must agree,
            // because the height is the number of lines from one times the line spacing from the
            // other.
            const QFont f = ShrinkToFitLabel::fittedFont(t.text, t.style.font, t.box.size(), t.maxLines, t.minSize);
            EXPECT_LE(lines.size() * QFontMetricsF(f).lineSpacing(), t.box.height() + 0.01) << "the lines fit its box";
        }
        const auto& route = texts[3];
        ASSERT_EQ(route.text, QString::fromLatin1(c.route));
        EXPECT_TRUE(route.alignment & Qt::AlignRight);
        // The limits are written out here instead of taken from the text itself: a route may use
        // two lines and shrink to 12 pixels, a title below may go down to 8.
        const QStringList routeLines = ShrinkToFitLabel::fittedLines(route.text, route.style.font, route.box.size(), 2, 12);
        EXPECT_EQ(isWhole(routeLines, route.text), c.routeWhole) << routeLines.join(QLatin1Char('|')).toStdString();
        if (!c.routeWhole) {
            EXPECT_TRUE(routeLines.last().endsWith(kEllipsis));
        }
        const auto& title = texts[0];
        const QStringList titleLines = ShrinkToFitLabel::fittedLines(title.text, title.style.font, title.box.size(), 2, 8);
        EXPECT_EQ(isWhole(titleLines, title.text), c.titleWhole) << titleLines.join(QLatin1Char('|')).toStdString();
    }
}

// A sort moves the rows: the model is not reset (the columns keep their widths and no row
// is built again), the rows read in the new order and the flag flips.
TEST(VisitsTableSort, MovesTheRowsWithoutResettingTheModel)
{
    ShownTable shown(1280);
    auto* model = shown.table->visitsModel();
    const int widthBefore = shown.table->horizontalHeader()->sectionSize(VisitsTableModel::kPosColumn);
    int resets = 0;
    int moves = 0;
    QObject::connect(model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, [&moves] { ++moves; });
    // Held on the row of visit 1 before the sort. It is a persistent index because a plain one
    // would keep row 0 whatever the model does.
    const QPersistentModelIndex first = model->index(0, VisitsTableModel::kFirstValueColumn);
    // Passing false puts the latest start first, so the ids 1, 2, 3 become 3, 2, 1 and the held
    // index goes from row 0 to row 2. The checks follow at once, without running events, so three
    // rows must be sorted before this call returns.
    shown.table->onSort(static_cast<int>(VisitColumn::date), false);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(moves, 1);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->visitAt(0)->id, 3);
    EXPECT_EQ(model->visitAt(2)->id, 1);
    EXPECT_EQ(first.row(), 2) << "an index held on a row follows it";
    EXPECT_TRUE(shown.table->sortAscending());
    EXPECT_EQ(shown.table->horizontalHeader()->sectionSize(VisitsTableModel::kPosColumn), widthBefore);
    // Reads the cell through the model, which shows that the displayed data moved along with the
    // visits.
    EXPECT_EQ(model->data(model->index(0, VisitsTableModel::kFirstValueColumn + static_cast<int>(VisitColumn::date))),
              visitCellText(*model->visitAt(0), static_cast<int>(VisitColumn::date)));
}

TEST(VisitsTableSort, TheSameRowsBoundAgainResetNothingAndAnotherOrderIsTaken)
{
    ShownTable shown(1280);
    auto* model = shown.table->visitsModel();
    // A copy, so it keeps the order 1, 2, 3 when the sort below rearranges the model's own list.
    const auto given = model->visits();
    int resets = 0;
    QObject::connect(model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    shown.table->setVisits(given);
    EXPECT_EQ(resets, 0) << "the table shown again with the same rows";
    shown.table->onSort(static_cast<int>(VisitColumn::date), false);
    // If the sort had left the order alone, the next call would again bind an equal list and the
    // expected reset could not happen.
    ASSERT_NE(model->visits(), given);
    shown.table->setVisits(given);
    // The count covers everything since the connection: none for the equal list, none for the
    // sort, one for the list in its former order.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(model->visits(), given) << "a list in another order than the sorted one is shown as given";
}

TEST(VisitsTableCells, EveryStatusStandsWholeInTheNarrowestWindow)
{
    ShownTable shown(1280);
    auto* table = shown.table;
    const QModelIndex status = table->model()->index(0, VisitsTableModel::kFirstValueColumn + static_cast<int>(VisitColumn::status));
    auto* delegate = dynamic_cast<VisitValueCellDelegate*>(table->itemDelegateForIndex(status));
    ASSERT_NE(delegate, nullptr);
    const QRect cell = table->visualRect(status);
    ASSERT_GT(cell.width(), 0);
    // The font is worked out by a static function from text and cell size, so one real cell serves
    // to try every status, including those no visit in the table has.
    for (const char* text : {"Scheduled", "Completed", "In Progress", "Not Finished", "Skipped", "Now"}) {
        SCOPED_TRACE(text);
        const QString shownText = QString::fromLatin1(text);
        const QFont font = VisitValueCellDelegate::cellFont(shownText, table->font(), cell.size());
        // The padding is taken off on both sides, as the text must clear both edges of the cell.
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(shownText), cell.width() - 2 * VisitValueCellDelegate::kPadding);
        EXPECT_GE(font.pixelSize(), VisitValueCellDelegate::kFloorPixels);
    }
    // The card takes six shares, DEX one, every other figure two.
    auto* header = table->horizontalHeader();
    // A figure column is two shares, so the card's six shares are three figures and DEX's one
    // share is half a figure. The tolerances allow for widths rounded to whole pixels, an error
    // that grows when a figure is multiplied by three.
    const int figure = header->sectionSize(VisitsTableModel::kFirstValueColumn);
    EXPECT_NEAR(header->sectionSize(VisitsTableModel::kPosColumn), 3 * figure, 3);
    EXPECT_NEAR(header->sectionSize(VisitsTableModel::kFirstValueColumn + static_cast<int>(VisitColumn::dex)), figure / 2, 2);
    EXPECT_EQ(header->sectionSize(VisitsTableModel::kGapColumn), VisitsTableWidget::kGapWidth);
    // The sections together fill the viewport exactly, with neither an empty strip at the end nor
    // a need to scroll sideways.
    EXPECT_EQ(header->length(), table->viewport()->width());
    // The date stands whole, and a short figure keeps the full size.
    const QString date = QStringLiteral("Dec 29 11:43");
    EXPECT_LE(QFontMetrics(VisitValueCellDelegate::cellFont(date, table->font(), cell.size())).horizontalAdvance(date),
              figure - 2 * VisitValueCellDelegate::kPadding);
    EXPECT_EQ(VisitValueCellDelegate::cellFont(QStringLiteral("$1.00"), table->font(), cell.size()).pixelSize(), 14);
    test::saveWidgetPng(&shown.window, QStringLiteral("visits_table_cells_1000"));
}

TEST(VisitsTotalsProgress, AFourDigitCountStandsWholeOnTheBar)
{
    VisitsTotalsWidget totals;
    totals.resize(1000, 160);
    VisitsTotal t;
    t.visits = 1594;
    t.completed = 1594;
    totals.setTotals(t);
    const QString figure = totals.valueOf(QStringLiteral("Visit Progress"));
    ASSERT_EQ(figure, QStringLiteral("1594 of 1594"));
    const QRect bar = totals.progressBarRect();
    EXPECT_EQ(bar.width(), 100);
    EXPECT_LE(QFontMetrics(totals.progressFont()).horizontalAdvance(figure), bar.width());
    // Small counts keep the tile's size.
    t.visits = 12;
    t.completed = 3;
    totals.setTotals(t);
    EXPECT_EQ(totals.progressFont().pixelSize(), 16);
}

TEST(VisitsTableWidget, ALongTableSortedOffTheScreensThreadGetsTheSameOrderKeepsItsIndexesAndTheLatestSortWins)
{
    UIVisitList visits;
    for (int id = 1; id <= 40; ++id) {
        auto v = tableVisit(id, "R1", "Machine");
        // 37 and 41 share no factor, so the ids 1 to 40 give forty different amounts: id 1 gives
        // 3700, id 2 gives 3300. The cash order is thus free of ties and scrambled against the
        // ids.
        v->bills = (id * 37) % 41 * 100;
        // Only two statuses, 13 visits in progress and 27 completed, so this order is full of
        // ties. The comparison by ids below therefore also checks how visits of equal status are
        // ordered.
        v->status = id % 3 == 0 ? QStringLiteral("In Progress") : QStringLiteral("Completed");
        visits.push_back(v);
    }
    const int cash = static_cast<int>(VisitColumn::countedCash);
    const int status = static_cast<int>(VisitColumn::status);
    const auto ids = [](const VisitsTableModel& model) {
        std::vector<int> out;
        for (int row = 0; row < model.rowCount(); ++row)
            out.push_back(model.visitAt(row)->id);
        return out;
    };
    std::vector<int> byStatus;
    // The expected order comes from sorting the same list directly, with the same column and
    // direction as the later request.
    for (const auto& v : sortVisitsByColumn(visits, status, true))
        byStatus.push_back(v->id);

    VisitsTableWidget table;
    // Set before the visits and before any sort, so that the forty rows already count as long.
    table.setSortedApartFrom(1); // every table, as a long one would be
    table.setVisits(visits);
    table.resize(1200, 600);
    // The table selects nothing; a kept index of a row (as the view's own are) follows it.
    const QPersistentModelIndex kept(table.visitsModel()->index(0, 0));
    const auto chosen = table.visitsModel()->visitAt(0);
    table.onSort(cash, true);
    EXPECT_TRUE(table.isSorting());
    // No events have run since the request, so the table must still show the old order while it
    // reports that it is sorting.
    EXPECT_EQ(table.visitsModel()->visitAt(0), chosen) << "the rows keep their order until the answer is in";
    table.onSort(status, true); // asked for before the first answer: it wins
    ASSERT_TRUE(olp::test::waitUntil([&]() { return !table.isSorting(); }, 3000));
    // Waits on after the table reports it is done, so that a late answer to the cash sort would
    // have time to arrive and spoil the order checked next.
    olp::test::drainPast(50);
    EXPECT_EQ(ids(*table.visitsModel()), byStatus);
    ASSERT_TRUE(kept.isValid());
    EXPECT_EQ(table.visitsModel()->visitAt(kept.row()), chosen) << "the kept index follows its visit";

    // A new list drops a sort still running for the list before.
    table.onSort(cash, true);
    // Bound while the cash sort is pending. The table must stop reporting a sort at once, and an
    // answer for the forty old rows must not replace the single new one, which the row count shows
    // after another wait.
    table.setVisits({visits.front()});
    EXPECT_FALSE(table.isSorting());
    olp::test::drainPast(50);
    ASSERT_EQ(table.visitsModel()->rowCount(), 1);
}

} // namespace OLP_TEST_FILE
