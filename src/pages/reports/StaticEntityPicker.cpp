/*
 * Chooses one picker by the field's name and turns its result into an onSelect call with either a
 * type or a tag selection filled in.
 */
#include "pages/reports/StaticEntityPicker.h"

#include <vector>

#include <QVBoxLayout>

#include "blocs/settings/SettingsBloc.h"
#include "ui/pickers/PosTypePicker.h"
#include "ui/pickers/TagsPicker.h"

namespace olp {

StaticEntityPicker::StaticEntityPicker(const QString& name, const std::shared_ptr<SettingsBloc>& settings, OnSelect onSelect, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const QString lower = name.toLower();
    // Any name containing "tag" in any case lands here, before the exact match below is tried.
    if (lower.contains(QLatin1String("tag"))) {
        content_ = new TagsPicker(settings->tagCategories().combinedModelTags(), tags_,
                                  [onSelect](const designer::TagSelection& tags) { onSelect(std::nullopt, tags); }, this);
    } else if (lower == QLatin1String("points_of_sale.pos_type")) {
        content_ = new PosTypePicker(std::vector<PosType>{}, [onSelect](const std::vector<PosType>& types) {
            // Only the first picked type is reported; an empty pick makes no call.
            if (!types.empty())
                onSelect(PosTypePicker::label(types.front()), std::nullopt);
        }, this);
    } else {
        content_ = new QWidget(this);
    }
    column->addWidget(content_);
}

} // namespace olp
