#pragma once

// TagSelect: every offered tag category with its values as chips, at most one value chosen
// per category; "Done" hands the new tags map back and closes the page. It works on its own
// copy of the offered tags: the host's are never changed.

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "core/OrderedMap.h"
#include "models/TagMap.h"
#include "models/UITag.h"

class QPushButton;

namespace olp {

// Category -> its offered values, both in the order of the account's tag definitions.
using OfferedTags = OrderedMap<QString, std::vector<UITag>>;

// A tap on a value: its flag flips, then every other value of the category with another
// name loses its flag.
void tapOfferedTag(OfferedTags& tags, const QString& category, std::size_t index);

// The map "Done" hands back: per category in order, the chosen values in order; categories
// without a chosen value left out.
TagMap chosenTags(const OfferedTags& tags);

class TagSelect : public QWidget {
    Q_OBJECT
public:
    using OnDone = std::function<void(const TagMap&)>;
    // Works on its own copy of `allTags`.
    TagSelect(OfferedTags allTags, OnDone onDone, QWidget* parent = nullptr);

    const OfferedTags& tags() const { return tags_; }
    // The chip of a value, as drawn now.
    QPushButton* chip(const QString& category, std::size_t index) const;
    QPushButton* doneButton() const { return done_; }

private:
    void tap(const QString& category, std::size_t index);
    void restyle();

    OfferedTags tags_;
    OnDone onDone_;
    OrderedMap<QString, std::vector<QPushButton*>> chips_;
    QPushButton* done_ = nullptr;
};

} // namespace olp
