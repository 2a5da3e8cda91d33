#pragma once

// NumberRequestPage: the operator, the number and "Add as parameter" of a filter on a number field.

#include <functional>
#include <optional>

#include <QString>

#include "pages/reports/RequestValuePage.h"

namespace olp {

class NumberRequestPage : public RequestValuePage {
    Q_OBJECT
public:
    using OnAdd = std::function<void(const Operator&, const std::optional<QString>& text, const std::optional<QString>& third, bool asParameter)>;
    NumberRequestPage(const QString& title, OnAdd onAdd, QWidget* parent = nullptr);
};

} // namespace olp
