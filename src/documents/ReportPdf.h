#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "core/rx/Future.h"
#include "models/ReportTypes.h"
#include "models/UIDateRange.h"

// The result table of a report as a PDF, as the reports page shows it: texts, row colours
// and bold cells. One table over as many pages as it needs, or one section per group of
// rows. No error leaves the writers: it is printed, and the completion runs in every case.
//
//   createReportsPdf(table, title, ReportDateType::Range, rangeText, range, QStringLiteral("portrait"), [bloc] { bloc->pdfDone(); });

namespace olp {

struct ZizidTableData;

struct ReportPdfRequest {
    ReportDateType dateType = ReportDateType::None;
    // The preset's display text; none when the report has no range type.
    std::optional<QString> rangeTypeText;
    std::optional<UIDateRange> range;
    // "landscape" or "portrait".
    QString orientation;
};

rx::Future<rx::Unit> createReportsPdf(const ZizidTableData& table, const QString& title, const ReportPdfRequest& request,
                                      std::function<void()> completion);
// A section per group: detail rows closed by the summary rows (first cell empty) after
// them; trailing detail rows form a last group; "Totals:" rows are left out.
rx::Future<rx::Unit> createReportsPdfOnMultiplePages(const ZizidTableData& table, const QString& title, const ReportPdfRequest& request,
                                                     std::function<void()> completion);

// The date line under the report's title.
QString reportDateLine(const ReportPdfRequest& request);
// Whether a cell text reads as a number (not empty, no letter): right-aligned and shrunk.
bool isNumericReportText(const QString& text);

} // namespace olp
