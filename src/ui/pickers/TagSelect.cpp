/*
 * Lets the user choose tag values on a page of chips and returns the result as a map. The selected
 * flags in tags_ are the single source of truth: a tap changes them through tapOfferedTag, then
 * restyle recolours the chips from them. "Done" reads the same flags through chosenTags, calls the
 * host and closes the page. Chips are matched to values by category and index, so tags_ must keep
 * its categories and the order of its values after construction.
 */
#include "ui/pickers/TagSelect.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/pickers/PickerFrame.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {

// Does nothing for an unknown category or an index past the end. With S on and M off, a tap on M
// turns M on and S off; a second tap on M leaves the category with nothing chosen.
void tapOfferedTag(OfferedTags& tags, const QString& category, std::size_t index)
{
    auto* values = tags.find(category);
    if (!values || index >= values->size())
        return;
    auto& tapped = (*values)[index];
    tapped.selected = !tapped.selected;
    for (std::size_t i = 0; i < values->size(); ++i)
        if (i != index && (*values)[i].name != tapped.name)
            (*values)[i].selected = false;
}

// With Size {S off, M on} and Color {Red off}, the result holds just Size with [M]; an absent
// category means that nothing was chosen in it.
TagMap chosenTags(const OfferedTags& tags)
{
    TagMap out;
    for (const auto& [category, values] : tags) {
        QStringList chosen;
        for (const auto& v : values)
            if (v.selected)
                chosen << v.name;
        if (!chosen.isEmpty())
            out.insert(category, chosen);
    }
    return out;
}

// ---- the page --------------------------------------------------------------------------


TagSelect::TagSelect(OfferedTags allTags, OnDone onDone, QWidget* parent)
    : QWidget(parent), tags_(std::move(allTags)), onDone_(std::move(onDone))
{
    setObjectName(QStringLiteral("tagSelect"));
    // A plain child widget does not paint its own background, so without the fill and the white
    // Window colour, whatever lies beneath the page would show through.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(new PickerBackButton(this), 0, Qt::AlignLeft);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 0, 8, 8);
    column->setSpacing(0);
    for (const auto& [category, values] : tags_) {
        auto* name = new QLabel(category, content);
        ZizidTheme::appText(16, Qt::black, 600).applyTo(name);
        column->addWidget(name);
        auto* flowBox = new QWidget(content);
        auto* flow = new FlowLayout(flowBox, 8);
        // Filled in the same order as values, so buttons[i] is the chip of values[i]; chip() and
        // restyle() rely on this.
        auto& buttons = chips_[category];
        for (std::size_t i = 0; i < values.size(); ++i) {
            auto* chip = new QPushButton(values[i].name, flowBox);
            chip->setCursor(Qt::PointingHandCursor);
            // A named copy, because a structured binding cannot be captured by a lambda before
            // C++20. The index i is captured by value too and stays valid as the value lists are
            // not resized.
            const QString key = category;
            connect(chip, &QPushButton::clicked, this, [this, key, i]() { tap(key, i); });
            flow->addWidget(chip);
            buttons.push_back(chip);
        }
        column->addWidget(flowBox);
        column->addSpacing(8);
    }
    column->addSpacing(32);
    done_ = new QPushButton(QStringLiteral("\u2713  Done"), content);
    done_->setObjectName(QStringLiteral("tagSelectDone"));
    done_->setCursor(Qt::PointingHandCursor);
    done_->setStyleSheet(QStringLiteral("QPushButton { background: #DB2800; border: none; border-radius: 8px; padding: 10px 24px; %1 }")
                             .arg(ZizidTheme::appText(16, Qt::white, 600).css()));
    // The map is taken from the flags at the moment of the click, and the host is called before
    // the page closes. Without a callback the page still closes.
    connect(done_, &QPushButton::clicked, this, [this]() {
        const TagMap chosen = chosenTags(tags_);
        auto callback = onDone_;
        if (callback)
            callback(chosen);
        closeTopmost(this);
    });
    column->addWidget(done_, 0, Qt::AlignLeft);
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);
    // The chips have no style until this call, which also shows the values that were already
    // selected in the offered tags.
    restyle();
}

// Null for an unknown category or an index out of range.
QPushButton* TagSelect::chip(const QString& category, std::size_t index) const
{
    const auto* buttons = chips_.find(category);
    return buttons && index < buttons->size() ? (*buttons)[index] : nullptr;
}

// Flags first, colours second, since restyle draws what the flags say.
void TagSelect::tap(const QString& category, std::size_t index)
{
    tapOfferedTag(tags_, category, index);
    restyle();
}

// Goes over all chips rather than the tapped one, because one tap can also switch off another
// value of its category. The "chosen" property mirrors the flag on the button.
void TagSelect::restyle()
{
    for (const auto& [category, values] : tags_) {
        const auto* buttons = chips_.find(category);
        if (!buttons)
            continue;
        for (std::size_t i = 0; i < values.size() && i < buttons->size(); ++i) {
            const bool chosen = values[i].selected;
            (*buttons)[i]->setProperty("chosen", chosen);
            (*buttons)[i]->setStyleSheet(
                QStringLiteral("QPushButton { background: %1; border: none; border-radius: 14px; padding: 6px 12px; %2 }")
                    .arg(chosen ? QStringLiteral("#DB2800") : QStringLiteral("#E0E0E0"),
                         ZizidTheme::appText(14, chosen ? QColor(Qt::white) : QColor(Qt::black), 500).css()));
        }
    }
}

} // namespace olp
