/*
 * Edits the row limit of the report query through a text field and two arrows. Both ways of
 * editing meet in the field's textChanged signal, whose handler is the one place here that writes
 * to the query. The bloc must not be null, since the constructor reads the starting limit from it.
 */
#include "pages/reports/LimitCounter.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/reports/ReportsBloc.h"
#include "ui/reports/DesignerRules.h"

namespace olp {

LimitCounter::LimitCounter(std::shared_ptr<ReportsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("limitCounter"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(150, 40);
    setStyleSheet(QStringLiteral("#limitCounter { background: #EEEEEE; border-radius: 8px; }"
                                 "QLineEdit { background: transparent; border: 1px solid transparent; border-radius: 6px; }"
                                 "QLineEdit:focus { border: 1px solid #1E88E5; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 2, 2);
    row->setSpacing(0);
    // The starting text is set before textChanged is connected, so building the widget does not
    // write the limit back to the query.
    field_ = new QLineEdit(QString::number(bloc_->query().getLimit()), this);
    field_->setAccessibleName(QStringLiteral("Row limit"));
    row->addWidget(field_, 1);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    auto makeArrow = [this](const QString& text, const QString& name) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setAutoRaise(true);
        b->setFixedSize(24, 18);
        b->setAccessibleName(name);
        return b;
    };
    auto* upButton = makeArrow(QStringLiteral("▲"), QStringLiteral("More rows"));
    auto* downButton = makeArrow(QStringLiteral("▼"), QStringLiteral("Fewer rows"));
    arrows->addWidget(upButton);
    arrows->addWidget(downButton);
    row->addLayout(arrows);
    connect(upButton, &QToolButton::clicked, this, &LimitCounter::up);
    connect(downButton, &QToolButton::clicked, this, &LimitCounter::down);
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Text that gives no limit leaves the query at its last accepted value, so the field and
        // the query can differ while the user types.
        if (const auto limit = designer::limitOf(text))
            bloc_->query().changeLimit(*limit);
    });
}

void LimitCounter::up()
{
    // Setting the text emits textChanged, which carries the new limit to the query; if the text
    // stays the same, nothing is emitted.
    field_->setText(designer::limitUp(field_->text()));
}

void LimitCounter::down()
{
    field_->setText(designer::limitDown(field_->text()));
}

} // namespace olp
