#pragma once

// One user as a row: the name, the route's code ("-" without one), the roles and a small
// arrow. With a tap function a tap only calls it with the user; without one the card
// opens the user's details page. The last card of a list has rounded bottom corners.

#include <array>
#include <functional>
#include <memory>

#include <QWidget>

class QBoxLayout;

namespace olp {

class UIUser;

class UserCard : public QWidget {
    Q_OBJECT
public:
    // The widths of the columns as shares of the row (name, route, roles, arrow), the same
    // for the list's header, so that no text of a row moves its columns.
    static constexpr std::array<int, 4> kColumnShares{3, 3, 5, 1};
    // Puts a column's widget into a row at its share, whatever its text's width.
    static void addColumn(QBoxLayout* row, QWidget* column, int index);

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
