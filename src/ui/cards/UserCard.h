#pragma once

// One user as a row: the name, the route's code ("-" without one), the roles and a small
// arrow. With a tap function a tap only calls it with the user; without one the card
// opens the user's details page. The last card of a list has rounded bottom corners.

#include <functional>
#include <memory>

#include <QWidget>

namespace olp {

class UIUser;

class UserCard : public QWidget {
    Q_OBJECT
public:
    UserCard(std::shared_ptr<UIUser> user, std::function<void(const std::shared_ptr<UIUser>&)> onTap, bool isLast,
             QWidget* parent = nullptr);
    void tap();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<UIUser> user_;
    std::function<void(const std::shared_ptr<UIUser>&)> onTap_;
};

} // namespace olp
