/*
 * Turns the fields of a data table into rows for ChoiceListPage and maps a tapped row number back
 * to its field. Rows and fields share one order, so the row number is the index of the field.
 */
#include "pages/reports/FieldsList.h"

#include "ui/reports/DesignerRules.h"

namespace olp {

namespace {

QString markOf(designer::FieldIcon icon)
{
    switch (icon) {
    case designer::FieldIcon::calendar:
        return QStringLiteral("▦");
    case designer::FieldIcon::dialPad:
        return QStringLiteral("#");
    case designer::FieldIcon::money:
        return QStringLiteral("$");
    case designer::FieldIcon::exclamation:
        return QStringLiteral("ⓘ");
    case designer::FieldIcon::letters:
        return QStringLiteral("Az");
    // Percent has no text mark because fieldRows gives such a row the icon name "percent" instead.
    case designer::FieldIcon::percent:
        return {};
    case designer::FieldIcon::label:
        return QStringLiteral("◇");
    }
    return {};
}

std::vector<ChoiceListPage::Row> fieldRows(const UIReportDataItem& item)
{
    std::vector<ChoiceListPage::Row> rows;
    for (const auto& field : item.fields) {
        const auto icon = designer::fieldIconFor(field.type);
        rows.push_back({field.name, markOf(icon), icon == designer::FieldIcon::percent ? QStringLiteral("percent") : QString()});
    }
    return rows;
}

} // namespace

// The callback holds its own copy of the fields, so it does not depend on dataItem after
// construction. A row outside the list is ignored.
FieldsList::FieldsList(const UIReportDataItem& dataItem, std::function<void(const UIReportTableField&)> onSelect, QWidget* parent)
    : ChoiceListPage(dataItem.name, fieldRows(dataItem),
                     [fields = dataItem.fields, onSelect = std::move(onSelect)](int row) {
                         if (onSelect && row >= 0 && row < static_cast<int>(fields.size()))
                             onSelect(fields[static_cast<std::size_t>(row)]);
                     },
                     parent)
{
}

} // namespace olp
