#pragma once

// The "Assign" page of a service call: every user of the account (no role filter), with
// the picker's own "Assign" bar and its back arrow; a pick hands the user to the caller.

#include <functional>
#include <memory>

#include <QWidget>

namespace olp {

class UIUser;
class UserPicker;

class AssignUserPage : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const std::shared_ptr<UIUser>&)>;
    explicit AssignUserPage(OnPicked onPicked, QWidget* parent = nullptr);

    UserPicker* picker() const { return picker_; }

private:
    UserPicker* picker_ = nullptr;
};

} // namespace olp
