#pragma once

// A model's tag categories with their values as chips. Editable (an administrator's "Edit
// Tags"): a chip's tap deletes its value, "+ Add Tag" and "+ Add Category" ask for the text
// in a small dialog. Read-only otherwise.

#include <functional>
#include <memory>

#include <QWidget>

#include "blocs/settings/SettingsBloc.h"

class QPushButton;
class QVBoxLayout;

namespace olp {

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
};

} // namespace olp
