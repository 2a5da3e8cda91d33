#pragma once

// The settings' tags: the list of the five models, and a model's categories with their
// values. An administrator adds and deletes values and categories and saves ("Edit Tags"; a
// "Save" that removes values that customers or points of sale use asks first, saying what
// leaves them; the back arrow with changes no save kept asks whether to keep editing or
// discard them), or adds chosen values to chosen records ("Assign Tags"). Others see the
// categories read-only.

#include <functional>
#include <memory>

#include <QWidget>

#include "blocs/settings/SettingsBloc.h"
#include "core/rx/Subscription.h"

class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace olp {

class TagsAssignPanel;

// The hub's "Tags" pane: a navigator of its own whose first page is the models list, so a
// model's page opens inside the pane (with its back arrow; Escape leaves it too).
QWidget* makeTagsPane(std::shared_ptr<SettingsBloc> bloc);

class ModelsList : public QWidget {
    Q_OBJECT
public:
    explicit ModelsList(std::shared_ptr<SettingsBloc> bloc, QWidget* parent = nullptr);
    QPushButton* row(const QString& model) const;

private:
    rx::SubscriptionBag subscriptions_;
};

class TagsList : public QWidget {
    Q_OBJECT
public:
    TagsList(std::shared_ptr<SettingsBloc> bloc, bool editable, QWidget* parent = nullptr);

    QStringList categories() const { return categories_; }
    // The value chips of a category ("Add Tag" and "Add Category" are no values).
    QStringList values(const QString& category) const;
    QPushButton* removeButton(const QString& category, const QString& value) const;
    QPushButton* addTagButton(const QString& category) const;
    QPushButton* addCategoryButton() const { return addCategory_; }

private:
    void rebuild(const std::vector<accounts::Tag>& tags);
    void askText(const QString& label, std::function<void(const QString&)> onChange, std::function<void()> onDone);

    std::shared_ptr<SettingsBloc> bloc_;
    bool editable_;
    QVBoxLayout* column_ = nullptr;
    QStringList categories_;
    QPushButton* addCategory_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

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
    static QString titleOf(const QString& model);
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
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
