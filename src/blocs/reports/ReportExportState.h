#pragma once

// The exports of the shown report table, in the reports bloc: CSV, XLS and PDF files named
// and titled after the preset ("report" without a name), and whether a PDF is being made.

#include <memory>
#include <optional>

#include <QString>

#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "models/ReportTypes.h"
#include "models/UIDateRange.h"
#include "models/ZizidTableData.h"
#include "models/reports/ReportQuery.h"

namespace olp {

class DatatableToXlsConverter;

struct ReportExportBackend {
    // The preset's name, and the data source and date range of its query (a PDF's date
    // line).
    rx::ValueStream<QString> presetName;
    rx::ValueStream<ReportData> data;
    rx::ValueStream<DateRangeType> dateRangeType;
    rx::ValueStream<std::optional<UIDateRange>> dateRange;
};

class ReportExportState {
public:
    explicit ReportExportState(ReportExportBackend backend);
    ReportExportState(const ReportExportState&) = delete;
    ReportExportState& operator=(const ReportExportState&) = delete;

    rx::ValueStream<bool> isPDFInProgress() const { return isPdfInProgress_; }
    // The file name and title of the exports: the preset's name, "report" without one.
    QString exportTitle() const;

    rx::Future<rx::Unit> saveReportToCsv(const ZizidTableData& table, const QString& decimalSeparator);
    std::shared_ptr<DatatableToXlsConverter> saveReportToXls(const ZizidTableData& table, const QString& decimalSeparator);
    void createReportToPDF(const ZizidTableData& table, const QString& orientation, bool onePagePerGroup);

private:
    static constexpr rx::Delivery kLater = rx::Delivery::Deferred;
    ReportExportBackend backend_;
    rx::BehaviorSubject<bool> isPdfInProgress_{kLater};
    LifeGuard guard_;
};

} // namespace olp
