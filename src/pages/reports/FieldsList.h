#pragma once

#include <functional>

#include "models/reports/ReportQuery.h"
#include "pages/reports/ChoiceListPage.h"

namespace olp {

// The fields of one data table, with a mark of their type; a tap reports the field.
class FieldsList : public ChoiceListPage {
    Q_OBJECT
public:
    FieldsList(const UIReportDataItem& dataItem, std::function<void(const UIReportTableField&)> onSelect, QWidget* parent = nullptr);
};

} // namespace olp
