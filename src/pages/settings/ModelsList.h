#pragma once

// The settings' tags, first page: the list of the five models; a model's row opens its
// tags page (TagsListPage) on the pane's own navigator.

#include <memory>

#include <QWidget>

#include "blocs/settings/SettingsBloc.h"

class QPushButton;

namespace olp {

// The hub's "Tags" pane: a navigator of its own whose first page is the models list, so a
// model's page opens inside the pane (with its back arrow; Escape leaves it too).
QWidget* makeTagsPane(std::shared_ptr<SettingsBloc> bloc);

class ModelsList : public QWidget {
    Q_OBJECT
public:
    explicit ModelsList(std::shared_ptr<SettingsBloc> bloc, QWidget* parent = nullptr);
    QPushButton* row(const QString& model) const;
};

} // namespace olp
