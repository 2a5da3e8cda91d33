/*
 * Shows the offered taxes as cards in a grid, hands the tapped one to the callback and then
 * closes. Typed text is not matched here: it goes to the feed, and the lists that arrive on
 * uiTaxes are stripped of the skipped ids, stored in shown_ and counted into the grid. The binder
 * reads shown_ by index to fill the cards.
 */
#include "ui/pickers/TaxesPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/pickers/PickerItemsView.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {

TaxesPickerCard::TaxesPickerCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    code_ = new QLabel(content);
    code_->setObjectName(QStringLiteral("taxCode"));
    ZizidTheme::appText(16, Qt::black, 700).applyTo(code_);
    description_ = new QLabel(content);
    description_->setWordWrap(true);
    ZizidTheme::appText(14, QColor(pickerColors::kSecondary), 500).applyTo(description_);
    labels_ = new QWidget(content);
    // The layout attaches itself to labels_ through the parent argument; bind() reaches it again
    // with labels_->layout().
    new FlowLayout(labels_, 4);
    column->addWidget(code_);
    column->addWidget(description_);
    column->addWidget(labels_);
    column->addStretch(1);
    setChild(content);
}

void TaxesPickerCard::bind(const UITaxPtr& tax)
{
    tax_ = tax;
    code_->setText(tax->code);
    description_->setText(tax->description);
    auto* flow = labels_->layout();
    // A card can be bound again for another tax, so the previous labels go first. takeAt()
    // releases only the layout item; the widget remains a child of labels_ and has to be deleted
    // separately.
    while (auto* item = flow->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    for (const auto& saleType : taxSaleTypes(*tax))
        flow->addWidget(new BorderedLabel(saleType, QColor(pickerColors::kAccent), false, 12, 6, labels_));
}

TaxesPicker::TaxesPicker(OnPicked onPicked, std::vector<int> skipTaxIds, std::optional<TaxesPickerFeed> feed, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), skipTaxIds_(std::move(skipTaxIds)),
      feed_(feed ? *feed : pickerFeeds().taxes)
{
    setObjectName(QStringLiteral("taxesPicker"));
    // Opening starts from every tax.
    feed_.changeTaxesSearchTerm(QString());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    panel->body()->addWidget(new PickerBackButton(panel), 0, Qt::AlignLeft);
    auto* search = new PickerSearchField(panel);
    panel->body()->addWidget(search);
    connect(search, &QLineEdit::textChanged, this, [this](const QString& text) { feed_.changeTaxesSearchTerm(text); });

    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.0}, false, 0), panel);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new TaxesPickerCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            // The tax is read at tap time because the card may have been rebound since the factory
            // made it; a card not bound yet has none.
            if (!onPicked_ || !card->tax())
                return;
            onPicked_(card->tax());
            closeTopmost(this);
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int index) { static_cast<TaxesPickerCard*>(w)->bind(shown_[static_cast<std::size_t>(index)]); });
    items_->showLoading();
    panel->body()->addWidget(items_, 1);
    subscriptions_ += feed_.uiTaxes.listen([this](const UITaxList& taxes) {
        // shown_ is replaced before the count is set, since the binder indexes it. With taxes 4,
        // 5, 6 and skipTaxIds_ {5} the count becomes 2.
        shown_ = taxesPickerOffered(taxes, skipTaxIds_);
        items_->setItemCount(static_cast<int>(shown_.size()));
    });
}

} // namespace olp
