/*
 * Shows a truck on wide windows: its name, a grey block with the filled-in fields side by side,
 * and below it a scrolling inventory view. The fields come from truckDetailFields() and are read
 * once. The inventory comes from a factory registered in pageOpeners(), which is called without
 * the truck.
 */
#include "pages/trucks/TruckDetailsTabletLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "models/UITruck.h"
#include "pages/trucks/TruckDetailsRules.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

TruckDetailsTabletLayout::TruckDetailsTabletLayout(const UITruck& truck, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("truckDetailsTablet"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->addWidget(ZizidTheme::label(truck.name, ZizidTheme::appText(24, Qt::black, 700)));
    auto* block = new QWidget();
    block->setObjectName(QStringLiteral("truckFieldsBlock"));
    block->setAttribute(Qt::WA_StyledBackground);
    block->setStyleSheet(QStringLiteral("#truckFieldsBlock { background: #F2F2F2; border-radius: 8px; }"));
    auto* blockCol = new QVBoxLayout(block);
    auto* row = new QHBoxLayout();
    QString notes;
    for (const auto& [label, value] : truckDetailFields(truck, true)) {
        // Empty fields take no column, so the remaining ones share the width equally.
        if (value.isEmpty())
            continue;
        // Notes can be long, so they are held back here and placed under the row, where they wrap
        // over the full width.
        if (label == QStringLiteral("Notes")) {
            notes = value;
            continue;
        }
        auto* pair = new QVBoxLayout();
        pair->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey))));
        auto* v = ZizidTheme::label(value, ZizidTheme::bodyText(16, 500, Qt::black));
        v->setObjectName(QStringLiteral("truckField") + QString(label).remove(QLatin1Char(' ')));
        pair->addWidget(v);
        row->addLayout(pair, 1);
    }
    blockCol->addLayout(row);
    if (!notes.isEmpty()) {
        blockCol->addWidget(ZizidTheme::label(QStringLiteral("Notes"), ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey))));
        auto* v = ZizidTheme::label(notes, ZizidTheme::bodyText(16, 500, Qt::black));
        v->setObjectName(QStringLiteral("truckFieldNotes"));
        v->setWordWrap(true);
        blockCol->addWidget(v);
    }
    col->addWidget(block);
    // The truck's stock, the location chosen when its card was tapped.
    const auto& makeInventory = pageOpeners().locationInventoryView;
    // The factory is optional; without it the stretch keeps the name and block at the top.
    if (!makeInventory) {
        col->addStretch(1);
        return;
    }
    auto* scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("truckInventoryScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The view is created with the scroll area as parent, and setWidget() then makes the scroll
    // area its owner.
    scroll->setWidget(makeInventory(scroll));
    col->addSpacing(12);
    // The inventory takes all the height that the name and the block leave over.
    col->addWidget(scroll, 1);
}

} // namespace olp
