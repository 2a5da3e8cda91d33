#pragma once

// TagsRequestPage: the tag names of each category of the filtered model as chips to toggle,
// and "Add as parameter", of a filter on a tags field.

#include <functional>

#include <QStringList>

#include "core/rx/Stream.h"
#include "models/ModelTags.h"
#include "pages/reports/RequestValuePage.h"
#include "ui/reports/DesignerRules.h"

namespace olp {

class TagsRequestPage : public RequestValuePage {
    Q_OBJECT
public:
    using OnAdd = std::function<void(const designer::TagSelection&, bool asParameter)>;
    TagsRequestPage(const QString& title, rx::Stream<std::optional<modeltags::CategoryTags>> tags, OnAdd onAdd,
                    QWidget* parent = nullptr);
    const designer::TagSelection& selection() const { return selection_; }
    // Toggles a tag as a tap on its chip does.
    void toggle(const QString& category, const QString& name);
    QStringList categories() const;

private:
    void rebuild();

    modeltags::CategoryTags tags_;
    designer::TagSelection selection_;
    QWidget* chipsArea_ = nullptr;
};

} // namespace olp
