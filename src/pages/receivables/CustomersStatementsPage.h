#pragma once

// "Accounts Statements": every account's balance and credit on one statement date, narrowed
// by a search text and sortable by account, balance or credit; in selection mode the chosen
// accounts' statements are e-mailed or made into one PDF.

#include <memory>
#include <vector>

#include <QWidget>

#include "blocs/accounts/CustomersBloc.h"
#include "blocs/receivables/StatementRules.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace olp {

class AppMultiDatePicker;
class AppTable;

class CustomersStatementsPage : public QWidget {
    Q_OBJECT
public:
    explicit CustomersStatementsPage(std::shared_ptr<CustomersBloc> bloc, QWidget* parent = nullptr);

    bool isWaiting() const { return !data_; }
    void setSelectionMode(bool on);
    bool isSelectionMode() const { return selectionMode_; }
    void sortBy(int column);
    void toggleSelected(int customerId);
    void toggleAllSelected();
    const std::vector<int>& selectedIds() const { return selected_; }
    // The statements shown, in order.
    const std::vector<CustomerStatement>& shownRows() const { return rows_; }
    void emailStatements();
    void createStatementsPdf();

    QPushButton* selectButton() const { return selectButton_; }
    QPushButton* emailButton() const { return emailButton_; }
    QPushButton* pdfButton() const { return pdfButton_; }
    QLineEdit* searchField() const { return search_; }
    QLabel* emptyLabel() const { return empty_; }
    AppMultiDatePicker* datePicker() const { return dates_; }
    AppTable* table() const { return table_; }

private:
    void rebuild();
    void openCustomer(const std::shared_ptr<UICustomer>& customer);

    std::shared_ptr<CustomersBloc> bloc_;
    CustomerStatementsState::SharedStatementData data_;
    std::vector<CustomerStatement> rows_;
    std::vector<int> selected_;
    bool allSelected_ = false;
    bool selectionMode_ = false;
    statementrules::StatementColumn sortColumn_ = statementrules::StatementColumn::customer;
    bool ascending_ = true;
    QWidget* toolbar_ = nullptr;
    QWidget* waiting_ = nullptr;
    QPushButton* selectButton_ = nullptr;
    QPushButton* emailButton_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    AppMultiDatePicker* dates_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* empty_ = nullptr;
    AppTable* table_ = nullptr;
};

} // namespace olp
