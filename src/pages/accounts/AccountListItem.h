#pragma once

// One row of the accounts list: the code badge, title and address, balance and credit,
// "More info", and the customer's locations as compact cards.

#include <memory>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "models/UIEnums.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class CustomersBloc;
class EquipmentBloc;
class PointOfSalesBloc;
class UICustomer;

class AccountListItem : public QWidget {
    Q_OBJECT
public:
    // The blocs the account's page is opened with.
    AccountListItem(std::shared_ptr<CustomersBloc> customers, std::shared_ptr<PointOfSalesBloc> poses, std::shared_ptr<EquipmentBloc> equipment, QWidget* parent = nullptr);
    void bind(const std::shared_ptr<UICustomer>& customer, const std::vector<int>& filterPosIds, bool typeFilterSet, bool isMobile);

    // The row's height at a width: header, divider and the rows of wrapped location cards.
    static int heightFor(const UICustomer& customer, const std::vector<int>& filterPosIds, bool isMobile, int width);

    const std::shared_ptr<UICustomer>& customer() const { return customer_; }
    QPushButton* moreInfo() const { return moreInfo_; }
    QLabel* balanceLabel() const { return balance_; }
    QLabel* creditLabel() const { return credit_; }
    int locationCardCount() const { return cards_; }

    // Selects the customer and opens its page.
    void openDetails();

private:
    // What a bound row shows; a row bound again to the same shows it already.
    struct Shown {
        const UICustomer* customer = nullptr;
        bool hidden = true;
        bool isMobile = false;
        QString title;
        QString code;
        QString address;
        double balance = 0;
        double credit = 0;
        // Per location card: its title, then the codes of its points of sale.
        QList<QStringList> cards;
        bool operator==(const Shown&) const = default;
    };

    // The row's widgets, made once and filled for each account shown (again when the
    // phone layout changes).
    void buildFrame();

    std::shared_ptr<CustomersBloc> customers_;
    std::shared_ptr<PointOfSalesBloc> poses_;
    std::shared_ptr<EquipmentBloc> equipment_;
    std::shared_ptr<UICustomer> customer_;
    Shown shown_;
    bool built_ = false;
    QWidget* panel_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QHBoxLayout* top_ = nullptr;
    QWidget* badge_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* balance_ = nullptr;
    QLabel* credit_ = nullptr;
    QWidget* cardsBox_ = nullptr;
    // The location cards this row made lately, by the account and what they show: a
    // search typed and deleted brings the same accounts back to the row, which shows
    // their cards again instead of making them anew. The shown one is the last.
    struct KeptCards {
        std::shared_ptr<UICustomer> customer;
        QList<QStringList> cards;
        QWidget* box = nullptr;
        int count = 0;
    };
    static constexpr std::size_t kKeptCards = 6;
    std::vector<KeptCards> kept_;
    QPushButton* moreInfo_ = nullptr;
    int cards_ = 0;
};

} // namespace olp
