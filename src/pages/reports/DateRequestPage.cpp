/*
 * Builds the page for a filter on a date field: the add button hands on the chosen operator, the
 * text of the "Days" field as it stands and the fixed unit "days".
 */
#include "pages/reports/DateRequestPage.h"

#include <QPushButton>

#include "ui/reports/DesignerRules.h"

namespace olp {

DateRequestPage::DateRequestPage(const QString& title, OnAdd onAdd, QWidget* parent)
    : RequestValuePage(title, QStringLiteral("Add filter"), parent)
{
    addOperators(QStringLiteral("Operator:"), designer::dateOperators());
    addTextField(QStringLiteral("Days"));
    connect(addButton(), &QPushButton::clicked, this, [this, onAdd]() {
        if (onAdd)
            onAdd(op_, textValue_, QStringLiteral("days"));
    });
}

} // namespace olp
