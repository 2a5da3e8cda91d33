/*
 * Builds one row of buttons and reports a tap by calling onTab with the tab's index, 0 to 5 for
 * the fixed titles. The extra count button uses 6, the next free index, so adding a title means
 * changing that number here too. The bar keeps no state of its own: the caller passes the chosen
 * tab as shown, and a tap alone doesn't move the highlight.
 */
#include "pages/warehouses/WarehouseNavigation.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "ui/widgets/SmallControls.h"

namespace olp {

const std::vector<QString>& WarehouseNavigation::tabTitles()
{
    static const std::vector<QString> titles{QStringLiteral("Stock Balances"), QStringLiteral("Pick Orders"), QStringLiteral("Purchase Orders"),
                                             QStringLiteral("Receiving"),      QStringLiteral("Transfers"),   QStringLiteral("Inventory")};
    return titles;
}

WarehouseNavigation::WarehouseNavigation(int shown, bool activeInventory, std::function<void(int)> onTab, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("warehouseNavigation"));
    setFixedHeight(50);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    for (int i = 0; i < static_cast<int>(tabTitles().size()); ++i) {
        std::function<void()> tap;
        // The shown tab gets an empty function, so tapping it never reaches onTab; with shown = 2
        // that is "Purchase Orders".
        if (i != shown)
            tap = [onTab, i]() { onTab(i); };
        auto* button = new AppTabButton(tabTitles()[static_cast<std::size_t>(i)], tap);
        button->setObjectName(QStringLiteral("warehouseTab%1").arg(i));
        row->addWidget(button);
    }
    if (activeInventory) {
        auto* active = new QPushButton(QStringLiteral("Active Inventory"));
        active->setObjectName(QStringLiteral("warehouseTab6"));
        active->setFixedHeight(28);
        const bool chosen = shown == 6;
        active->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: none; border-radius: 4px; font-weight: 700; padding: 0 10px; }")
                                  .arg(chosen ? QStringLiteral("#DDDDDD") : QStringLiteral("#FFEB3B")));
        if (!chosen)
            connect(active, &QPushButton::clicked, this, [onTab]() { onTab(6); });
        row->addWidget(active);
    }
    row->addStretch(1);
}

} // namespace olp
