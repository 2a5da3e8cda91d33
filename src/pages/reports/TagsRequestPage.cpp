/*
 * Shows tags as chips grouped by category and reports the chosen ones on the add button. Maps
 * arriving from the stream replace tags_, taps change selection_, and both paths end in rebuild(),
 * which redraws all chips from these two members.
 */
#include "pages/reports/TagsRequestPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {

TagsRequestPage::TagsRequestPage(const QString& title, rx::Stream<std::optional<modeltags::CategoryTags>> tags, OnAdd onAdd,
                                 QWidget* parent)
    : RequestValuePage(title, QStringLiteral("Add filter"), parent)
{
    chipsArea_ = new QWidget();
    new QVBoxLayout(chipsArea_);
    chipsArea_->layout()->setContentsMargins(0, 0, 0, 0);
    // Goes in above the column's closing stretch; the switch added next lands below it.
    column()->insertWidget(column()->count() - 1, chipsArea_);
    addParameterSwitch();
    rebuild();
    tags.listen(this, [this](const std::optional<modeltags::CategoryTags>& map) {
        // No map means no chips, while selection_ survives the change of map.
        tags_ = map.value_or(modeltags::CategoryTags{});
        rebuild();
    });
    connect(addButton(), &QPushButton::clicked, this, [this, onAdd]() {
        if (onAdd)
            onAdd(designer::withoutEmptyCategories(selection_), asParameter_);
    });
}

// The order is that of tags_, and a category without tags is listed too.
QStringList TagsRequestPage::categories() const
{
    QStringList out;
    for (const auto& [category, values] : tags_)
        out << category;
    return out;
}

void TagsRequestPage::toggle(const QString& category, const QString& name)
{
    designer::toggleTag(selection_, category, name);
    rebuild();
}

void TagsRequestPage::rebuild()
{
    auto* layout = static_cast<QVBoxLayout*>(chipsArea_->layout());
    // The widget is released apart from its layout item, because deleting the item would leave the
    // widget alive. Deleting a row takes its chips along as children.
    while (auto* item = layout->takeAt(0)) {
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
    for (const auto& [category, values] : tags_) {
        layout->addWidget(ZizidTheme::label(category, ZizidTheme::bodyText(18, 500, Qt::black)));
        auto* row = new QWidget();
        auto* flow = new FlowLayout(row, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const auto& tag : values) {
            // Read once per build, so a changed selection shows only after another rebuild.
            const bool on = designer::isTagSelected(selection_, category, tag.name);
            auto* chip = new QPushButton(tag.name, row);
            chip->setCursor(Qt::PointingHandCursor);
            chip->setStyleSheet(on ? QStringLiteral("QPushButton { background: #DB2800; color: white; border: none; border-radius: 14px; padding: 6px 12px; font-size: 14px; }")
                                   : QStringLiteral("QPushButton { background: #EEEEEE; color: black; border: none; border-radius: 14px; padding: 6px 12px; font-size: 14px; }"));
            // The handler outlives this loop and tags_ may be replaced meanwhile, so it keeps
            // copies.
            const QString c = category;
            const QString n = tag.name;
            // Rebuilding deletes the chip: the toggle runs once the click is over.
            connect(chip, &QPushButton::clicked, this, [this, c, n]() { QMetaObject::invokeMethod(this, [this, c, n]() { toggle(c, n); }, Qt::QueuedConnection); });
            flow->addWidget(chip);
        }
        layout->addWidget(row);
        layout->addSpacing(8);
    }
}

} // namespace olp
