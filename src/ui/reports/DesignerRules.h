#pragma once

// The rules of the report designer's controls, without a screen: the choices each page
// offers, the labels of the query chips, the clauses a picked field becomes, which fields
// a picker offers, the row-limit arrows and where a dragged chip lands.

#include <optional>
#include <vector>

#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include "core/OrderedMap.h"
#include "models/reports/ReportQuery.h"

namespace olp::designer {

// Chosen tag names by tag category, in the order the categories were first chosen.
using TagSelection = OrderedMap<QString, QStringList>;

// The fixed choices of the value pages and pickers.
const std::vector<Operator>& stringOperators();
const std::vector<Operator>& numberOperators();
const std::vector<Operator>& dateOperators();
const std::vector<Operator>& boolChoices();
const std::vector<Operator>& dateGroupUnits();
const std::vector<Operator>& sortDirections();
// The aggregations offered for a view column of that field type; empty when the field is
// added at once with "None".
std::vector<Operator> aggregationsFor(const QString& type);

enum class ValuePage { string, number, date, boolean, tags };
// The filter value page of a field type.
ValuePage valuePageFor(const QString& type);

enum class FieldIcon { calendar, dialPad, money, exclamation, letters, percent, label };
FieldIcon fieldIconFor(const QString& type);

// --- Chip labels
// The value part of a filter chip: its value, or "Color: (Red,Blue)" for tag values.
QString filterValuePart(const UIReportFilter& filter);
QString filterChipLabel(const UIReportFilter& filter);
QString viewChipLabel(const UIReportView& view);
QString groupChipLabel(const UIReportGroup& group);
QString orderChipLabel(const UIReportOrder& order);
// "points_of_sale.pos_type" reads "Points of sale Pos type".
QString titleDisplay(const QString& title);

// --- Clauses made of a picked field (a tag column names its category)
UIReportView viewColumn(const UIReportDataItem& table, const UIReportTableField& field, const Operator& op,
                        const std::optional<QString>& tagCategory = std::nullopt);
UIReportGroup grouping(const UIReportDataItem& table, const UIReportTableField& field, const QString& by);
QString subgroupTitle(const UIReportTableField& field, const std::optional<QString>& tagCategory = std::nullopt);
UIReportOrder ordering(const UIReportDataItem& table, const UIReportTableField& field, const Operator& direction,
                       const std::optional<QString>& tagCategory = std::nullopt);
UIReportFilter numberFilter(const UIReportDataItem& table, const UIReportTableField& field, const Operator& op,
                            const std::optional<QString>& text, bool asParameter);
// None when the days text is not a whole number.
std::optional<UIReportFilter> dateFilter(const UIReportDataItem& table, const UIReportTableField& field, const Operator& op,
                                         const std::optional<QString>& days, const QString& unit, const QDateTime& now);
UIReportFilter boolFilter(const UIReportDataItem& table, const UIReportTableField& field, const QString& text);
UIReportFilter stringFilter(const UIReportDataItem& table, const UIReportTableField& field, const Operator& op,
                            const QString& text, bool caseSensitive, bool asParameter);
// One filter per category; a parameter with nothing chosen is one filter without values.
std::vector<UIReportFilter> tagFilters(const UIReportDataItem& table, const UIReportTableField& field,
                                       const TagSelection& selection, bool asParameter);

// --- What the pickers offer
// The tables of the chosen data: those of the first model of the same report type.
std::vector<UIReportDataItem> tablesOf(const std::vector<UIReportModel>& models, const ReportData& data);
// Fields whose address occurs in the address of a view column (tables without one left out).
std::vector<UIReportDataItem> subgroupCandidates(const std::vector<UIReportDataItem>& tables,
                                                 const std::vector<UIReportView>& views);
// Number, money and cents fields shown as a view column.
std::vector<UIReportDataItem> totalCandidates(const std::vector<UIReportDataItem>& tables,
                                              const std::vector<UIReportView>& views);
// Whether the View picker adds its own "Notes" row.
bool offersNotesRow(const std::vector<UIReportDataItem>& tables);

// --- Tags page
void toggleTag(TagSelection& selection, const QString& category, const QString& name);
bool isTagSelected(const TagSelection& selection, const QString& category, const QString& name);
TagSelection withoutEmptyCategories(const TagSelection& selection);

// --- Row limit
QString limitUp(const QString& text);
QString limitDown(const QString& text);
// The limit the text gives the bloc; none when it is not a whole number.
std::optional<int> limitOf(const QString& text);

// Where a chip dragged from `from` and dropped at `point` lands, among chips laid out at
// `rects` (never past the last chip); none when the drop is outside every chip's line.
std::optional<int> dropIndex(const std::vector<QRect>& rects, const QPoint& point);

} // namespace olp::designer
