#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QString>
#include <QWidget>

#include "ui/reports/DesignerRules.h"

namespace olp {

class SettingsBloc;

// The point-of-sale types for "points_of_sale.pos_type", the tag values for a tag filter
// (the tags of the record kind last selected in the settings' tag categories), an empty box
// otherwise.
class StaticEntityPicker : public QWidget {
    Q_OBJECT
public:
    using OnSelect = std::function<void(const std::optional<QString>& type, const std::optional<designer::TagSelection>& tags)>;
    StaticEntityPicker(const QString& name, const std::shared_ptr<SettingsBloc>& settings, OnSelect onSelect, QWidget* parent = nullptr);
    QWidget* content() const { return content_; }

private:
    std::shared_ptr<designer::TagSelection> tags_ = std::make_shared<designer::TagSelection>();
    QWidget* content_ = nullptr;
};

} // namespace olp
