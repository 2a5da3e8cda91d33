/*
 * Lays preset cards out in as many equal columns as the width calls for. New presets and resizes
 * both go through relayout(), which moves cards only when the column count changes but sets their
 * heights each time.
 */
#include "pages/reports/PresetsGridWidget.h"

#include <cmath>

#include <QGridLayout>
#include <QResizeEvent>

#include "pages/reports/PresetCardWidget.h"

namespace olp {

namespace {
constexpr int kTileMaxWidth = 500;
constexpr int kTileGap = 2;
constexpr double kTileAspect = 2.4;
} // namespace

PresetsGridWidget::PresetsGridWidget(OnTap onTap, QWidget* parent) : QWidget(parent), onTap_(std::move(onTap))
{
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(kTileGap);
}

int PresetsGridWidget::columnsFor(int width)
{
    // Adding one gap to the width lets each column count as tile plus gap: 1002 gives 1004 / 502 =
    // 2 columns, 1003 gives 3.
    return std::max(1, static_cast<int>(std::ceil(static_cast<double>(width + kTileGap) / (kTileMaxWidth + kTileGap))));
}

void PresetsGridWidget::setPresets(const std::vector<std::shared_ptr<ReportPreset>>& presets)
{
    for (auto* c : cards_)
        delete c;
    cards_.clear();
    for (const auto& p : presets)
        cards_.push_back(new PresetCardWidget(p, onTap_, this));
    // columnsFor() never returns 0, so this forces relayout() to place the new cards.
    columns_ = 0;
    relayout();
}

void PresetsGridWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void PresetsGridWidget::relayout()
{
    const int w = std::max(1, width());
    const int columns = columnsFor(w);
    // A width of 1000 has 2 columns of (1000 - 2) / 2 = 499, and a height of 499 / 2.4, cut to
    // 207.
    const int tile = (w - (columns - 1) * kTileGap) / columns;
    const int height = static_cast<int>(tile / kTileAspect);
    if (columns != columns_) {
        for (auto* c : cards_)
            grid_->removeWidget(c);
        for (int i = 0; i < static_cast<int>(cards_.size()); ++i)
            grid_->addWidget(cards_[static_cast<std::size_t>(i)], i / columns, i % columns);
        for (int c = 0; c < columns; ++c)
            grid_->setColumnStretch(c, 1);
        columns_ = columns;
    }
    for (auto* c : cards_)
        c->setFixedHeight(std::max(60, height));
}

} // namespace olp
