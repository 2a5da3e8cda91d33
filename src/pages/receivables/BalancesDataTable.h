#pragma once

// The account page's "Balance" tab: the selected customer's invoices, payments and credit
// memos under the bloc's date range, type and search, sortable by any column; a selection
// mode for a PDF of chosen invoices and a PDF statement of the period shown.

#include <memory>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "blocs/accounts/CustomersBloc.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

class AppMultiDatePicker;
class AppTable;

class BalancesDataTable : public QWidget {
    Q_OBJECT
public:
    explicit BalancesDataTable(std::shared_ptr<CustomersBloc> bloc, QWidget* parent = nullptr);

    bool isSelectionMode() const { return selectionMode_; }
    void setSelectionMode(bool on);
    // A header tap: that column, the direction flipped.
    void sortBy(int column);
    int sortColumn() const { return sortColumn_; }
    bool isAscending() const { return ascending_; }
    // The uuids selected, in the order chosen.
    const std::vector<QString>& selectedUuids() const { return selected_; }
    void toggleSelected(const QString& uuid);
    void toggleAllSelected();
    // The rows shown, in order (none while the data is missing).
    const std::vector<std::shared_ptr<Receivable>>& shownRows() const { return rows_; }
    // The ids of the rows shown, as the "#" column writes them.
    QStringList shownIds() const;

    // The type chip: the type dialog, and its delete icon (back to unpaid).
    void openTypePicker();
    QPushButton* typeChip() const { return typeChip_; }
    QPushButton* selectButton() const { return selectButton_; }
    QPushButton* reportButton() const { return reportButton_; }
    QPushButton* statementButton() const { return statementButton_; }
    QLineEdit* searchField() const { return search_; }
    QLabel* emptyLabel() const { return empty_; }
    AppTable* table() const { return table_; }

    void createPdfStatement();
    void createPdfReport();

private:
    void showData(const SharedBalanceData& data);
    void rebuildRows();
    void openRow(const std::shared_ptr<Receivable>& receivable);

    std::shared_ptr<CustomersBloc> bloc_;
    SharedBalanceData data_;
    std::shared_ptr<const accounts::Account> account_;
    std::vector<std::shared_ptr<Receivable>> rows_;
    std::vector<QString> selected_;
    bool allSelected_ = false;
    bool selectionMode_ = false;
    int sortColumn_ = 1;
    bool ascending_ = false;

    QWidget* toolbar_ = nullptr;
    QPushButton* selectButton_ = nullptr;
    QPushButton* reportButton_ = nullptr;
    QPushButton* statementButton_ = nullptr;
    AppMultiDatePicker* dates_ = nullptr;
    QPushButton* typeChip_ = nullptr;
    QPushButton* typeChipDelete_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* empty_ = nullptr;
    AppTable* table_ = nullptr;
};

} // namespace olp
