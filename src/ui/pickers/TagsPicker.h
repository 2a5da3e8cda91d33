#pragma once

// Any number of tag values, grouped by category, of the record kind the tags stream
// follows: a heading per category and a wrapping row of chips. The choice is the caller's
// own map, changed in place; every tap reports it. Chosen values that are not offered
// stay in the map. Whoever shows the picker selects the record kind first.

#include <functional>
#include <memory>
#include <optional>

#include <QWidget>

#include "core/rx/Stream.h"
#include "core/rx/Subscription.h"
#include "models/ModelTags.h"
#include "ui/reports/DesignerRules.h"

class QVBoxLayout;

namespace olp {

class TagsPicker : public QWidget {
    Q_OBJECT
public:
    using Choice = designer::TagSelection;
    TagsPicker(rx::Stream<std::optional<modeltags::CategoryTags>> combinedModelTags, std::shared_ptr<Choice> selectedTags,
               std::function<void(const Choice&)> onSelect, QWidget* parent = nullptr);

    const Choice& choice() const { return *choice_; }
    QStringList categories() const;
    // Taps the chip of the value.
    void toggle(const QString& category, const QString& value);

private:
    void rebuild();

    std::shared_ptr<Choice> choice_;
    std::function<void(const Choice&)> onSelect_;
    std::optional<modeltags::CategoryTags> tags_;
    QVBoxLayout* column_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
