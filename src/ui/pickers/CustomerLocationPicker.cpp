/*
 * Offers the caller's locations as a grid of cards under a search field and hands the tapped one
 * to the callback. Each change of the text filters locations_ into shown_, and the cards are built
 * from shown_ by index, so the two must stay in step.
 */
#include "ui/pickers/CustomerLocationPicker.h"

#include <QVBoxLayout>

#include "ui/cards/LocationCards.h"
#include "ui/pickers/CustomerLocationsPicker.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/pickers/PickerItemsView.h"

namespace olp {

CustomerLocationPicker::CustomerLocationPicker(std::vector<customers::Location> locations, OnPicked onPicked, QWidget* parent)
    : QWidget(parent), locations_(std::move(locations)), onPicked_(std::move(onPicked))
{
    setObjectName(QStringLiteral("customerLocationPicker"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    panel->body()->addWidget(new PickerHeaderBar(QString(), {}, true, panel));
    auto* search = new PickerSearchField(panel);
    panel->body()->addWidget(search);
    connect(search, &QLineEdit::textChanged, this, &CustomerLocationPicker::changeSearchTerm);

    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.6}, false, 0), panel);
    // The shared location card shows one location for its life: each binding puts a new one
    // into the cell.
    items_->setFactory([](QWidget* parent) {
        auto* cell = new QWidget(parent);
        auto* layout = new QVBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        return cell;
    });
    items_->setBinder([this](QWidget* cell, int index) {
        auto* layout = cell->layout();
        // takeAt() only detaches, so both the layout item and its widget have to be disposed of.
        // The card goes through deleteLater() because it may still be handling the tap that led
        // here.
        while (auto* item = layout->takeAt(0)) {
            if (item->widget())
                item->widget()->deleteLater();
            delete item;
        }
        auto* card = new CustomerLocationCard(shown_[static_cast<std::size_t>(index)], [this](const customers::Location& l) {
            if (onPicked_)
                onPicked_(l);
        }, cell);
        card->setStyle(PickerCard::shadowStyle());
        layout->addWidget(card);
    });
    panel->body()->addWidget(items_, 1);
    // Comes after the factory and the binder are set, since it can already ask for cells; the
    // empty search term lets every location through.
    redraw();
}

void CustomerLocationPicker::changeSearchTerm(const QString& text)
{
    searchTerm_ = text;
    redraw();
}

void CustomerLocationPicker::redraw()
{
    // Replaced before the count is announced, because the binder indexes into it.
    shown_ = customerLocationsMatching(locations_, searchTerm_);
    if (shown_.empty())
        items_->showMessage(QStringLiteral("Customer has no locations"));
    else
        items_->setItemCount(static_cast<int>(shown_.size()));
}

} // namespace olp
