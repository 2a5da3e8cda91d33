/*
 * Lays out named tiles three to a row and runs a tile's action on a click, handing it this widget
 * as the starting point. The lookups read the tiles back from the widget tree, so no separate list
 * is kept.
 */
#include "pages/settings/ToolTiles.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace olp {

using namespace Qt::StringLiterals;

ToolTiles::ToolTiles(std::vector<Tool> tools, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"toolTiles"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    auto* grid = new QGridLayout();
    grid->setSpacing(12);
    int i = 0;
    for (auto& tool : tools) {
        auto* tile = new QPushButton(tool.name);
        tile->setObjectName(u"toolTile"_s);
        tile->setCursor(Qt::PointingHandCursor);
        tile->setMaximumSize(250, 100);
        tile->setMinimumHeight(100);
        tile->setStyleSheet(u"QPushButton { background: white; border: none; border-radius: 8px; padding: 16px; font-size: 16px; color: black; }"_s);
        // Copied into the handler because tools ends with the constructor. An empty function makes
        // the click do nothing.
        auto open = tool.open;
        connect(tile, &QPushButton::clicked, this, [this, open]() {
            if (open)
                open(this);
        });
        // Fills row by row: the fifth tile (i = 4) lands in row 1, column 1.
        grid->addWidget(tile, i / 3, i % 3);
        ++i;
    }
    outer->addLayout(grid);
    outer->addStretch(1);
}

QStringList ToolTiles::names() const
{
    QStringList out;
    for (auto* b : findChildren<QPushButton*>(u"toolTile"_s))
        out << b->text();
    return out;
}

QPushButton* ToolTiles::tile(const QString& name) const
{
    for (auto* b : findChildren<QPushButton*>(u"toolTile"_s))
        if (b->text() == name)
            return b;
    return nullptr;
}

} // namespace olp
