/*
 * Moves a field's suffix label to the front of the line that holds it, and tells whether it stands
 * there. Both functions find the label by object name, then search its parent's nested layouts for
 * the box directly holding it. With the label missing, the move does nothing and the check is
 * false.
 */
#include "pages/products/MoneyFieldPrefix.h"

#include <QBoxLayout>
#include <QLabel>

#include "ui/inputs/AppTextField.h"

namespace olp {

namespace {

QBoxLayout* lineHolding(QLayout* layout, QWidget* widget)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(widget) >= 0)
        return qobject_cast<QBoxLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i)
        if (auto* inner = layout->itemAt(i)->layout())
            if (auto* found = lineHolding(inner, widget))
                return found;
    return nullptr;
}

QLabel* signOf(const AppTextField* field)
{
    return field ? field->findChild<QLabel*>(QStringLiteral("appTextFieldSuffix")) : nullptr;
}

} // namespace

void showSuffixAsPrefix(AppTextField* field)
{
    auto* sign = signOf(field);
    if (!sign || !sign->parentWidget())
        return;
    auto* line = lineHolding(sign->parentWidget()->layout(), sign);
    if (!line)
        return;
    // Taken out first, so the layout never holds the label twice.
    line->removeWidget(sign);
    line->insertWidget(0, sign);
}

bool signStandsBeforeEditor(const AppTextField* field)
{
    const auto* sign = signOf(field);
    const auto* editor = field ? field->editor() : nullptr;
    if (!sign || !editor || !sign->parentWidget())
        return false;
    auto* line = lineHolding(sign->parentWidget()->layout(), const_cast<QLabel*>(sign));
    // An editor outside this line has index -1, which makes the answer false.
    return line && line->indexOf(const_cast<QLabel*>(sign)) < line->indexOf(const_cast<QWidget*>(editor));
}

} // namespace olp
