#pragma once

// DateRequestPage: the operator and the number of days of a filter on a date field.

#include <functional>
#include <optional>

#include <QString>

#include "pages/reports/RequestValuePage.h"

namespace olp {

class DateRequestPage : public RequestValuePage {
    Q_OBJECT
public:
    using OnAdd = std::function<void(const Operator&, const std::optional<QString>& days, const QString& unit)>;
    DateRequestPage(const QString& title, OnAdd onAdd, QWidget* parent = nullptr);
};

} // namespace olp
