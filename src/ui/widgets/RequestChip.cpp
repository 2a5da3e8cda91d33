#include "ui/widgets/RequestChip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include "ui/theme/ZizidTheme.h"

namespace olp {

RequestChip::RequestChip(Inputs inputs, QWidget* parent) : QWidget(parent), inputs_(std::move(inputs))
{
    setObjectName(QStringLiteral("requestChip"));
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("#requestChip { background: %1; border-radius: %2px; }").arg(inputs_.background.name()).arg(inputs_.cornerRadius));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    label_ = ZizidTheme::label(inputs_.label, ZizidTheme::bodyText(14, 500, Qt::white), this);
    row->addWidget(label_);
    if (inputs_.onDelete) {
        delete_ = new QToolButton(this);
        delete_->setText(QStringLiteral("✕"));
        delete_->setAutoRaise(true);
        delete_->setStyleSheet(QStringLiteral("color: white;"));
        connect(delete_, &QToolButton::clicked, this, [this]() { inputs_.onDelete(); });
        row->addWidget(delete_);
    }
}

void RequestChip::setLabel(const QString& label)
{
    label_->setText(label);
}

QString RequestChip::label() const
{
    return label_->text();
}

bool RequestChip::showsDelete() const
{
    return delete_ != nullptr;
}

void RequestChip::tap()
{
    if (inputs_.onRename)
        inputs_.onRename();
    else if (inputs_.onTap)
        inputs_.onTap();
}

void RequestChip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
    QWidget::mouseReleaseEvent(event);
}

} // namespace olp
