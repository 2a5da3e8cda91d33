/*
 * Puts the location chips, the search and a lazy grid of area cards together. Picks on the chips
 * go into the bloc's area filter, whose filtered areas come back through the search builder, are
 * sorted and stored in shown_, and set the grid's item count. Points of sale arrive separately and
 * fill counts_. The binder reads both when it fills a card, so each must be updated before the
 * grid is told to refresh.
 */
#include "pages/taxes/TaxAreasGrid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "blocs/pos/PointOfSalesBloc.h"
#include "blocs/taxes/TaxesBloc.h"
#include "pages/taxes/LocationPickerWidget.h"
#include "pages/taxes/TaxAreaCard.h"
#include "pages/taxes/TaxAreaCardRules.h"
#include "ui/LazyGridView.h"
#include "ui/Navigator.h"
#include "ui/search/CategorySearchBuilder.h"

namespace olp {

namespace {

// Tiles at most 300 wide, 1.5 times as wide as high; one column on phones.
LazyGridLayout tileLayout(const QWidget* view, int width)
{
    LazyGridLayout l;
    l.padding = QMargins(8, 8, 8, 8);
    l.horizontalSpacing = 8;
    l.verticalSpacing = 8;
    // Never below 1, so a view not yet laid out is harmless: width 0 would give -16.
    const int inner = std::max(1, width - l.padding.left() - l.padding.right());
    if (isMobile(view)) {
        l.columns = 1;
        l.itemWidth = inner;
        l.itemHeight = 150;
        return l;
    }
    // For a width of 1000, inner is 984 and (984 + 8 + 299) / 308 gives 4 columns. Three gaps of 8
    // leave 960, so tiles are 240 wide and 160 high. The division drops any remainder, which stays
    // unused at the right.
    l.columns = std::max(1, (inner + l.horizontalSpacing + 299) / (300 + l.horizontalSpacing));
    l.itemWidth = (inner - (l.columns - 1) * l.horizontalSpacing) / l.columns;
    l.itemHeight = static_cast<int>(l.itemWidth / 1.5);
    return l;
}

} // namespace

TaxAreasGrid::TaxAreasGrid(std::shared_ptr<TaxesBloc> bloc, std::shared_ptr<PointOfSalesBloc> poses, QWidget* parent)
    : QWidget(parent), shown_(std::make_shared<UITaxAreaList>()), counts_(std::make_shared<QHash<int, int>>())
{
    setObjectName(QStringLiteral("taxAreasGrid"));
    // The chip callbacks hold the bloc weakly, so they do not keep it alive and do nothing once it
    // is gone. The card factory below does hold it, as each new card needs it.
    std::weak_ptr<TaxesBloc> weak = bloc;
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);

    auto* chips = new QWidget();
    auto* row = new QHBoxLayout(chips);
    // The chips and the search field keep the cards' distance from the window's edges.
    row->setContentsMargins(8, 0, 0, 0);
    row->setSpacing(8);
    chips_[0] = new LocationPickerWidget(bloc->areaFilter().pickedState().stream(), QStringLiteral("State"), [weak](const std::optional<QString>& v) {
        if (auto b = weak.lock())
            b->areaFilter().inPickedState(v);
    }, TaxAreaLocationType::STATE);
    chips_[1] = new LocationPickerWidget(bloc->areaFilter().pickedCounty().stream(), QStringLiteral("County"), [weak](const std::optional<QString>& v) {
        if (auto b = weak.lock())
            b->areaFilter().inPickedCounty(v);
    }, TaxAreaLocationType::COUNTRY);
    chips_[2] = new LocationPickerWidget(bloc->areaFilter().pickedCity().stream(), QStringLiteral("City"), [weak](const std::optional<QString>& v) {
        if (auto b = weak.lock())
            b->areaFilter().inPickedCity(v);
    }, TaxAreaLocationType::CITY);
    for (auto* chip : chips_)
        row->addWidget(chip);
    row->addStretch();

    grid_ = new LazyGridView();
    grid_->setObjectName(QStringLiteral("taxAreasGridView"));
    auto* grid = grid_;
    grid_->setLayoutFunction([grid](int width) { return tileLayout(grid, width); });
    // The grid's callbacks share these two containers by shared_ptr instead of capturing this, so
    // the data lasts as long as any callback that reads it.
    auto shown = shown_;
    auto counts = counts_;
    grid_->setFactory([bloc](QWidget* p) { return new TaxAreaCard(bloc, p); });
    // The index must lie within the shown list, and the cast relies on the factory making nothing
    // but TaxAreaCard. An area missing from the counts gets 0, so its card reads "0 POS" rather
    // than hiding the label.
    grid_->setBinder([shown, counts](QWidget* w, int index) {
        const auto& area = (*shown)[static_cast<std::size_t>(index)];
        static_cast<TaxAreaCard*>(w)->bind(area, counts->value(area->id, 0));
    });

    CategorySearchBody<UITaxArea> body;
    body.view = grid_;
    // The list is replaced before the item count is set, because the binder may look up the new
    // indexes as soon as the grid learns of them.
    body.setItems = [shown, grid](const UITaxAreaList& areas) {
        *shown = taxareacard::sortedByCode(areas);
        grid->setItemCount(static_cast<int>(shown->size()));
    };
    CategorySearchBuilder<UITaxArea>::Options options;
    options.prefixWidget = chips;
    auto* edge = new QWidget();
    edge->setFixedWidth(8);
    options.suffixWiget = edge;
    // Read once at construction, whereas tileLayout asks again on each layout.
    options.isMobile = isMobile(this);
    col->addWidget(new CategorySearchBuilder<UITaxArea>(body, bloc->areaFilter().filteredUITaxAreas(), options, this), 1);

    // Without this bloc the counts stay empty. New counts leave the number of cards as it is, so
    // rebinding is enough.
    if (poses)
        poses->uiPoses().listen(this, [counts, grid](const UIPosList& list) {
            *counts = taxareacard::posCounts(list);
            grid->rebind();
        });
}

} // namespace olp
