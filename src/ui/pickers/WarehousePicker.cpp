/*
 * Builds the warehouse picker: a search field above a grid of cards, one per warehouse on offer.
 * Typed text goes into the feed, and the filtered list comes back through a subscription, is
 * narrowed by warehousesPickerOffered and kept in shown_, from which the binder fills the cards by
 * index. A tap passes on the whole location, not just its warehouse.
 */
#include "ui/pickers/WarehousePicker.h"

#include <QVBoxLayout>

#include "locations.pb.h"
#include "models/ProtoStrings.h"
#include "ui/pickers/PickerItemsView.h"
#include "ui/pickers/VendorsPicker.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

WarehousePickerCard::WarehousePickerCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // This stretch and the one after the code centre the two texts vertically.
    column->addStretch(1);
    description_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(16, Qt::black, 700), 2, content);
    description_->setObjectName(QStringLiteral("warehouseDescription"));
    code_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(16, QColor(pickerColors::kSecondary), 500), 1, content);
    column->addWidget(description_);
    column->addWidget(code_);
    column->addStretch(1);
    setChild(content);
}

void WarehousePickerCard::bind(const Shared<locations::Location>& location)
{
    // Kept so that a tap hands over the location on display. It must not be null, as its warehouse
    // is read right away.
    location_ = location;
    description_->setText(qs(location->warehouse().description()));
    code_->setText(qs(location->warehouse().code()));
}

WarehousePicker::WarehousePicker(OnPicked onPicked, WarehousePickerOptions options, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), options_(std::move(options))
{
    setObjectName(QStringLiteral("warehousePicker"));
    feed_ = options_.feed ? *options_.feed : pickerFeeds().vendors;
    // The search text is held by the feed, not by this widget. Clearing it before listening keeps
    // the list in step with the search field, which starts empty.
    feed_.changeWarehousesSearchTerm(QString());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    if (options_.backButton)
        panel->body()->addWidget(new PickerBackButton(panel), 0, Qt::AlignLeft);
    auto* search = new PickerSearchField(panel);
    panel->body()->addWidget(search);
    connect(search, &QLineEdit::textChanged, this, [this](const QString& text) { feed_.changeWarehousesSearchTerm(text); });

    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.6}, false, 0, QMargins(8, 8, 8, 8)), panel);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new WarehousePickerCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            // Without a callback, or on a card not yet bound, the tap does nothing and the picker
            // stays open.
            if (!onPicked_ || !card->location())
                return;
            onPicked_(*card->location());
            closeTopmost(this);
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int index) { static_cast<WarehousePickerCard*>(w)->bind(shown_[static_cast<std::size_t>(index)]); });
    // Set before the subscription, so a list delivered as soon as listening starts replaces the
    // loading state and is not covered by it.
    items_->showLoading();
    panel->body()->addWidget(items_, 1);
    subscriptions_ += feed_.filteredWarehouses.listen([this](const LocationMessageList& locations) {
        shown_ = warehousesPickerOffered(locations, options_.skipWarehouseIds);
        // Reached when the search finds nothing and also when every warehouse found is inactive or
        // skipped.
        if (shown_.empty())
            items_->showMessage(QStringLiteral("No warehouses"));
        else
            items_->setItemCount(static_cast<int>(shown_.size()));
    });
}

} // namespace olp
