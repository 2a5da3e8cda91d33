#pragma once

// BoolRequestPage: the value of a filter on a yes-or-no field.

#include <functional>
#include <optional>

#include <QString>

#include "pages/reports/RequestValuePage.h"

namespace olp {

class BoolRequestPage : public RequestValuePage {
    Q_OBJECT
public:
    using OnAdd = std::function<void(const QString& value)>;
    BoolRequestPage(const QString& title, OnAdd onAdd, QWidget* parent = nullptr);
};

} // namespace olp
