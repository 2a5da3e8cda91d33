/*
 * Derives menu labels, preset sections and chip texts from the report models, and builds changed
 * copies of a parameter filter. Both parameterLabel and clearedParameter branch on parameterKind,
 * so the text a chip shows and the value its clearing drops follow the same split. The functions
 * that change a filter start from parameterBase, which carries no value, and put back what their
 * case keeps; the filter passed in stays as it was.
 */
#include "pages/reports/ReportsPageRules.h"

#include <algorithm>

#include <QLocale>

namespace olp::reportspage {

// A stored ordinary report gets the full list, a special one only the three exports and "Pin", and
// without a preset it is "Edit" and the exports.
QStringList menuActions(bool hasPreset, bool special, bool hasId)
{
    QStringList out;
    if (!hasPreset || !special)
        out << QStringLiteral("Edit");
    out << QStringLiteral("Save to CSV") << QStringLiteral("Save to XLS") << QStringLiteral("Create PDF");
    if (hasPreset && !special)
        out << QStringLiteral("Saved Reports") << QStringLiteral("Edit/Add Notes");
    if (hasPreset)
        out << QStringLiteral("Pin");
    // Index 1 lies right behind "Edit", which is sure to be first here because a report that is
    // not special has added it above.
    if (hasPreset && hasId && !special)
        out.insert(1, QStringLiteral("Delete"));
    return out;
}

bool keepsMenuOpen(const QString& action)
{
    return action == QLatin1String("Save to CSV") || action == QLatin1String("Create PDF");
}

Sections sections(const std::vector<std::shared_ptr<ReportPreset>>& presets, const QString& search)
{
    Sections s;
    for (const auto& p : presets) {
        // Null entries are dropped, an empty search keeps the rest, and otherwise a preset stays
        // when returnCategories returns anything for the search.
        if (!p || (!search.isEmpty() && p->returnCategories(search).isEmpty()))
            continue;
        (p->global ? s.global : s.custom).push_back(p);
    }
    auto byName = [](const std::shared_ptr<ReportPreset>& a, const std::shared_ptr<ReportPreset>& b) {
        return a->name.toLower() < b->name.toLower();
    };
    // Stable, so names that differ only in case, such as "Sales" and "sales", keep the order they
    // came in.
    std::stable_sort(s.global.begin(), s.global.end(), byName);
    std::stable_sort(s.custom.begin(), s.custom.end(), byName);
    return s;
}

bool showsUseCount(const ReportPreset& preset)
{
    return preset.numberOfUse > 0 && !preset.dateOfLastUse.isEmpty();
}

QString filterLabel(const UIReportFilter& filter)
{
    QString value;
    // An empty title is passed over, but a value that is set and empty still keeps the list from
    // being used, and the label then ends after the operator.
    if (filter.valueTitle && !filter.valueTitle->isEmpty())
        value = *filter.valueTitle;
    else if (filter.value)
        value = *filter.value;
    else if (filter.values)
        value = filter.values->join(QStringLiteral(", "));
    QString label = filter.fieldName + QLatin1Char(' ') + filter.op.name;
    if (!value.isEmpty())
        label += QLatin1Char(' ') + value;
    return label;
}

QString viewLabel(const UIReportView& view)
{
    if (!view.op || view.op->number == 0)
        return view.fieldName;
    return view.fieldName + QStringLiteral(" (") + view.op->name + QLatin1Char(')');
}

namespace {

QString dayText(const QDateTime& t)
{
    // Fixed to US English so that the month names do not follow the system's language.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(t.date(), QStringLiteral("MMM dd, yyyy"));
}

// The copy every change starts from.
UIReportFilter parameterBase(const UIReportFilter& f)
{
    // The entity name, value, title and list stay unset here, and the caller restores what it
    // needs. A field copied in neither place is lost with the change.
    UIReportFilter out;
    out.op = f.op;
    out.fieldName = f.fieldName;
    out.grpcName = f.grpcName;
    out.caseSensitive = f.caseSensitive;
    out.dateUnitOfMeasure = f.dateUnitOfMeasure;
    out.asParameter = f.asParameter;
    return out;
}

} // namespace

const std::vector<std::pair<DateRangeType, QString>>& dateRangeChoices()
{
    static const std::vector<std::pair<DateRangeType, QString>> list{
        {DateRangeType::current_week, QStringLiteral("Current Week")}, {DateRangeType::current_month, QStringLiteral("Current Month")},
        {DateRangeType::last_week, QStringLiteral("Last Week")},       {DateRangeType::last_month, QStringLiteral("Last Month")},
        {DateRangeType::fixedRange, QStringLiteral("Custom Range")},   {DateRangeType::fixedDay, QStringLiteral("On Day")},
    };
    return list;
}

QString dateChipText(ReportDateType dateType, const std::optional<DateRangeType>& kind, const std::optional<UIDateRange>& range)
{
    const DateRangeType t = kind.value_or(DateRangeType::current_month);
    QString text;
    // Integer division counts full 24-hour spans: Mar 01 00:00 to Mar 01 23:59:59 is 86399 seconds
    // and gives 0, while an end of Mar 09 23:59:59 gives 8. With 0 a custom range reads "Custom
    // Range" instead of two dates.
    const bool wholeDays = range && range->start.isValid() && range->end && range->start.secsTo(*range->end) / 86400 != 0;
    if (wholeDays && t == DateRangeType::fixedRange) {
        text = dayText(range->start) + QStringLiteral(" - ") + dayText(*range->end);
    } else if (!range || !range->start.isValid() || t != DateRangeType::fixedDay) {
        // A fixed day without a valid start also lands here and reads "On Day".
        for (const auto& [k, label] : dateRangeChoices())
            if (k == t)
                text = label;
    } else {
        text = dayText(range->start);
    }
    return (dateType == ReportDateType::Single ? QStringLiteral("Exact Date: ") : QStringLiteral("Date Range: ")) + text;
}

ParameterKind parameterKind(const UIReportFilter& filter)
{
    const bool entity = filter.entityName && !filter.entityName->isEmpty();
    // Tested before the plain entity case, because a tag parameter has an entity name too and
    // would otherwise be taken for one.
    if (entity && filter.grpcName.toLower().contains(QLatin1String("tag")))
        return ParameterKind::tag;
    if (entity)
        return ParameterKind::entity;
    if (filter.grpcName == QLatin1String("points_of_sale.pos_type"))
        return ParameterKind::posType;
    return ParameterKind::plain;
}

QString parameterLabel(const UIReportFilter& filter)
{
    QString value;
    switch (parameterKind(filter)) {
    case ParameterKind::tag:
        value = designer::filterValuePart(filter).trimmed().isEmpty() ? QString() : designer::filterValuePart(filter);
        break;
    case ParameterKind::entity:
    case ParameterKind::posType:
        value = filter.valueTitle.value_or(QString());
        break;
    case ParameterKind::plain:
        value = filter.value.value_or(QString());
        break;
    }
    return filter.fieldName + QStringLiteral(" : ") + (value.isEmpty() ? QStringLiteral("Any") : value);
}

std::optional<UIReportFilter> clearedParameter(const UIReportFilter& filter)
{
    UIReportFilter out = parameterBase(filter);
    switch (parameterKind(filter)) {
    case ParameterKind::tag:
        if (designer::filterValuePart(filter).trimmed().isEmpty())
            return std::nullopt;
        // Keeping the entity name leaves the cleared filter in the same kind.
        out.entityName = filter.entityName;
        out.valueTitle = filter.valueTitle;
        return out;
    case ParameterKind::entity:
    case ParameterKind::posType:
        if (!filter.value)
            return std::nullopt;
        // The title goes along with the value, since parameterLabel shows the title for these
        // kinds and the chip has to read "Any" again.
        out.entityName = filter.entityName;
        return out;
    case ParameterKind::plain:
        if (!filter.value)
            return std::nullopt;
        out.entityName = filter.entityName;
        out.valueTitle = filter.valueTitle;
        out.values = filter.values;
        return out;
    }
    return std::nullopt;
}

UIReportFilter withTypedValue(const UIReportFilter& filter, const QString& text)
{
    UIReportFilter out = parameterBase(filter);
    out.entityName = filter.entityName;
    out.valueTitle = filter.valueTitle;
    out.values = filter.values;
    out.value = text;
    return out;
}

UIReportFilter withEntity(const UIReportFilter& filter, int id, const std::optional<QString>& title)
{
    UIReportFilter out = parameterBase(filter);
    out.entityName = filter.entityName;
    out.value = QString::number(id);
    out.valueTitle = title;
    return out;
}

UIReportFilter withPosType(const UIReportFilter& filter, const QString& type)
{
    UIReportFilter out = parameterBase(filter);
    out.entityName = filter.entityName;
    out.value = type;
    // Stored as the title too, because that is what parameterLabel reads for this kind.
    out.valueTitle = type;
    return out;
}

UIReportFilter withTags(const UIReportFilter& filter, const designer::TagSelection& tags)
{
    UIReportFilter out = parameterBase(filter);
    out.entityName = filter.entityName;
    out.valueTitle = filter.valueTitle;
    // A category "Color" with "red" and "blue" becomes "Color:red" and "Color:blue". An empty
    // selection leaves a list that is set but empty, not an unset one.
    QStringList values;
    for (const auto& [category, names] : tags)
        for (const auto& name : names)
            values << category + QLatin1Char(':') + name;
    out.values = values;
    return out;
}

} // namespace olp::reportspage
