#pragma once

// The result table of a report, built from the grouped result: the column heads (the
// group fields first, as one column), group heading rows with their sub-totals or
// sub-averages, the data rows and the totals row on top, with their shades and texts.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <QLocale>
#include <QString>
#include <QStringList>

#include "blocs/reports/ReportRules.h"
#include "blocs/reports/ReportsBloc.h"
#include "models/ZizidTableData.h"
#include "models/reports/ReportQuery.h"

namespace olp::reporttable {

// The numbers of a result's cells, each column read once: tables built again from the same
// rows (a search typed, a grouping changed) sum their totals from these instead of reading
// the text of every row again. Safe to read from several threads.
class ColumnNumbers {
public:
    explicit ColumnNumbers(ReportRows rows);
    const ReportRows& rows() const { return rows_; }
    // By row index: the number of the row's cell under the column, NaN where the row has no
    // such cell or its text is no number.
    const std::vector<double>& of(const QString& column) const;

private:
    ReportRows rows_;
    mutable std::mutex mutex_;
    mutable std::map<QString, std::vector<double>> columns_;
};

struct Input {
    std::vector<UIReportView> columns;
    GroupedReport grouped;
    QStringList groupTitles;
    QString subtotalTitle;
    QString subaverageTitle;
    bool notesColumn = false;
    reportrules::FieldModels fields;
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // The numbers of the previous table, used again while its rows are the grouped rows.
    std::shared_ptr<const ColumnNumbers> numbers;
};

// Where a shown cell comes from: the result row and the column address (data cells only).
struct CellSource {
    int resultRow = -1;
    QString column;
    QString type;
    QString rawText;
};

using CellSources = std::vector<std::optional<CellSource>>;
// Gives a row made for the screen or an export its actions (taps), with its cells' sources.
using Decorate = std::function<void(ZizidDataRow& row, const CellSources& sources)>;

struct Table {
    // Its rows are made when they are asked for: a page on screen makes only its own.
    ZizidTableData data;
    // The shown columns in their order (the group column stands for the first group field).
    std::vector<UIReportView> shownColumns;
    bool hasGroupColumn = false;
    // Every group key, depth first (the path of an edited cell).
    QStringList path;
    // Per column: the source of a data cell of the table row; none for headings, totals and
    // rows past the end.
    std::function<CellSources(int row)> sourcesOf;
    // The numbers its sums read (give them to the next build of the same rows).
    std::shared_ptr<const ColumnNumbers> numbers;
};

// The grey of a shade key (100 … 900); none for another key.
std::optional<Argb> grey(int key);

// The text of a number key of a heading (007 shows as 7, 2.50 as 2.5); other keys as they are.
QString headingKey(const QString& key);

// The text of a data cell of the column.
QString dataCellText(const UIReportView& column, const Value& value, std::optional<int> digits, const QLocale& locale);

// The column's digits: the field model's, else the column's own.
std::optional<int> columnDigits(const UIReportView& column, const reportrules::FieldModels& fields);

Table build(const Input& input, Decorate decorate = {});

} // namespace olp::reporttable
