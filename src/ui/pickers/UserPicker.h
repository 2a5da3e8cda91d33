#pragma once

// UserPicker: one user, optionally among those holding every given role; the picker closes
// after the pick unless the callback closed it.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "models/UIEnums.h"
#include "models/UIUser.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

namespace olp {

class PickerItemsView;
class ShrinkToFitLabel;
template <class T>
class CategorySearchBuilder;

// The users holding every role (all for no roles), by name in character-code order;
// users of equal name keep their order.
UIUserList userPickerOffered(const UIUserList& users, const std::vector<UserRoles>& roles);

// A user: the name, bold, on one line.
class UserPickerCard : public PickerCard {
    Q_OBJECT
public:
    explicit UserPickerCard(QWidget* parent = nullptr);
    void bind(const std::shared_ptr<UIUser>& user);
    const std::shared_ptr<UIUser>& user() const { return user_; }

private:
    std::shared_ptr<UIUser> user_;
    ShrinkToFitLabel* name_ = nullptr;
};

struct UserPickerOptions {
    // Every role an offered user must hold; none offers every user.
    std::vector<UserRoles> roles{};
    // The header bar titled "Assign".
    bool showAppBar = false;
    std::optional<UsersPickerFeed> feed{};
};

class UserPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const std::shared_ptr<UIUser>&)>;
    explicit UserPicker(OnPicked onPicked, UserPickerOptions options = {}, QWidget* parent = nullptr);

    const UIUserList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }
    CategorySearchBuilder<UIUser>* search() const { return search_; }

private:
    OnPicked onPicked_;
    UserPickerOptions options_;
    UIUserList shown_;
    PickerItemsView* items_ = nullptr;
    CategorySearchBuilder<UIUser>* search_ = nullptr;
};

} // namespace olp
