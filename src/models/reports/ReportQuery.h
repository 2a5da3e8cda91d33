#pragma once

// The values of an ad-hoc report query and of its result: the data sources the backend
// publishes (models, tables, typed fields), the query parts (columns with an aggregation,
// filters, groupings, orderings), the result rows and the address of an edited cell.
// Fields are named by their address, "<table>.<field>" ("report.date"); a tag column adds
// ".<tag kind>". Notes columns are "notes.<n>" of type "temp" and never leave the client.

#include <optional>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/Json.h"
#include "core/OrderedMap.h"
#include "models/ReportTypes.h"
#include "report_generator.pb.h"
#include "reports.pb.h"

namespace olp {

// The data source selected in the designer.
struct ReportData {
    QString reportType = QStringLiteral("Transactions");
    // "range", "single" or anything else.
    QString dateType;
    QString name;
    // The source's tables; none when the source came without them.
    std::optional<std::vector<reports::TableModel>> items;
    // Whether selecting the source may reset the date range to the one-day default.
    bool useDefaultData = true;

    ReportData() = default;
    ReportData(QString reportType, QString name, QString dateType,
               std::optional<std::vector<reports::TableModel>> items = std::nullopt, bool useDefaultData = true);

    ReportDateType reportDateType() const { return reportDateTypeFromText(dateType); }
};

struct UIReportTableField {
    QString name;
    QString dbTableName;
    QString dbFieldName;
    QString type;
    bool inverse = false;

    // "<dbTableName>.<dbFieldName>".
    QString grpcFieldName() const { return dbTableName + QLatin1Char('.') + dbFieldName; }
    static UIReportTableField fromGrpc(const reports::FieldModel& field);
};

struct UIReportDataItem {
    QString name;
    QString dbTableName;
    std::vector<UIReportTableField> fields;

    static UIReportDataItem fromGrpc(const reports::TableModel& table);
};

struct UIReportModel {
    QString name;
    ReportData reportData;
    std::vector<UIReportDataItem> tables;

    static UIReportModel fromGrpc(const reports::ReportModel& model);
};

// A choice of the designer: its shown name and the number it is sent as (a select
// operator for columns, a filter operator for filters, 1 ascending / 0 descending for
// orderings, 0 day / 1 month / 2 year for date groupings).
struct Operator {
    QString name;
    int number = 0;

    Json toJson() const;
    // Both members are required; none otherwise.
    static std::optional<Operator> fromJson(const Json& json);
    bool operator==(const Operator&) const = default;
};

// One result column.
struct UIReportView {
    QString fieldName;
    QString grpcName;
    std::optional<Operator> op;
    QString type;
    std::optional<int> fractionalDigits;
    bool inversed = false;
    bool grandTotal = true;

    bool isNotes() const { return type == QStringLiteral("temp"); }
    report_generator::Select toGrpc() const;
    Json toJson() const;
    static UIReportView fromJson(const Json& json);
    bool operator==(const UIReportView&) const = default;
};

struct UIReportFilter {
    Operator op;
    QString fieldName;
    QString grpcName;
    std::optional<QString> value;
    std::optional<QStringList> values;
    std::optional<QString> dateUnitOfMeasure;
    bool caseSensitive = false;
    bool asParameter = false;
    std::optional<QString> entityName;
    std::optional<QString> valueTitle;

    // The single value when there is one, else the values (never both).
    report_generator::Filter toGrpc() const;
    Json toJson() const;
    // None without an "operator" object.
    static std::optional<UIReportFilter> fromJson(const Json& json);
    bool operator==(const UIReportFilter&) const = default;
};

struct UIReportGroup {
    QString name;
    QString grpcName;
    QString by;

    report_generator::GroupBy toGrpc() const;
    Json toJson() const;
    static UIReportGroup fromJson(const Json& json);
    bool operator==(const UIReportGroup&) const = default;
};

struct UIReportOrder {
    QString fieldName;
    QString grpcName;
    // 1 ascending, 0 descending.
    int order = 1;

    Json toJson() const;
    static UIReportOrder fromJson(const Json& json);
    bool operator==(const UIReportOrder&) const = default;
};

// One cell of a result row: its text and the column's type; "value" for notes cells. A
// date cell keeps its instant, so that whoever shows it can write the year too.
// A cell the backend sent as a number (numbers, amounts, dates, times, durations) keeps
// that number and its digits instead of a text: its text is written when it is asked for
// (text()), so a result of many rows makes the texts of the rows shown, and all of them
// only for an export.
struct Value {
    QString value;
    QString type;
    std::optional<qint64> seconds;
    std::optional<double> raw = std::nullopt;
    std::optional<int> digits = std::nullopt;

    // The cell's text: `value`, or the text of `raw` by the type.
    QString text() const;
    // The cell's text read as a number (blanks around it skipped); none when it is no number.
    std::optional<double> number() const;

    // {"value": text(), "type": type}, with "seconds" for a cell that keeps its instant;
    // fromJson makes such a cell the backend's number again.
    Json toJson() const;
    static Value fromJson(const Json& json);
    bool operator==(const Value&) const = default;
};

// The text of a backend number in a cell of the type: "number" truncated, "float_number"
// with the digits (its shortest form with a decimal point without), "money" and "percent"
// with the digits (2 without), "cents" divided by 100 likewise, "date" "MMM dd", "datetime"
// "MMM dd HH:mm" and "time" "HH:mm" of the UTC instant, "duration" "<m>m <s>s"; empty for
// another type.
QString reportNumberText(const QString& type, double number, std::optional<int> digits);

// The cells of a result row by column address, in the order they were first inserted.
// A row has a few cells, found by a scan: a hashed index per row would cost more than the
// row itself on a result of many rows.
class ReportFields {
public:
    using value_type = std::pair<QString, Value>;
    using const_iterator = std::vector<value_type>::const_iterator;

    // Sets the cell of an address, appending the address when it is new.
    void insert(const QString& key, Value value)
    {
        if (Value* cell = find(key))
            *cell = std::move(value);
        else
            entries_.emplace_back(key, std::move(value));
    }
    void reserve(std::size_t count) { entries_.reserve(count); }
    const Value* find(const QString& key) const
    {
        for (const auto& e : entries_)
            if (e.first == key)
                return &e.second;
        return nullptr;
    }
    Value* find(const QString& key)
    {
        for (auto& e : entries_)
            if (e.first == key)
                return &e.second;
        return nullptr;
    }
    bool contains(const QString& key) const { return find(key) != nullptr; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    bool operator==(const ReportFields&) const = default;

private:
    std::vector<value_type> entries_;
};

// One result row, keyed by column address in the backend's order.
struct UIReportStruct {
    ReportFields fields;

    Json toJson() const;
    static UIReportStruct fromJson(const Json& json);
};

// The address of one cell of the grouped result: the group keys from the outermost down
// to the leaf list, the row's place in that list, the row's index in the whole result and
// the cell's column address.
struct TablePosition {
    QStringList path;
    int row = 0;
    int resultRow = 0;
    QString column;
    QString key;

    bool operator==(const TablePosition&) const = default;
};

// One header cell of the result table: a single column or several under one heading.
struct UIReportViewGroup {
    std::vector<UIReportView> views;
    std::optional<UIReportView> view;
    bool isGroup = false;
};

enum class ReportGenerateState { idle, inProgress, done, grpcError, reportError };
enum class ReportErrors { no_name, no_view };

QString toString(ReportGenerateState state);
QString toString(ReportErrors error);

// The shown names of the select and filter operators, by number; "" past the end.
QString selectOperatorName(int number);
QString filterOperatorName(int number);

} // namespace olp
