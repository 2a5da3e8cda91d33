/*
 * Shows equipment as a searchable grid of cards and passes a tapped item to the callback. Lists
 * from the feed first meet a gate that judges each list as a whole, then go through the search,
 * and the result is sorted by key code into shown_. The grid binds its cards from shown_ by index,
 * so sorting must be finished before the item count is set.
 */
#include "ui/pickers/EquipmentPicker.h"

#include <algorithm>

#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "ui/pickers/PickerSearchBody.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

// One warehouse entry is enough to pass the whole list, entries from elsewhere included; nothing
// is filtered out of it. An empty list passes only with acceptEveryList.
bool equipmentListPasses(const UIEquipmentList& list, bool acceptEveryList)
{
    if (acceptEveryList)
        return true;
    return std::any_of(list.begin(), list.end(), [](const auto& e) {
        // The kind is compared without regard to case, and an entry that is null or has no
        // location simply does not count.
        return e && e->location && qs(e->location->kind()).toLower() == QStringLiteral("warehouse");
    });
}

void sortEquipmentByKeyCode(UIEquipmentList& list)
{
    // Key codes compare as text, so "10" comes before "9". Equal codes keep the order in which
    // they arrived.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->keyCode < b->keyCode; });
}

QStringList equipmentCardFacts(const QString& keyCode, const QString& make, const QString& model, const QString& code,
                               const QString& description)
{
    // The order is tied to the card's line styles by position, so a change here must be matched
    // there.
    return {keyCode, make, model, code, description};
}

// ---- the picker ------------------------------------------------------------------------

EquipCard::EquipCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    struct LineStyle {
        TextStyle style;
        int minSize;
    };
    // One entry for each fact, in the same order: the third style belongs to the model. The second
    // number is the smallest font size, so the first two lines may shrink from 16 to 14, while
    // those of size 14 with minimum 14 have no room to shrink.
    const LineStyle styles[] = {{ZizidTheme::appText(16, Qt::black, 700), 14},
                                {ZizidTheme::appText(16, Qt::black, 700), 14},
                                {ZizidTheme::appText(14, QColor(pickerColors::kSecondary), 500), 14},
                                {ZizidTheme::appText(14, QColor(pickerColors::kSecondary), 500), 14},
                                {ZizidTheme::appText(14, Qt::black, 300), 10}};
    for (const auto& s : styles) {
        auto* line = new ShrinkToFitLabel(QString(), s.style, 1, content);
        line->setMinimumFontSize(s.minSize);
        column->addWidget(line);
        lines_ << line;
    }
    column->addStretch(1);
    setChild(content);
}

void EquipCard::bind(const UIEquipmentPtr& equipment)
{
    equipment_ = equipment;
    const QStringList facts = equipmentCardFacts(equipment->keyCode, equipment->make, equipment->model,
                                                 equipment->code.value_or(QString()), equipment->description);
    for (int i = 0; i < lines_.size(); ++i) {
        // value() gives an empty string for an index past the end, so a missing fact hides its
        // line instead of failing. A fact made only of spaces hides its line as well.
        const QString text = facts.value(i);
        lines_[i]->setVisible(!text.trimmed().isEmpty());
        lines_[i]->setText(text);
    }
}

QStringList EquipCard::shownLines() const
{
    QStringList out;
    for (auto* l : lines_)
        if (!l->isHidden())
            out << l->text();
    return out;
}

EquipmentPicker::EquipmentPicker(OnPicked onPicked, EquipmentPickerOptions options, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), options_(std::move(options))
{
    setObjectName(QStringLiteral("equipmentPicker"));
    const EquipmentPickerFeed feed = options_.feed ? *options_.feed : pickerFeeds().equipment;
    // Makes the widget paint its background with the Window colour set in the palette below.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(pickerColors::kPanel));
    setPalette(p);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(options_.showAppBar ? new PickerHeaderBar(QStringLiteral("Equipment"), {}, true, this)
                                          : PickerHeaderBar::hidden(this));

    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.9}, true, 120, QMargins(8, 8, 8, 8)), this);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new EquipCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            if (onPicked_ && card->equipment())
                onPicked_(card->equipment());
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int i) { static_cast<EquipCard*>(w)->bind(shown_[static_cast<std::size_t>(i)]); });
    items_->hide();
    // Copied to a local so that the gate captures only this flag and does not depend on the
    // picker's lifetime.
    const bool acceptEvery = options_.acceptEveryList;
    const auto gated = feed.equipmentAtWarehouses.where([acceptEvery](const UIEquipmentList& list) {
        return equipmentListPasses(list, acceptEvery);
    });
    search_ = makePickerSearch<UIEquipment>(
        items_, gated,
        [this](const UIEquipmentList& list) {
            shown_ = list;
            // Sorts the picker's own copy, as the delivered list is const.
            sortEquipmentByKeyCode(shown_);
            items_->setItemCount(static_cast<int>(shown_.size()));
        },
        {}, this);
    column->addWidget(search_, 1);
}

} // namespace olp
