#pragma once

// The settings' tags: the list of the five models, and a model's categories with their
// values. An administrator adds and deletes values and categories and saves; a "Save" that
// removes values that customers or points of sale use asks first, saying what leaves them.
// Others see the categories read-only.

#include <functional>
#include <memory>

#include <QWidget>

#include "blocs/settings/SettingsBloc.h"
#include "core/rx/Subscription.h"

class QPushButton;
class QVBoxLayout;

namespace olp {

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
    static QString titleOf(const QString& model);
    void save();

private:
    std::shared_ptr<SettingsBloc> bloc_;
    QString model_;
    TagsList* list_ = nullptr;
    QPushButton* save_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
