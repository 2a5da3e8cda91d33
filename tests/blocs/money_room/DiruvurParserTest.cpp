/*
 * Feeds report text to a DiruvurParser and compares the records that come out, first as whole
 * texts, then cut into chunks, then through the diruvurReports stream. A report opens with
 * SUB-BATCH, may name its bag in a letter line such as A:0042, lists its numbers after CT, closes
 * them with RT and is emitted at GT. The parser keeps its state between chunks, so each text needs
 * a parser of its own, and finish must come last to take in a line that has no break yet.
 */
#include <gtest/gtest.h>

#include <limits>

#include <QCoreApplication>
#include <QStringList>

#include "blocs/money_room/DiruvurParser.h"
#include "core/rx/Subject.h"

namespace OLP_TEST_FILE {

using namespace olp;

// The last line gets a break as well, so texts made here can be joined with + without two lines
// running into one.
QString lines(const QStringList& l)
{
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// A whole report: the header lines, the count section and the end.
QString report(const QStringList& header, const QStringList& counts)
{
    QStringList l{QStringLiteral("SUB-BATCH")};
    l << header << QStringLiteral("CT") << counts << QStringLiteral("RT") << QStringLiteral("GT");
    return lines(l);
}

// Records come from both calls: addChunk returns those completed by whole lines, finish the one
// whose GT stands on a last line without a break.
std::vector<DiruvurReport> parseAll(const QString& text)
{
    DiruvurParser p;
    auto out = p.addChunk(text);
    for (auto& r : p.finish())
        out.push_back(r);
    return out;
}

// The fourth field, which the parser does not fill in these cases, is left empty.
DiruvurReport rec(const QString& bag, std::int64_t coins, std::int64_t bills)
{
    return DiruvurReport{bag, coins, bills, QString()};
}

// The first number is the coins and the next five add up to the bills: 150, and 2000 + 500 + 0 +
// 100 + 0 = 2600. Most cases below expect this pair.
const QStringList sixCounts{QStringLiteral("150"), QStringLiteral("2000"), QStringLiteral("500"), QStringLiteral("0"),
                            QStringLiteral("100"), QStringLiteral("0")};

TEST(DiruvurParser, EdgeCasesOfTheReportText)
{
    struct Case {
        const char* name;
        QString text;
        // In the order in which the reports end; an empty list means that the text gives no record
        // at all.
        std::vector<DiruvurReport> expected;
    };
    // Two of these among the bills would overflow a 64-bit sum, which has to stop at the maximum
    // instead of wrapping round to a negative number.
    const QString big = QString::number(std::numeric_limits<std::int64_t>::max());
    // Two cases worth tracing. With noise, the numbers left are 1, 2, 3, -4, 5 and 6, so coins are
    // 1 and bills 2 + 3 - 4 + 5 + 6 = 12; an empty line, x and 1.5 take no place among the six.
    // Without RT, the second report runs on into the first: 1 and 2 are followed by 3, 4, 5 and 6,
    // which gives bag 1 with coins 1 and bills 20, and A:2 is ignored.
    const std::vector<Case> cases = {
        {"one report", report({QStringLiteral("A:0042")}, sixCounts), {rec(QStringLiteral("0042"), 150, 2600)}},
        {"eight numbers use six", report({QStringLiteral("A:7")}, sixCounts + QStringList{QStringLiteral("9"), QStringLiteral("9")}),
         {rec(QStringLiteral("7"), 150, 2600)}},
        {"no bag number", report({}, sixCounts), {rec(QString(), 150, 2600)}},
        {"last letter with a value wins",
         report({QStringLiteral("A:1"), QStringLiteral("D:2"), QStringLiteral("B:  ")}, sixCounts), {rec(QStringLiteral("2"), 150, 2600)}},
        {"second colon ends the value", report({QStringLiteral("A:12:34")}, sixCounts), {rec(QStringLiteral("12"), 150, 2600)}},
        {"a blank before the key", report({QStringLiteral(" A:12")}, sixCounts), {rec(QString(), 150, 2600)}},
        {"start marker with blanks", lines(QStringList{QStringLiteral("  SUB-BATCH  "), QStringLiteral("A:5"), QStringLiteral("CT")} + sixCounts +
                                           QStringList{QStringLiteral("RT"), QStringLiteral("GT")}),
         {rec(QStringLiteral("5"), 150, 2600)}},
        {"keys are case-sensitive", lines(QStringList{QStringLiteral("SUB-BATCH"), QStringLiteral("A:5"), QStringLiteral("ct")} + sixCounts),
         {}},
        {"lower-case gt does not end", lines(QStringList{QStringLiteral("SUB-BATCH"), QStringLiteral("CT")} + sixCounts +
                                             QStringList{QStringLiteral("RT"), QStringLiteral("gt")}),
         {}},
        {"blanks around numbers, noise skipped",
         report({}, {QStringLiteral(" 1 "), QStringLiteral(""), QStringLiteral("x"), QStringLiteral("1.5"), QStringLiteral("2"),
                     QStringLiteral("3"), QStringLiteral("-4"), QStringLiteral("5"), QStringLiteral("6")}),
         {rec(QString(), 1, 12)}},
        {"second SUB-BATCH changes nothing",
         lines(QStringList{QStringLiteral("SUB-BATCH"), QStringLiteral("A:1"), QStringLiteral("SUB-BATCH"), QStringLiteral("CT")} + sixCounts +
               QStringList{QStringLiteral("RT"), QStringLiteral("GT")}),
         {rec(QStringLiteral("1"), 150, 2600)}},
        {"report without GT emitted at the next GT",
         lines(QStringList{QStringLiteral("SUB-BATCH"), QStringLiteral("A:1"), QStringLiteral("CT")} + sixCounts + QStringList{QStringLiteral("RT")}) +
             report({QStringLiteral("A:2")}, {QStringLiteral("9")}),
         {rec(QStringLiteral("1"), 150, 2600)}},
        {"report without RT keeps collecting",
         lines(QStringList{QStringLiteral("SUB-BATCH"), QStringLiteral("A:1"), QStringLiteral("CT"), QStringLiteral("1"), QStringLiteral("2")}) +
             report({QStringLiteral("A:2")}, {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}),
         {rec(QStringLiteral("1"), 1, 20)}},
        {"noise before the first report", lines(QStringList{QStringLiteral("GT"), QStringLiteral("CT"), QStringLiteral("A:9")}) +
                                              report({QStringLiteral("A:3")}, sixCounts),
         {rec(QStringLiteral("3"), 150, 2600)}},
        {"GT with under six numbers resets", report({QStringLiteral("A:1")}, {QStringLiteral("1")}) + report({QStringLiteral("A:2")}, sixCounts),
         {rec(QStringLiteral("2"), 150, 2600)}},
        {"the next report starts afresh",
         report({QStringLiteral("A:1")}, sixCounts + QStringList{QStringLiteral("7")}) + report({}, sixCounts),
         {rec(QStringLiteral("1"), 150, 2600), rec(QString(), 150, 2600)}},
        {"bills saturate", report({}, {QStringLiteral("1"), big, big, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}),
         {rec(QString(), 1, std::numeric_limits<std::int64_t>::max())}},
        {"a number beyond 64 bits is skipped",
         report({}, QStringList{QStringLiteral("99999999999999999999")} + sixCounts), {rec(QString(), 150, 2600)}},
        {"CR-only breaks", report({QStringLiteral("A:8")}, sixCounts).replace(QLatin1Char('\n'), QLatin1Char('\r')),
         {rec(QStringLiteral("8"), 150, 2600)}},
        {"CRLF breaks", report({QStringLiteral("A:8")}, sixCounts).replace(QStringLiteral("\n"), QStringLiteral("\r\n")),
         {rec(QStringLiteral("8"), 150, 2600)}},
        {"a last line without break at the end", report({QStringLiteral("A:8")}, sixCounts).chopped(1), {rec(QStringLiteral("8"), 150, 2600)}},
    };
    // EXPECT rather than ASSERT, so that one failing case does not hide those after it; the name
    // tells which one it was.
    for (const auto& c : cases)
        EXPECT_EQ(parseAll(c.text), c.expected) << c.name;
}

TEST(DiruvurParser, ASampleSplitAtEveryPositionGivesTheSameRecords)
{
    // The replace applies to the first report alone, so the sample mixes CRLF breaks with the
    // plain line feeds of the second report.
    const QString sample = QStringLiteral("noise\r\n") + report({QStringLiteral("A:0042")}, sixCounts).replace(QStringLiteral("\n"), QStringLiteral("\r\n")) +
                           report({QStringLiteral("B:77")}, sixCounts);
    const auto whole = parseAll(sample);
    // Without this check, a parser that found nothing would pass every comparison below, empty
    // against empty.
    ASSERT_EQ(whole.size(), 2u);
    // Both loops include the end position, so the first, middle or last chunk may be empty. The
    // first cut visits every position, also the one between CR and LF; the second moves on in
    // steps of 7, which keeps the number of runs down.
    for (qsizetype i = 0; i <= sample.size(); ++i) {
        for (qsizetype j = i; j <= sample.size(); j += 7) {
            // A new parser for each pair of cuts, since leftovers of the last run would change the
            // result.
            DiruvurParser p;
            auto out = p.addChunk(sample.left(i));
            for (auto& r : p.addChunk(sample.mid(i, j - i)))
                out.push_back(r);
            for (auto& r : p.addChunk(sample.mid(j)))
                out.push_back(r);
            for (auto& r : p.finish())
                out.push_back(r);
            ASSERT_EQ(out, whole) << "split at " << i << " and " << j;
        }
    }
}

TEST(DiruvurParser, TheStreamDeliversEachRecordOneTurnLaterAndPassesErrors)
{
    rx::PublishSubject<QString> chunks;
    std::vector<DiruvurReport> got;
    int errors = 0;
    bool ended = false;
    auto sub = diruvurReports(chunks.stream()).listen([&](const DiruvurReport& r) { got.push_back(r); }, [&](const rx::Error&) { ++errors; },
                                                      [&]() { ended = true; });
    const QString text = report({QStringLiteral("A:1")}, sixCounts);
    // Ten characters are exactly SUB-BATCH and its break, so the report is open when the error
    // comes.
    chunks.add(text.left(10));
    // The error reaches the listener at once and leaves the parser as it was: the rest of the text
    // still completes the report of bag 1.
    chunks.addError(std::make_exception_ptr(std::runtime_error("link")));
    chunks.add(text.mid(10));
    EXPECT_TRUE(got.empty()) << "delivered in a later turn";
    EXPECT_EQ(errors, 1);
    // Runs the event loop's pending work, in which the record is handed over.
    QCoreApplication::processEvents();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], rec(QStringLiteral("1"), 150, 2600));
    // Opens a report that has neither numbers nor GT, so closing the stream finds it unfinished.
    chunks.add(lines(QStringList{QStringLiteral("SUB-BATCH"), QStringLiteral("CT")}));
    chunks.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ended);
    EXPECT_EQ(got.size(), 1u) << "a pending report is dropped at the end";
}

} // namespace OLP_TEST_FILE
