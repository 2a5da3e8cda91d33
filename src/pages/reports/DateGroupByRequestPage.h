#pragma once

// DateGroupByRequestPage: the range a date field is grouped by.

#include <functional>
#include <optional>

#include <QString>

#include "pages/reports/RequestValuePage.h"

namespace olp {

class DateGroupByRequestPage : public RequestValuePage {
    Q_OBJECT
public:
    using OnAdd = std::function<void(const Operator&, const std::optional<QString>& value, const QString& unit)>;
    DateGroupByRequestPage(const QString& title, OnAdd onAdd, QWidget* parent = nullptr);
};

} // namespace olp
