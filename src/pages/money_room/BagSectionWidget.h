#pragma once

// One section of the bags page: its heading with the number of cards, then a grid of bag
// cards (or "No Items") that grows with its content and does not scroll by itself. A card
// is made only once its row comes in or near the visible part of the section, so that a
// range of thousands of bags shows at once; the page asks again as it scrolls.

#include <vector>

#include <QWidget>

#include "blocs/money_room/MoneyRoomRules.h"
#include "pages/money_room/BagCardWidget.h"

class QLabel;

namespace olp {

class BagSectionWidget : public QWidget {
    Q_OBJECT
public:
    struct Grid {
        int portraitColumns = 3;
        int landscapeColumns = 4;
        double portraitRatio = 1.9;
        double landscapeRatio = 1.5;
    };
    BagSectionWidget(const QString& heading, Grid grid, BagCardWidget::OnTap onTap, QWidget* parent = nullptr);
    void setReports(const moneyroom::ReportList& reports);
    QString headingText() const;
    // The section's bags, in their order.
    const moneyroom::ReportList& reports() const { return reports_; }
    int count() const { return static_cast<int>(reports_.size()); }
    // The card of a bag (made now when its row was not yet seen); none out of range.
    BagCardWidget* cardAt(int index);
    // How many cards are made.
    int madeCards() const;
    // Makes the cards of the rows in or near the visible part.
    void showVisibleCards();
    bool showsNoItems() const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return QSize(600, heightForWidth(600)); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int columns() const;
    double ratio() const;
    void place();
    QRect cellRect(int index) const;
    BagCardWidget* makeCard(int index);

    QString heading_;
    Grid grid_;
    BagCardWidget::OnTap onTap_;
    QLabel* headingLabel_ = nullptr;
    QLabel* noItems_ = nullptr;
    moneyroom::ReportList reports_;
    // One slot per bag; null until its card is made.
    std::vector<BagCardWidget*> cards_;
};

} // namespace olp
