#pragma once

// A model's tags: its categories with their values. An administrator adds and deletes
// values and categories and saves ("Edit Tags"; a "Save" that removes values that
// customers or points of sale use asks first, saying what leaves them; the back arrow with changes no save kept asks whether to keep editing or
// discard them), or adds chosen values to chosen records ("Assign Tags"). Others see the
// categories read-only.

#include <memory>

#include <QWidget>

#include "blocs/settings/SettingsBloc.h"

class QPushButton;
class QStackedWidget;

namespace olp {

class TagsAssignPanel;
class TagsList;

// A model's page: "<Model> Tags" with "Save" for an administrator, else "Tags" read-only.
// Without a model the products' categories show.
class TagsListPage : public QWidget {
    Q_OBJECT
public:
    TagsListPage(std::shared_ptr<SettingsBloc> bloc, const QString& model, QWidget* parent = nullptr);

    TagsList* list() const { return list_; }
    QPushButton* saveButton() const { return save_; }
    // An administrator's "Assign Tags" (none for the read-only page).
    TagsAssignPanel* assignPanel() const { return assign_; }
    QPushButton* segmentButton(int index) const { return segment_[index]; }
    // 0 "Edit Tags", 1 "Assign Tags".
    void setSegment(int index);
    int segment() const { return segmentIndex_; }
    // "Save" in "Edit Tags", "Assign" in "Assign Tags".
    void save();

private:
    std::shared_ptr<SettingsBloc> bloc_;
    QString model_;
    TagsList* list_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* segment_[2] = {nullptr, nullptr};
    QStackedWidget* stack_ = nullptr;
    TagsAssignPanel* assign_ = nullptr;
    int segmentIndex_ = 0;
    bool saving_ = false;
};

} // namespace olp
