#pragma once

#include <functional>
#include <vector>

#include "models/reports/ReportQuery.h"
#include "pages/reports/ChoiceListPage.h"

namespace olp {

// A list of operators under an empty bar; a tap reports the operator.
class OperatorsList : public ChoiceListPage {
    Q_OBJECT
public:
    OperatorsList(const std::vector<Operator>& operators, std::function<void(const Operator&)> onSelect, QWidget* parent = nullptr);
};

} // namespace olp
