#pragma once

// The red line above the money room's routes: how many count operations belong to no
// visit and how much they hold. It takes no room while there are none; a tap runs onTap.

#include <functional>

#include <QWidget>

#include "blocs/money_room/MoneyRoomBloc.h"

class QLabel;

namespace olp {

class UnassignedBagsTileWidget : public QWidget {
    Q_OBJECT
public:
    UnassignedBagsTileWidget(rx::Stream<SharedCountOperations> operations, std::function<void(const SharedCountOperations&)> onTap,
                             QWidget* parent = nullptr);
    QString text() const;
    void tap();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void(const SharedCountOperations&)> onTap_;
    SharedCountOperations operations_;
    QLabel* label_ = nullptr;
};

} // namespace olp
