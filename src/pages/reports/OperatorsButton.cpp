/*
 * Shows the chosen operator and lets the user change it through an OperatorsList pushed on the
 * Navigator. The list's callback leads back to choose(), which updates the label and tells the
 * owner, and then the list is popped.
 */
#include "pages/reports/OperatorsButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include "pages/reports/OperatorsList.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

OperatorsButton::OperatorsButton(std::vector<Operator> operators, std::function<void(const Operator&)> onChanged, QWidget* parent)
    : QWidget(parent), operators_(std::move(operators)), onChanged_(std::move(onChanged))
{
    // With no operators, current_ stays default-constructed and its name is what the label shows.
    if (!operators_.empty())
        current_ = operators_.front();
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 8);
    name_ = ZizidTheme::label(current_.name, ZizidTheme::bodyText(16), this);
    row->addWidget(name_, 1);
    row->addWidget(ZizidTheme::label(QStringLiteral("›"), ZizidTheme::bodyText(20), this));
}

void OperatorsButton::open()
{
    auto* nav = Navigator::of(this);
    if (!nav)
        return;
    // The callback runs later, when the button or the stack may be gone, so both are held by
    // guarded pointers. The stack is tested after choose(), because the owner's callback runs in
    // there.
    QPointer<OperatorsButton> self(this);
    QPointer<Navigator> stack(nav);
    nav->push(new OperatorsList(operators_, [self, stack](const Operator& op) {
        if (self)
            self->choose(op);
        if (stack)
            stack->pop();
    }));
}

void OperatorsButton::choose(const Operator& op)
{
    current_ = op;
    name_->setText(op.name);
    if (onChanged_)
        onChanged_(op);
}

void OperatorsButton::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
}

} // namespace olp
