#include "pages/reports/ReportsPageRules.h"

#include <algorithm>

namespace olp::reportspage {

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
    if (hasPreset && hasId && !special)
        out.insert(1, QStringLiteral("Delete"));
    return out;
}

Sections sections(const std::vector<std::shared_ptr<ReportPreset>>& presets, const QString& search)
{
    Sections s;
    for (const auto& p : presets) {
        if (!p || (!search.isEmpty() && p->returnCategories(search).isEmpty()))
            continue;
        (p->global ? s.global : s.custom).push_back(p);
    }
    auto byName = [](const std::shared_ptr<ReportPreset>& a, const std::shared_ptr<ReportPreset>& b) {
        return a->name.toLower() < b->name.toLower();
    };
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

} // namespace olp::reportspage
