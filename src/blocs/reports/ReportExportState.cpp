/*
 * Hands the shown report table to the CSV, XLS and PDF writers and tells listeners while a PDF is
 * being made. All three take their title from exportTitle, and the PDF request also takes the
 * latest data source and date range from the backend's streams.
 */
#include "blocs/reports/ReportExportState.h"

#include "documents/ReportPdf.h"
#include "documents/TableExports.h"
#include "models/reports/ReportPreset.h"

namespace olp {

ReportExportState::ReportExportState(ReportExportBackend backend) : backend_(std::move(backend)) {}

QString ReportExportState::exportTitle() const
{
    const QString name = backend_.presetName.valueOr(QString());
    return name.isEmpty() ? QStringLiteral("report") : name;
}

rx::Future<rx::Unit> ReportExportState::saveReportToCsv(const ZizidTableData& table, const QString& decimalSeparator)
{
    return DatatableToCsvConverter().convertDatatableToCsv(table, exportTitle(), decimalSeparator);
}

std::shared_ptr<DatatableToXlsConverter> ReportExportState::saveReportToXls(const ZizidTableData& table, const QString& decimalSeparator)
{
    // The upper-cased name stays empty for an unnamed preset, while exportTitle() falls back to
    // "report".
    auto converter = std::make_shared<DatatableToXlsConverter>();
    (void)converter->convertDatatableToXls(table, backend_.presetName.valueOr(QString()).toUpper(), exportTitle(), decimalSeparator);
    return converter;
}

void ReportExportState::createReportToPDF(const ZizidTableData& table, const QString& orientation, bool onePagePerGroup)
{
    // Raised before the writer is called, so the false from finished comes after it even if the
    // writer finishes at once.
    isPdfInProgress_.add(true);
    ReportPdfRequest request;
    request.dateType = backend_.data.valueOr(ReportData()).reportDateType();
    request.rangeTypeText = ReportPreset::dateRangeTypeToString(backend_.dateRangeType.valueOr(DateRangeType::last_month));
    request.range = backend_.dateRange.valueOr(std::nullopt);
    request.orientation = orientation;
    // The PDF may finish after this object is gone; the watched pointer then tests false and the
    // flag is left alone.
    const auto self = guard_.watch(this);
    auto finished = [self]() {
        if (self)
            self->isPdfInProgress_.add(false);
    };
    if (onePagePerGroup)
        (void)createReportsPdfOnMultiplePages(table, exportTitle(), request, finished);
    else
        (void)createReportsPdf(table, exportTitle(), request, finished);
}

} // namespace olp
