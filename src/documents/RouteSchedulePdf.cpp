/*
 * Prints the stops of the chosen routes for one day as a landscape A4 table and passes the
 * document on to be saved. The routes are sorted by code first, since the first of them with a
 * stop sequence for the weekday fixes the order of the stops. Stops outside that sequence follow
 * by location id. Each stop then becomes one row, with a row below it for each of its points of
 * sale.
 */
#include "documents/RouteSchedulePdf.h"

#include <algorithm>
#include <set>

#include "documents/DocumentCommon.h"
#include "documents/DocumentSave.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIScheduleItem.h"
#include "utils/DateText.h"

namespace olp {

namespace scheduledoc {

using namespace olp::pdf;

BlockPtr scheduleCell(const QString& value, const TextStyle& style, const Alignment& a)
{
    return box(BoxSpec().withHeight(25).withPadding(EdgeInsets::only(2, 0, 2, 0)).withAlignment(a), text(value, style, TextOptions{TextAlign::left, 2}));
}

QString customerText(const customers::Customer& c)
{
    const QString title = qs(c.title());
    const QString code = qs(c.code());
    // A customer whose title equals its code is printed once; code "C12" with title "Main Hall"
    // gives "C12, Main Hall".
    if (title == code)
        return title;
    return code + QStringLiteral(", ") + title;
}

} // namespace scheduledoc

// An exception thrown while the table is put together comes back as a failed future, so the caller
// has one place to handle errors.
rx::Future<rx::Unit> createRouteSchedulePdf(const SchedulePDFData& data)
{
    using namespace scheduledoc;
    try {
        // Null entries are dropped here so that the loops below can dereference freely. The copy
        // holds only pointers, and sorting it leaves the caller's list as it was.
        std::vector<std::shared_ptr<UIRoute>> routes;
        if (data.routes)
            for (const auto& r : *data.routes)
                if (r)
                    routes.push_back(r);
        QStringList givenCodes;
        for (const auto& r : routes)
            givenCodes.append(r->code);
        // Built before the sort: the file name keeps the codes in the order given, while the
        // heading lists them sorted.
        const QString fileName = QStringLiteral("route_schedule_") + underscoredDashes(givenCodes.join(QLatin1Char('_'))) + QLatin1Char('_')
                                 + fileNameDate(data.date);
        std::stable_sort(routes.begin(), routes.end(), [](const auto& a, const auto& b) { return a->code < b->code; });
        QStringList sortedCodes;
        for (const auto& r : routes)
            sortedCodes.append(r->code);

        // The stop order of the day's weekday.
        std::vector<int> daySequence;
        // Qt counts from 1 for Monday to 7 for Sunday, and the sequences have to number their days
        // the same way to match.
        const int weekday = data.date.date().dayOfWeek();
        bool found = false;
        for (const auto& r : routes) {
            // The first match wins, in code order. If routes A and B both have a sequence for the
            // day, only A's is used, and B's other stops fall into the rest below.
            for (const auto& seq : r->locationSequences)
                if (!found && seq.day_of_week() == weekday) {
                    daySequence.assign(seq.location_ids().begin(), seq.location_ids().end());
                    found = true;
                }
        }
        std::vector<std::shared_ptr<UIScheduleItemStop>> stops;
        if (data.stops)
            for (const auto& s : *data.stops)
                if (s)
                    stops.push_back(s);
        std::vector<std::shared_ptr<UIScheduleItemStop>> printed;
        const std::set<int> inSequence(daySequence.begin(), daySequence.end());
        // One row per id of the sequence, taken from the last stop at that location. An id without
        // a stop gives no row.
        for (int id : daySequence) {
            std::shared_ptr<UIScheduleItemStop> last;
            for (const auto& s : stops)
                if (s->customerLocationId == id)
                    last = s;
            if (last)
                printed.push_back(last);
        }
        // Sequence 5, 3 with stops at 3, 5, 9 and 8 prints 5, 3, 8, 9. With no sequence for the
        // weekday, all stops land here and are ordered by location id.
        std::vector<std::shared_ptr<UIScheduleItemStop>> rest;
        for (const auto& s : stops)
            if (!inSequence.count(s->customerLocationId))
                rest.push_back(s);
        std::stable_sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) { return a->customerLocationId < b->customerLocationId; });
        printed.insert(printed.end(), rest.begin(), rest.end());

        const DocumentTheme t = DocumentTheme::standard();
        const TextStyle ten = t.base.withSize(10);
        TableRow head;
        for (const char* h : {"Customer", "Customer Location", "POS", "POS Location", "Route"})
            head.cells.push_back(scheduleCell(QString::fromLatin1(h), t.base.withSize(14).withUnderline(), Alignment::bottomLeft()));
        std::vector<TableRow> rows{head};
        for (const auto& stop : printed) {
            QString address = qs(stop->customerLocation.address());
            address.replace(QStringLiteral("\n,"), QStringLiteral(", "));
            TableRow stopRow;
            stopRow.cells = {scheduleCell(customerText(stop->customer), ten, Alignment::centerLeft()),
                             scheduleCell(address, ten, Alignment::centerLeft()), scheduleCell(QString(), ten, Alignment::centerLeft()),
                             scheduleCell(QString(), ten, Alignment::centerLeft())};
            rows.push_back(std::move(stopRow));
            // The first two cells stay empty so that the row reads as part of the stop above it. A
            // missing point of sale or route leaves its cells blank.
            for (const auto& posRow : stop->poses()) {
                if (!posRow)
                    continue;
                TableRow r;
                r.cells = {scheduleCell(QString(), ten, Alignment::centerLeft()), scheduleCell(QString(), ten, Alignment::centerLeft()),
                           scheduleCell(posRow->pos ? posRow->pos->title : QString(), ten, Alignment::centerLeft()),
                           scheduleCell(posRow->pos ? posRow->pos->address.value_or(QString()) : QString(), ten, Alignment::centerLeft()),
                           scheduleCell(posRow->route ? posRow->route->code : QString(), t.base, Alignment::centerLeft())};
                rows.push_back(std::move(r));
            }
        }
        TableSpec spec;
        // Five equal columns, one for each heading; a new heading needs a column here too.
        spec.columns.assign(5, ColumnWidth::flex(1));
        auto headerLine = [&](const QString& line) { return padding(EdgeInsets::only(0, 0, 0, 4), text(line, t.base)); };
        BlockPtr header = headingFrame({headerLine(QStringLiteral("Date: ") + formatDatePattern(data.date, QStringLiteral("MMMM dd, yyyy"))),
                                        headerLine(QStringLiteral("Routes: ") + sortedCodes.join(QStringLiteral(", ")))});
        PdfDocument doc;
        doc.addSection(Section{PageFormat::a4().withMarginBottom(cm(1.5)).landscape(),
                               {header, vspace(40), table(std::move(rows), spec), vspace(40)}, pageNumberFooter(t)});
        // The outcome of the save is dropped, so the caller learns that the step has ended but not
        // how.
        return invoicefile::writeNewData(fileName, doc).map([](const SaveOutcome&) { return rx::Unit{}; });
    } catch (...) {
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

} // namespace olp
