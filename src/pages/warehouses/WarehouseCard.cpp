/*
 * Shows one warehouse as a tappable card: the constructor builds two empty labels inside a styled
 * card, and show() fills them from the warehouse it is given. The card keeps that warehouse and
 * the optional handler until the next show(), so one card can be reused for another warehouse. A
 * left click released on the card passes the kept warehouse to the handler and then to
 * openWarehousePage.
 */
#include "pages/warehouses/WarehouseCard.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "blocs/warehouses/WarehouseStockRules.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/WarehousesPages.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

WarehouseCard::WarehouseCard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("warehouseCard"));
    setCursor(Qt::PointingHandCursor);
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(8);
    title_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 700, Qt::black));
    title_->setObjectName(QStringLiteral("warehouseCardTitle"));
    subtitle_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)));
    subtitle_->setObjectName(QStringLiteral("warehouseCardSubtitle"));
    col->addWidget(title_);
    col->addWidget(subtitle_);
    col->addStretch(1);
    ZizidCardStyle style;
    style.padding = QMargins(16, 16, 16, 16);
    style.borderRadius = CornerRadii::all(4);
    style.shadow = true;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new ZizidCard(content, style));
}

// Hides QWidget::show(), so a call without arguments on a WarehouseCard does not compile; use
// setVisible(true) to make it visible. A null warehouse blanks both labels and makes taps do
// nothing.
void WarehouseCard::show(std::shared_ptr<UIWarehouse> warehouse, OnTap onTap)
{
    warehouse_ = std::move(warehouse);
    onTap_ = std::move(onTap);
    title_->setText(warehouse_ ? warehousestock::warehouseCardTitle(*warehouse_) : QString());
    subtitle_->setText(warehouse_ ? warehousestock::warehouseCardSubtitle(*warehouse_) : QString());
}

void WarehouseCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Dragging off the card before letting go cancels the tap, since the release position must
    // still lie inside the card.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) || !warehouse_)
        return;
    if (onTap_)
        onTap_(warehouse_);
    openWarehousePage(this, warehouse_);
}

} // namespace olp
