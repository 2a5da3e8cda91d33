/*
 * Collects an operator, a text and the parameter flag through the base page's rows, then reports
 * them on click, with an empty string for a field never typed in.
 */
#include "pages/reports/StringRequestPage.h"

#include <QPushButton>

#include "ui/reports/DesignerRules.h"

namespace olp {

StringRequestPage::StringRequestPage(const QString& title, OnAdd onAdd, QWidget* parent)
    : RequestValuePage(title, QStringLiteral("Add filter"), parent)
{
    addOperators(QStringLiteral("Operator:"), designer::stringOperators());
    addTextField(QStringLiteral("Request"));
    addParameterSwitch();
    connect(addButton(), &QPushButton::clicked, this, [this, onAdd]() {
        if (onAdd)
            onAdd(op_, textValue_.value_or(QString()), false, asParameter_);
    });
}

} // namespace olp
