#include "ui/pickers/PrekitZonePicker.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/Navigator.h"
#include "ui/pickers/PickerItemsView.h"
#include "ui/pickers/PickerSelection.h"
#include "ui/pickers/PrekitZoneEditPicker.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

QStringList sortedPrekitZones(QStringList zones)
{
    sortByLowerText(zones, [](const QString& z) { return z; });
    return zones;
}

// ---- the picker ------------------------------------------------------------------------


ProductPrekitZoneCard::ProductPrekitZoneCard(QWidget* parent) : PickerCard(parent)
{
    text_ = new QLabel(this);
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    ZizidTheme::appText(16, Qt::black, 700).applyTo(text_);
    setChild(text_);
}

void ProductPrekitZoneCard::bind(const QString& zone)
{
    zone_ = zone;
    text_->setText(zone);
}

PrekitZonePicker::PrekitZonePicker(OnPicked onPicked, std::optional<ProductsPickerFeed> feed, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), feed_(feed ? *feed : pickerFeeds().products)
{
    setObjectName(QStringLiteral("prekitZonePicker"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    add_ = new PickerTextAction(QStringLiteral("Add"), QColor(pickerColors::kAccent), [this]() {
        if (Navigator* navigator = Navigator::of(this))
            navigator->push(new PrekitZoneEditPicker(this, feed_));
    });
    panel->body()->addWidget(new PickerHeaderRow(QStringLiteral("Pick Prekit Zone"), true, add_, panel));
    auto* search = new PickerSearchField(panel);
    panel->body()->addWidget(search);
    connect(search, &QLineEdit::textChanged, this, [this](const QString& text) { feed_.changeProductKindsSearchTerm(text); });

    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.6}, false, 0), panel);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new ProductPrekitZoneCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            if (onPicked_)
                onPicked_(card->zone());
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int index) { static_cast<ProductPrekitZoneCard*>(w)->bind(shown_[index]); });
    // No waiting state here: an empty grid until the zones arrive.
    items_->setItemCount(0);
    panel->body()->addWidget(items_, 1);
    subscriptions_ += feed_.pickerProductKinds.listen([this](const QStringList& zones) {
        shown_ = sortedPrekitZones(zones);
        items_->setItemCount(static_cast<int>(shown_.size()));
    });
    feed_.changeProductKindsSearchTerm(QString());
}

} // namespace olp
