// The layout engine: text, boxes, rows and columns, tables across pages, sections and
// their footers, fixed and quarter-turned pages, and the PDF it writes.
#include <gtest/gtest.h>

#include <QRawFont>

#include "documents/DocumentTestSupport.h"
#include "documents/pdf/Document.h"
#include "documents/pdf/Table.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::pdf;

namespace {

DocumentTheme theme()
{
    return DocumentTheme::standard();
}

// The lambda captures nothing and calls theme() on each use, so it stays valid however long a
// section keeps it. It needs the total page count, so "Page 1 of 3" can only be built once all
// pages are known.
FooterBuilder pageFooter()
{
    return [](int n, int count) {
        return text(QStringLiteral("Page ") + QString::number(n) + QStringLiteral(" of ") + QString::number(count),
                    theme().base.withColor(QColor(158, 158, 158)));
    };
}

// Gives count + 1 rows, as the heading row comes first: numberedRows(120) is 121 rows, from the
// heading to "Row 120". The "Row " prefix appears in neither the heading nor the footer, so a test
// can pick out the body rows by it.
std::vector<QStringList> numberedRows(int count)
{
    std::vector<QStringList> rows{{QStringLiteral("Number"), QStringLiteral("Text")}};
    for (int i = 1; i <= count; ++i)
        rows.push_back({QString::number(i), QStringLiteral("Row ") + QString::number(i)});
    return rows;
}

TextTableSpec tableSpec()
{
    return TextTableSpec{theme().tableHeader, theme().tableCell};
}

} // namespace

TEST(PdfFonts, FacesAreTheThemeFaces)
{
    // Registering the faces here keeps this test from depending on another one having run first.
    Fonts::ensureRegistered();
    EXPECT_EQ(Fonts::rawFont(FontFace::regular, 12).familyName(), QStringLiteral("Roboto"));
    EXPECT_EQ(Fonts::rawFont(FontFace::bold, 12).styleName(), QStringLiteral("Bold"));
    // The italic role of the theme is the Medium face.
    EXPECT_EQ(Fonts::rawFont(FontFace::italic, 12).styleName(), QStringLiteral("Medium"));
    EXPECT_EQ(Fonts::rawFont(FontFace::boldItalic, 12).styleName(), QStringLiteral("Bold Italic"));
    EXPECT_EQ(Fonts::rawFont(FontFace::helvetica, 12).familyName(), QStringLiteral("Liberation Sans"));
    // Widths grow with the size.
    const double w12 = Fonts::width(FontFace::regular, 12, u"Invoice");
    // Doubling the size must double the width to within 0.01, which holds only if the glyph
    // advances are not rounded to whole units at each size.
    EXPECT_NEAR(Fonts::width(FontFace::regular, 24, u"Invoice"), 2 * w12, 0.01);
    EXPECT_GT(Fonts::width(FontFace::bold, 12, u"Invoice"), w12);
}

// Measures the text on one line first and derives the narrow width from that, so the expected
// breaks do not depend on the exact metrics of the font.
TEST(PdfLayout, TextWrapsAtBlanksAndKeepsItsLineLimit)
{
    const QString words = QStringLiteral("one two three four five six seven eight nine ten");
    auto wrapped = std::make_shared<TextBlock>(std::vector<TextSpan>{{words, theme().base}}, TextOptions{});
    const double oneLine = wrapped->layout(Constraints::unbounded()).width();
    // The width is 40 % of the single line. Two such lines hold at most 80 % of the text, so at
    // least three are needed. This second layout replaces the result of the first, and lineTexts()
    // then reports the wrapped lines.
    const QSizeF s = wrapped->layout(Constraints::loose(oneLine / 2.5, kUnbounded));
    EXPECT_LE(s.width(), oneLine / 2.5 + 0.01);
    const QStringList lines = wrapped->lineTexts();
    ASSERT_GE(lines.size(), 3);
    // Joining the lines with one blank must give the words back in order, so none is lost or
    // repeated at a break. simplified() evens out doubled blanks, and the next check covers a
    // blank left at the end of a line.
    EXPECT_EQ(lines.join(QLatin1Char(' ')).simplified(), words);
    EXPECT_FALSE(lines.first().endsWith(QLatin1Char(' ')));

    // The 2 is the line limit. The width is the same as above, so the first line has to break at
    // the same word: the limit drops later lines and does not change the wrapping.
    auto limited = std::make_shared<TextBlock>(std::vector<TextSpan>{{words, theme().base}}, TextOptions{TextAlign::left, 2});
    limited->layout(Constraints::loose(oneLine / 2.5, kUnbounded));
    EXPECT_EQ(limited->lineTexts().size(), 2);
    EXPECT_EQ(limited->lineTexts().first(), lines.first());

    // Blanks that lead a text stay; a word longer than the line breaks inside.
    auto lead = std::make_shared<TextBlock>(std::vector<TextSpan>{{QStringLiteral("   Account Number: "), theme().base}}, TextOptions{});
    // 400 pt is wide enough for a single line. The expected text keeps the three leading blanks
    // and also the closing one, unlike a line that ends at a wrap.
    lead->layout(Constraints::loose(400, kUnbounded));
    EXPECT_EQ(lead->lineTexts(), QStringList{QStringLiteral("   Account Number: ")});
    auto longWord = std::make_shared<TextBlock>(std::vector<TextSpan>{{QStringLiteral("ABCDEFGHIJKLMNOP"), theme().base}}, TextOptions{});
    longWord->layout(Constraints::loose(40, kUnbounded));
    EXPECT_GT(longWord->lineTexts().size(), 1);
    // Joined with nothing in between, since a break inside a word must neither add a hyphen nor
    // drop a letter.
    EXPECT_EQ(longWord->lineTexts().join(QString()), QStringLiteral("ABCDEFGHIJKLMNOP"));
}

TEST(PdfLayout, RowsShareFreeRoomAndSpreadToTheEnds)
{
    auto a = text(QStringLiteral("Left"), theme().base);
    auto b = text(QStringLiteral("Right"), theme().base);
    auto spread = row({a, b}, FlexSpec{MainAxisAlignment::spaceBetween});
    PdfDocument doc;
    // The second row gives its fixed 10 pt gap first and then shares what is left 2 to 1 between
    // the two expanded lines. The first row has no expanded child, so its free room goes between
    // the texts.
    doc.addSection(Section{PageFormat::letter(), {spread, row({hspace(10), expanded(line(1), 2), expanded(line(2), 1)})}, {}});
    // The page is copied out of the layout result, so it can be used after that result is gone.
    const DisplayPage page = doc.layout().pages.at(0);
    // run() gives a pointer that is null when the text is not on the page, so these asserts stop
    // the test before the pointers are used.
    ASSERT_TRUE(page.run(QStringLiteral("Left")));
    ASSERT_TRUE(page.run(QStringLiteral("Right")));
    // The letter page is 612 pt wide with margins of 72, so the content runs from 72 to 540.
    EXPECT_NEAR(page.run(QStringLiteral("Left"))->origin.x(), 72, 0.01);
    EXPECT_NEAR(page.run(QStringLiteral("Right"))->bounds().right(), 612 - 72, 0.01);
    const auto rules = page.rules();
    ASSERT_EQ(rules.size(), 2u);
    // 612 - 144 - 10 leaves 458 pt, so the rules are about 305.33 and 152.67 long.
    const double free = 612 - 144 - 10;
    EXPECT_NEAR(rules[0]->to.x() - rules[0]->from.x(), free * 2 / 3, 0.01);
    EXPECT_NEAR(rules[1]->to.x() - rules[1]->from.x(), free / 3, 0.01);
}

TEST(PdfLayout, BoxesPadAlignFillAndBorder)
{
    BoxSpec spec;
    spec.margin = EdgeInsets::all(2);
    spec.padding = EdgeInsets::all(4);
    // The height counts the padding and the border but not the margin: the block takes 90 + 2 * 2
    // = 94 pt in its parent, while the frame itself is 90 high.
    spec.height = 90;
    spec.border = Border::all(0.5, QColor(0xD3, 0xD3, 0xD3));
    spec.radius = 6;
    spec.alignment = Alignment::center();
    auto b = box(spec, text(QStringLiteral("A1"), theme().base));
    const QSizeF s = b->layout(Constraints::loose(100, kUnbounded));
    EXPECT_NEAR(s.width(), 100, 0.01);
    EXPECT_NEAR(s.height(), 94, 0.01);
    std::vector<DisplayItem> items;
    // The canvas records what is painted into this list in paint order, so the frame at index 0
    // lies beneath the text at index 1.
    Canvas canvas(&items);
    b->paint(canvas, QPointF(0, 0));
    ASSERT_EQ(items.size(), 2u);
    const auto& frame = std::get<BoxItem>(items[0]);
    // The frame starts inside the 2 pt margin and is 100 - 2 * 2 = 96 wide.
    EXPECT_EQ(frame.rect, QRectF(2, 2, 96, 90));
    EXPECT_EQ(frame.radius, 6);
    EXPECT_EQ(frame.strokeWidth, 0.5);
    const auto& t = std::get<TextRun>(items[1]);
    // The text is centred on the frame, not on the padding alone: 2 + 96 / 2 = 50 across and 2 +
    // 90 / 2 = 47 down.
    EXPECT_NEAR(t.origin.x() + t.width / 2, 50, 0.01);
    EXPECT_NEAR(t.bounds().center().y(), 47, 0.01);
}

TEST(PdfLayout, TextTableRepeatsItsHeaderAndNeverSplitsARow)
{
    PdfDocument doc;
    doc.addSection(Section{PageFormat::a4(), {textTable(numberedRows(120), tableSpec())}, pageFooter()});
    const DisplayDocument d = doc.layout();
    // With three pages or more the loop also sees a page in the middle, which both continues the
    // table and is continued.
    ASSERT_GE(d.pages.size(), 3u);
    for (std::size_t p = 0; p < d.pages.size(); ++p) {
        SCOPED_TRACE(p);
        // The texts come in paint order: the two heading cells open each page and the footer
        // closes it. The checks by index and texts.last() below rely on that.
        const QStringList texts = d.pages[p].texts();
        EXPECT_EQ(texts.at(0), QStringLiteral("Number"));
        EXPECT_EQ(texts.at(1), QStringLiteral("Text"));
        // p counts from 0 while the printed numbers count from 1, and the total is that of the
        // finished layout.
        EXPECT_TRUE(texts.contains(QStringLiteral("Page ") + QString::number(p + 1) + QStringLiteral(" of ") + QString::number(d.pages.size())));
        // Nothing goes below the footer's top.
        const TextRun* footer = d.pages[p].run(texts.last());
        for (const auto* rule : d.pages[p].rules())
            EXPECT_LE(rule->from.y(), footer->bounds().top() + 0.01);
    }
    // Every row once, in order, the header once per page.
    QStringList numbers;
    for (const auto& page : d.pages)
        for (const QString& t : page.texts())
            if (t.startsWith(QStringLiteral("Row ")))
                numbers.append(t);
    // A row split over two pages or printed twice would raise this count, and a lost one would
    // lower it.
    ASSERT_EQ(numbers.size(), 120);
    EXPECT_EQ(numbers.first(), QStringLiteral("Row 1"));
    EXPECT_EQ(numbers.last(), QStringLiteral("Row 120"));
}

TEST(PdfLayout, PlainTableRowsMoveWholeAndColumnsShareByContent)
{
    std::vector<TableRow> rows;
    for (int i = 0; i < 40; ++i) {
        TableRow r;
        // The second cell fixes the row height at 30 pt, so the number of rows on a page can be
        // worked out without knowing the height of a text line.
        r.cells = {text(QStringLiteral("Wide wide wide ") + QString::number(i), theme().base),
                   box(BoxSpec().withHeight(30), text(QStringLiteral("x"), theme().base))};
        rows.push_back(std::move(r));
    }
    // The table is kept in a variable because its column widths are read from the same block after
    // the document has laid it out.
    auto t = std::make_shared<TableBlock>(std::move(rows), TableSpec{});
    PdfDocument doc;
    // The space uses 500 of the 792 - 144 = 648 pt of content, which leaves 148 for the table on
    // the first page.
    doc.addSection(Section{PageFormat::letter(), {vspace(500), t}, {}});
    const DisplayDocument d = doc.layout();
    ASSERT_GE(d.pages.size(), 2u);
    const auto& widths = t->columnWidths();
    ASSERT_EQ(widths.size(), 2u);
    // Together the columns fill the content width of 468 pt, and each share follows the content:
    // the long first column gets more than five times the width of the "x" column.
    EXPECT_NEAR(widths[0] + widths[1], 612 - 144, 0.01);
    EXPECT_GT(widths[0], widths[1] * 5);
    // The first page holds as many 30 pt rows as fit under the 500 pt space, no more.
    int onFirst = 0;
    for (const QString& s : d.pages[0].texts())
        onFirst += s == QStringLiteral("x") ? 1 : 0;
    // 148 / 30 is 4.93, and the cast cuts that to 4. The fifth row moves to the next page as a
    // whole, and the last 28 pt stay empty.
    EXPECT_EQ(onFirst, static_cast<int>((792 - 144 - 500) / 30));
}

TEST(PdfLayout, ATableInARowKeepsItsNaturalWidths)
{
    auto t = textTable({{QStringLiteral("Invoice no."), QStringLiteral("7")}, {QStringLiteral("Date"), QStringLiteral("Mar 05 2024")}},
                       tableSpec());
    // The expanded empty box takes the free room, so the table is laid out at its natural width
    // and ends up at the right edge.
    auto r = row({expanded(emptyBox()), t});
    r->layout(Constraints::loose(468, kUnbounded));
    const QSizeF natural = t->size();
    EXPECT_LT(natural.width(), 200);
    auto alone = textTable({{QStringLiteral("Invoice no."), QStringLiteral("7")}}, tableSpec());
    // Outside a row the same kind of table widens to all of the 468 pt offered, even though its
    // content needs less than 200.
    EXPECT_NEAR(alone->layout(Constraints::loose(468, kUnbounded)).width(), 468, 0.01);
}

TEST(PdfLayout, PageNumbersCountThroughSectionsAndSectionsStartNewPages)
{
    PdfDocument doc;
    auto footer = [](int n, int) { return text(QStringLiteral("Page ") + QString::number(n), theme().base); };
    doc.addSection(Section{PageFormat::a4(), {textTable(numberedRows(60), tableSpec())}, footer});
    // The count is read before the second section is added, which works because addSection() lays
    // its pages out at once.
    const int first = doc.pageCount();
    ASSERT_EQ(first, 2);
    doc.addSection(Section{PageFormat::a4(), {text(QStringLiteral("Second section"), theme().base)}, footer});
    const DisplayDocument d = doc.layout();
    ASSERT_EQ(d.pages.size(), 3u);
    // The one line would have to start on page 3 even if page 2 had room for it. The footer shows
    // 3, not 1, because the numbering does not restart with a section.
    EXPECT_EQ(d.pages[2].texts(), (QStringList{QStringLiteral("Second section"), QStringLiteral("Page 3")}));
}

TEST(PdfLayout, SpaceLeftAtTheEndStartsNoPage)
{
    auto footer = [](int n, int) { return text(QStringLiteral("Page ") + QString::number(n), theme().base); };
    // A row with height but nothing to paint: a 35 pt space beside an unfilled, unbordered box. It
    // stands for the gap that closes a table.
    auto spacerRow = [] {
        TableRow r;
        r.cells = {vspace(35), box(BoxSpec().withHeight(20))};
        return r;
    };
    // Builds the given number of 25 pt rows, each with a visible text, and ends them with the
    // spacer row when closing is set.
    auto rows = [&](int filled, bool closing) {
        std::vector<TableRow> out;
        for (int i = 0; i < filled; ++i) {
            TableRow r;
            r.cells = {box(BoxSpec().withHeight(25), text(QStringLiteral("Row ") + QString::number(i), theme().base))};
            out.push_back(std::move(r));
        }
        if (closing)
            out.push_back(spacerRow());
        return out;
    };
    // On a letter page 25 rows of 25 pt leave too little room for what follows them.
    struct Case {
        const char* what;
        std::vector<BlockPtr> body;
        int pages;
    };
    std::vector<Case> cases;
    // The 25 rows use 625 of the 648 pt, so at most 23 are left even before the footer takes its
    // part. The 35 pt spacer row, the 40 pt space and the padded 30 + 2 * 4 = 38 pt space do not
    // fit, but as none of them paints anything they start no page.
    cases.push_back({"a table's spacer row and spaces after it", {table(rows(25, true)), vspace(40), emptyBox(), padding(EdgeInsets::all(4), vspace(30))}, 1});
    cases.push_back({"a space that does not fit", {table(rows(25, false)), vspace(40)}, 1});
    // A text of blanks in a box without a fill shows nothing, so it counts as space although a
    // text block is there.
    cases.push_back({"an empty text", {table(rows(25, false)), box(BoxSpec().withHeight(40), text(QStringLiteral("  "), theme().base))}, 1});
    // The same spaces are now followed by something visible, which has to be printed, so a second
    // page is started.
    cases.push_back({"text after the space", {table(rows(25, true)), vspace(40), text(QStringLiteral("After"), theme().base)}, 2});
    // This box is as high as the one around the blank text. Only the fill makes it visible, and
    // that alone decides that it needs a page.
    cases.push_back({"a filled box", {table(rows(25, false)), box(BoxSpec().withHeight(40).withFill(Qt::gray))}, 2});
    // The spacer row again, but in a table that draws rules: the rules are visible, so the row may
    // not be dropped.
    cases.push_back({"a ruled table", {table(rows(25, false)), table({spacerRow()}, TableSpec{{}, TableLines{}, true})}, 2});
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own document, because the pages of earlier sections would add to the
        // count.
        PdfDocument doc;
        doc.addSection(Section{PageFormat::letter(), c.body, footer});
        const DisplayDocument d = doc.layout();
        EXPECT_EQ(static_cast<int>(d.pages.size()), c.pages);
    }
}

TEST(PdfLayout, ABlockTallerThanAPageFails)
{
    PdfDocument doc;
    // The content of a letter page is 648 pt high, so 700 fits on no page. The error comes from
    // addSection() itself, not from a later layout() or save().
    EXPECT_THROW(doc.addSection(Section{PageFormat::letter(), {vspace(700)}, {}}), LayoutError);
    // The failed section leaves no page behind, so the document is as it was before the call.
    EXPECT_EQ(doc.pageCount(), 0);
    // A table's row taller than a page fails too.
    TableRow r;
    r.cells = {vspace(900)};
    // Rows are not split, so one of 900 pt cannot be placed on any page, however many are started.
    EXPECT_THROW(doc.addSection(Section{PageFormat::letter(), {table({r})}, {}}), LayoutError);
}

TEST(PdfLayout, LandscapeSwapsTheSizeAndKeepsEachMargin)
{
    // The bottom margin is set before the turn and must still be the bottom one after it: 1.5 cm
    // is 1.5 * 72 / 2.54 = 42.52 pt, while the other sides keep their 56.69, which is 2 cm.
    const PageFormat f = PageFormat::a4().withMarginBottom(cm(1.5)).landscape();
    EXPECT_NEAR(f.width, 841.89, 1e-9);
    EXPECT_NEAR(f.height, 595.28, 1e-9);
    EXPECT_NEAR(f.margin.top, 56.69, 0.01);
    EXPECT_NEAR(f.margin.bottom, 42.52, 0.01);
    EXPECT_NEAR(f.margin.left, 56.69, 0.01);
}

TEST(PdfLayout, JustifiedParagraphFillsItsLinesAndBreaksAcrossPages)
{
    QString words;
    for (int i = 0; i < 1200; ++i)
        words += QStringLiteral("word") + QString::number(i % 10) + QLatin1Char(' ');
    PdfDocument doc;
    // The 0 in the place of the line limit means no limit, as the text runs on over several pages.
    // Trimming removes the blank that the loop leaves after the last word.
    doc.addSection(Section{PageFormat::letter(), {text(words.trimmed(), theme().paragraph, TextOptions{TextAlign::justify, 0, true, true})}, {}});
    const DisplayDocument d = doc.layout();
    ASSERT_GE(d.pages.size(), 2u);
    // Words of a full line reach the right margin.
    double right = 0;
    for (const auto& item : d.pages[0].items)
        if (const auto* t = std::get_if<TextRun>(&item))
            right = std::max(right, t->origin.x() + t->width);
    // Taking the largest right edge checks two things at once: some line reaches the margin at
    // 540, and no line runs past it.
    EXPECT_NEAR(right, 612 - 72, 0.05);
}

TEST(PdfLayout, FitDownScalesOnlyWhatIsTooWide)
{
    auto wide = fitDown(text(QStringLiteral("$123,456,789.00"), theme().base.withSize(7)), Alignment::centerRight());
    auto narrow = fitDown(text(QStringLiteral("$1.00"), theme().base.withSize(7)), Alignment::centerRight());
    wide->layout(Constraints::loose(20, 18));
    narrow->layout(Constraints::loose(40, 18));
    // fitDown() returns a pointer to the general block type, so the cast is needed to read the
    // scale. The scale is known only after layout().
    EXPECT_LT(static_cast<FitDownBlock*>(wide.get())->scale(), 1.0);
    // Exactly 1: the text has room to spare in 40 pt, and it is not enlarged to use it.
    EXPECT_EQ(static_cast<FitDownBlock*>(narrow.get())->scale(), 1.0);
    std::vector<DisplayItem> items;
    Canvas c(&items);
    wide->paint(c, QPointF(0, 0));
    ASSERT_EQ(items.size(), 1u);
    // The recorded width is the one after scaling, so it must stay within the 20 pt offered, apart
    // from rounding.
    EXPECT_LE(std::get<TextRun>(items[0]).width, 20.01);
}

TEST(PdfLayout, ImagesContainOrFitAHeight)
{
    auto img = std::make_shared<QImage>(200, 100, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    img->fill(Qt::red);
    auto contained = image(img, ImageSpec{100, 100, ImageFit::scaleDown});
    contained->layout(Constraints::loose(500, 500));
    std::vector<DisplayItem> items;
    Canvas c(&items);
    contained->paint(c, QPointF(0, 0));
    ASSERT_EQ(items.size(), 1u);
    // 200 x 100 is halved to 100 x 50 to fit the box, and the 50 pt left over are split above and
    // below, which puts the top at 25.
    EXPECT_EQ(std::get<ImageItem>(items[0]).rect, QRectF(0, 25, 100, 50));
    items.clear();
    auto tall = image(img, ImageSpec{20, 20, ImageFit::fitHeight});
    tall->layout(Constraints::loose(500, 500));
    tall->paint(c, QPointF(0, 0));
    ASSERT_EQ(items.size(), 1u);
    // Twenty high; the sides that do not fit the box are cut.
    EXPECT_EQ(std::get<ImageItem>(items[0]).rect, QRectF(0, 0, 20, 20));
    // Scaled by 20 / 100 the picture would be 40 wide in a 20 pt box. Half of it is cut, 50 source
    // pixels on each side, which leaves the source columns from 50 to 150.
    EXPECT_EQ(std::get<ImageItem>(items[0]).source, QRectF(50, 0, 100, 100));
}

TEST(PdfLayout, QuarterTurnedFixedPageFillsItsTurnedSize)
{
    PdfDocument doc;
    const PageFormat f = PageFormat::letter().landscape().withMargins(EdgeInsets::all(8));
    // The expanded box takes the height left under the text and the stretch gives it the full
    // width, so its far corner lies exactly on the 8 pt margins.
    doc.addFixedPage(f, column({text(QStringLiteral("Top"), theme().base), expanded(box(BoxSpec().withFill(Qt::red)))},
                               FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::stretch}),
                     true);
    const DisplayDocument d = doc.layout();
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_TRUE(d.pages[0].quarterTurn);
    // The layout keeps the page upright at 792 x 612 and only marks it as turned. The turn shows
    // in the written file, which pdfinfo reports below as 612 x 792.
    EXPECT_EQ(d.pages[0].size, QSizeF(792, 612));
    const auto boxes = d.pages[0].boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0]->rect.right(), 792 - 8, 0.01);
    EXPECT_NEAR(boxes[0]->rect.bottom(), 612 - 8, 0.01);

    const test::PdfCheck check = test::checkPdf(doc.save(), QStringLiteral("engine-quarter-turn"));
    EXPECT_TRUE(check.qpdfOk) << check.qpdfOutput.toStdString();
    // Reads the file that checkPdf() stored under the name given to it, so that call has to come
    // first.
    const test::ToolResult info = test::runTool(QStringLiteral("pdfinfo"), {test::documentOutputDir() + QStringLiteral("/engine-quarter-turn.pdf")});
    EXPECT_TRUE(info.out.contains(QStringLiteral("612 x 792"))) << info.out.toStdString();
}

TEST(PdfLayout, WrittenFilePassesTheChecksWithEveryFaceEmbedded)
{
    const DocumentTheme t = theme();
    PdfDocument doc;
    // The texts use the four faces of the theme, regular, bold, medium and bold italic. The
    // underlined text keeps the base face, which is why four fonts are expected below and not
    // five.
    doc.addSection(Section{PageFormat::a4(),
                           {text(QStringLiteral("Regular text"), t.base), text(QStringLiteral("Bold text"), t.base.withBold()),
                            text(QStringLiteral("Medium text"), TextStyle{.italic = true}),
                            text(QStringLiteral("Bold italic text"), TextStyle{.bold = true, .italic = true}),
                            text(QStringLiteral("Underlined"), t.base.withUnderline()), textTable(numberedRows(80), tableSpec())},
                           pageFooter()});
    const test::PdfCheck check = test::checkPdf(doc.save(), QStringLiteral("engine-faces"));
    EXPECT_TRUE(check.qpdfOk) << check.qpdfOutput.toStdString();
    EXPECT_EQ(check.fonts.size(), 4) << check.fonts.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(check.notEmbedded.isEmpty()) << check.notEmbedded.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(check.text.contains(QStringLiteral("Bold italic text")));
    EXPECT_TRUE(check.text.contains(QStringLiteral("Row 80")));
    const int pages = doc.pageCount();
    EXPECT_EQ(check.pages, pages);
    // The footer of the second page is looked up in the text of the written file, so the 80 rows
    // also have to run past the first page.
    EXPECT_TRUE(check.text.contains(QStringLiteral("Page 2 of ") + QString::number(pages)));
    EXPECT_FALSE(check.pngs.isEmpty());
}

} // namespace OLP_TEST_FILE
