#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "ui/EditDialog.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class CalendarScheduleBloc;
class PickOrdersBloc;
class UIVisit;
class UIVisitItem;
class VisitDetailsHeaderWidget;
class VisitHeaderInfoRowWidget;
class VisitItemsTableWidget;
class VisitPickOrderListWidget;
class VisitsBloc;

// The page of one visit: its actions, title block, figures and exception labels, and its
// items (the visit's table, a warehouse's table, or "No Items"). It shows the visit it was
// opened with until the bloc's shown visit arrives, then every shown visit.
class VisitDetailsPage : public QWidget {
    Q_OBJECT
public:
    struct Options {
        // The page closes itself (after "Complete Visit" and "Resend Invoice").
        std::function<void()> onClose;
    };
    // The calendar gives the header its "Next Visit" (none: the figure is left out).
    VisitDetailsPage(VisitsBloc& visits, PickOrdersBloc& pickOrders, std::shared_ptr<CalendarScheduleBloc> calendar,
                     std::shared_ptr<UIVisit> opened, Options options = {}, QWidget* parent = nullptr);
    ~VisitDetailsPage() override;

    const std::shared_ptr<UIVisit>& shownVisit() const { return shown_; }
    QString titleText() const;
    QLabel* titleLabel() const { return title_; }
    // A double tap on the title: the visit's uuid (the pick order's id under "Pick Order")
    // goes to the clipboard.
    void copyTitle();
    // The action buttons shown, by label (null when absent).
    QPushButton* action(const QString& label) const;
    VisitItemsTableWidget* itemsList() const { return itemsList_; }
    QWidget* itemsArea() const { return itemsArea_; }
    // Exports the items table; a failure is shown to the user.
    void saveToXls();
    // The line editor opened by a row tap (tests).
    const EditDialogHandle& itemEditorHandle() const { return itemEditor_; }
    const EditDialogHandle& routeDialogHandle() const { return routeDialog_; }

private:
    // Builds the page for the shown visit; waits while an editor of the header is open.
    void rebuild();
    bool headerEditorOpen() const;
    void rebuildItems();
    // The items list again, with the search text and the zero-max switch.
    void refreshVisitItems();
    void openItem(const UIVisitItem& item);
    // Puts the pick-order list into the items area.
    void showPickOrderList(bool editable);
    // A visit chosen while the page stays open (its pick order too on the "Pick Order" segment).
    void chooseVisit(const std::shared_ptr<UIVisit>& visit);
    // "Change Route": a route picked in the dialog is sent with the visit's other edits.
    void changeRoute();
public:
    // "Update Visit" from the refunds, change or cashless figure of a completed visit.
    void openAmountsEditor();
    const EditDialogHandle& amountsDialogHandle() const { return amountsDialog_; }
    // "Visit's Notes" and "Client Info" from the figures row.
    void openNotes();
    void openClientInfo();
    const EditDialogHandle& infoDialogHandle() const { return infoDialog_; }
    // "Latest Visits" from the shown visit's date: a tapped day chooses that visit.
    void openLatestVisits();
    const EditDialogHandle& latestVisitsHandle() const { return latestVisits_; }
    // The header's information row (null while the header is not shown).
    VisitHeaderInfoRowWidget* infoRow() const { return infoRow_; }
    VisitDetailsHeaderWidget* header() const { return header_; }
    // 0: the visit's items ("Current Status"), 1: its pick order ("Pick Order"); choosing 1
    // loads the pick order again.
    int selectedSegment() const { return selectedSegment_; }
    void selectSegment(int segment);
    // The pick-order list (null until first shown; one list, and so one sort, per page).
    VisitPickOrderListWidget* pickOrderList() const { return pickOrderList_; }

private:

    VisitsBloc& visits_;
    PickOrdersBloc& pickOrders_;
    std::shared_ptr<CalendarScheduleBloc> calendar_;
    std::shared_ptr<UIVisit> shown_;
    Options options_;
    bool loading_ = true;
    QLabel* title_ = nullptr;
    QWidget* actions_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* itemsArea_ = nullptr;
    VisitItemsTableWidget* itemsList_ = nullptr;
    QWidget* itemsHolder_ = nullptr;
    // A micromarket's search text and zero-max switch; kept while the page is open.
    QString search_;
    bool hideItemsWithZeroMax_ = true;
    EditDialogHandle itemEditor_;
    EditDialogHandle routeDialog_;
    EditDialogHandle amountsDialog_;
    EditDialogHandle infoDialog_;
    EditDialogHandle latestVisits_;
    VisitHeaderInfoRowWidget* infoRow_ = nullptr;
    VisitDetailsHeaderWidget* header_ = nullptr;
    int selectedSegment_ = 0;
    VisitPickOrderListWidget* pickOrderList_ = nullptr;
    // A rebuild waits for the open editor of the header to close.
    bool rebuildAfterHeaderEditor_ = false;
};

} // namespace olp
