/*
 * Shows tag categories with toggle chips, redrawn from scratch after each new map from the stream
 * and after each toggle. The latest map is kept in tags_ and the selection in choice_, and
 * rebuild() draws from these two alone. The selection object is shared with whoever passed it in,
 * so toggles act on that same object.
 */
#include "ui/pickers/TagsPicker.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "utils/Logger.h"

namespace olp {

TagsPicker::TagsPicker(rx::Stream<std::optional<modeltags::CategoryTags>> combinedModelTags, std::shared_ptr<Choice> selectedTags,
                       std::function<void(const Choice&)> onSelect, QWidget* parent)
    : QWidget(parent), choice_(selectedTags ? std::move(selectedTags) : std::make_shared<Choice>()), onSelect_(std::move(onSelect))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(12, 12, 12, 12);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    // Comes after column_ is set, because rebuild() uses it. The map is stored, since a toggle has
    // to redraw without a new value from the stream.
    subscriptions_ += combinedModelTags.listen([this](const std::optional<modeltags::CategoryTags>& map) {
        tags_ = map;
        rebuild();
    });
}

// Empty both before the first value and after a value without a map.
QStringList TagsPicker::categories() const
{
    QStringList out;
    if (tags_)
        for (const auto& [category, values] : *tags_)
            out << category;
    return out;
}

// The selection changes first, then the chips are redrawn from it, and the host is told last, when
// the picker already shows the new state.
void TagsPicker::toggle(const QString& category, const QString& value)
{
    designer::toggleTag(*choice_, category, value);
    rebuild();
    if (onSelect_)
        onSelect_(*choice_);
}

void TagsPicker::rebuild()
{
    consolePrint(QStringLiteral("[Build] TagsPicker"));
    // takeAt hands over the layout item but leaves its widget alone, so both are disposed of here;
    // otherwise old rows would stay on screen. The closing stretch is an item without a widget,
    // hence the test. Deleting a row also deletes its chips.
    while (auto* item = column_->takeAt(0)) {
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
    // Reached after the clearing, so a value without a map leaves the picker blank.
    if (!tags_)
        return;
    for (const auto& [category, values] : *tags_) {
        column_->addWidget(ZizidTheme::label(category, ZizidTheme::bodyText(16, 600, Qt::black)));
        auto* row = new QWidget();
        auto* flow = new FlowLayout(row, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const auto& tag : values) {
            const bool on = designer::isTagSelected(*choice_, category, tag.name);
            auto* chip = new QPushButton(tag.name, row);
            chip->setCursor(Qt::PointingHandCursor);
            chip->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 14px; padding: 6px 12px; }")
                                    .arg(on ? QStringLiteral("#DB2800") : QStringLiteral("#EEEEEE"), on ? QStringLiteral("white") : QStringLiteral("black")));
            // Copies, because the toggle runs later, when tags_ may already hold another map.
            const QString c = category;
            const QString v = tag.name;
            // The rebuild deletes the chip: the toggle runs once its click is over.
            connect(chip, &QPushButton::clicked, this,
                    [this, c, v]() { QMetaObject::invokeMethod(this, [this, c, v]() { toggle(c, v); }, Qt::QueuedConnection); });
            flow->addWidget(chip);
        }
        // Gives the row, created without a parent, to the content widget, which then owns it.
        column_->addWidget(row);
    }
    column_->addStretch(1);
}

} // namespace olp
