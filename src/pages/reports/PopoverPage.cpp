/*
 * Frames a given body widget with a title bar and a back button that pops the enclosing Navigator.
 * The body must not be null; it becomes a child of the page and is destroyed with it.
 */
#include "pages/reports/PopoverPage.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

PopoverPage::PopoverPage(const QString& title, QWidget* body, QWidget* parent) : QWidget(parent), title_(title), body_(body)
{
    setObjectName(QStringLiteral("popoverPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#popoverPage { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setFixedHeight(44);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 8, 0);
    back_ = new QToolButton(bar);
    back_->setIcon(icons::icon(QStringLiteral("arrow_back")));
    back_->setAutoRaise(true);
    back_->setAccessibleName(QStringLiteral("Back"));
    back_->hide();
    connect(back_, &QToolButton::clicked, this, [this]() {
        if (auto* nav = Navigator::of(this))
            nav->pop();
    });
    row->addWidget(back_);
    row->addWidget(ZizidTheme::label(title, ZizidTheme::bodyText(17, 600, Qt::black), bar), 1);
    column->addWidget(bar);
    body->setParent(this);
    column->addWidget(body, 1);
}

// Whether there is a page to go back to depends on the stack, so it is worked out at each show,
// not in the constructor. The page must itself be the top entry: at depth 1 the arrow stays
// hidden, at depth 2 it appears.
void PopoverPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    auto* nav = Navigator::of(this);
    back_->setVisible(nav && nav->depth() > 1 && nav->top() == this);
}

} // namespace olp
