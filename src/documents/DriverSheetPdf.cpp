/*
 * Builds the driver's two sheets of a day and hands each to the immediate save form. Only the
 * first entry of the day is printed, although the file name carries the route codes of all
 * entries. The check-in sheet gets a section per route with a visit table, totals and blanks to
 * fill in by hand; the bring-backs sheet lists the products of the first route's visits. Both
 * entry points turn exceptions and failed saves into a console line and a false result, so callers
 * handle just a bool.
 */
#include "documents/DriverSheetPdf.h"

#include <cstdint>

#include "customers.pb.h"
#include "documents/DocumentCommon.h"
#include "documents/DocumentSave.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "utils/Logger.h"

namespace olp {

namespace driversheet {

using namespace olp::pdf;

// The visit whose date names the file: the first visit of the first entry's routes.
const UIVisit* firstVisit(const RouteVisits& routes)
{
    // Null visits and routes without visits are passed over, so the result may come from a later
    // route than the first.
    for (const auto& [route, visits] : routes)
        for (const auto& v : visits)
            if (v)
                return v.get();
    return nullptr;
}

QString fileDate(const UIVisit& visit)
{
    // The planned day wins over the creation moment: a visit created on 4 March and planned for 5
    // March 2024 gives 2024_03_5.
    return fileNameDate(visitSheetDate(visit.plannedDate, visit.createdAt));
}

PageFormat sheetFormat()
{
    return PageFormat::a4().withMarginBottom(cm(1.5));
}

BlockPtr sheetHeader(const DocumentTheme& t, const QString& date, const UIRoute& route, const QString& show)
{
    auto headerLine = [&](const QString& line) { return padding(EdgeInsets::only(0, 2, 0, 0), text(line, t.base)); };
    std::vector<BlockPtr> lines{headerLine(QStringLiteral("Date: ") + date), headerLine(QStringLiteral("Configuration: Driver")),
                                headerLine(QStringLiteral("Route Code: ") + route.code)};
    if (!show.isEmpty())
        lines.push_back(headerLine(QStringLiteral("Show: ") + show));
    return headingFrame(std::move(lines));
}

// Without a driver name the label is still printed, followed by an empty underlined run.
BlockPtr driverLine(const DocumentTheme& t, const UIRoute& route)
{
    const TextStyle s = t.base.withSize(14).withBold();
    return richText({TextSpan{QStringLiteral("Driver: "), s}, TextSpan{route.driverName.value_or(QString()), s.withUnderline()}});
}

// A cell of the sheets' tables: a fixed height, insets on the sides, the text placed.
BlockPtr sheetCell(const QString& value, const TextStyle& style, double height, const Alignment& a, double insetLeft, double insetRight)
{
    // The text's own alignment follows the box, so wrapped lines start on the same side: a
    // negative x is a left placement, and every other placement gets centred lines.
    return box(BoxSpec().withHeight(height).withPadding(EdgeInsets::only(insetLeft, 0, insetRight, 0)).withAlignment(a),
               text(value, style, TextOptions{a.x < 0 ? TextAlign::left : TextAlign::center}));
}

// Empty without a customer, so that no lone comma is printed.
QString customerCell(const UIVisit& v)
{
    if (!v.customer)
        return {};
    return qs(v.customer->title()) + QStringLiteral(", ") + qs(v.customer->addr_1());
}

// The blank is kept when a part is missing: code "12" and title "Lobby" give "12 Lobby", a missing
// code gives " Lobby".
QString posCell(const UIVisit& v)
{
    return v.posCode.value_or(QString()) + QLatin1Char(' ') + v.posTitle.value_or(QString());
}

std::vector<BlockPtr> checkInBody(const DocumentTheme& t, const QString& date, const UIRoute& route, const QString& show,
                                  const std::vector<std::shared_ptr<UIVisit>>& visits)
{
    const TextStyle head = t.base.withSize(10).withUnderline();
    const TextStyle cell = t.base.withSize(8);
    TableRow header;
    // The number beside each heading is its inset in points, used on both sides. The order here
    // must match the cells of the visit rows and the column shares below.
    const std::vector<std::pair<QString, double>> heads{
        {QStringLiteral("POS Description"), 2}, {QStringLiteral("Customer/Location"), 2}, {QStringLiteral("Bag #"), 2},
        {QStringLiteral("Bills"), 2},           {QStringLiteral("Refund"), 2},            {QStringLiteral("Change from Fund"), 5},
        {QStringLiteral("Expected Bringbacks"), 5}};
    for (std::size_t i = 0; i < heads.size(); ++i) {
        const Alignment a = i < 2 ? Alignment::bottomLeft() : Alignment::bottomCenter();
        header.cells.push_back(sheetCell(heads[i].first, head, 25, a, heads[i].second, heads[i].second));
    }
    std::vector<TableRow> rows{header};
    // The sums keep the unrounded amounts; rounding to two decimals happens once, when a total is
    // printed.
    double refunds = 0, change = 0;
    // Summed in 64 bits: a day's bring-backs may add up past what one visit holds.
    std::int64_t bringbacks = 0;
    for (const auto& vp : visits) {
        if (!vp)
            continue;
        const UIVisit& v = *vp;
        // A missing amount counts as zero and is printed as such, so the row keeps its seven
        // cells.
        const double r = v.refunds.value_or(0.0);
        const double c = v.change.value_or(0.0);
        refunds += r;
        change += c;
        bringbacks += v.estimatedBringbacks;
        TableRow row;
        row.cells = {sheetCell(posCell(v), cell, 25, Alignment::centerLeft(), 2, 2),
                     sheetCell(customerCell(v), cell, 25, Alignment::centerLeft(), 2, 2),
                     sheetCell(v.cashBagNumber, cell, 25, Alignment::center(), 2, 2),
                     sheetCell(QStringLiteral("____"), cell, 25, Alignment::topCenter(), 2, 2),
                     sheetCell(fixedText(r, 2), cell, 25, Alignment::center(), 2, 2),
                     sheetCell(fixedText(c, 2), cell, 25, Alignment::center(), 2, 2),
                     sheetCell(QString::number(v.estimatedBringbacks), cell, 25, Alignment::center(), 2, 2)};
        rows.push_back(std::move(row));
    }
    TableSpec spec;
    // One share per heading, 29 in all, so each of the two wide text columns gets 6 of 29 parts.
    // The totals row below repeats these numbers.
    for (double share : {6, 6, 3, 3, 3, 4, 4})
        spec.columns.push_back(ColumnWidth::flex(share));
    BlockPtr visitsTable = table(std::move(rows), spec);

    auto totalCell = [&](const QString& total) {
        return box(BoxSpec().withHeight(25).withPadding(EdgeInsets::only(2, 0, 2, 0)).withAlignment(Alignment::center()),
                   column({text(QStringLiteral("______"), cell), vspace(2), text(total, cell)},
                          FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::center, MainAxisSize::min}));
    };
    // The totals are a separate row, not part of the table, and line up through their shares: the
    // 18 empty ones cover the first four columns (6 + 6 + 3 + 3), then 3, 4 and 4 match refund,
    // change and bring-backs. A change to the table's shares has to be made here as well.
    BlockPtr totals = row({spacer(18), expanded(totalCell(fixedText(refunds, 2)), 3), expanded(totalCell(fixedText(change, 2)), 4),
                           expanded(totalCell(QString::number(bringbacks)), 4)});
    // Both kinds of money handed out are added: refunds of 12.50 and change of 40.00 print 52.50.
    BlockPtr disbursements = align(text(QStringLiteral("Total Disbursements: ") + fixedText(change + refunds, 2),
                                        t.base.withSize(10).withBold().withUnderline()),
                                   Alignment::centerRight());
    BlockPtr checkIn = center(column({text(QStringLiteral("# empty bags returned __________________"), cell),
                                      text(QStringLiteral("# of bags requested for next day __________________"), cell), vspace(10),
                                      text(QStringLiteral("Float amount checked in __________________"), cell),
                                      text(QStringLiteral("New float amount requested __________________"), cell),
                                      text(QStringLiteral("Key checked in __________________"), cell)},
                                     FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::end, MainAxisSize::min}));
    return {sheetHeader(t, date, route, show), driverLine(t, route), vspace(40), visitsTable, vspace(20), totals, vspace(20),
            disbursements, vspace(40), checkIn, vspace(60)};
}

std::vector<BlockPtr> bringBacksBody(const DocumentTheme& t, const QString& date, const UIRoute& route,
                                     const std::vector<std::shared_ptr<UIVisit>>& visits)
{
    const TextStyle head = t.base.withSize(10).withUnderline();
    const TextStyle cell = t.base.withSize(8);
    TableRow header;
    // The empty second cell keeps this row at the table's two columns; the visit rows below do the
    // same.
    header.cells = {sheetCell(QStringLiteral("POS Description - Customer/Location"), head, 25, Alignment::bottomLeft(), 2, 2), emptyBox()};
    std::vector<TableRow> rows{header};
    for (const auto& vp : visits) {
        // A visit without items leaves no rows, not even its own heading line. The caller has
        // already made sure that at least one visit has items.
        if (!vp || vp->items.empty())
            continue;
        const UIVisit& v = *vp;
        // For code "12", title "Lobby" and customer "Corner Cafe" at "1 Main St" the line reads
        // "12 Lobby - Corner Cafe, 1 Main St"; without a customer it ends after the title.
        QString line = posCell(v);
        if (v.customer)
            line += QStringLiteral(" - ") + customerCell(v);
        TableRow visitRow;
        visitRow.cells = {sheetCell(line, cell.withBold(), 30, Alignment::centerLeft(), 2, 2), emptyBox()};
        rows.push_back(std::move(visitRow));
        TableRow headings;
        headings.cells = {sheetCell(QStringLiteral("Product"), head, 25, Alignment::centerLeft(), 40, 0),
                          sheetCell(QStringLiteral("Bring Backs"), head, 25, Alignment::centerLeft(), 0, 0)};
        rows.push_back(std::move(headings));
        for (const UIVisitItem& item : v.items) {
            TableRow r;
            // An item without a product keeps its row with an empty name, so its count is not lost
            // from the sheet.
            r.cells = {sheetCell(item.product ? qs(item.product->title()) : QString(), cell, 20, Alignment::centerLeft(), 40, 0),
                       sheetCell(QString::number(item.bringbacks), cell, 20, Alignment::topLeft(), 4, 0)};
            rows.push_back(std::move(r));
        }
    }
    TableSpec spec;
    spec.columns = {ColumnWidth::flex(1), ColumnWidth::naturalFixed()};
    return {sheetHeader(t, date, route, QStringLiteral("Bring Backs")), driverLine(t, route), vspace(40), table(std::move(rows), spec),
            vspace(20), vspace(20), vspace(60)};
}

// The result is always false, which lets a catch block or an error callback log the error and
// produce the sheet's answer in one expression.
bool report(const QString& writer, const std::exception_ptr& e)
{
    consolePrint(writer + QLatin1Char(' ') + rx::errorMessage(e));
    return false;
}

// True once saved; false (and a console line) when the save form fails.
rx::Future<bool> saveSheet(const QString& writer, const QString& fileName, const std::shared_ptr<PdfDocument>& doc)
{
    // A cancelled dialog arrives as an ordinary outcome and so gives true; a failed write arrives
    // as an error and gives false. The first callback also holds the document while the save is
    // under way.
    rx::Promise<bool> done;
    invoicefile::writeNewData(fileName, *doc).then([done, doc](const SaveOutcome&) { done.resolve(true); },
                                                   [done, writer](const rx::Error& e) { done.resolve(report(writer, e)); });
    return done.future();
}

} // namespace driversheet

QString driverFileNamePrefix(const DriverDayMap& day)
{
    // Codes are compared before the dashes are replaced. Routes "A-1", "B2" and "A-1" again give
    // "driver_A_1_B2_", while "A-1" and "A_1" count as two codes and both appear. A null route
    // counts as an empty code.
    QStringList codes;
    for (const auto& [date, routes] : day)
        for (const auto& [route, visits] : routes) {
            const QString code = route ? route->code : QString();
            if (!codes.contains(code))
                codes.append(code);
        }
    return QStringLiteral("driver_") + underscoredDashes(codes.join(QLatin1Char('_'))) + QLatin1Char('_');
}

rx::Future<bool> createDriverCheckInPdf(const DriverDayMap& day, const QString& showText)
{
    using namespace driversheet;
    try {
        // This test has to come first, since front() on an empty container is undefined.
        if (day.empty())
            return rx::Future<bool>::ready(false);
        const auto& [date, routes] = day.front();
        const UIVisit* first = firstVisit(routes);
        if (!first)
            return rx::Future<bool>::ready(false);
        const QString fileName = driverFileNamePrefix(day) + fileDate(*first);
        auto doc = std::make_shared<PdfDocument>();
        // A null route is skipped, but a route without visits still gets its section, with totals
        // of zero. If no section is added, the save form fails with NothingToPrint and the result
        // is false.
        for (const auto& [route, visits] : routes) {
            if (!route)
                continue;
            const DocumentTheme t = DocumentTheme::standard();
            doc->addSection(Section{sheetFormat(), checkInBody(t, date, *route, showText, visits), pageNumberFooter(t)});
        }
        return saveSheet(QStringLiteral("createDriverCheckInPdf"), fileName, doc);
    } catch (...) {
        return rx::Future<bool>::ready(report(QStringLiteral("createDriverCheckInPdf"), std::current_exception()));
    }
}

rx::Future<bool> createBringBacksPdf(const std::optional<DriverDayMap>& day)
{
    using namespace driversheet;
    try {
        // The order of the tests matters: each one makes the access in the next one valid, down to
        // routes.front() below.
        if (!day || day->empty() || day->front().second.empty())
            return rx::Future<bool>::ready(false);
        const auto& [date, routes] = day->front();
        const auto& [route, visits] = routes.front();
        bool anyPrinted = false;
        // One visit with items is enough to print the sheet; null visits do not count.
        for (const auto& v : visits)
            anyPrinted = anyPrinted || (v && !v->items.empty());
        if (!route || visits.empty() || !anyPrinted)
            return rx::Future<bool>::ready(false);
        // The result of firstVisit() can be dereferenced without a test, because the check above
        // proved that this first route holds a visit that is not null.
        const QString fileName = driverFileNamePrefix(*day) + QStringLiteral("BringBacks_") + fileDate(*firstVisit(routes));
        const DocumentTheme t = DocumentTheme::standard();
        auto doc = std::make_shared<PdfDocument>();
        doc->addSection(Section{sheetFormat(), bringBacksBody(t, date, *route, visits), pageNumberFooter(t)});
        return saveSheet(QStringLiteral("createBringBacksPdf"), fileName, doc);
    } catch (...) {
        return rx::Future<bool>::ready(report(QStringLiteral("createBringBacksPdf"), std::current_exception()));
    }
}

} // namespace olp
