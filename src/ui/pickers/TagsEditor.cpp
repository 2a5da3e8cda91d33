/*
 * Draws an entity's tags as fixed chips followed by an edit button that pushes a TagSelect page.
 * The chips are built once, in the constructor: an edit is only reported through the callback, so
 * a host that wants the new tags shown here has to build a new editor.
 */
#include "ui/pickers/TagsEditor.h"

#include <QLabel>
#include <QPushButton>

#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {

// Size with [S, M] gives "Size: S" and "Size: M"; no map gives an empty list.
QStringList tagsEditorChipTexts(const std::optional<TagMap>& entityTags)
{
    QStringList out;
    if (!entityTags)
        return out;
    for (const auto& [category, values] : *entityTags)
        for (const auto& v : values)
            out << category + QStringLiteral(": ") + v;
    return out;
}

// ---- the editor ------------------------------------------------------------------------


TagsEditor::TagsEditor(std::optional<TagMap> entityTags, std::optional<OfferedTags> allTags, OnChanged onChanged, bool readOnly,
                       QWidget* parent)
    : QWidget(parent), allTags_(std::move(allTags)), onChanged_(std::move(onChanged)), readOnly_(readOnly)
{
    setObjectName(QStringLiteral("tagsEditor"));
    auto* flow = new FlowLayout(this, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    chips_ = tagsEditorChipTexts(entityTags);
    for (const auto& text : chips_) {
        auto* chip = new QLabel(text, this);
        chip->setStyleSheet(QStringLiteral("QLabel { background: #E0E0E0; border-radius: 14px; padding: 6px 12px; %1 }")
                                .arg(ZizidTheme::appText(14, Qt::black, 500).css()));
        flow->addWidget(chip);
    }
    edit_ = new QPushButton(QStringLiteral("Edit Tags"), this);
    edit_->setCursor(Qt::PointingHandCursor);
    edit_->setStyleSheet(QStringLiteral("QPushButton { background: #DB2800; border: none; border-radius: 14px; padding: 6px 12px; %1 }")
                             .arg(ZizidTheme::appText(14, Qt::white, 500).css()));
    // The button stays visible when read-only, but its click is ignored. The navigator is looked
    // up at click time, as the editor may not be in its final parent during construction; without
    // one nothing opens.
    connect(edit_, &QPushButton::clicked, this, [this]() {
        if (readOnly_)
            return;
        Navigator* navigator = Navigator::of(this);
        if (!navigator)
            return;
        // The page's callback holds this copy instead of the editor, so it does not need the
        // editor to be alive when "Done" is clicked.
        auto onChanged = onChanged_;
        navigator->push(new TagSelect(allTags_.value_or(OfferedTags()), [onChanged](const TagMap& tags) {
            if (onChanged)
                onChanged(tags);
        }));
    });
    flow->addWidget(edit_);
}

QStringList TagsEditor::chipTexts() const
{
    return chips_;
}

} // namespace olp
