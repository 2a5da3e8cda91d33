#pragma once

// One section of the bags page: its heading with the number of cards, then a grid of bag
// cards (or "No Items") that grows with its content and does not scroll by itself.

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
    const QList<BagCardWidget*>& cards() const { return cards_; }
    bool showsNoItems() const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return QSize(600, heightForWidth(600)); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int columns() const;
    double ratio() const;
    void place();

    QString heading_;
    Grid grid_;
    BagCardWidget::OnTap onTap_;
    QLabel* headingLabel_ = nullptr;
    QLabel* noItems_ = nullptr;
    QList<BagCardWidget*> cards_;
};

} // namespace olp
