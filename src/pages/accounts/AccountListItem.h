#pragma once

// One row of the accounts list: the code badge, title and address, balance and credit,
// "More info", and the customer's locations as compact cards.

#include <memory>
#include <vector>

#include <QWidget>

#include "models/UIEnums.h"

class QPushButton;

namespace olp {

class UICustomer;

class AccountListItem : public QWidget {
    Q_OBJECT
public:
    explicit AccountListItem(QWidget* parent = nullptr);
    void bind(const std::shared_ptr<UICustomer>& customer, const std::vector<int>& filterPosIds, bool typeFilterSet, bool isMobile);

    // The row's height at a width: header, divider and the rows of wrapped location cards.
    static int heightFor(const UICustomer& customer, const std::vector<int>& filterPosIds, bool isMobile, int width);

    const std::shared_ptr<UICustomer>& customer() const { return customer_; }
    QPushButton* moreInfo() const { return moreInfo_; }
    int locationCardCount() const { return cards_; }

    // Selects the customer and opens its page.
    void openDetails();

private:
    std::shared_ptr<UICustomer> customer_;
    QPushButton* moreInfo_ = nullptr;
    int cards_ = 0;
};

} // namespace olp
