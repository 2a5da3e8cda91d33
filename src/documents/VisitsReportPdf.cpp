/*
 * Lays out a landscape A4 report of a day's visits and hands it to the save helper under a name
 * built from the routes and the date. The entry function checks its input, then walks the stops
 * once: a title row for the stop, then its visits through visitRow, which also adds their figures
 * to a shared Totals. The totals row must therefore be built after that walk. What throws on the
 * way comes back as a failed future, not as an exception.
 */
#include "documents/VisitsReportPdf.h"

#include <stdexcept>

#include "documents/DocumentCommon.h"
#include "documents/DocumentSave.h"
#include "models/Money.h"
#include "models/Timestamps.h"
#include "models/UIEnums.h"
#include "models/UIVisit.h"
#include "utils/DateText.h"

namespace olp {

namespace visitsreportpdf {

using namespace olp::pdf;

// Sales in currency units, with the tax added for the delivery and micromarket types. The tax is
// held in cents, hence the division: sales of 120.50 with a tax of 825 give 120.50 + 8.25 =
// 128.75. A visit without a type counts 0.
double estimatedGrossSales(const UIVisit& v)
{
    if (!v.posType)
        return 0;
    switch (*v.posType) {
    case PosType::delivery:
    case PosType::micromarket:
        return v.totalProductSales + v.totalSalTaxes / 100.0;
    case PosType::vending:
    case PosType::food:
        return v.totalProductSales;
    case PosType::nonRevenue:
        return 0;
    }
    // Reached for a stored value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new type is not handled.
    return 0;
}

// A cell of the report: 8 pt black, centred, on at most two lines unless told.
BlockPtr reportCell(const QString& value, const TextStyle& style, int maxLines = 2)
{
    return center(text(value, style, TextOptions{TextAlign::center, maxLines}));
}

// Running sums over the printed visits, filled by visitRow and read by the totals row. The money
// is in currency units, not cents.
struct Totals {
    int stockouts = 0;
    double gross = 0;
    double counted = 0;
    double meter = 0;
    double cashless = 0;
};

// Besides building the row, this adds the visit's figures to totals, so it must run exactly once
// for a printed visit. The twelve cells stand in the order of the header cells in
// createVisitsOnDayReport; moving one means moving the other.
TableRow visitRow(const UIVisit& v, const TextStyle& s, Totals& totals)
{
    const int stockouts = v.numberOfStockoutExceptions.value_or(0);
    const double gross = estimatedGrossSales(v);
    totals.stockouts += stockouts;
    totals.gross += gross;
    totals.counted += v.totalActualSales;
    // A visit without a meter figure adds 0 here while its own cell below stays blank, so a
    // missing figure can be told from a true zero.
    totals.meter += v.meterOverShort.value_or(0.0);
    totals.cashless += v.totalCashlessSales;
    const TextStyle bold = s.withBold();
    BlockPtr pos = padding(EdgeInsets::only(4, 0, 0, 0),
                           row({padding(EdgeInsets::only(8, 0, 8, 0), text(v.posCode.value_or(QString()), s, TextOptions{TextAlign::left, 2})),
                                flexible(text(v.posTitle.value_or(QString()), s, TextOptions{TextAlign::left, 2}))},
                               FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::center}));
    TableRow r;
    r.align = CellAlign::middle;
    // The fill levels are fractions turned into whole percents: 0.854 shows as 85. A visit whose
    // posId is missing or 0 is labelled as inventory whatever its type.
    r.cells = {pos,
               reportCell(v.cashBagNumber.isEmpty() ? QStringLiteral("-") : v.cashBagNumber, s),
               reportCell(QString::number(roundToInt(v.filledToParStart * 100)), s),
               reportCell(QString::number(roundToInt(v.filledToParEnd * 100)), s),
               reportCell(QString::number(stockouts), bold),
               reportCell(typeOfWorkLabel(v.typeActual(), v.posId.value_or(0) == 0), s),
               reportCell(currencyText(gross), bold),
               reportCell(currencyText(v.totalActualSales), s),
               reportCell(v.meterOverShort ? currencyText(*v.meterOverShort) : QString(), s, 1),
               reportCell(currencyText(v.totalCashlessSales), s),
               reportCell(v.dexFileId != 0 ? QStringLiteral("YES") : QStringLiteral("NO"), s),
               reportCell(v.uiStatus(), s, 1)};
    return r;
}

} // namespace visitsreportpdf

// The flag is tested first, so the type has no say when it is set. A value outside the enumerators
// gives a null string.
QString typeOfWorkLabel(UIVisitType type, bool inventory)
{
    if (inventory)
        return QStringLiteral("Inventory");
    switch (type) {
    case UIVisitType::service:
        return QStringLiteral("Service");
    case UIVisitType::collect:
        return QStringLiteral("Collect");
    case UIVisitType::pogVerify:
        return QStringLiteral("Pog Verify");
    }
    return {};
}

rx::Future<rx::Unit> createVisitsOnDayReport(const std::vector<UIVisitStop>& stops)
{
    using namespace visitsreportpdf;
    try {
        // The first visit of the first stop must exist because it supplies the date of the heading
        // and the file name. Later stops may have no visits, which leaves just their title row,
        // and null visits are skipped in the loop below.
        if (stops.empty() || stops.front().visits.empty() || !stops.front().visits.front())
            throw std::invalid_argument("There are no visits for the report");
        const UIVisit& first = *stops.front().visits.front();
        const QDateTime date = visitSheetDate(first.plannedDate, first.startedAt);
        // Distinct titles in order of first appearance: stops on routes A, B, A give "A, B" in the
        // heading.
        QStringList routes;
        for (const auto& s : stops)
            if (!routes.contains(s.routeTitle))
                routes.append(s.routeTitle);
        const QString fileName = QStringLiteral("visits_report_") + underscoredDashes(routes.join(QLatin1Char('_'))) + QLatin1Char('_')
                                 + fileNameDate(date);

        const DocumentTheme t = DocumentTheme::standard();
        const TextStyle s = t.base.withSize(8);
        const TextStyle bold = s.withBold();
        BlockPtr header = headingFrame(
            {padding(EdgeInsets::only(0, 0, 0, 4), center(text(formatDatePattern(date, QStringLiteral("MMMM dd, yyyy")), t.base))),
             text(QStringLiteral("Routes: ") + routes.join(QStringLiteral(", ")), t.base.withSize(10), TextOptions{TextAlign::left, 1})});

        TableRow head;
        head.align = CellAlign::bottom;
        head.cells.push_back(emptyBox());
        for (const char* h : {"Cash Bag#", "Start %", "End %", "Stockouts", "Service Type", "Est. Gross Sales", "Counted", "Meter O/S",
                              "Cashless Sales", "DEX", "Status"})
            head.cells.push_back(reportCell(QString::fromLatin1(h), bold));
        std::vector<TableRow> rows{head};
        Totals totals;
        for (const UIVisitStop& stop : stops) {
            const EdgeInsets inset = EdgeInsets::symmetric(4, 8);
            // The customer's title stands alone when the stop has the same one, so the name is not
            // printed twice.
            const QString place = stop.title == stop.customerTitle ? stop.customerTitle : stop.customerTitle + QLatin1Char(' ') + stop.title;
            TableRow stopRow;
            stopRow.cells = {row({padding(inset, text(stop.routeTitle, bold)),
                                  box(BoxSpec().withWidth(200).withPadding(inset), text(place, bold, TextOptions{TextAlign::left, 3}))},
                                 FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::start})};
            rows.push_back(std::move(stopRow));
            for (const auto& v : stop.visits)
                if (v)
                    rows.push_back(visitRow(*v, s, totals));
        }
        TableRow gap;
        gap.cells = {vspace(16)};
        rows.push_back(std::move(gap));
        TableRow sums;
        sums.align = CellAlign::middle;
        // Cells are placed by position: the three empty boxes after the label pass over the bag
        // number and both percents, and the one after the stockouts passes over the service type,
        // so the sums fall under their own columns.
        sums.cells = {padding(EdgeInsets::only(8, 0, 8, 0), text(QStringLiteral("Totals:"), bold)),
                      emptyBox(),
                      emptyBox(),
                      emptyBox(),
                      reportCell(QString::number(totals.stockouts), bold),
                      emptyBox(),
                      reportCell(currencyText(totals.gross), bold),
                      reportCell(currencyText(totals.counted), bold),
                      reportCell(currencyText(totals.meter), bold, 1),
                      reportCell(currencyText(totals.cashless), bold),
                      emptyBox()};
        rows.push_back(std::move(sums));
        TableSpec spec;
        // One width of 5 and eleven of 1 match the twelve header cells; the first column holds
        // both code and title. A column added to the rows needs a width here too.
        spec.columns.push_back(ColumnWidth::flex(5));
        for (int i = 0; i < 11; ++i)
            spec.columns.push_back(ColumnWidth::flex(1));

        PdfDocument doc;
        doc.addSection(Section{PageFormat::a4().landscape(), {header, vspace(40), table(std::move(rows), spec), vspace(20)},
                               leftPageNumberFooter(t)});
        return visitsreport::writeNewData(fileName, doc);
    } catch (...) {
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

} // namespace olp
