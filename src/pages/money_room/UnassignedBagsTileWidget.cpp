/*
 * Follows a stream of count operations and shows their summary as a clickable line. The latest
 * list is kept so that a tap can hand the same one to the action, and the line hides whenever
 * there is no summary text.
 */
#include "pages/money_room/UnassignedBagsTileWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include "pages/money_room/MoneyRoomPageRules.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

UnassignedBagsTileWidget::UnassignedBagsTileWidget(rx::Stream<SharedCountOperations> operations,
                                                   std::function<void(const SharedCountOperations&)> onTap, QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("unassignedBagsTile"));
    // A plain QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#unassignedBagsTile { background: %1; }").arg(QColor(ZizidTheme::kBrand).name()));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    label_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 500, Qt::white), this);
    row->addWidget(label_, 1);
    row->addWidget(ZizidTheme::label(QStringLiteral("›"), ZizidTheme::bodyText(22, 500, Qt::white), this));
    hide();
    operations.listen(this, [this](const SharedCountOperations& ops) {
        operations_ = ops;
        // A null list counts as an empty one here.
        const auto text = moneyroompages::unassignedSummary(ops ? *ops : std::vector<visits::CountOperation>{});
        label_->setText(text.value_or(QString()));
        setVisible(text.has_value());
    });
}

QString UnassignedBagsTileWidget::text() const
{
    // isHidden looks at the tile's own flag, so the text can be read even while the window around
    // it is not yet shown.
    return isHidden() ? QString() : label_->text();
}

void UnassignedBagsTileWidget::tap()
{
    // Keeps the action from running with a null or empty list.
    if (operations_ && !operations_->empty() && onTap_)
        onTap_(operations_);
}

void UnassignedBagsTileWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
    QWidget::mouseReleaseEvent(event);
}

} // namespace olp
