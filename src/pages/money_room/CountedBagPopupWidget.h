#pragma once

// The "Counted Bag" popup of the bags page: a black 280 square over the page with the
// bag number, bills and coins of each counter report, the coin sound as it shows; shown
// 300 ms, held 3 s, hidden 300 ms on the page's own timers, which stop with the page.

#include <memory>

#include <QWidget>

#include "pages/money_room/MoneyRoomPageRules.h"

class QLabel;

namespace olp {

class UiTimer;

class CountedBagPopupWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 280;
    explicit CountedBagPopupWidget(QWidget* parent = nullptr);
    ~CountedBagPopupWidget() override;

    // A counter report: shown (with the sound), replacing the held one, or dropped.
    void offer(const moneyroom::ReportPtr& report);
    moneyroompages::CountedBagPopupState::Phase phase() const { return state_.phase(); }
    QStringList texts() const;

private:
    void showContent();

    moneyroompages::CountedBagPopupState state_;
    std::unique_ptr<UiTimer> timer_;
    QLabel* bag_ = nullptr;
    QLabel* bills_ = nullptr;
    QLabel* coins_ = nullptr;
};

} // namespace olp
