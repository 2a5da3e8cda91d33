#pragma once

// The progress bar of a money-room route card: a 15-high track filled to the bar's share,
// its title on the left and "value/total" on the right.

#include <QWidget>

#include "pages/money_room/MoneyRoomPageRules.h"

namespace olp {

class RouteProgressBarWidget : public QWidget {
    Q_OBJECT
public:
    explicit RouteProgressBarWidget(QWidget* parent = nullptr);
    void setBar(const moneyroompages::BarData& bar);
    const moneyroompages::BarData& bar() const { return bar_; }
    QSize sizeHint() const override { return QSize(200, 18); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    moneyroompages::BarData bar_;
};

} // namespace olp
