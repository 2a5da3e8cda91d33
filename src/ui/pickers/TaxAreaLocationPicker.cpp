/*
 * Offers the distinct state, county or city names of a stream of tax areas as tappable cards in a
 * grid. Lists from the search go through taxAreaLocationTexts() into shown_, the item count
 * follows, and the binder fills cards by index from shown_. A tap sends the bound name to the
 * callback and leaves the picker open.
 */
#include "ui/pickers/TaxAreaLocationPicker.h"

#include <QVBoxLayout>

#include "ui/pickers/PickerSearchBody.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

TaxAreaLocationCard::TaxAreaLocationCard(QWidget* parent) : PickerCard(parent)
{
    label_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(16, Qt::black, 600), 1, this);
    label_->setAlignment(Qt::AlignCenter);
    setChild(label_);
}

void TaxAreaLocationCard::bind(const QString& text)
{
    // Kept apart from the label so that a tap reports the bound string itself, whatever the label
    // does to fit it.
    text_ = text;
    label_->setText(text);
}

TaxAreaLocationPicker::TaxAreaLocationPicker(OnPicked onPicked, TaxAreaLocationType locationType, std::optional<TaxesPickerFeed> feed,
                                             QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), type_(locationType)
{
    setObjectName(QStringLiteral("taxAreaLocationPicker"));
    const TaxesPickerFeed source = feed ? *feed : pickerFeeds().taxes;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    column->addWidget(panel);
    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({200, 4, 4, 1.6}, true, 56), this);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new TaxAreaLocationCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            if (onPicked_)
                onPicked_(card->text());
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int i) { static_cast<TaxAreaLocationCard*>(w)->bind(shown_[i]); });
    items_->hide();
    search_ = makePickerSearch<UITaxArea>(
        items_, source.uiTaxAreas,
        [this](const UITaxAreaList& list) {
            // Several areas can collapse into one card: areas in TX, TX and OH give two states.
            // shown_ is set before the count because the binder indexes it.
            shown_ = taxAreaLocationTexts(list, type_);
            items_->setItemCount(static_cast<int>(shown_.size()));
        },
        {}, panel);
    panel->body()->addWidget(search_, 1);
}

} // namespace olp
