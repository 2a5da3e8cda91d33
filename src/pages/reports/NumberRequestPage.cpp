/*
 * Assembles a number filter page from the parts of RequestValuePage and hands the entered values
 * to the caller.
 */
#include "pages/reports/NumberRequestPage.h"

#include <QPushButton>

#include "ui/reports/DesignerRules.h"

namespace olp {

NumberRequestPage::NumberRequestPage(const QString& title, OnAdd onAdd, QWidget* parent)
    : RequestValuePage(title, QStringLiteral("Add filter"), parent)
{
    addOperators(QStringLiteral("Operator:"), designer::numberOperators());
    addTextField(QStringLiteral("Enter ") + title);
    addParameterSwitch();
    // The values are read at the click, so the latest edits count; the third argument is always
    // empty here.
    connect(addButton(), &QPushButton::clicked, this, [this, onAdd]() {
        if (onAdd)
            onAdd(op_, textValue_, std::nullopt, asParameter_);
    });
}

} // namespace olp
