/*
 * Builds the frame of a value page, a scrolling column above a button, and offers the fields that
 * derived pages put into it. The fields appear in the order in which the add methods are called.
 * Their signals keep op_, textValue_ and asParameter_ up to date, so a derived page can read the
 * choices there without asking the widgets.
 */
#include "pages/reports/RequestValuePage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "pages/reports/OperatorsButton.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// A free function because its result is an argument of the base constructor, which runs before the
// page's own members exist. The object names set here are how the page finds the parts again.
QWidget* valueBody(const QString& buttonText)
{
    auto* body = new QWidget();
    auto* outer = new QVBoxLayout(body);
    outer->setContentsMargins(12, 0, 12, 12);
    auto* scroll = new QScrollArea(body);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("valueContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // Takes up the spare height so that the fields stay at the top; append counts on it being the
    // last item.
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* add = new QPushButton(buttonText, body);
    add->setObjectName(QStringLiteral("valueAdd"));
    add->setCursor(Qt::PointingHandCursor);
    add->setStyleSheet(QStringLiteral("QPushButton { background: #DB2800; color: white; border: none; border-radius: 6px; padding: 8px 16px; font-weight: 600; }"));
    bottom->addWidget(add);
    outer->addLayout(bottom);
    return body;
}

// Inserts before the column's closing stretch.
void append(QVBoxLayout* column, QWidget* widget)
{
    // With a label, a button and the stretch the count is 3, so the widget goes in at index 2.
    column->insertWidget(column->count() - 1, widget);
}

} // namespace

RequestValuePage::RequestValuePage(const QString& title, const QString& buttonText, QWidget* parent)
    : PopoverPage(title, valueBody(buttonText), parent)
{
    // The name and the layout type must match valueBody, as neither the lookup nor the cast is
    // checked.
    column_ = static_cast<QVBoxLayout*>(body()->findChild<QWidget*>(QStringLiteral("valueContent"))->layout());
    add_ = body()->findChild<QPushButton*>(QStringLiteral("valueAdd"));
}

void RequestValuePage::addOperators(const QString& label, const std::vector<Operator>& choices)
{
    append(column_, ZizidTheme::label(label, ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey600))));
    // The choices must not be empty. The first one is preset, so op_ holds an operator even if the
    // user picks none.
    op_ = choices.front();
    operators_ = new OperatorsButton(choices, [this](const Operator& op) { op_ = op; });
    append(column_, operators_);
}

void RequestValuePage::addTextField(const QString& label)
{
    text_ = new QLineEdit();
    text_->setPlaceholderText(label);
    text_->setAccessibleName(label);
    text_->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #BDBDBD; border-radius: 4px; padding: 8px; }"));
    // The value stays unset until the first change; text typed and then deleted leaves an empty
    // string instead.
    connect(text_, &QLineEdit::textChanged, this, [this](const QString& text) { textValue_ = text; });
    append(column_, text_);
}

void RequestValuePage::addParameterSwitch()
{
    parameter_ = new QCheckBox(QStringLiteral("Add as parameter"));
    parameter_->setFont(ZizidTheme::bodyText(16).font);
    parameter_->setStyleSheet(QStringLiteral("QCheckBox::indicator:checked { background: #DB2800; border-radius: 3px; }"));
    connect(parameter_, &QCheckBox::toggled, this, [this](bool on) { asParameter_ = on; });
    append(column_, parameter_);
}

} // namespace olp
