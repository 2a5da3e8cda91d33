#pragma once

// TagsEditor: the chips of an entity's tags and "Edit Tags", which opens TagSelect as a
// page on the editor's navigator.

#include <functional>
#include <optional>

#include <QStringList>
#include <QWidget>

#include "models/TagMap.h"
#include "ui/pickers/TagSelect.h"

class QPushButton;

namespace olp {

// One chip per value: "category: value", in map order then list order.
QStringList tagsEditorChipTexts(const std::optional<TagMap>& entityTags);

class TagsEditor : public QWidget {
    Q_OBJECT
public:
    using OnChanged = std::function<void(const TagMap&)>;
    TagsEditor(std::optional<TagMap> entityTags, std::optional<OfferedTags> allTags, OnChanged onChanged, bool readOnly = false,
               QWidget* parent = nullptr);

    QStringList chipTexts() const;
    QPushButton* editTagsChip() const { return edit_; }

private:
    std::optional<OfferedTags> allTags_;
    OnChanged onChanged_;
    bool readOnly_;
    QStringList chips_;
    QPushButton* edit_ = nullptr;
};

} // namespace olp
