#pragma once

// StringRequestPage: the operator, the text and "Add as parameter" of a filter on a text field.

#include <functional>
#include <optional>

#include <QString>

#include "pages/reports/RequestValuePage.h"

namespace olp {

class StringRequestPage : public RequestValuePage {
    Q_OBJECT
public:
    using OnAdd = std::function<void(const Operator&, const QString& text, bool caseSensitive, bool asParameter)>;
    StringRequestPage(const QString& title, OnAdd onAdd, QWidget* parent = nullptr);
};

} // namespace olp
