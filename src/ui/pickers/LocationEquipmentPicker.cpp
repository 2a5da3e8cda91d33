/*
 * Shows a list of equipment fixed at construction and reports the piece that is tapped. The picker
 * keeps its own copy of the list, the factory makes cards, and the binder fills a card from the
 * entry at its index. A tap hands over the piece held by the card itself, so no index has to be
 * looked up again.
 */
#include "ui/pickers/LocationEquipmentPicker.h"

#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "ui/pickers/EquipmentPicker.h"
#include "ui/pickers/PickerItemsView.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

LocationEquipCard::LocationEquipCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // One style per line, in the order of the facts: key code, make, model, code, description. The
    // loop makes as many labels as there are styles, so a sixth fact would need a sixth style
    // here.
    const TextStyle styles[] = {ZizidTheme::appText(16, Qt::black, 700), ZizidTheme::appText(16, Qt::black, 700),
                                ZizidTheme::appText(14, QColor(pickerColors::kSecondary), 500),
                                ZizidTheme::appText(14, QColor(pickerColors::kSecondary), 500), ZizidTheme::appText(14, Qt::black, 300)};
    for (const auto& style : styles) {
        auto* line = new ShrinkToFitLabel(QString(), style, 1, content);
        line->setMinimumFontSize(10);
        column->addWidget(line);
        lines_ << line;
    }
    column->addStretch(1);
    setChild(content);
}

void LocationEquipCard::bind(const locations::Equipment& equipment)
{
    // The card keeps a copy of the message, so it does not depend on the caller's object staying
    // alive.
    equipment_ = equipment;
    const QStringList facts = equipmentCardFacts(qs(equipment.key_code()), qs(equipment.make()), qs(equipment.model()),
                                                 qs(equipment.code()), qs(equipment.description()));
    for (int i = 0; i < lines_.size(); ++i)
        lines_[i]->setText(facts.value(i));
}

QStringList LocationEquipCard::lineTexts() const
{
    QStringList out;
    for (auto* l : lines_)
        out << l->text();
    return out;
}

LocationEquipmentPicker::LocationEquipmentPicker(std::optional<std::vector<locations::Equipment>> equipment, OnPicked onPicked,
                                                 QWidget* parent)
    : QWidget(parent), equipment_(equipment.value_or(std::vector<locations::Equipment>())), onPicked_(std::move(onPicked))
{
    setObjectName(QStringLiteral("locationEquipmentPicker"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.6}, false, 0, QMargins(8, 8, 8, 8)), panel);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new LocationEquipCard(parent);
        // The piece is read when the tap comes, so a card bound to another index since its
        // creation reports what it shows now.
        connect(card, &PickerCard::tapped, this, [this, card]() {
            if (onPicked_)
                onPicked_(card->equipment());
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int index) { static_cast<LocationEquipCard*>(w)->bind(equipment_[static_cast<std::size_t>(index)]); });
    // A missing list was turned into an empty one above, so both cases end in this message.
    if (equipment_.empty())
        items_->showMessage(QStringLiteral("No Equipment"));
    else
        items_->setItemCount(static_cast<int>(equipment_.size()));
    panel->body()->addWidget(items_, 1);
}

} // namespace olp
