#pragma once

// "Maintenance": the service calls and the equipment in one searchable list, six tiles that
// count the calls of each kind and choose the category, a point-of-sale type chip, an
// "Assigned To" chip, and cards or a sortable table. "Add Service Call" and "Add Equipment"
// open the editors.

#include <optional>
#include <utility>
#include <vector>

#include <QPointer>

#include "blocs/maintenance/MaintenanceBloc.h"
#include "models/UIEnums.h"
#include "pages/maintenance/MaintenanceBlocs.h"
#include "ui/shell/ShellPage.h"

class QLabel;
class QPushButton;

namespace olp {

class AppTable;
class LazyGridView;
class MaintenanceInfoBar;
class UIUser;
template <class T>
class CategorySearchBuilder;

class MaintenancePage : public ShellPage {
    Q_OBJECT
public:
    explicit MaintenancePage(MaintenanceBlocs blocs, QWidget* parent = nullptr);
    ~MaintenancePage() override;

    // 0 cards, 1 table.
    void setViewIndex(int index);
    int viewIndex() const { return viewIndex_; }
    void setSelectedPosTypes(std::vector<PosType> types);
    void setSelectedUser(std::shared_ptr<UIUser> user);
    // A tap on a table header.
    void sortBy(int column);
    int sortColumn() const { return sortColumn_; }
    bool sortAscending() const { return sortAscending_; }

    void addServiceCall();
    void addEquipment();
    void openPosTypeChip();
    void openUserChip();

    QPushButton* posTypeChip() const { return posTypeChip_; }
    QPushButton* userChip() const { return userChip_; }
    MaintenanceInfoBar* infoBar() const { return infoBar_; }
    LazyGridView* grid() const { return grid_; }
    CategorySearchBuilder<UIMaintenance>* search() const { return search_; }
    // What the body shows now, after the search and the chips (in table order for the table).
    const UIMaintenanceList& shownEntries() const { return shown_; }
    bool isNoDataShown() const { return noDataShown_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showList();
    void showChips();

    MaintenanceBlocs blocs_;
    int viewIndex_ = 0;
    std::vector<PosType> selectedPosTypes_;
    std::shared_ptr<UIUser> selectedUser_;
    bool sortAscending_ = false;
    int sortColumn_ = 0;
    bool phone_ = false;

    QPushButton* posTypeChip_ = nullptr;
    QPushButton* posTypeDelete_ = nullptr;
    QPushButton* userChip_ = nullptr;
    QPushButton* userDelete_ = nullptr;
    QPushButton* views_[2] = {};
    MaintenanceInfoBar* infoBar_ = nullptr;
    LazyGridView* grid_ = nullptr;
    CategorySearchBuilder<UIMaintenance>* search_ = nullptr;
    UIMaintenanceList searched_;
    // The table view, while it is shown, and the cells and order its rows were made of.
    QPointer<AppTable> table_;
    std::vector<std::vector<std::optional<QString>>> tableCells_;
    std::pair<int, bool> tableSort_{-1, false};
    UIMaintenanceList shown_;
    bool noDataShown_ = false;
};

} // namespace olp
