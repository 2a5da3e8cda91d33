/*
 * Draws a card with three summary figures for a list of pick orders. The counting is left to
 * warehousepickorders::headerFigures; the code here formats the results and lays them out. The
 * figures are read once, in the constructor, so a changed list needs a new header.
 */
#include "pages/warehouses/PickOrdersHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "blocs/warehouses/WarehousePickOrderRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// Only the figure gets the object name, so a lookup by name finds the number and not its caption.
QWidget* pickOrdersHeaderTile(const QString& value, const QString& caption, const QString& name)
{
    auto* tile = new QWidget();
    auto* col = new QVBoxLayout(tile);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    auto* figure = ZizidTheme::label(value, ZizidTheme::bodyText(14, 600));
    figure->setObjectName(name);
    col->addWidget(figure, 0, Qt::AlignHCenter);
    col->addWidget(ZizidTheme::label(caption, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey))), 0, Qt::AlignHCenter);
    return tile;
}

} // namespace

PickOrdersHeader::PickOrdersHeader(const std::vector<UIPickOrderPtr>& orders, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pickOrdersHeader"));
    const auto figures = warehousepickorders::headerFigures(orders);
    auto* content = new QWidget();
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    // The three tiles share the same stretch of 1, so the row's width is divided evenly among
    // them.
    row->addWidget(pickOrdersHeaderTile(QString::number(figures.totalLines), QStringLiteral("Total Items"), QStringLiteral("totalItems")), 1);
    row->addWidget(pickOrdersHeaderTile(QString::number(figures.pickOrders), QStringLiteral("Pick Orders"), QStringLiteral("pickOrderCount")), 1);
    // Count and percentage share one label: 3 picked lines at 25 percent read "3 (25%)".
    row->addWidget(pickOrdersHeaderTile(QString::number(figures.pickedLines) + QStringLiteral(" (") + QString::number(figures.pickedPercentage) +
                                            QStringLiteral("%)"),
                                        QStringLiteral("Picked"), QStringLiteral("pickedLines")),
                   1);
    ZizidCardStyle style;
    style.padding = QMargins(16, 8, 16, 8);
    style.borderRadius = CornerRadii::all(4);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(new ZizidCard(content, style));
}

} // namespace olp
