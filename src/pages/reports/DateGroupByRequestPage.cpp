/*
 * Builds the page that picks a date field's grouping range: the units fill the operator list, and
 * the add button hands on the chosen one with no value and the fixed unit "days".
 */
#include "pages/reports/DateGroupByRequestPage.h"

#include <QPushButton>

#include "ui/reports/DesignerRules.h"

namespace olp {

DateGroupByRequestPage::DateGroupByRequestPage(const QString& title, OnAdd onAdd, QWidget* parent)
    : RequestValuePage(title, QStringLiteral("Add group by"), parent)
{
    addOperators(QStringLiteral("Range:"), designer::dateGroupUnits());
    connect(addButton(), &QPushButton::clicked, this, [this, onAdd]() {
        if (onAdd)
            onAdd(op_, std::nullopt, QStringLiteral("days"));
    });
}

} // namespace olp
