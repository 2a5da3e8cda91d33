/*
 * Builds the value page of a yes-or-no filter: the boolean choices fill the operator list, and the
 * add button hands on the chosen one's name.
 */
#include "pages/reports/BoolRequestPage.h"

#include <QPushButton>

#include "ui/reports/DesignerRules.h"

namespace olp {

BoolRequestPage::BoolRequestPage(const QString& title, OnAdd onAdd, QWidget* parent)
    : RequestValuePage(title, QStringLiteral("Add Filter"), parent)
{
    addOperators(QStringLiteral("Value:"), designer::boolChoices());
    connect(addButton(), &QPushButton::clicked, this, [this, onAdd]() {
        if (onAdd)
            onAdd(op_.name);
    });
}

} // namespace olp
