#pragma once

// The move page: what the source warehouse holds today on the left (searchable), what is
// moved to the destination on the right. A source row opens MoveConfirmationDialog; a moved
// line's red icon takes it back. The header saves the move as a transfer ("Save Draft",
// "Ready To Transfer", "Complete"), archives a stored one, and the back arrow asks whether
// to save the draft. Every save closes the page once it succeeded and keeps it open (with
// the error text) when it failed.

#include <memory>

#include <QWidget>

#include "blocs/warehouses/MoveRules.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace olp {

class AppSearchBar;
class AppTable;
class WarehousesBloc;
class ZizidAppBar;

class WarehouseMoveItemsPage : public QWidget {
    Q_OBJECT
public:
    // "WH-MAIN -> WH-NORTH": the parts around "->" title the two columns.
    WarehouseMoveItemsPage(std::shared_ptr<WarehousesBloc> bloc, QString title, QWidget* parent = nullptr);

    ZizidAppBar* appBar() const { return bar_; }
    AppSearchBar* searchBar() const { return search_; }
    AppTable* sourceTable() const { return source_; }
    AppTable* movedTable() const { return moved_; }
    const std::vector<moves::TransactionItem>& shownSource() const { return shownSource_; }
    const std::vector<moves::TransactionItem>& shownMoved() const { return shownMoved_; }
    QString leftTitle() const;
    QString rightTitle() const;
    bool hasArchive() const { return hasArchive_; }

    // A source row's tap: the item goes to the dialog.
    void openMoveDialog(const moves::TransactionItem& item);
    void removeMoved(std::size_t index);
    // Saves with the status and closes on success.
    void save(const QString& status);
    // The back arrow: "Would you like to save Draft?".
    void askToLeave();
    void archive();

private:
    void showMove(const std::shared_ptr<moves::MoveEditor>& editor);
    void rebuildBar(bool withMove);
    void closePage();

    QString title_;
    std::shared_ptr<WarehousesBloc> bloc_;
    QVBoxLayout* column_ = nullptr;
    ZizidAppBar* bar_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    AppSearchBar* search_ = nullptr;
    QLabel* left_ = nullptr;
    QLabel* right_ = nullptr;
    AppTable* source_ = nullptr;
    AppTable* moved_ = nullptr;
    std::vector<moves::TransactionItem> shownSource_;
    std::vector<moves::TransactionItem> shownMoved_;
    bool hasMove_ = false;
    bool hasArchive_ = false;
    bool busy_ = false;
};

} // namespace olp
