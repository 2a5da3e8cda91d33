#pragma once

// The sortable list that the purchase-order and receipt tabs of a warehouse share: a search
// field and the tab's green "New …" control above a table whose headers sort it (every tap
// flips the direction), or an empty text when the warehouse has no document at all.

#include <functional>

#include <QWidget>

#include "ui/table/AppTableModels.h"

class QLabel;

namespace olp {

class AppSearchBar;
class AppTable;

class PurchaseDocumentList : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        QString newText;
        QString emptyText;
        std::function<void()> onNew;
        // The headers; a tap sorts by the header's key.
        std::function<std::vector<AppTableItem>(std::function<void(int key)> onSort)> titles;
        // The warehouse's documents searched and sorted; none while they load, an empty
        // list... is told apart by `hasAny`.
        std::function<AppTableRows(const QString& search, int sortKey, bool ascending)> rows;
        std::function<bool()> hasAny;
        int firstSortKey = 0;
    };

    explicit PurchaseDocumentList(Inputs inputs, QWidget* parent = nullptr);

    // Builds the rows again (the bloc published new documents).
    void refresh();
    void sortBy(int key);

    AppTable* table() const { return table_; }
    AppSearchBar* searchBar() const { return search_; }
    int sortKey() const { return sortKey_; }
    bool ascending() const { return ascending_; }

private:
    Inputs inputs_;
    AppSearchBar* search_ = nullptr;
    QLabel* empty_ = nullptr;
    AppTable* table_ = nullptr;
    int sortKey_ = 0;
    bool ascending_ = false;
};

} // namespace olp
