/*
 * Builds the maintenance list page and keeps its cards or table in step with the search, the chips
 * and the sort order. The search builder delivers its result into searched_, and showList()
 * derives shown_ from it by filtering and, for the table, sorting. The setters for chips, view and
 * sorting change their field first and then run showList(), so the page is redrawn from fields
 * alone. The table is placed in the grid as its placeholder, which lets both views share one
 * scrolling body and header. Callbacks handed to other widgets hold a QPointer to the page and do
 * nothing once it is gone.
 */
#include "pages/maintenance/MaintenancePage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "blocs/maintenance/EquipmentBloc.h"
#include "blocs/maintenance/ServiceCallsBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIUser.h"
#include "pages/maintenance/EditEquipmentDialog.h"
#include "pages/maintenance/EditServiceCallPage.h"
#include "pages/maintenance/MaintenanceCard.h"
#include "pages/maintenance/MaintenanceDetailPage.h"
#include "pages/maintenance/MaintenanceInfoBar.h"
#include "pages/maintenance/MaintenanceRules.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LazyGridView.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerItemsView.h"
#include "ui/pickers/PosTypePicker.h"
#include "ui/pickers/UserPicker.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/table/AppTable.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

const char* kActionStyle = "QPushButton { border: none; text-align: left; padding: 8px 12px; font-size: 16px; color: black; }";

// A table row of the maintenance page: nine cells that open the entry.
class MaintenanceRow : public AppTableGroup {
public:
    // onTap is a member of the base class, so it is assigned in the body and cannot stand in the
    // initializer list.
    MaintenanceRow(UIMaintenancePtr entry, std::function<void()> tap) : entry_(std::move(entry)) { onTap = std::move(tap); }
    std::vector<AppTableItem> data() const override
    {
        const auto cells = maintenancerules::tableCells(*entry_);
        std::vector<AppTableItem> out;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            QString text = cells[i].value_or(QString());
            // The narrow code column may break a code after its hyphens ("EQ-" over "7001"),
            // which line breaking otherwise keeps with the digits: the whole code shows.
            if (i == 0)
                text.replace(QLatin1Char('-'), QStringLiteral("-\u200B"));
            // Each cell gets the row's tap, so the entry opens wherever the row is hit. The 10 and
            // 20 are repeated for the titles in showList() and must stay equal to them.
            out.push_back(AppTableItem::textItem(text, i == 0 ? 10 : 20, onTap));
        }
        return out;
    }

private:
    UIMaintenancePtr entry_;
};

// Returns the button that carries the chip's text and hands out the delete button through del.
// Both belong to the coloured box, which is added to the row, so showChips() can hide the delete
// button while the chip stays.
QPushButton* chipBox(QWidget* parent, QPushButton** del, QHBoxLayout* row)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("filterChip"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#filterChip { background: #DB2800; border-radius: 16px; }"));
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(10, 4, 6, 4);
    line->setSpacing(2);
    auto* chip = new QPushButton(box);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setStyleSheet(QStringLiteral("QPushButton { color: white; font-size: 14px; border: none; background: transparent; }"));
    line->addWidget(chip);
    *del = new QPushButton(QStringLiteral("\u2715"), box);
    (*del)->setCursor(Qt::PointingHandCursor);
    (*del)->setStyleSheet(QStringLiteral("QPushButton { color: white; font-size: 13px; border: none; background: transparent; }"));
    line->addWidget(*del);
    row->addWidget(box);
    return chip;
}

} // namespace

// The header and the grid are built before the search builder, because the builder takes both and
// its results reach showList(), which works on the grid.
MaintenancePage::MaintenancePage(MaintenanceBlocs blocs, QWidget* parent) : ShellPage(parent), blocs_(std::move(blocs))
{
    setObjectName(QStringLiteral("maintenancePage"));
    QList<QWidget*> actions;
    // The reference to actions is used only while the constructor runs. The click handler inside
    // copies run, since it outlives this lambda's arguments.
    auto add = [this, &actions](const QString& text, void (MaintenancePage::*run)()) {
        auto* b = new QPushButton(text);
        b->setStyleSheet(QLatin1String(kActionStyle));
        b->setCursor(Qt::PointingHandCursor);
        // The menu closes before the action runs, so it is not left open behind the dialog or page
        // that the action brings up.
        connect(b, &QPushButton::clicked, this, [this, run]() {
            if (bar())
                bar()->closeMenu();
            (this->*run)();
        });
        actions << b;
    };
    add(QStringLiteral("Add Service Call"), &MaintenancePage::addServiceCall);
    add(QStringLiteral("Add Equipment"), &MaintenancePage::addEquipment);
    setBar(ZizidTheme::label(QStringLiteral("Maintenance"), ZizidTheme::appText(20, Qt::black, 500)), actions);

    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("maintenanceBody"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QStringLiteral("#maintenanceBody { background: #EEEEEE; }"));
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    auto* header = new QWidget();
    auto* headerCol = new QVBoxLayout(header);
    headerCol->setContentsMargins(16, 0, 16, 0);
    headerCol->setSpacing(0);
    auto* chips = new QHBoxLayout;
    chips->setContentsMargins(0, 8, 0, 8);
    chips->setSpacing(8);
    posTypeChip_ = chipBox(header, &posTypeDelete_, chips);
    connect(posTypeChip_, &QPushButton::clicked, this, &MaintenancePage::openPosTypeChip);
    // An empty selection is what "no filter" means for this chip; for the user chip it is a null
    // user.
    connect(posTypeDelete_, &QPushButton::clicked, this, [this]() { setSelectedPosTypes({}); });
    userChip_ = chipBox(header, &userDelete_, chips);
    connect(userChip_, &QPushButton::clicked, this, &MaintenancePage::openUserChip);
    connect(userDelete_, &QPushButton::clicked, this, [this]() { setSelectedUser(nullptr); });
    auto* selector = new QWidget(header);
    selector->setObjectName(QStringLiteral("viewSelector"));
    selector->setAttribute(Qt::WA_StyledBackground);
    selector->setStyleSheet(QStringLiteral("#viewSelector { background: #E0E0E0; border-radius: 8px; }"));
    selector->setFixedSize(150, 50);
    auto* segments = new QHBoxLayout(selector);
    segments->setContentsMargins(3, 3, 3, 3);
    segments->setSpacing(2);
    const QString segmentText[2] = {QStringLiteral("\u25A6"), QStringLiteral("\u2630")};
    const QString segmentName[2] = {QStringLiteral("cardsView"), QStringLiteral("tableView")};
    for (int i = 0; i < 2; ++i) {
        views_[i] = new QPushButton(segmentText[i], selector);
        views_[i]->setObjectName(segmentName[i]);
        views_[i]->setCursor(Qt::PointingHandCursor);
        views_[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // i is captured by value, so the first button keeps 0 for cards and the second 1 for the
        // table.
        connect(views_[i], &QPushButton::clicked, this, [this, i]() { setViewIndex(i); });
        segments->addWidget(views_[i]);
    }
    chips->addSpacing(8);
    chips->addWidget(selector);
    chips->addStretch();
    headerCol->addLayout(chips);
    infoBar_ = new MaintenanceInfoBar(blocs_.serviceCalls, header);
    headerCol->addWidget(infoBar_);

    grid_ = new LazyGridView();
    // Set before the search options read it below; later changes come through resizeEvent().
    phone_ = isMobile(this);
    QPointer<MaintenancePage> self(this);
    // phone_ is read at the time of each layout, so a switch between phone and wide form needs no
    // new layout function.
    grid_->setLayoutFunction([self](int width) {
        if (self && self->phone_)
            return lazyGridLayout(FixedHeightGrid{1.0e6, 8, 8, 170}, width, QMargins(8, 8, 8, 8));
        return lazyGridLayout(StandardGrid{230, 4, 4, 0.43}, width, QMargins(8, 8, 8, 8));
    });
    grid_->setFactory([self](QWidget* parent) -> QWidget* {
        auto* card = new MaintenanceCard(parent);
        // The card reports the entry it was tapped with, so a card that has since been bound to
        // another index needs no new handler.
        card->setOnTap([self](const UIMaintenancePtr& entry) {
            if (self)
                openMaintenanceEntry(self, self->blocs_, entry);
        });
        return card;
    });
    // The grid hands over a card and an index, and the card is filled from shown_. An index
    // outside shown_ leaves the card untouched, which prevents a read past the end of the list.
    grid_->setBinder([self](QWidget* widget, int index) {
        if (!self || index < 0 || index >= static_cast<int>(self->shown_.size()))
            return;
        static_cast<MaintenanceCard*>(widget)->bind(self->shown_[static_cast<std::size_t>(index)], self->phone_);
    });

    CategorySearchBody<UIMaintenance> body;
    body.view = grid_;
    // The result is kept before the chips are applied, so a changed or cleared chip can filter it
    // again without a new search.
    body.setItems = [self](const UIMaintenanceList& list) {
        if (!self)
            return;
        self->searched_ = list;
        self->showList();
    };
    CategorySearchBuilder<UIMaintenance>::Options options;
    options.gridHeader = header;
    options.isMobile = phone_;
    search_ = new CategorySearchBuilder<UIMaintenance>(body, blocs_.maintenance->outUIMaintenance(), options, content);
    col->addWidget(search_, 1);
    setBody(content);
    // The chips have no text until this first call.
    showChips();
}

MaintenancePage::~MaintenancePage() = default;

void MaintenancePage::resizeEvent(QResizeEvent* event)
{
    ShellPage::resizeEvent(event);
    const bool phone = isMobile(this);
    // Only crossing between the phone and the wide form rebuilds the list; other resize steps
    // leave it alone. phone_ must change first, because the binder and the layout function read
    // it.
    if (phone != phone_) {
        phone_ = phone;
        showList();
    }
}

// Brings the header in line with the selection fields. A delete button is visible only while its
// chip holds a selection, and the view button whose index equals viewIndex_ gets the white
// background.
void MaintenancePage::showChips()
{
    posTypeChip_->setText(maintenancerules::posTypeChipLabel(selectedPosTypes_));
    posTypeDelete_->setVisible(!selectedPosTypes_.empty());
    userChip_->setText(selectedUser_ ? QStringLiteral("Assigned To: ") + selectedUser_->name.value_or(QString()) : QStringLiteral("Assigned To"));
    userDelete_->setVisible(selectedUser_ != nullptr);
    for (int i = 0; i < 2; ++i)
        views_[i]->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 6px; color: #9E9E9E; font-size: 20px; background: %1; }")
                                     .arg(i == viewIndex_ ? QStringLiteral("white") : QStringLiteral("transparent")));
}

// Rebuilds the body from searched_ in one of three forms: the "No Data" label, the table or the
// cards. Each form sets both the item count and the placeholder, so nothing of the previous form
// remains. Run it after any change to a field it reads.
void MaintenancePage::showList()
{
    // This tests the search result before the chips filter it, so noDataShown_ speaks of the
    // search and not of the chips.
    if (searched_.empty()) {
        shown_.clear();
        grid_->setItemCount(0);
        auto* noData = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(13, 400, Qt::black));
        noData->setObjectName(QStringLiteral("noData"));
        noData->setAlignment(Qt::AlignCenter);
        grid_->setPlaceholder(noData, 2.0 / 3.0);
        noDataShown_ = true;
        return;
    }
    noDataShown_ = false;
    // Filtering makes a new list and the sort below works on that one, so searched_ keeps the
    // order in which it arrived. Without a chosen user the id is passed as nullopt and not as some
    // special number.
    shown_ = maintenancerules::filterEntries(searched_, selectedPosTypes_,
                                             selectedUser_ ? std::optional<int>(selectedUser_->id) : std::nullopt);
    if (viewIndex_ == 1) {
        maintenancerules::sortTableRows(shown_, sortColumn_, sortAscending_);
        // A reload that changes nothing shown leaves the table as it is; one that does refills
        // the rows of the same table, which keeps its place in the list.
        std::vector<std::vector<std::optional<QString>>> cells;
        cells.reserve(shown_.size());
        for (const auto& entry : shown_)
            cells.push_back(maintenancerules::tableCells(*entry));
        // The table counts as shown only while it is still the grid's placeholder. After "No Data"
        // or the cards took its place this is false, whether table_ was cleared by its deletion or
        // still points to the old widget.
        const bool sameTable = table_ && grid_->placeholder() == table_ && tableSort_ == std::make_pair(sortColumn_, sortAscending_);
        if (sameTable && cells == tableCells_)
            return;
        QPointer<MaintenancePage> self(this);
        AppTableRows rows;
        // Each row holds its entry by shared pointer, so a tap still has a valid entry after
        // shown_ has been replaced.
        for (const auto& entry : shown_)
            rows.push_back(std::make_shared<MaintenanceRow>(entry, [self, entry]() {
                if (self)
                    openMaintenanceEntry(self, self->blocs_, entry);
            }));
        // Recorded before either way of filling the table, so the next call compares with what
        // these rows were made of.
        tableCells_ = std::move(cells);
        tableSort_ = {sortColumn_, sortAscending_};
        // Refilling keeps the titles as they are; their handlers know only the column index, which
        // does not depend on the rows.
        if (table_ && grid_->placeholder() == table_) {
            table_->setRows(std::move(rows));
            return;
        }
        std::vector<AppTableItem> titles;
        const auto& names = maintenancerules::tableTitles();
        for (int i = 0; i < names.size(); ++i)
            titles.push_back(AppTableItem::textItem(names[i], i == 0 ? 10 : 20, [self, i]() {
                if (self)
                    self->sortBy(i);
            }));
        AppTableOptions options;
        // In a window 900 high the table gets 750; in one 300 high it gets the minimum of 200 and
        // not 150.
        options.height = qMax(200, (window() ? window()->height() : 800) - 150);
        table_ = new AppTable(std::move(titles), std::move(rows), options);
        table_->setObjectName(QStringLiteral("maintenanceTable"));
        // With no items the grid has no cards to show beside the table.
        grid_->setItemCount(0);
        grid_->setPlaceholder(table_, 1.0);
        return;
    }
    // Forgets the rows' cells, since the cards are taking over the grid.
    tableCells_.clear();
    grid_->setPlaceholder(nullptr);
    grid_->setItemCount(static_cast<int>(shown_.size()));
    // A new list can have as many entries as the old one, so the count alone does not tell the
    // grid that its cards need new contents.
    grid_->rebind();
}

void MaintenancePage::setViewIndex(int index)
{
    // Any value other than 1 falls back to the cards, which keeps viewIndex_ at 0 or 1 for the
    // header and the list.
    viewIndex_ = index == 1 ? 1 : 0;
    showChips();
    showList();
}

void MaintenancePage::setSelectedPosTypes(std::vector<PosType> types)
{
    selectedPosTypes_ = std::move(types);
    showChips();
    showList();
}

void MaintenancePage::setSelectedUser(std::shared_ptr<UIUser> user)
{
    selectedUser_ = std::move(user);
    showChips();
    showList();
}

// From the start (column 0, sortAscending_ false) a tap on column 2 gives column 2 with true, and
// a second tap there gives false. showList() sees the changed pair in tableSort_ and refills the
// rows even if their cells came out the same.
void MaintenancePage::sortBy(int column)
{
    sortColumn_ = column;
    sortAscending_ = !sortAscending_;
    showList();
}

void MaintenancePage::openPosTypeChip()
{
    QPointer<MaintenancePage> self(this);
    // This callback passes the chosen types to the page but does not close the dialog; closing is
    // left to onDone.
    auto* picker = new PosTypePicker(selectedPosTypes_, [self](const std::vector<PosType>& types) {
        if (self)
            self->setSelectedPosTypes(types);
    });
    EditDialogOptions options;
    options.width = 460;
    options.hasAppBar = true;
    // The done handler is needed before the dialog exists. Both share this handle, which is filled
    // when showEditDialog() returns.
    auto handle = std::make_shared<EditDialogHandle>();
    options.onDone = [handle]() { handle->close(); };
    *handle = showEditDialog(picker, this, std::move(options));
}

// Here the choice itself ends the dialog: the callback sets the user and then closes through the
// shared handle. The close stands outside the check on the page, so the dialog goes away even if
// the page is already gone.
void MaintenancePage::openUserChip()
{
    QPointer<MaintenancePage> self(this);
    auto handle = std::make_shared<EditDialogHandle>();
    UserPickerOptions pickerOptions;
    // Limits the picker to the service role.
    pickerOptions.roles = {UserRoles::service};
    pickerOptions.feed = pickerFeeds().users;
    auto* picker = new UserPicker(
        [self, handle](const std::shared_ptr<UIUser>& user) {
            if (self)
                self->setSelectedUser(user);
            handle->close();
        },
        pickerOptions);
    EditDialogOptions options;
    options.width = 400;
    options.titleText = QStringLiteral("Assigned to User");
    *handle = showEditDialog(picker, this, std::move(options));
}

// The bloc starts the new call before the editor opens on that same bloc; keep this order.
void MaintenancePage::addServiceCall()
{
    blocs_.serviceCalls->createServiceCall();
    openCreateServiceCall(this, blocs_.serviceCalls, blocs_.equipment);
}

// As with a service call, the bloc starts the new equipment before the dialog opens. The message
// is tied to the dialog's callback, so opening the dialog alone does not report success.
void MaintenancePage::addEquipment()
{
    blocs_.equipment->createEquipment();
    QPointer<MaintenancePage> self(this);
    showEditEquipmentDialog(this, blocs_, QStringLiteral("Create Equipment"), [self]() {
        if (self)
            (void)showErrorDialog(QStringLiteral("Equipment created successfully"), self);
    });
}

} // namespace olp
