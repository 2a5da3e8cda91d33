#pragma once

// The pure rules of running a report and shaping its result: the date range of a range
// kind, the date filters of a data source, the order text, the cell texts of the
// backend's rows, the row limit, the column search and the grouping.

#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <google/protobuf/struct.pb.h>

#include "core/OrderedMap.h"
#include "models/ReportTypes.h"
#include "models/UIDateRange.h"
#include "models/reports/ReportQuery.h"
#include "report_generator.pb.h"
#include "reports.pb.h"

namespace olp::reportrules {

// Start and end of a range kind on a day: "today" is the UTC midnight of the local
// calendar date. Kinds of a fixed range take the given range (today where it has none).
struct DateSpan {
    QDateTime start;
    QDateTime end;
};
std::optional<DateSpan> dateSpan(const QDate& localToday, const std::optional<DateRangeType>& kind,
                                 const std::optional<UIDateRange>& range);

// "EEE, d MMM yyyy HH:mm:ss" in English, in the date-time's own zone.
QString filterDateText(const QDateTime& dateTime);

// The "report.date" filters of a data source: a single-date source gets GE and LE the
// end, a range source GE the start and LE the end, any other none.
std::vector<report_generator::Filter> dateFilters(ReportDateType dateType, const std::optional<DateSpan>& span);

// "report.date DESC, report.total ASC"; none without items.
std::optional<report_generator::Order> orderOf(const std::vector<UIReportOrder>& order);

// The field models of a source by "<table><field><type>" (a later one wins).
using FieldModels = std::map<QString, reports::FieldModel>;
FieldModels fieldModels(const std::optional<std::vector<reports::TableModel>>& tables);

// The text of one cell of a column of the type, with the digits the field model or the
// column gives. Entity cells read "entity_id" and "entity_name" of a struct value.
QString cellText(const QString& type, const google::protobuf::Value& value, std::optional<int> digits);

// The rows of the backend's report as result rows: every member keeps its key, its value
// becomes the cell text of the column with that address. A key that matches no column
// makes the rows unreadable: none, with the reason in *error.
std::optional<std::vector<UIReportStruct>> resultRows(const report_generator::Report& report, const std::vector<UIReportView>& views,
                                                      const FieldModels& fields, QString* error = nullptr);

// The first `limit` rows; a limit below 1 keeps none.
std::vector<UIReportStruct> cutToLimit(std::vector<UIReportStruct> rows, int limit);

// The indexes of the rows whose cell under the column, as the table shows it
// (shownCellText), contains the term, ignoring case (every row when the column or the term
// is empty).
std::vector<int> searchRows(const std::vector<UIReportStruct>& rows, const QString& column, const QString& term);

// The grouped result: at each level the distinct shown cell texts of one column in order of
// first appearance; a leaf is the list of row indexes (into the rows searched). Rows
// without the cell are left out of the groups. With no columns, one leaf per row keyed
// by its index ("0", "1", …).
struct ReportGroupNode {
    OrderedMap<QString, std::shared_ptr<ReportGroupNode>> children;
    std::vector<int> rows; // set on leaves
    bool isLeaf = false;
};
using GroupedResult = std::shared_ptr<const ReportGroupNode>;
GroupedResult groupRows(const std::vector<UIReportStruct>& rows, const std::vector<int>& kept, const QStringList& titles);

// Every row index of the grouped result, depth first in map order.
std::vector<int> groupedRowIndexes(const ReportGroupNode& node);

// Groups as groupRows does, from its previous answer where it can: the same rows, titles
// and kept rows give the previous groups back; fewer of the same rows (a search typed
// further) thin the previous groups instead of grouping all of them anew.
class RowGrouper {
public:
    using Rows = std::shared_ptr<const std::vector<UIReportStruct>>;
    GroupedResult group(const Rows& rows, const std::vector<int>& kept, const QStringList& titles);

private:
    Rows rows_;
    QStringList titles_;
    std::vector<int> kept_;
    GroupedResult groups_;
    // Whether every kept row is in a leaf (a row without one of the cells is in none).
    bool everyRowGrouped_ = false;
};

// Whether the text is a number, for the numeric column types.
bool isNumericType(const QString& type);
bool isNumberText(const QString& text);

// The text a table writes for a date cell from its instant, with its year: "yyyy-MM-dd"
// for dates (their UTC day), "yyyy-MM-dd HH:mm" for date-times and "HH:mm" for times (local
// time). A date or date-time that kept only its text ("Jan 14", "Jan 14 09:40", as saved
// tables hold them) is placed in the current year and written the same way. Other cells
// give their own text.
QString shownCellText(const Value& value);

} // namespace olp::reportrules
