/*
 * Builds its label and wrapping chips once, in the constructor, from the same list that
 * chipTexts() returns, so the reported and the shown texts agree.
 */
#include "pages/products/SkuDefaultForItem.h"

#include <QHBoxLayout>
#include <QLabel>

#include "blocs/products/ProductEditingRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {

SkuDefaultForItem::SkuDefaultForItem(const products::ProductSku& sku, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("skuDefaultForItem"));
    // Raises the first letter and keeps the rest as it is: vending becomes Vending.
    for (const auto& key : producteditrules::skuDefaultForKeysSet(sku))
        chips_ << key.left(1).toUpper() + key.mid(1);
    // With zero size and no layout the widget takes no room of its own in the parent.
    if (chips_.isEmpty()) {
        setFixedSize(0, 0);
        return;
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->addWidget(ZizidTheme::label(QStringLiteral("Default For:"), ZizidTheme::bodyText(13, 500, Qt::black)), 0, Qt::AlignTop);
    auto* chips = new QWidget();
    auto* flow = new FlowLayout(chips, 8);
    for (const auto& text : chips_) {
        auto* chip = ZizidTheme::label(text, ZizidTheme::bodyText(14, 400, Qt::white));
        chip->setStyleSheet(chip->styleSheet() + ZizidTheme::themed(QStringLiteral("background: $brand; border-radius: 10px; padding: 2px 8px;")));
        flow->addWidget(chip);
    }
    row->addWidget(chips, 1);
}

} // namespace olp
