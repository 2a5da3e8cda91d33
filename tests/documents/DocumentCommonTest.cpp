// What the writers share: names and dates, the address line, image addresses and cells,
// and the save forms.
#include <gtest/gtest.h>

#include <algorithm>

#include "documents/DocumentCommon.h"
#include "documents/WriterFixture.h"
#include "models/UICustomer.h"
#include "utils/Logger.h"
#include "utils/TextUtils.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// Returns what the code prints to standard output while the console log is switched on. The log is
// off afterwards, whatever it was before. Asynchronous work has to be waited for inside the passed
// function, because output that comes after the capture ends is not in the result.
QString consoleOf(const std::function<void()>& run)
{
    setConsoleEnabled(true);
    testing::internal::CaptureStdout();
    run();
    const std::string out = testing::internal::GetCapturedStdout();
    setConsoleEnabled(false);
    return QString::fromStdString(out);
}

// The smallest document with something to print: one letter-size section holding one line of text.
pdf::PdfDocument onePage(const QString& line)
{
    pdf::PdfDocument doc;
    doc.addSection(pdf::Section{pdf::PageFormat::letter(), {pdf::text(line, pdf::DocumentTheme::standard().base)}, {}});
    return doc;
}
} // namespace

TEST(NaturalOrder, NumbersCompareByValue)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Equal numbers with different zeros are the subtle cases. "a2" comes before "a02" because
    // nothing else separates them, but "a02b" comes before "a2c": both numbers are 2, so the
    // letters after them decide first.
    const Case cases[] = {
        {"vending 9", "vending 10", -1}, {"vending 10", "vending 9", 1}, {"a", "b", -1}, {"abc", "abc", 0},
        {"a2", "a02", -1},               {"a02b", "a2c", -1},            {"x", "x1", -1}, {"10", "9", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const int r = naturalCompare(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        // Only the sign of the result is compared, so the function may return any size of number.
        EXPECT_EQ(r < 0 ? -1 : (r > 0 ? 1 : 0), c.sign);
    }
    QStringList titles{QStringLiteral("b-Route 10"), QStringLiteral("B-Route 9"), QStringLiteral("Alpha")};
    // The callback lowercases both titles, so the two routes share the same prefix and their
    // numbers decide.
    std::sort(titles.begin(), titles.end(), [](const QString& x, const QString& y) { return naturalCompare(x.toLower(), y.toLower()) < 0; });
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Alpha"), QStringLiteral("B-Route 9"), QStringLiteral("b-Route 10")}));
}

TEST(DocumentCommon, NamesAndDates)
{
    // Supplies the clock that is set below; the report name takes its date from it.
    TestPlatformScope scope;
    // The month is padded to two digits and the day is not, so 5 March gives 03_5.
    EXPECT_EQ(fileNameDate(QDateTime(QDate(2024, 3, 5), QTime(9, 0))), QStringLiteral("2024_03_5"));
    EXPECT_EQ(fileNameDate(QDateTime(QDate(2024, 12, 25), QTime(9, 0))), QStringLiteral("2024_12_25"));
    scope.clock->set(QDateTime(QDate(2024, 5, 7), QTime(10, 0)));
    // Each space and bracket becomes an underscore of its own: "Sales (May)" turns into
    // "Sales__May_", and the underscore before the date makes the second pair.
    EXPECT_EQ(reportFileName(QStringLiteral("Sales (May)")), QStringLiteral("report_Sales__May__2024_05_7"));
    // Underscores already in the name stay as they are.
    EXPECT_EQ(underscoredDashes(QStringLiteral("R-1_R-2")), QStringLiteral("R_1_R_2"));
}

TEST(DocumentCommon, LocationAddressLine)
{
    UILocation l;
    l.address = QStringLiteral("1 Main St");
    l.state = QStringLiteral("NY");
    l.zip = QStringLiteral("10001");
    // The city is not set, and its place closes up without a double comma.
    EXPECT_EQ(locationAdress(&l), QStringLiteral("1 Main St, NY, 10001"));
    UILocation city;
    city.city = QStringLiteral("Albany");
    // The separator belongs to the part that follows it, so it is written even when no street
    // address comes first.
    EXPECT_EQ(locationAdress(&city), QStringLiteral(", Albany"));
    EXPECT_EQ(locationAdress(nullptr), QString());
}

TEST(DocumentCommon, StoredImageNamesBecomeAddresses)
{
    const QString base = QStringLiteral("https://storage.example/bucket/");
    const QString host = QStringLiteral("storage.example");
    struct Case {
        QString stored;
        QString address;
    };
    // The first four are already addresses or paths and come back unchanged. A bare name is put
    // together from the base, "static/", the name and ".jpeg".
    const std::vector<Case> cases{
        {QStringLiteral("https://cdn.other/static/a.png"), QStringLiteral("https://cdn.other/static/a.png")},
        {QStringLiteral("logos/static/b.jpeg"), QStringLiteral("logos/static/b.jpeg")},
        {QStringLiteral("http://storage.example/x.jpeg"), QStringLiteral("http://storage.example/x.jpeg")},
        {QStringLiteral("https://elsewhere.example/logo.png"), QStringLiteral("https://elsewhere.example/logo.png")},
        {QStringLiteral("0b7c5d4e"), QStringLiteral("https://storage.example/bucket/static/0b7c5d4e.jpeg")},
        {QString(), QStringLiteral("https://storage.example/bucket/static/.jpeg")},
    };
    // The stored name is added to the failure message because the loop sets no trace.
    for (const auto& c : cases)
        EXPECT_EQ(storedImageAddress(c.stored, base, host), c.address) << c.stored.toStdString();
}

class ImageCellTest : public WriterTest {};

TEST_F(ImageCellTest, NeverFailsAndGivesTheEmptyBoxWithoutAPicture)
{
    // Without an address the cell is ready at once, and the next check shows that no request went
    // out.
    auto empty = imageCell(QString());
    ASSERT_TRUE(empty.isReady());
    EXPECT_TRUE(images->requests.isEmpty());
    EXPECT_EQ(empty.value()->layout(pdf::Constraints::loose(500, 500)), QSizeF(0, 0));

    const QString missing = QStringLiteral("https://images.example/404.png");
    // No answer is registered for this address, so the fetch fails. The future still completes
    // with a value, and the failure shows only in the log. A failed ASSERT inside the lambda
    // leaves the lambda, not the test.
    QString console = consoleOf([&] {
        auto f = imageCell(missing);
        ASSERT_TRUE(waitFor(f));
        EXPECT_EQ(f.value()->layout(pdf::Constraints::loose(500, 500)), QSizeF(0, 0));
    });
    EXPECT_TRUE(console.startsWith(QStringLiteral("_imageCell "))) << console.toStdString();

    // Here the fetch succeeds and the bytes cannot be read as a picture; the outcome has to be the
    // same.
    images->answers[QStringLiteral("https://images.example/junk")] = QByteArray("not a picture");
    console = consoleOf([&] {
        auto f = imageCell(QStringLiteral("https://images.example/junk"));
        ASSERT_TRUE(waitFor(f));
        EXPECT_EQ(f.value()->layout(pdf::Constraints::loose(500, 500)), QSizeF(0, 0));
    });
    EXPECT_TRUE(console.startsWith(QStringLiteral("_imageCell ")));

    // A small picture is not enlarged; its box is 100 x 100.
    images->answers[QStringLiteral("https://images.example/small.png")] = pngBytes(40, 20, Qt::blue);
    auto small = imageCell(QStringLiteral("https://images.example/small.png"));
    ASSERT_TRUE(waitFor(small));
    EXPECT_EQ(small.value()->layout(pdf::Constraints::loose(500, 500)), QSizeF(100, 100));
    std::vector<pdf::DisplayItem> items;
    // The canvas records what is painted as items in the list, so the position of the picture can
    // be read without rendering.
    pdf::Canvas c(&items);
    small.value()->paint(c, QPointF(0, 0));
    ASSERT_EQ(items.size(), 1u);
    // The picture keeps its 40 x 20 size and is centred in the box: (100 - 40) / 2 = 30 from the
    // left and (100 - 20) / 2 = 40 from the top.
    EXPECT_EQ(std::get<pdf::ImageItem>(items[0]).rect, QRectF(30, 40, 40, 20));
}

class SaveFormsTest : public WriterTest {};

TEST_F(SaveFormsTest, NamesAreCleanedAndWaitingFormsWaitForTheDialog)
{
    const QString path = acceptSave(QStringLiteral("x.pdf"));
    auto done = invoicefile::writeNewData(QStringLiteral("A&B Vending-East"), onePage(QStringLiteral("Hello")));
    // No wait is needed: this form is complete only once the dialog has been answered, and that
    // has happened by the time the call returns.
    ASSERT_TRUE(done.isReady());
    EXPECT_TRUE(done.value().saved());
    ASSERT_EQ(platformScope.saveChooser->requests.size(), 1u);
    // The ampersand, the space and the dash each become an underscore, and the extension is added
    // here.
    EXPECT_EQ(platformScope.saveChooser->requests[0].suggestedFileName, QStringLiteral("A_B_Vending_East.pdf"));
    EXPECT_EQ(platformScope.saveChooser->requests[0].filterText, QStringLiteral("PDF File (*.pdf)"));
    EXPECT_TRUE(readFile(path).startsWith("%PDF"));
    EXPECT_EQ(platformScope.opener->opened.size(), 1u);

    // The template form always saves as "template"; a cancelled dialog saves nothing.
    auto cancelled = pdftemplates::writeNewData(onePage(QStringLiteral("Check")));
    ASSERT_TRUE(cancelled.isReady());
    // Cancelling is an ordinary outcome held in the value, not an error of the future.
    EXPECT_TRUE(cancelled.value().cancelled());
    EXPECT_EQ(platformScope.saveChooser->requests.back().suggestedFileName, QStringLiteral("template.pdf"));
}

TEST_F(SaveFormsTest, QueuedFormsCompleteBeforeTheDialogAndEndObservably)
{
    acceptSave(QStringLiteral("queued.pdf"));
    auto done = visitsreport::writeNewData(QStringLiteral("visits_report_R1_2024_03_5"), onePage(QStringLiteral("Visits")));
    // The future is ready while no dialog has been shown, so it says only that the document was
    // queued. How the save ended is read from the queue's outcomes below.
    ASSERT_TRUE(done.isReady());
    EXPECT_FALSE(done.hasError());
    EXPECT_TRUE(platformScope.saveChooser->requests.empty());
    EXPECT_EQ(DocumentSaveQueue::pending(), 1);
    // Waiting for the queue to go idle is what lets the dialog run.
    ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
    ASSERT_EQ(platformScope.saveChooser->requests.size(), 1u);
    const auto outcomes = DocumentSaveQueue::takeOutcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].saved());
}

TEST_F(SaveFormsTest, ADocumentWithoutPagesIsNeverSaved)
{
    pdf::PdfDocument empty;
    // The first form yields a save outcome; mapping it to an empty unit gives both futures the
    // same type, which the braced list needs for one loop.
    for (auto f : {invoicefile::writeNewData(QStringLiteral("a"), empty).map([](const SaveOutcome&) { return rx::Unit{}; }),
                   pdffiles::writeReportData(empty, QStringLiteral("b"))}) {
        ASSERT_TRUE(f.isReady());
        ASSERT_TRUE(f.hasError());
        EXPECT_EQ(rx::errorMessage(f.error()), QStringLiteral("There is nothing to print"));
    }
    // The refusal comes before either route to a save: nothing was queued and no dialog was
    // opened.
    EXPECT_EQ(DocumentSaveQueue::pending(), 0);
    EXPECT_TRUE(platformScope.saveChooser->requests.empty());
}

} // namespace OLP_TEST_FILE
