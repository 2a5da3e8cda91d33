/*
 * Turns aggregated commissions into a landscape A4 document with one section per statement.
 * createCommissionsSubsidiesReport sorts pointers to the statements, derives the file name from
 * the first of them and calls statementBody for each. The body puts the account, the pay-to
 * customer and the period above a single table, whose rows run from customer to rule to location
 * to entry and end with the adjustment and the total. The totals are printed as the statement
 * carries them and are not summed here.
 */
#include "documents/CommissionStatementPdf.h"

#include <algorithm>

#include "accounts.pb.h"
#include "documents/DocumentCommon.h"
#include "documents/DocumentSave.h"
#include "models/AggregatedCommissions.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "utils/DateText.h"

namespace olp {

namespace commissionpdf {

using namespace olp::pdf;

// Serves both the sort and the file name. A missing customer gives the empty text, which sorts
// ahead of any title.
QString titleOf(const std::shared_ptr<UICustomer>& c)
{
    return c ? c->title : QString();
}

// Index 0 is the start of the period and 1 its end; i must not be negative. A date that is not
// there gives an empty text, so the file name can still be put together. 5 March 2024 becomes
// "03_5_2024", with no padding of the day.
QString periodPart(const AggregatedCommissions& s, int i)
{
    return i < static_cast<int>(s.period.size()) ? formatDatePattern(s.period[static_cast<std::size_t>(i)], QStringLiteral("MM_d_yyyy")) : QString();
}

// Returns null when there is no account or it has no contacts, so the caller has to test the
// result before adding it to a column.
BlockPtr accountWidget(const DocumentTheme& t, const accounts::Account* account)
{
    if (!account || !account->has_contacts())
        return nullptr;
    std::vector<BlockPtr> parts{text(qs(account->title()), t.base.withBold()), vspace(2)};
    const QString address = qs(account->contacts().address());
    // An address of nothing but blanks counts as missing and takes up no padded line.
    if (!address.trimmed().isEmpty())
        parts.push_back(padding(EdgeInsets::only(8, 0, 8, 0), text(address, t.base.withSize(10))));
    return column(std::move(parts));
}

// Unlike accountWidget this gives a block even for a null customer: an empty title and a blank
// city line. Address lines that are empty or blank are left out.
BlockPtr payToCustomerWidget(const DocumentTheme& t, const UICustomer* c)
{
    const TextStyle line = t.base.withSize(10);
    auto addressLine = [&](const QString& v) { return padding(EdgeInsets::only(8, 0, 8, 0), text(v, line)); };
    std::vector<BlockPtr> parts{text(c ? c->title : QString(), t.base.withBold()), vspace(2)};
    if (c)
        for (const QString* a : {&c->address1, &c->address2, &c->address3})
            if (!a->trimmed().isEmpty())
                parts.push_back(addressLine(*a));
    // Two blanks are what a customer with empty city, state and zip code would give as well.
    parts.push_back(addressLine(c ? c->city + QLatin1Char(' ') + c->state + QLatin1Char(' ') + c->zipCode : QStringLiteral("  ")));
    return column(std::move(parts));
}

// Either date may be missing and then leaves its side of the dash empty; an empty period prints as
// " - ".
BlockPtr rangeDateWidget(const DocumentTheme& t, const std::vector<QDateTime>& period)
{
    const QString pattern = QStringLiteral("MMMM d, yyyy");
    const QString start = period.size() > 0 ? formatDatePattern(period[0], pattern) : QString();
    const QString end = period.size() > 1 ? formatDatePattern(period[1], pattern) : QString();
    return center(text(start + QStringLiteral(" - ") + end, t.base.withSize(10)));
}

// The sign of a.x picks the text alignment to match the box: negative is left, positive is right,
// zero is centered. Setting both keeps the lines of a wrapped text aligned like the cell itself.
BlockPtr fullCell(const QString& value, const TextStyle& style, const Alignment& a, const EdgeInsets& inset = {}, int maxLines = 0)
{
    const TextAlign ta = a.x < 0 ? TextAlign::left : (a.x > 0 ? TextAlign::right : TextAlign::center);
    return box(BoxSpec().withPadding(inset).withAlignment(a), text(value, style, TextOptions{ta, maxLines}));
}

// Makes the title rows for customer, rule and location, which hold one cell where the head row
// holds five.
TableRow oneCell(BlockPtr cell)
{
    TableRow r;
    r.cells = {std::move(cell)};
    return r;
}

std::vector<BlockPtr> statementBody(const DocumentTheme& t, const accounts::Account* account, const AggregatedCommissions& s)
{
    std::vector<BlockPtr> heading;
    // The null result for a missing account or missing contacts is dropped here, and the heading
    // then starts with the gap.
    if (BlockPtr a = accountWidget(t, account))
        heading.push_back(a);
    heading.push_back(vspace(8));
    heading.push_back(payToCustomerWidget(t, s.payToCustomer.get()));
    heading.push_back(center(text(QStringLiteral("Commission Statement"), t.base.withBold(), TextOptions{TextAlign::center, 1})));
    heading.push_back(vspace(8));
    heading.push_back(rangeDateWidget(t, s.period));
    heading.push_back(vspace(8));

    const TextStyle eight = t.base.withSize(8);
    const TextStyle nineBold = t.base.withSize(9).withBold();
    TableRow head;
    head.align = CellAlign::bottom;
    // The order of these captions fixes the columns. The entry, adjustment and total rows below
    // fill their five cells by position, so a new or moved column has to be changed in each of
    // them.
    for (const char* h : {"Customer/Point Of Sale", "Commission Basis", "Rate", "Commission Owed", "Units Sold"})
        head.cells.push_back(fullCell(QString::fromLatin1(h), t.base.withSize(10).withBold(), Alignment::bottomCenter(), {}, 2));
    std::vector<TableRow> rows{head};
    for (const CustomerCommissionGroup& g : s.groups) {
        rows.push_back(oneCell(fullCell(titleOf(g.customer), t.base.withSize(10).withBold(), Alignment::centerLeft(), EdgeInsets::symmetric(4, 8))));
        for (const auto& [ruleId, entries] : g.byRule) {
            // The first entry names the whole rule group. The emptiness test has to come first,
            // since front() on an empty list is undefined; a missing or blank name falls back to
            // "Commission".
            const QString ruleName = !entries.empty() && entries.front().ruleName && !entries.front().ruleName->trimmed().isEmpty()
                                         ? *entries.front().ruleName
                                         : QStringLiteral("Commission");
            rows.push_back(oneCell(fullCell(ruleName, nineBold, Alignment::centerLeft(), EdgeInsets::symmetric(8, 4))));
            // The entries by the title of their point of sale's location, in order of first member.
            QStringList locations;
            for (const auto& e : entries) {
                // Entries with no point of sale or no location gather under one "-" heading.
                // Different locations with equal titles share a heading too, because only the text
                // is compared.
                const QString l = e.pos && e.pos->customerLocation ? qs(e.pos->customerLocation->title()) : QStringLiteral("-");
                if (!locations.contains(l))
                    locations.append(l);
            }
            // One pass over the entries per location keeps the entries' own order inside each
            // heading. Entries at B, A, B print as B with its two entries, then A with one.
            for (const QString& location : locations) {
                rows.push_back(oneCell(fullCell(location, nineBold, Alignment::centerLeft(), EdgeInsets::symmetric(12, 4))));
                for (const auto& e : entries) {
                    // Has to give the same text as the expression that filled the list above; an
                    // entry whose text matched no heading would drop out of the table.
                    const QString l = e.pos && e.pos->customerLocation ? qs(e.pos->customerLocation->title()) : QStringLiteral("-");
                    if (l != location)
                        continue;
                    TableRow r;
                    r.align = CellAlign::bottom;
                    // A missing point of sale prints as " - ", and the entry keeps its row and its
                    // amounts.
                    const QString pos = (e.pos ? e.pos->title : QString()) + QStringLiteral(" - ") + (e.pos ? e.pos->code : QString());
                    r.cells = {fullCell(pos, eight, Alignment::bottomLeft(), EdgeInsets::symmetric(12, 4), 2),
                               fullCell(commissionMoneyText(e.commissionBasis), eight, Alignment::bottomCenter()),
                               fullCell(commissionRateText(e.rate, e.rateType), eight, Alignment::bottomCenter()),
                               fullCell(commissionMoneyText(e.amountOwed), eight, Alignment::bottomCenter()),
                               fullCell(QString::number(e.unitsSold), eight, Alignment::bottomCenter())};
                    rows.push_back(std::move(r));
                }
            }
        }
    }
    // Draws the separator as five short lines, one per column, each with 16 of padding at both
    // sides.
    TableRow rule;
    for (int i = 0; i < 5; ++i)
        rule.cells.push_back(padding(EdgeInsets::only(0, 16, 0, 16), line(1)));
    rows.push_back(std::move(rule));
    TableRow adjustment;
    adjustment.align = CellAlign::bottom;
    // The empty boxes hold the columns in place, so the adjustment stands under "Commission Owed".
    adjustment.cells = {fullCell(QStringLiteral("Adjustment Note: ") + s.statement.adjustmentNote, nineBold, Alignment::bottomLeft(), {}, 2),
                        emptyBox(), emptyBox(), fullCell(commissionMoneyText(s.statement.adjustment), nineBold, Alignment::bottomCenter()), emptyBox()};
    rows.push_back(std::move(adjustment));
    TableRow total;
    total.align = CellAlign::bottom;
    // The rate column stays empty in this row, as rates of different rules have no meaningful sum.
    total.cells = {fullCell(QStringLiteral("Total"), nineBold, Alignment::bottomLeft()),
                   fullCell(commissionMoneyText(s.commissionBasisTotal), nineBold, Alignment::bottomCenter()), emptyBox(),
                   fullCell(commissionMoneyText(s.statementTotal), nineBold, Alignment::bottomCenter()),
                   fullCell(QString::number(s.unitsTotal), nineBold, Alignment::bottomCenter())};
    rows.push_back(std::move(total));
    return {headingFrame(std::move(heading)), vspace(16), table(std::move(rows), TableSpec{}), vspace(20)};
}

} // namespace commissionpdf

rx::Future<rx::Unit> createCommissionsSubsidiesReport(const std::vector<AggregatedCommissions>& statements,
                                                      std::shared_ptr<const accounts::Account> account)
{
    using namespace commissionpdf;
    try {
        // Sorting pointers spares copies of the statements and leaves the caller's const list as
        // it is. They are used only during this call.
        std::vector<const AggregatedCommissions*> sorted;
        for (const auto& s : statements)
            sorted.push_back(&s);
        // The stable sort keeps statements with equal titles in the order given.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto* a, const auto* b) { return titleOf(a->payToCustomer) < titleOf(b->payToCustomer); });
        // With several statements the period of the first one after sorting stands for the whole
        // file. With none it stays empty, and front() is not called.
        QString period;
        if (!sorted.empty())
            period = periodPart(*sorted.front(), 0) + QLatin1Char('_') + periodPart(*sorted.front(), 1);
        // A single statement is named after its customer: title "A-B" for 1 to 31 March 2024 gives
        // "comm_sub_A_B_03_1_2024_03_31_2024". Several share the general name with the period
        // alone.
        const QString fileName = sorted.size() == 1
                                     ? QStringLiteral("comm_sub_") + underscoredDashes(titleOf(sorted.front()->payToCustomer)) + QLatin1Char('_') + period
                                     : QStringLiteral("commissions_subsidies_report_") + period;
        PdfDocument doc;
        for (const AggregatedCommissions* s : sorted) {
            const DocumentTheme t = DocumentTheme::standard();
            doc.addSection(Section{PageFormat::a4().landscape(), statementBody(t, account.get(), *s), leftPageNumberFooter(t)});
        }
        return visitsreport::writeNewData(fileName, doc);
    } catch (...) {
        // Errors thrown while the rows are built or the save is started reach the caller through
        // the future, like those of the save itself.
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

} // namespace olp
