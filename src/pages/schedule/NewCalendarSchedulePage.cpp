/*
 * Shows one month of planned visits as a table, with stops and their points of sale down the side
 * and days across the top, and lets the user filter, select and edit it. The bloc holds the data,
 * the filters and the selection, while the page keeps two mode flags, for schedule and for range
 * editing. Taps and pickers change the bloc, its streams call rebuild(), and that refreshes the
 * buttons and chips and gives the table new builders. The mode flags are not streams, so code that
 * changes them must call rebuild() itself. rows_ and dates_ are replaced in rebuild(), and
 * tapCell() and toggleRow() index into them.
 */
#include "pages/schedule/NewCalendarSchedulePage.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/routes/RangesBuilder.h"
#include "documents/RouteSchedulePdf.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "pages/schedule/AddScheduleRanges.h"
#include "pages/schedule/AddToRoutePage.h"
#include "pages/schedule/CalendarMonthCells.h"
#include "pages/schedule/EditScheduleRangesDialog.h"
#include "pages/schedule/EditScheduleRow.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/pickers/CustomerLocationsPicker.h"
#include "ui/pickers/CustomersPicker.h"
#include "ui/pickers/PosPicker.h"
#include "ui/pickers/PosTypePicker.h"
#include "ui/pickers/PosesPicker.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/pickers/SequencePosesPicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/table/StickyHeadersTable.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/DraggableBottomMenu.h"
#include "ui/widgets/SmallControls.h"
#include "ui/widgets/ZizidMultipleActionsButton.h"
#include "utils/ReCase.h"

namespace olp {

namespace {

QString chipStyle()
{
    return QStringLiteral("QPushButton { border: 1px solid #9E9E9E; border-radius: 16px; padding: 6px 14px; font-size: 14px; background: white; }");
}

QString actionStyle()
{
    return ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 15px; font-weight: 500; padding: 6px 10px; }"
                                             " QPushButton:disabled { color: #9E9E9E; }"));
}

// The round check box of a row title in range editing.
QPushButton* checkBox(bool checked, QWidget* parent)
{
    auto* box = new QPushButton(checked ? QStringLiteral("✓") : QString(), parent);
    box->setObjectName(QStringLiteral("calendarRowCheck"));
    // The radius of 10 in both styles is half of this fixed size, which makes the box a circle;
    // change them together.
    box->setFixedSize(20, 20);
    box->setStyleSheet(checked ? ZizidTheme::themed(QStringLiteral("QPushButton { border: none; border-radius: 10px; background: $brand; color: white;"
                                                                   " font-size: 13px; padding: 0; }"))
                               : QStringLiteral("QPushButton { border: 1px solid #9E9E9E; border-radius: 10px; background: transparent; padding: 0; }"));
    return box;
}

// Takes the date from the local clock but stamps it as UTC midnight, the form the calendar's days
// have. At 22:00 on 5 March, five hours behind UTC, the UTC date is already 6 March, yet the
// result is 5 March 00:00 UTC, the day the user sees.
QDateTime todayUtcMidnight()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC);
}

} // namespace

// Builds the top bar, the filter bar, the table and the phone's bottom bar, then listens to the
// bloc. The listening and the first rebuild() stand last because rebuild() writes to widgets
// created here, such as the chips, month title and table.
NewCalendarSchedulePage::NewCalendarSchedulePage(bool openedWithRoutes, QWidget* parent)
    : ShellPage(parent), bloc_(blocProvider().calendarSchedule())
{
    setObjectName(QStringLiteral("calendarSchedulePage"));
    // Reset before the first rebuild() below, so that the page does not start by drawing what an
    // earlier opening left in the bloc.
    bloc_->resetForOpening();
    auto* title = new QLabel(QStringLiteral("Schedule"));
    QList<QWidget*> actions;
    if (openedWithRoutes) {
        auto* close = new QPushButton(QStringLiteral("✕"));
        close->setObjectName(QStringLiteral("calendarClose"));
        close->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 18px; padding: 8px; }"));
        // The navigator is looked up at the click, not here, since the page has not been placed in
        // one while it is being constructed.
        connect(close, &QPushButton::clicked, this, [this]() {
            if (Navigator* nav = Navigator::of(this))
                nav->pop();
        });
        actions << close;
    }
    // The selection text, mode, range and save buttons and the more-actions button; which
    // of them show follows the mode, the selection and the screen.
    barActions_ = new QWidget();
    barActions_->setObjectName(QStringLiteral("calendarBarActions"));
    auto* barRow = new QHBoxLayout(barActions_);
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->setSpacing(4);
    selectionLabel_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 500, Qt::black), barActions_);
    selectionLabel_->setObjectName(QStringLiteral("calendarSelectionText"));
    barRow->addWidget(selectionLabel_);
    // The text is also the button's key: refreshActions() decides by it what to show and action()
    // finds the button by it. A text changed here must be changed there too, and for the range
    // buttons also in calendarmonth::rangeActions() and the phone's range menu.
    const auto add = [this, barRow](const QString& text, std::function<void()> onPress) {
        barRow->addWidget(makeAction(text, barActions_, std::move(onPress)));
    };
    add(QStringLiteral("Edit Schedule"), [this]() { enterScheduleEditing(); });
    add(QStringLiteral("Edit Ranges"), [this]() { enterRangeEditing(); });
    add(QStringLiteral("Exit edit Schedule"), [this]() { leaveEditing(); });
    add(QStringLiteral("Exit edit Schedule Range"), [this]() { leaveEditing(); });
    add(QStringLiteral("Select All"), [this]() { bloc_->selectAllOnDate(); });
    // The flag of both range methods chooses the target: true works on the selected stops, false
    // on the selected points of sale.
    add(QStringLiteral("Edit Schedule Ranges"), [this]() { openEditRanges(true); });
    add(QStringLiteral("Add Schedule Ranges"), [this]() { openAddRanges(true); });
    add(QStringLiteral("Add POS Ranges"), [this]() { openAddRanges(false); });
    add(QStringLiteral("Edit POS Ranges"), [this]() { openEditRanges(false); });
    add(QStringLiteral("Save"), [this]() { save(); });
    auto* more = new ZizidMultipleActionsButton([this]() {
        auto* menu = new QWidget;
        auto* col = new QVBoxLayout(menu);
        // The handle is still empty while the entries are built, as the menu is shown last. The
        // entries share the pointer, so by the time one is clicked it holds the open menu's
        // handle.
        auto handle = std::make_shared<ModalRouteHandle>();
        // Worked out each time the menu opens, so the print entry is greyed out until the
        // document's data is complete. printSchedule() checks the same condition again, because
        // the data can change while the menu is open.
        const bool canPrint = bloc_->dataForPdf().hasValue() && bloc_->dataForPdf().value().hasAllDataForPDF();
        const auto entry = [menu, col, handle](const QString& text, bool enabled, std::function<void()> onPress) {
            auto* b = new QPushButton(text, menu);
            b->setObjectName(QStringLiteral("calendarMoreEntry"));
            b->setEnabled(enabled);
            b->setStyleSheet(enabled ? QStringLiteral("QPushButton { border: none; color: #DB2800; font-size: 16px; padding: 10px; text-align: left; }")
                                     : QStringLiteral("QPushButton { border: none; color: #9E9E9E; font-size: 16px; padding: 10px; text-align: left; }"));
            // The menu is closed before the action runs, so that a dialog opened by the action
            // does not come up while the menu is still in place.
            QObject::connect(b, &QPushButton::clicked, b, [handle, onPress]() {
                handle->close();
                onPress();
            });
            col->addWidget(b);
        };
        // The menu's entries hold the page through a guarded pointer and do nothing if the page
        // has been deleted in the meantime.
        QPointer<NewCalendarSchedulePage> self(this);
        entry(QStringLiteral("Print Schedule"), canPrint, [self]() {
            if (self)
                self->printSchedule();
        });
        entry(QStringLiteral("Add POS"), true, [self]() {
            if (self)
                self->openAddPos();
        });
        entry(QStringLiteral("Edit Sequence"), true, [self]() {
            if (self)
                self->openSequence();
        });
        *handle = showDraggableBottomMenu(this, {new QWidget, new QWidget, menu}, 0.3);
    });
    more->setObjectName(QStringLiteral("calendarMoreActions"));
    barRow->addWidget(more);
    actions << barActions_;
    setBar(title, actions);

    auto* body = new QWidget();
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    // The editing row and the filter bar scroll sideways where the screen is too narrow.
    const auto sideways = [body](QWidget* content, int height) {
        auto* area = new QScrollArea(body);
        area->setFrameShape(QFrame::NoFrame);
        // The content stretches to the full width where there is room and scrolls once the area is
        // narrower than its minimum width. The height is fixed, hence no vertical bar.
        area->setWidgetResizable(true);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setFixedHeight(height);
        area->setWidget(content);
        return area;
    };
    editRow_ = new EditScheduleRow(bloc_);
    editRowArea_ = sideways(editRow_, 80);
    editRowArea_->hide();
    col->addWidget(editRowArea_);
    auto* filterBar = new QWidget();
    auto* top = new QHBoxLayout(filterBar);
    top->setContentsMargins(8, 8, 8, 0);
    // Chips are created without text; rebuild() writes their labels from the current filters. The
    // member pointer names the picker that a click opens.
    const auto chip = [this, top](const char* name, void (NewCalendarSchedulePage::*pick)()) {
        auto* c = new QPushButton();
        c->setObjectName(QString::fromUtf8(name));
        c->setStyleSheet(chipStyle());
        connect(c, &QPushButton::clicked, this, [this, pick]() { (this->*pick)(); });
        top->addWidget(c);
        return c;
    };
    routesChip_ = chip("calendarRoutesChip", &NewCalendarSchedulePage::pickRoutes);
    customersChip_ = chip("calendarCustomersChip", &NewCalendarSchedulePage::pickCustomers);
    locationsChip_ = chip("calendarLocationsChip", &NewCalendarSchedulePage::pickLocations);
    posesChip_ = chip("calendarPosesChip", &NewCalendarSchedulePage::pickPoses);
    posTypesChip_ = chip("calendarPosTypesChip", &NewCalendarSchedulePage::pickPosTypes);
    top->addStretch(1);
    auto* prev = new QPushButton(QStringLiteral("‹"));
    prev->setObjectName(QStringLiteral("calendarPrevMonth"));
    auto* next = new QPushButton(QStringLiteral("›"));
    next->setObjectName(QStringLiteral("calendarNextMonth"));
    for (auto* b : {prev, next})
        b->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 22px; padding: 4px 10px; }"));
    connect(prev, &QPushButton::clicked, this, [this]() { bloc_->prevMonth(); });
    connect(next, &QPushButton::clicked, this, [this]() { bloc_->nextMonth(); });
    monthTitle_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(18, 600, Qt::black));
    monthTitle_->setObjectName(QStringLiteral("calendarMonthTitle"));
    top->addWidget(prev);
    top->addWidget(monthTitle_);
    top->addWidget(next);
    col->addWidget(sideways(filterBar, 58));
    // Starts with empty inputs; the rebuild() at the end of the constructor supplies the real ones
    // through setInputs().
    table_ = new StickyHeadersTable(StickyHeadersTableInputs{});
    table_->setObjectName(QStringLiteral("calendarMonthTable"));
    col->addWidget(table_, 1);
    // The phone's bottom bar: the selection, the mode buttons and the range actions' menu.
    bottomBar_ = new QWidget(body);
    bottomBar_->setObjectName(QStringLiteral("calendarBottomBar"));
    bottomBar_->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one widget, so the top border is not inherited by the labels and
    // buttons inside the bar.
    bottomBar_->setStyleSheet(QStringLiteral("#calendarBottomBar { background: white; border-top: 1px solid #E0E0E0; }"));
    bottomBar_->setFixedHeight(70);
    auto* bottom = new QHBoxLayout(bottomBar_);
    bottomSelection_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 500, Qt::black), bottomBar_);
    bottom->addWidget(bottomSelection_);
    bottom->addStretch(1);
    // These buttons go into the same actions_ list as those of the top bar, so "Edit Schedule",
    // for one, is in it twice. The parent widget tells the two apart.
    for (const auto& [text, fn] : std::vector<std::pair<QString, std::function<void()>>>{
             {QStringLiteral("Edit Schedule"), [this]() { enterScheduleEditing(); }},
             {QStringLiteral("Edit Ranges"), [this]() { enterRangeEditing(); }},
             {QStringLiteral("Edit Sequence"), [this]() { openSequence(); }},
             {QStringLiteral("Exit edit Schedule Range"), [this]() { leaveEditing(); }}})
        bottom->addWidget(makeAction(text, bottomBar_, fn));
    // Although it serves the phone layout, this button stands in the top bar. Its entries are made
    // anew at each opening from the number of selected stops and rows, so they fit the selection
    // of that moment.
    auto* rangeMenu = new ZizidMultipleActionsButton([this]() {
        auto* menu = new QWidget;
        auto* list = new QVBoxLayout(menu);
        auto handle = std::make_shared<ModalRouteHandle>();
        const int stops = static_cast<int>(bloc_->selectedStops().value().size());
        const int rows = static_cast<int>(bloc_->selectedPoses().value().size());
        QPointer<NewCalendarSchedulePage> self(this);
        for (const QString& text : calendarmonth::rangeActions(stops, rows)) {
            auto* b = new QPushButton(text, menu);
            b->setStyleSheet(actionStyle());
            // Maps the entry's text back to a method. A text that is none of the first three falls
            // through to editing the ranges of points of sale, so a new range action needs its own
            // branch here.
            QObject::connect(b, &QPushButton::clicked, b, [self, handle, text]() {
                handle->close();
                if (!self)
                    return;
                if (text == QLatin1String("Edit Schedule Ranges"))
                    self->openEditRanges(true);
                else if (text == QLatin1String("Add Schedule Ranges"))
                    self->openAddRanges(true);
                else if (text == QLatin1String("Add POS Ranges"))
                    self->openAddRanges(false);
                else
                    self->openEditRanges(false);
            });
            list->addWidget(b);
        }
        *handle = showDraggableBottomMenu(this, {new QWidget, new QWidget, menu}, 0.2);
    }, barActions_);
    // refreshActions() finds this button by its object name, as no member keeps it; the same goes
    // for the more-actions button.
    rangeMenu->setObjectName(QStringLiteral("calendarRangeMenu"));
    barActions_->layout()->addWidget(rangeMenu);
    col->addWidget(bottomBar_);
    setBody(body);

    QPointer<NewCalendarSchedulePage> self(this);
    // One generic callback serves streams of different types. It ignores the value it is given,
    // because rebuild() reads the whole state from the bloc again.
    auto refresh = [self](const auto&) {
        if (self)
            self->rebuild();
    };
    // rebuild() also reads the month's end and the visit counts, which have no listener in this
    // list: new values of those appear with the next rebuild that one of these streams or a mode
    // change causes.
    bloc_->currentMonthScheduleStops().listen(this, refresh);
    bloc_->filterRoutes().listen(this, refresh);
    bloc_->filterPosTypes().listen(this, refresh);
    bloc_->filterCustomers().listen(this, refresh);
    bloc_->filterLocations().listen(this, refresh);
    bloc_->filterPoses().listen(this, refresh);
    bloc_->currentMonthStart().listen(this, refresh);
    bloc_->selectedDate().listen(this, refresh);
    bloc_->selectedStops().listen(this, refresh);
    bloc_->selectedPoses().listen(this, refresh);
    bloc_->selectedScheduledVisits().listen(this, refresh);
    bloc_->selectedEmptyDays().listen(this, refresh);
    // Fills the page at once, without waiting for a stream to deliver something.
    rebuild();
}

// Creates a text button and records it in actions_, which puts it under the control of
// refreshActions(). A button made here with a text unknown to that method is treated as a range
// action and stays hidden unless rangeActions() lists it.
QPushButton* NewCalendarSchedulePage::makeAction(const QString& text, QWidget* parent, std::function<void()> onPress)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("calendarAction"));
    b->setStyleSheet(actionStyle());
    connect(b, &QPushButton::clicked, this, [onPress]() { onPress(); });
    actions_.push_back(b);
    return b;
}

// Finds the button with this text that the current layout shows, or null. It tests the explicit
// hidden flag instead of isVisible(), so it also works before the page itself is on screen. The
// parent is tested because hiding the bottom bar does not set the flag on its buttons: off the
// phone, its "Edit Schedule" would otherwise count as shown.
QPushButton* NewCalendarSchedulePage::action(const QString& text) const
{
    for (auto* b : actions_)
        if (b->text() == text && !b->isHidden() && !b->parentWidget()->isHidden())
            return b;
    return nullptr;
}

// Crossing between the phone and the wide layout changes which buttons show, so they are worked
// out again at each resize. The table's inputs do not depend on this and are left alone.
void NewCalendarSchedulePage::resizeEvent(QResizeEvent* event)
{
    ShellPage::resizeEvent(event);
    refreshActions();
}

// Decides the visibility of the buttons, bars and selection texts from three things: the layout,
// the mode flags and the bloc's selection. It changes no state, so it can be called at any time
// after construction.
void NewCalendarSchedulePage::refreshActions()
{
    const bool phone = isMobile(this);
    // A stream that has no value yet counts as an empty selection here.
    const int stops = static_cast<int>(bloc_->selectedStops().valueOr({}).size());
    const int rows = static_cast<int>(bloc_->selectedPoses().valueOr({}).size());
    // Selected cells come in two kinds, days with a visit and days without one. Two visits and
    // three empty days make 5 cells in the selection text.
    const int cells = static_cast<int>(bloc_->selectedScheduledVisits().valueOr({}).size() + bloc_->selectedEmptyDays().valueOr({}).size());
    const bool normal = !editingSchedule_ && !editingRanges_;
    const QStringList ranges = calendarmonth::rangeActions(stops, rows);
    const bool dateSelected = bloc_->selectedDate().valueOr(std::nullopt).has_value();
    selectionLabel_->setText(calendarmonth::selectionText(stops, rows, cells, false));
    bottomSelection_->setText(calendarmonth::selectionText(stops, rows, cells, true));
    bottomBar_->setVisible(phone);
    for (auto* b : actions_) {
        const QString t = b->text();
        const bool inBar = b->parentWidget() == barActions_;
        // "Exit edit Schedule Range" exists in both bars with different rules. In the top bar it
        // belongs to range editing alone, next to a separate button for schedule editing. The
        // bottom bar has just this one exit, so there it shows in either mode.
        bool shown = false;
        if (t == QLatin1String("Edit Schedule") || t == QLatin1String("Edit Ranges"))
            shown = normal;
        else if (t == QLatin1String("Edit Sequence"))
            shown = normal;
        else if (t == QLatin1String("Exit edit Schedule"))
            shown = editingSchedule_;
        else if (t == QLatin1String("Exit edit Schedule Range"))
            shown = inBar ? editingRanges_ : !normal;
        else if (t == QLatin1String("Select All"))
            shown = editingSchedule_ && dateSelected;
        else if (t == QLatin1String("Save"))
            shown = editingSchedule_;
        else
            shown = ranges.contains(t);
        // On a phone the bar keeps only Save; the range actions' menu takes the range buttons
        // and the bottom bar the mode buttons.
        if (inBar && phone)
            shown = shown && t == QLatin1String("Save");
        b->setVisible(shown);
    }
    if (auto* more = barActions_->findChild<QWidget*>(QStringLiteral("calendarMoreActions")))
        more->setVisible(!phone && normal);
    if (auto* menu = barActions_->findChild<QWidget*>(QStringLiteral("calendarRangeMenu")))
        menu->setVisible(phone && !ranges.isEmpty());
    selectionLabel_->setVisible(!phone);
    editRowArea_->setVisible(editingSchedule_);
    editRow_->setVisible(editingSchedule_);
}

// Starts the mode in which cells can be tapped. The selection is cleared first, so that stops,
// rows or cells picked earlier do not carry over into the new mode, and the other mode is switched
// off.
void NewCalendarSchedulePage::enterScheduleEditing()
{
    bloc_->clearSelection();
    editingRanges_ = false;
    editingSchedule_ = true;
    rebuild();
}

// Starts the mode in which rows get check boxes; their selection then determines which range
// actions are offered.
void NewCalendarSchedulePage::enterRangeEditing()
{
    bloc_->clearSelection();
    editingSchedule_ = false;
    editingRanges_ = true;
    rebuild();
}

// Ends either mode. Unlike the two methods that enter one, it has the bloc discard the edits, so
// changes not yet saved are given up here.
void NewCalendarSchedulePage::leaveEditing()
{
    bloc_->discardEdits();
    editingSchedule_ = false;
    editingRanges_ = false;
    rebuild();
}

// Leaves editing at once, without waiting for the backend, and returns the future for callers that
// want the result; the Save button ignores it. The flags are cleared before the saving starts, so
// that a failure reported immediately can set the mode again without being overwritten.
rx::Future<bool> NewCalendarSchedulePage::save()
{
    editingSchedule_ = false;
    editingRanges_ = false;
    rebuild();
    QPointer<NewCalendarSchedulePage> self(this);
    auto saved = bloc_->saveEditingSchedule();
    saved.then([self](bool ok) {
        // The changes stay for another try: back to the mode they were made in.
        if (self && !ok) {
            self->editingSchedule_ = true;
            self->rebuild();
        }
    });
    return saved;
}

// Flips the selection of one day of one point of sale, in schedule editing. A day with a visit
// selects that visit, a day without one selects an empty day. The indices come from the table and
// are checked against the current rows and dates; a stop's own row has no cells to select, so it
// is ignored.
void NewCalendarSchedulePage::tapCell(int row, int column)
{
    if (!editingSchedule_ || row < 0 || row >= static_cast<int>(rows_.size()) || column < 0 || column >= static_cast<int>(dates_.size()))
        return;
    const auto& r = rows_[static_cast<std::size_t>(row)];
    if (!r.pos)
        return;
    const QDateTime& day = dates_[static_cast<std::size_t>(column)];
    const int posId = r.pos->pos ? r.pos->pos->id : 0;
    // 0 stands for "no route" in comparisons, while an empty day stores the same thing as an empty
    // optional. Both forms are prepared here.
    const int routeKey = r.pos->route && r.pos->route->id ? *r.pos->route->id : 0;
    const std::optional<int> routeId = routeKey ? std::optional<int>(routeKey) : std::nullopt;
    // The first visit found on the day represents the cell, even if the row should hold more than
    // one for that date.
    const UIScheduledVisit* visit = nullptr;
    for (const auto& v : r.pos->scheduledVisits)
        if (v.date == day) {
            visit = &v;
            break;
        }
    if (visit) {
        // The selection is searched by day, point of sale and route rather than by address, as the
        // selected entries are separate objects. The bloc is then told the new state, not merely
        // to toggle.
        bool selected = false;
        for (const auto& v : bloc_->selectedScheduledVisits().value())
            selected = selected || (v.date == day && v.pointOfSaleId == posId && v.routeId == visit->routeId);
        bloc_->selectScheduleItem(*visit, !selected);
        return;
    }
    // An empty day without a route compares as 0, so it matches a row whose route key is 0. With
    // point of sale 12 on route 3, an empty day of the same date on route 4 does not match and
    // stays a separate selection.
    bool selected = false;
    for (const auto& d : bloc_->selectedEmptyDays().value())
        selected = selected || (d.date == day && d.pointOfSaleId == posId && d.routeId.value_or(0) == routeKey);
    EmptyDay empty;
    empty.pointOfSaleId = posId;
    empty.routeId = routeId;
    empty.date = day;
    bloc_->selectEmptyDay(empty, !selected);
}

// Flips the selection of a whole row, reached from the row's check box in range editing. A row
// without a point of sale is a stop and is identified by its customer location.
void NewCalendarSchedulePage::toggleRow(int row)
{
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    const auto& r = rows_[static_cast<std::size_t>(row)];
    if (!r.pos) {
        bool selected = false;
        for (const auto& s : bloc_->selectedStops().value())
            selected = selected || (s && s->customerLocationId == r.stop->customerLocationId);
        // To unselect a stop, the object held in the selection is passed back instead of the row's
        // own one: after the month's data is replaced, the row may hold a different object for the
        // same location.
        std::shared_ptr<UIScheduleItemStop> target = r.stop;
        if (selected)
            for (const auto& s : bloc_->selectedStops().value())
                if (s && s->customerLocationId == r.stop->customerLocationId)
                    target = s;
        bloc_->selectStop(target, !selected);
        return;
    }
    const int posId = r.pos->pos ? r.pos->pos->id : 0;
    const int routeId = r.pos->route && r.pos->route->id ? *r.pos->route->id : 0;
    // The point of sale and the route together identify a row. Point of sale 12 on route 3 and on
    // route 4 are two rows, and ticking one leaves the other alone. A missing id counts as 0 on
    // both sides.
    bool selected = false;
    for (const auto& p : bloc_->selectedPoses().value())
        selected = selected || (p && (p->pos ? p->pos->id : 0) == posId && (p->route && p->route->id ? *p->route->id : 0) == routeId);
    bloc_->selectPos(r.pos, !selected);
}

// Redraws the page from the bloc's state: buttons, chip labels, month title, then the table's
// inputs. The builders handed to the table capture copies of the rows, dates and selection, so
// what they draw stays consistent within one rebuild, and a changed selection needs another one to
// become visible.
void NewCalendarSchedulePage::rebuild()
{
    refreshActions();
    routesChip_->setText(calendarmonth::routesChipLabel(bloc_->filterRoutes().valueOr({})));
    posTypesChip_->setText(calendarmonth::posTypesChipLabel(bloc_->filterPosTypes().valueOr({})));
    QStringList codes;
    for (const auto& c : bloc_->filterCustomers().valueOr({}))
        codes << (c ? c->code : QString());
    customersChip_->setText(calendarmonth::codesChipLabel(QStringLiteral("Accounts"), codes));
    codes.clear();
    for (const auto& l : bloc_->filterLocations().valueOr({}))
        codes << (l ? l->code : QString());
    locationsChip_->setText(calendarmonth::codesChipLabel(QStringLiteral("Locations"), codes));
    codes.clear();
    for (const auto& p : bloc_->filterPoses().valueOr({}))
        codes << (p ? p->code : QString());
    posesChip_->setText(calendarmonth::codesChipLabel(QStringLiteral("POS"), codes));
    monthTitle_->setText(bloc_->shownMonth().toString(QStringLiteral("MMMM yyyy")));
    // Rows and dates are replaced in the same pass in which the builders get their copies. A row
    // or column number caught in a tap callback therefore refers to these two lists.
    rows_ = calendarmonth::rowsOf(bloc_->currentMonthScheduleStops().valueOr({}));
    dates_ = calendarmonth::windowDates(bloc_->currentMonthStart().value(), bloc_->currentMonthEnd().value());
    const auto counts = bloc_->visitsCountByDate().valueOr({});

    StickyHeadersTableInputs in;
    in.rowCount = static_cast<int>(rows_.size());
    in.columnCount = static_cast<int>(dates_.size());
    in.tableDimensions.rowExtent = kCalendarRowHeight;
    in.tableDimensions.contentWidth = kCalendarCellWidth;
    auto dates = dates_;
    auto rows = rows_;
    const auto selected = bloc_->selectedDate().valueOr(std::nullopt);
    // The day titles hold the bloc weakly, so a title widget does not keep it alive and a late
    // click does nothing.
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    // The title has three lines: two letters of the weekday, the day of the month and the number
    // of visits. A Wednesday the 14th with three visits reads "We", "14", "3"; a day missing from
    // the counts shows 0, since the lookup by milliseconds falls back to it.
    in.columnTitleBuilder = [dates, counts, selected, weak](int column) -> QWidget* {
        const auto& d = dates[static_cast<std::size_t>(column)];
        // A tap selects the day (its visits alone), a second tap lets it go.
        auto* title = new QPushButton(d.toString(QStringLiteral("ddd")).left(2) + QLatin1Char('\n') + QString::number(d.date().day())
                                      + QLatin1Char('\n') + QString::number(counts.value(d.toMSecsSinceEpoch())));
        title->setObjectName(QStringLiteral("calendarDayTitle"));
        const bool isSelected = selected && *selected == d;
        title->setStyleSheet(isSelected ? ZizidTheme::themed(QStringLiteral("QPushButton { border: none; font-size: 11px; color: white; background: $brand; border-radius: 4px; }"))
                                        : QStringLiteral("QPushButton { border: none; font-size: 11px; }"));
        // Whether the day is selected is fixed when the title is built. That works because
        // selecting a date triggers a rebuild, which makes new titles with the new state.
        QObject::connect(title, &QPushButton::clicked, title, [weak, d, isSelected]() {
            if (auto b = weak.lock())
                b->selectDate(isSelected ? std::nullopt : std::optional<QDateTime>(d));
        });
        return title;
    };
    // The selected stops and rows, and the selected cells by row.
    QSet<int> selectedStops;
    // The selection is turned into sets once per rebuild, so the builders look rows up directly
    // instead of searching the selected lists for each row. Null entries are skipped.
    for (const auto& s : bloc_->selectedStops().value())
        if (s)
            selectedStops.insert(s->customerLocationId);
    // Keyed by point of sale id and route id with 0 for a missing one; this has to agree with the
    // comparison in toggleRow(), or a ticked row would not appear ticked.
    QSet<QPair<int, int>> selectedRows;
    for (const auto& p : bloc_->selectedPoses().value())
        if (p)
            selectedRows.insert({p->pos ? p->pos->id : 0, p->route && p->route->id ? *p->route->id : 0});
    // Visits and empty days are merged, as a cell is highlighted the same way for both. With a
    // visit on 1 March and an empty day on 2 March selected for point of sale 12 on route 3, the
    // key (12, 3) holds both days.
    QHash<QPair<int, int>, QSet<qint64>> selectedCells;
    for (const auto& v : bloc_->selectedScheduledVisits().value())
        selectedCells[{v.pointOfSaleId, v.routeId}].insert(v.date.toMSecsSinceEpoch());
    for (const auto& d : bloc_->selectedEmptyDays().value())
        selectedCells[{d.pointOfSaleId, d.routeId.value_or(0)}].insert(d.date.toMSecsSinceEpoch());
    const bool ranges = editingRanges_;
    QPointer<NewCalendarSchedulePage> self(this);
    // Builds the left-hand title of a row: an optional check box, then the stop's customer and
    // location, or a link for a point of sale.
    in.rowTitleBuilder = [rows, self, ranges, selectedStops, selectedRows](int row) -> QWidget* {
        const auto& r = rows[static_cast<std::size_t>(row)];
        auto* box = new QWidget;
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(8, 0, 0, 0);
        line->setSpacing(8);
        const bool isSelected = r.pos ? selectedRows.contains({r.pos->pos ? r.pos->pos->id : 0, r.pos->route && r.pos->route->id ? *r.pos->route->id : 0})
                                      : selectedStops.contains(r.stop->customerLocationId);
        // In range editing each row has a check box. Outside it, only selected rows show one, as a
        // mark: the click handler tests the mode and does nothing then.
        if (ranges || isSelected) {
            auto* check = checkBox(isSelected, box);
            QObject::connect(check, &QPushButton::clicked, check, [self, row, ranges]() {
                if (self && ranges)
                    self->toggleRow(row);
            });
            line->addWidget(check);
        }
        if (!r.pos) {
            const QString customer = QString::fromStdString(r.stop->customer.title());
            const QString location = QString::fromStdString(r.stop->customerLocation.title());
            box->setObjectName(QStringLiteral("calendarStopTitle"));
            auto* column = new QVBoxLayout();
            column->setSpacing(0);
            column->addStretch();
            // The placeholder appears when both titles are blank. With just one of them blank, the
            // customer link and the location line are built as usual.
            if (customer.trimmed().isEmpty() && location.trimmed().isEmpty()) {
                column->addWidget(ZizidTheme::label(QStringLiteral("No customer location"), ZizidTheme::bodyText(13, 600, Qt::black), box));
            } else {
                // The customer's title opens its account page.
                const int customerId = r.stop->customer.id();
                auto* link = new LinkText(titleCase(customer), ZizidTheme::bodyText(16, 600, Qt::black), [self, customerId]() {
                    if (self && customerId && pageOpeners().openCustomer)
                        pageOpeners().openCustomer(self, customerId);
                }, box);
                link->setObjectName(QStringLiteral("calendarCustomerLink"));
                column->addWidget(link, 0, Qt::AlignLeft);
                // The location is left out when it equals the customer's title, so the same name
                // is not shown twice. The comparison uses the raw titles, before their case is
                // changed.
                if (location != customer)
                    column->addWidget(ZizidTheme::label(titleCase(location), ZizidTheme::bodyText(14, 400, Qt::gray), box));
            }
            column->addStretch();
            line->addLayout(column, 1);
            return box;
        }
        // A row may lack its point of sale details; the link then has no text and the id is 0.
        const auto pos = r.pos->pos;
        auto* link = new QPushButton(pos ? pos->title + QStringLiteral(", ") + pos->code : QString(), box);
        link->setObjectName(QStringLiteral("calendarPosLink"));
        link->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #1565C0; font-size: 13px; text-align: left; }"));
        const int id = pos ? pos->id : 0;
        QObject::connect(link, &QPushButton::clicked, link, [self, id]() {
            if (self && pageOpeners().openPointOfSale)
                pageOpeners().openPointOfSale(self, id);
        });
        line->addWidget(link, 1);
        return box;
    };
    // The full list of stops is shared by pointer, so copying the builder does not copy the list.
    // It is handed to the ranges of each point of sale row along with the row's own ranges.
    auto stops = std::make_shared<const ScheduleStopList>(bloc_->currentMonthScheduleStops().valueOr({}));
    const bool editing = editingSchedule_;
    // Builds the part of a row that lies under the days. A stop gets a strip of its ranges, as
    // wide as all day cells together so that it lines up with the rows below it; a point of sale
    // gets a strip of day cells.
    in.rowContentBuilder = [rows, dates, selected, stops, editing, selectedCells, self](int row) -> QWidget* {
        const auto& r = rows[static_cast<std::size_t>(row)];
        if (!r.pos)
            return new CalendarStopStrip(RangesBuilder(dates, r.stop->ranges), static_cast<int>(dates.size()) * kCalendarCellWidth);
        CalendarDayStrip::Editing edit;
        edit.on = editing;
        if (editing) {
            const auto cells = selectedCells.value({r.pos->pos ? r.pos->pos->id : 0, r.pos->route && r.pos->route->id ? *r.pos->route->id : 0});
            // Translates selected days into column numbers. If the window starts on 1 March, a
            // selected 3 March becomes column 2; a selected day outside the window matches no
            // column and is not drawn.
            for (std::size_t i = 0; i < dates.size(); ++i)
                if (cells.contains(dates[i].toMSecsSinceEpoch()))
                    edit.selected.insert(static_cast<int>(i));
            // Set in schedule editing alone; in the other modes the strip gets no tap callback.
            // The row number is bound here and the strip supplies the column.
            edit.onTap = [self, row](int column) {
                if (self)
                    self->tapCell(row, column);
            };
        }
        return new CalendarDayStrip(r.pos, dates, selected, RangesBuilder(dates, r.pos->ranges, r.pos, *stops), std::move(edit));
    };
    // Set for an empty month alone, where a centred text takes the place of the table.
    if (rows_.empty())
        in.replacementBody = []() -> QWidget* {
            auto* label = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(13));
            label->setAlignment(Qt::AlignCenter);
            return label;
        };
    table_->setInputs(std::move(in));
}

// Creates the printable schedule while a progress overlay is up. The overlay is closed on success
// and on failure alike, so a failed document does not leave the page covered.
void NewCalendarSchedulePage::printSchedule()
{
    if (!bloc_->dataForPdf().hasValue() || !bloc_->dataForPdf().value().hasAllDataForPDF())
        return;
    // The overlay closes through its own handle, whatever else is open by then.
    const auto overlay = showOverlayProgressDialog(this);
    createRouteSchedulePdf(bloc_->dataForPdf().value()).then([overlay](const rx::Unit&) { overlay.close(); },
                                                             [overlay](const rx::Error&) { overlay.close(); });
}

// Opens a dialog in two steps: choose a point of sale, then set it up in AddToRoutePage. The route
// and date are prepared in the bloc before the dialog opens. The date is today, whichever month
// the calendar shows.
void NewCalendarSchedulePage::openAddPos()
{
    bloc_->preselectSequenceRoute();
    bloc_->setSequenceDate(todayUtcMidnight());
    auto handle = std::make_shared<EditDialogHandle>();
    PosPickerOptions pickerOptions;
    auto* picker = new PosPicker([handle](const UIPosPtr& pos) {
        // The second step is pushed onto the dialog's own navigator, not the page's, so it stays
        // inside the dialog with a back button. The handle is filled after the picker is built,
        // hence the check for null; finishing the second step closes the whole dialog.
        Navigator* nav = handle->navigator();
        if (!pos || !nav)
            return;
        AddToRoutePage::Options options;
        options.showBackButton = true;
        options.onDone = [handle]() { handle->close(); };
        nav->push(new AddToRoutePage(pos, options));
    }, pickerOptions);
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Add POS");
    *handle = showEditDialog(picker, this, options);
}

// Opens the stop order for today in a dialog. The picker is given no callback and returns nothing
// to this page: Save just tells the bloc to store the sequence. The route and date must therefore
// be set in the bloc before the picker is created.
void NewCalendarSchedulePage::openSequence()
{
    bloc_->preselectSequenceRoute();
    bloc_->setSequenceDate(todayUtcMidnight());
    auto* picker = new SequencePosesPicker();
    EditDialogOptions options;
    options.width = isMobile(this) ? 460 : 1000;
    options.titleText = QStringLiteral("Stop Sequence");
    options.onDoneText = QStringLiteral("Save");
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    // The dialog closes even when the bloc is gone, and without waiting for the result of the
    // saving.
    options.onDone = [weak, handle]() {
        if (auto b = weak.lock())
            b->saveSequence();
        handle->close();
    };
    *handle = showEditDialog(picker, this, options);
}

// Opens the form that adds a range to the selected stops (true) or points of sale (false). The
// bloc's edited range is first replaced by a default one, so values from an earlier opening do not
// show up again.
void NewCalendarSchedulePage::openAddRanges(bool stops)
{
    bloc_->editScheduleRange(routes::ScheduleRange());
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    const auto onDone = [weak, handle, stops](const routes::ScheduleRange& range) {
        if (auto b = weak.lock()) {
            // The range has to be stored first, because the two add calls take no argument and
            // work on what the bloc holds.
            b->updateEditingScheduleRange(range);
            stops ? b->addStopsRanges() : b->addPosesRanges();
        }
        handle->close();
    };
    AddScheduleRanges* form = stops ? AddScheduleRanges::forStops(bloc_->selectedStops().value(), onDone)
                                    : AddScheduleRanges::forPoses(bloc_->selectedPoses().value(), onDone);
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Add Ranges");
    options.onDoneText = QStringLiteral("Done");
    QPointer<AddScheduleRanges> f(form);
    // The dialog's Done button does not finish by itself: it asks the form, and the dialog closes
    // when the form calls the callback above with its range. The guarded pointer covers a form
    // already deleted with its dialog.
    options.onDone = [f]() {
        if (f)
            f->done();
    };
    *handle = showEditDialog(form, this, options);
}

void NewCalendarSchedulePage::openEditRanges(bool stop)
{
    showEditScheduleRangesDialog(stop, bloc_, this);
}

void NewCalendarSchedulePage::pickRoutes()
{
    // The picker works on a copy: Done without a change keeps the filter.
    auto routesCopy = std::make_shared<UIRouteList>(bloc_->filterRoutes().valueOr({}));
    RoutesPickerTags tags;
    tags.tagCategory = QStringLiteral("Division");
    // The picker writes every change into the shared copy, and Done passes that copy to the bloc.
    // Closing the dialog another way drops the copy, so the filter and the table stay as they
    // were.
    auto* picker = RoutesPicker::multiple([routesCopy](const UIRouteList& r) { *routesCopy = r; }, *routesCopy, tags);
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Division");
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    options.onDone = [weak, routesCopy, handle]() {
        if (auto b = weak.lock())
            b->selectFilterRoutes(*routesCopy);
        handle->close();
    };
    *handle = showEditDialog(picker, this, options);
}

// Works like pickRoutes(): choices collect in a shared copy and reach the bloc with Done, whose
// stream then updates the chip.
void NewCalendarSchedulePage::pickPosTypes()
{
    auto typesCopy = std::make_shared<std::vector<PosType>>(bloc_->filterPosTypes().valueOr({}));
    auto* picker = new PosTypePicker(*typesCopy, [typesCopy](const std::vector<PosType>& t) { *typesCopy = t; });
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("POS Types");
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    options.onDone = [weak, typesCopy, handle]() {
        if (auto b = weak.lock())
            b->selectFilterPosTypes(*typesCopy);
        handle->close();
    };
    *handle = showEditDialog(picker, this, options);
}

void NewCalendarSchedulePage::pickCustomers()
{
    // Every picker starts from a copy of its chip's values: Done without a change keeps them.
    auto copy = std::make_shared<UICustomerList>(bloc_->filterCustomers().valueOr({}));
    auto* picker = new CustomersPicker(*copy, [copy](const UICustomerList& c) { *copy = c; });
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Accounts");
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    // Both the picker's callback and this one hold the copy, so it lives as long as either of them
    // and not just until this method returns.
    options.onDone = [weak, copy, handle]() {
        if (auto b = weak.lock())
            b->selectFilterCustomers(*copy);
        handle->close();
    };
    *handle = showEditDialog(picker, this, options);
}

// The location filter is chosen separately from the accounts: the picker receives the current
// locations alone, not the chosen customers.
void NewCalendarSchedulePage::pickLocations()
{
    auto copy = std::make_shared<UILocationList>(bloc_->filterLocations().valueOr({}));
    auto* picker = new CustomerLocationsPicker(*copy, [copy](const UILocationList& l) { *copy = l; });
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Locations");
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    options.onDone = [weak, copy, handle]() {
        if (auto b = weak.lock())
            b->selectFilterLocations(*copy);
        handle->close();
    };
    *handle = showEditDialog(picker, this, options);
}

// Sets the filter by single points of sale. It differs from openAddPos(), whose picker returns one
// point of sale to put on a route and leaves this filter untouched.
void NewCalendarSchedulePage::pickPoses()
{
    auto copy = std::make_shared<UIPosList>(bloc_->filterPoses().valueOr({}));
    auto* picker = new PosesPicker(*copy, [copy](const UIPosList& p) { *copy = p; });
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("POS");
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    options.onDone = [weak, copy, handle]() {
        if (auto b = weak.lock())
            b->selectFilterPoses(*copy);
        handle->close();
    };
    *handle = showEditDialog(picker, this, options);
}

} // namespace olp
