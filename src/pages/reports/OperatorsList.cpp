/*
 * Shows operators as plain rows and maps a tapped row number back to its operator.
 */
#include "pages/reports/OperatorsList.h"

namespace olp {

namespace {

std::vector<ChoiceListPage::Row> operatorRows(const std::vector<Operator>& operators)
{
    std::vector<ChoiceListPage::Row> rows;
    for (const auto& op : operators)
        rows.push_back({op.name, {}, {}});
    return rows;
}

} // namespace

// The callback captures a copy of the operators, so the caller's vector may change or go away
// while the page is open. Row numbers outside the copy are ignored.
OperatorsList::OperatorsList(const std::vector<Operator>& operators, std::function<void(const Operator&)> onSelect, QWidget* parent)
    : ChoiceListPage(QString(), operatorRows(operators),
                     [operators, onSelect = std::move(onSelect)](int row) {
                         if (onSelect && row >= 0 && row < static_cast<int>(operators.size()))
                             onSelect(operators[static_cast<std::size_t>(row)]);
                     },
                     parent)
{
}

} // namespace olp
