/*
 * Builds the month calendar page and keeps its buttons, chips and month view in step with the
 * bloc. Stops flow from the bloc through the search into showStops, which hands the remaining ones
 * to the month view and keeps them for Select All. The two editing flags decide which actions
 * show; the methods that change them call rebuild, which rereads the bloc and passes the modes to
 * the month view. The constructor resets the bloc and attaches its listeners first, and settle
 * starts the bloc with the routes later, behind a progress indicator. Button texts double as keys,
 * so a label has to change wherever it is compared.
 */
#include "pages/routes/NewCalendarSchedulePage.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/routes/CalendarScheduleBloc.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "pages/routes/CalendarScheduleMonthView.h"
#include "pages/routes/EditScheduleRangesDialog.h"
#include "pages/routes/EditScheduleRow.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/search/CategorySearchBloc.h"
#include "ui/search/CategorySearchEngine.h"
#include "ui/search/CategorySearchTextField.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/Popover.h"
#include "ui/widgets/DraggableBottomMenu.h"
#include "ui/widgets/SmallControls.h"
#include "ui/widgets/ZizidMultipleActionsButton.h"
#include "utils/ReCase.h"

namespace olp {

namespace {

// A filter chip: a pill with the filter's label and, while the filter holds values, its
// delete mark.
QString chipFrameStyle(bool withValues)
{
    // The rule names the frame by its object name, so the border does not spread to the button and
    // the delete mark inside it.
    return withValues ? ZizidTheme::themed(QStringLiteral("#calendarFilterChip { border: 1px solid $brand; border-radius: 17px; background: white; }"))
                      : QStringLiteral("#calendarFilterChip { border: 1px solid #9E9E9E; border-radius: 17px; background: white; }");
}

QString actionStyle()
{
    return ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 15px; font-weight: 500; padding: 6px 10px; }"
                                             " QPushButton:disabled { color: #9E9E9E; }"));
}

// A strip that scrolls sideways only where the screen is too narrow: it asks for its
// content's whole width.
class CalendarSidewaysArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // QScrollArea limits its own size hint to a multiple of the font height, which would cut a
    // long strip short in a layout. The width is therefore taken from the content, and just the
    // height from the base class.
    QSize sizeHint() const override
    {
        const QSize content = widget() ? widget()->sizeHint() : QSize();
        return QSize(content.width() + 2 * frameWidth(), QScrollArea::sizeHint().height());
    }
};

} // namespace

// Order matters here: the bloc is reset before anything reads it, the widgets are created before
// the listeners that refresh them, and the first rebuild comes last because it touches nearly all
// of them.
NewCalendarSchedulePage::NewCalendarSchedulePage(std::shared_ptr<CalendarScheduleBloc> bloc, RoutePageBlocs routeBlocs,
                                                 std::vector<std::shared_ptr<UIRoute>> routes, QWidget* parent)
    : ShellPage(parent), bloc_(std::move(bloc)), routeBlocs_(std::move(routeBlocs)), routes_(std::move(routes))
{
    setObjectName(QStringLiteral("calendarSchedulePage"));
    // Tests the member, since the parameter has already been moved from. A page opened with routes
    // gets a close button that pops it from its navigator; one opened without them gets none.
    const bool openedWithRoutes = !routes_.empty();
    bloc_->resetForOpening();
    auto* title = new QLabel(QStringLiteral("Schedule"));
    QList<QWidget*> actions;
    if (openedWithRoutes) {
        auto* close = new QPushButton(QStringLiteral("✕"));
        close->setObjectName(QStringLiteral("calendarClose"));
        close->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 18px; padding: 8px; }"));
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
    // Creates a button in the top bar through makeAction, which also registers it. All of them are
    // created up front, and refreshActions later shows or hides them by their text.
    const auto add = [this, barRow](const QString& text, std::function<void()> onPress) {
        barRow->addWidget(makeAction(text, barActions_, std::move(onPress)));
    };
    add(QStringLiteral("Edit Schedule"), [this]() { enterScheduleEditing(); });
    add(QStringLiteral("Edit Ranges"), [this]() { enterRangeEditing(); });
    add(QStringLiteral("Exit edit Schedule"), [this]() { leaveEditing(); });
    add(QStringLiteral("Exit edit Schedule Range"), [this]() { leaveEditing(); });
    add(QStringLiteral("Select All"), [this]() { selectAllShown(); });
    add(QStringLiteral("Edit Schedule Ranges"), [this]() { openEditRanges(true); });
    add(QStringLiteral("Add Schedule Ranges"), [this]() { openAddRanges(true); });
    add(QStringLiteral("Add POS Ranges"), [this]() { openAddRanges(false); });
    add(QStringLiteral("Edit POS Ranges"), [this]() { openEditRanges(false); });
    add(QStringLiteral("Save"), [this]() { save(); });
    // A popover beside the button with the page's further actions.
    auto* more = new ZizidMultipleActionsButton();
    connect(more, &QAbstractButton::clicked, this, [this, more]() {
        auto* menu = new QWidget;
        auto* col = new QVBoxLayout(menu);
        auto handle = std::make_shared<PopoverContext>();
        // Worked out each time the menu opens, so Print Schedule is enabled as soon as the bloc
        // has the complete data, without a listener for it.
        const bool canPrint = bloc_->dataForPdf().hasValue() && bloc_->dataForPdf().value().hasAllDataForPDF();
        const auto entry = [menu, col, handle](const QString& text, bool enabled, std::function<void()> onPress) {
            auto* b = new QPushButton(text, menu);
            b->setObjectName(QStringLiteral("calendarMoreEntry"));
            b->setEnabled(enabled);
            b->setStyleSheet(enabled ? QStringLiteral("QPushButton { border: none; color: #DB2800; font-size: 16px; padding: 10px; text-align: left; }")
                                     : QStringLiteral("QPushButton { border: none; color: #9E9E9E; font-size: 16px; padding: 10px; text-align: left; }"));
            QObject::connect(b, &QPushButton::clicked, b, [handle, onPress]() {
                // The popover closes before the action runs, so a dialog the action opens does not
                // appear beneath it or compete with it.
                handle->close();
                onPress();
            });
            col->addWidget(b);
        };
        // The menu's callbacks test this guarded pointer, as the page may be deleted while the
        // menu is still open.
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
        *handle = openPopover(more, [menu](const PopoverContext&) { return menu; }, QSize(240, 170));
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
        auto* area = new CalendarSidewaysArea(body);
        area->setFrameShape(QFrame::NoFrame);
        // The content grows to fill a wide strip and scrolls when its minimum width exceeds the
        // space. Vertical scrolling is off, so the fixed height has to be enough for the content.
        area->setWidgetResizable(true);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setFixedHeight(height);
        area->setWidget(content);
        return area;
    };
    editRow_ = new EditScheduleRow(bloc_);
    editRowArea_ = sideways(editRow_, 80);
    // Hidden until refreshActions finds schedule editing on.
    editRowArea_->hide();
    col->addWidget(editRowArea_);
    auto* filterBar = new QWidget();
    auto* top = new QHBoxLayout(filterBar);
    top->setContentsMargins(0, 8, 0, 8);
    top->setSpacing(8);
    // Builds one chip as a frame with a label button and a delete mark, and returns the button
    // alone. rebuild and chipDelete reach the frame as the button's parent, so putting another
    // widget between the two would break both.
    const auto chip = [this, top, filterBar](const char* name, void (NewCalendarSchedulePage::*pick)(), std::function<void()> clear) {
        auto* frame = new QFrame(filterBar);
        frame->setObjectName(QStringLiteral("calendarFilterChip"));
        frame->setFixedHeight(34);
        frame->setStyleSheet(chipFrameStyle(false));
        auto* line = new QHBoxLayout(frame);
        line->setContentsMargins(12, 0, 6, 0);
        line->setSpacing(2);
        auto* c = new QPushButton(frame);
        c->setObjectName(QString::fromUtf8(name));
        c->setCursor(Qt::PointingHandCursor);
        c->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 14px; background: transparent; padding: 4px 2px; }"));
        connect(c, &QPushButton::clicked, this, [this, pick]() { (this->*pick)(); });
        line->addWidget(c);
        auto* remove = new QToolButton(frame);
        // chipDelete finds the mark by this name inside its own frame, so the chips can all share
        // it.
        remove->setObjectName(QStringLiteral("calendarChipDelete"));
        remove->setText(QStringLiteral("✕"));
        remove->setAutoRaise(true);
        remove->setFixedSize(22, 22);
        remove->setAccessibleName(QStringLiteral("Remove"));
        remove->setStyleSheet(QStringLiteral("QToolButton { border: none; color: #616161; font-size: 12px; }"));
        remove->hide();
        connect(remove, &QToolButton::clicked, this, [clear]() { clear(); });
        line->addWidget(remove);
        top->addWidget(frame);
        return c;
    };
    // Wraps a clearing step so that it runs on the bloc if that still exists. Clearing sets an
    // empty list, and the filter's listener then refreshes the chip, so the handler does not touch
    // the widgets.
    const std::weak_ptr<CalendarScheduleBloc> cleared = bloc_;
    const auto clearing = [cleared](auto apply) {
        return [cleared, apply]() {
            if (auto b = cleared.lock())
                apply(*b);
        };
    };
    routesChip_ = chip("calendarRoutesChip", &NewCalendarSchedulePage::pickRoutes,
                       clearing([](CalendarScheduleBloc& b) { b.filters().selectFilterRoutes({}); }));
    customersChip_ = chip("calendarCustomersChip", &NewCalendarSchedulePage::pickCustomers,
                          clearing([](CalendarScheduleBloc& b) { b.filters().selectFilterCustomers({}); }));
    locationsChip_ = chip("calendarLocationsChip", &NewCalendarSchedulePage::pickLocations,
                          clearing([](CalendarScheduleBloc& b) { b.filters().selectFilterLocations({}); }));
    posesChip_ = chip("calendarPosesChip", &NewCalendarSchedulePage::pickPoses,
                      clearing([](CalendarScheduleBloc& b) { b.filters().selectFilterPoses({}); }));
    posTypesChip_ = chip("calendarPosTypesChip", &NewCalendarSchedulePage::pickPosTypes,
                         clearing([](CalendarScheduleBloc& b) { b.filters().selectFilterPosTypes({}); }));
    top->addSpacing(32);
    auto* prev = new QPushButton(QStringLiteral("‹"));
    prev->setObjectName(QStringLiteral("calendarPrevMonth"));
    auto* next = new QPushButton(QStringLiteral("›"));
    next->setObjectName(QStringLiteral("calendarNextMonth"));
    for (auto* b : {prev, next})
        b->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 22px; padding: 4px 10px; }"));
    connect(prev, &QPushButton::clicked, this, [this]() { bloc_->prevMonth(); });
    connect(next, &QPushButton::clicked, this, [this]() { bloc_->nextMonth(); });
    // The month selector follows the search box.
    auto* monthSelector = new QWidget();
    auto* months = new QHBoxLayout(monthSelector);
    months->setContentsMargins(8, 0, 8, 0);
    months->setSpacing(4);
    monthTitle_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(18, 600, Qt::black), monthSelector);
    monthTitle_->setObjectName(QStringLiteral("calendarMonthTitle"));
    months->addWidget(prev);
    months->addWidget(monthTitle_);
    months->addWidget(next);
    // Until the page settles a progress indicator stands in for the search and the month.
    content_ = new QStackedWidget(body);
    auto* waiting = new QWidget();
    auto* waitingColumn = new QVBoxLayout(waiting);
    auto* spinner = new CircularProgressIndicator(waiting);
    spinner->setObjectName(QStringLiteral("calendarSettling"));
    // Stretches of 1 above and 2 below put the indicator above the middle: with 300 spare pixels,
    // 100 lie above it and 200 below.
    waitingColumn->addStretch(1);
    waitingColumn->addWidget(spinner, 0, Qt::AlignCenter);
    waitingColumn->addStretch(2);
    // The waiting widget has to be added first: the stack shows index 0 at the start, and settle
    // switches to index 1, the month.
    content_->addWidget(waiting);
    auto* month = new QWidget();
    auto* monthColumn = new QVBoxLayout(month);
    monthColumn->setContentsMargins(0, 0, 0, 0);
    monthColumn->setSpacing(0);
    searchBloc_ = new CategorySearchBloc(this);
    searchBloc_->setHasSubCategoriesSearchOption(true);
    // Works on the engine owned by searchBloc_. As a member it is destroyed before the base class
    // deletes the page's child objects, so the engine outlives it.
    search_ = std::make_unique<CategorySearch<UIScheduleItemStop>>(searchBloc_->engine());
    CategorySearchTextFieldOptions searchOptions;
    // The filter strip is placed inside the search field as its prefix, with the month selector as
    // its suffix, so neither is added to the column itself.
    filterArea_ = sideways(filterBar, 50);
    searchOptions.prefixWidget = filterArea_;
    searchOptions.suffixWidget = monthSelector;
    searchField_ = new CategorySearchTextField(searchBloc_, searchOptions, month);
    searchField_->setObjectName(QStringLiteral("calendarSearch"));
    auto* searchRow = new QHBoxLayout();
    searchRow->setContentsMargins(8, 4, 8, 4);
    searchRow->addWidget(searchField_);
    monthColumn->addLayout(searchRow);
    monthView_ = new CalendarScheduleMonthView(bloc_, this, month);
    monthColumn->addWidget(monthView_, 1);
    content_->addWidget(month);
    col->addWidget(content_, 1);
    // The phone's bottom bar: the selection, the mode buttons and the range actions' menu.
    bottomBar_ = new QWidget(body);
    bottomBar_->setObjectName(QStringLiteral("calendarBottomBar"));
    bottomBar_->setAttribute(Qt::WA_StyledBackground);
    bottomBar_->setStyleSheet(QStringLiteral("#calendarBottomBar { background: white; border-top: 1px solid #E0E0E0; }"));
    bottomBar_->setFixedHeight(70);
    auto* bottom = new QHBoxLayout(bottomBar_);
    bottomSelection_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 500, Qt::black), bottomBar_);
    bottomSelection_->setWordWrap(true);
    bottom->addWidget(bottomSelection_);
    bottom->addStretch(1);
    // Some texts also occur in the top bar. The buttons are told apart by their parent widget,
    // which is why these are created with the bottom bar as parent.
    for (const auto& [text, fn] : std::vector<std::pair<QString, std::function<void()>>>{
             {QStringLiteral("Edit Schedule"), [this]() { enterScheduleEditing(); }},
             {QStringLiteral("Edit Ranges"), [this]() { enterRangeEditing(); }},
             {QStringLiteral("Edit Sequence"), [this]() { openSequence(); }},
             {QStringLiteral("Exit edit Schedule Range"), [this]() { leaveEditing(); }},
             {QStringLiteral("Select All"), [this]() { selectAllShown(); }}})
        bottom->addWidget(makeAction(text, bottomBar_, fn));
    auto* rangeMenu = new ZizidMultipleActionsButton([this]() {
        auto* menu = new QWidget;
        auto* list = new QVBoxLayout(menu);
        auto handle = std::make_shared<ModalRouteHandle>();
        // The counts are taken when the menu opens, so its entries match the selection at that
        // moment.
        const int stops = static_cast<int>(bloc_->selection().selectedStops().value().size());
        const int rows = static_cast<int>(bloc_->selection().selectedPoses().value().size());
        QPointer<NewCalendarSchedulePage> self(this);
        for (const QString& text : calendarmonth::rangeActions(stops, rows)) {
            auto* b = new QPushButton(text, menu);
            b->setStyleSheet(actionStyle());
            QObject::connect(b, &QPushButton::clicked, b, [self, handle, text]() {
                handle->close();
                if (!self)
                    return;
                // The entry is recognised by its text, and the last branch takes whatever is not
                // named before it. A new text from rangeActions would therefore open the dialog
                // for editing POS ranges unless it gets a branch of its own.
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
    rangeMenu->setObjectName(QStringLiteral("calendarRangeMenu"));
    // Sits in the top bar even though it serves the phone layout, so it stays reachable there when
    // the other range buttons are hidden.
    barActions_->layout()->addWidget(rangeMenu);
    col->addWidget(bottomBar_);
    setBody(body);

    QPointer<NewCalendarSchedulePage> self(this);
    // Ignores the value it is given and rebuilds from the bloc's current state, so one callback
    // fits listeners of different types.
    auto refresh = [self](const auto&) {
        if (self)
            self->rebuild();
    };
    // Every list of the month's stops goes through the search; what it leaves is shown.
    connect(searchBloc_, &CategorySearchBloc::filteredDataChanged, this, [this]() { showStops(); });
    bloc_->currentMonthScheduleStops().listen(this, [self](const ScheduleStopList& stops) {
        if (!self)
            return;
        // The first list initialises the search and later ones reload it, so init runs once in the
        // page's life.
        if (!self->searchStarted_) {
            self->searchStarted_ = true;
            self->search_->init(stops);
        } else {
            self->search_->reload(stops);
        }
        // Called directly as well, so the new stops appear even if the search does not announce a
        // change.
        self->showStops();
    });
    bloc_->filters().filterRoutes().listen(this, refresh);
    bloc_->filters().filterPosTypes().listen(this, refresh);
    bloc_->filters().filterCustomers().listen(this, refresh);
    bloc_->filters().filterLocations().listen(this, refresh);
    bloc_->filters().filterPoses().listen(this, refresh);
    bloc_->currentMonthStart().listen(this, refresh);
    bloc_->selectedDate().listen(this, refresh);
    bloc_->selection().selectedStops().listen(this, refresh);
    bloc_->selection().selectedPoses().listen(this, refresh);
    bloc_->selection().selectedScheduledVisits().listen(this, refresh);
    bloc_->selection().selectedEmptyDays().listen(this, refresh);
    // Gives the chips their labels and the buttons their visibility before any listener has
    // reported a change.
    rebuild();
    // The page is the timer's context object, so the call is dropped if the page is deleted before
    // the delay ends.
    QTimer::singleShot(kSettleMs, this, [this]() { settle(); });
}

NewCalendarSchedulePage::~NewCalendarSchedulePage() = default;

// Ends the waiting phase: the bloc gets the routes the page was opened with, and then the month
// replaces the progress indicator. The listeners have been attached since the constructor, so what
// the bloc publishes from here on reaches the page.
void NewCalendarSchedulePage::settle()
{
    ready_ = true;
    bloc_->startPage(routes_);
    content_->setCurrentIndex(1);
}

// Takes over what the search leaves. The copy in shownStops_ is what Select All works on, so it
// has to be renewed together with the month view; the two would otherwise disagree about what is
// on the page.
void NewCalendarSchedulePage::showStops()
{
    shownStops_ = search_->filteredData();
    monthView_->setStops(shownStops_);
    rebuild();
}

void NewCalendarSchedulePage::selectAllShown()
{
    // Only what the search leaves on the page: a hidden visit is never changed unseen.
    bloc_->selection().selectAllOnDate(shownStops_);
}

QToolButton* NewCalendarSchedulePage::chipDelete(QPushButton* chip) const
{
    // Gives null for a null chip, for a chip without a parent, or when the frame holds no such
    // mark.
    return chip && chip->parentWidget() ? chip->parentWidget()->findChild<QToolButton*>(QStringLiteral("calendarChipDelete")) : nullptr;
}

// Creates a button and records it in actions_, the list refreshActions walks. A button made
// without this method would not follow the mode or the selection.
QPushButton* NewCalendarSchedulePage::makeAction(const QString& text, QWidget* parent, std::function<void()> onPress)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("calendarAction"));
    b->setStyleSheet(actionStyle());
    connect(b, &QPushButton::clicked, this, [onPress]() { onPress(); });
    actions_.push_back(b);
    return b;
}

// Finds a button by its text among those now shown. The same text can stand in both bars, so a
// button that is hidden, or whose bar is, gets skipped. isHidden looks at the widget's own flag
// rather than its ancestors', so the search also works before the page is on the screen. The
// result is null when nothing matches.
QPushButton* NewCalendarSchedulePage::action(const QString& text) const
{
    for (auto* b : actions_)
        if (b->text() == text && !b->isHidden() && !b->parentWidget()->isHidden())
            return b;
    return nullptr;
}

// The width decides how much room the chips may take: on a wide layout their minimum is the
// strip's own width plus 4, up to half the page. At 1200 pixels a strip of 700 gets 600, as 704
// exceeds the half.
void NewCalendarSchedulePage::resizeEvent(QResizeEvent* event)
{
    ShellPage::resizeEvent(event);
    refreshActions();
}

// Decides the visibility of the whole set of actions from the mode, the selection and the layout.
// It sets each one afresh instead of toggling, so calling it repeatedly gives the same result.
void NewCalendarSchedulePage::refreshActions()
{
    const bool phone = isMobile(this);
    const auto& selection = bloc_->selection();
    const int stops = static_cast<int>(selection.selectedStops().valueOr({}).size());
    const int rows = static_cast<int>(selection.selectedPoses().valueOr({}).size());
    // Cells are selected visits and selected empty days together: 3 visits and 2 empty days count
    // as 5.
    const int cells = static_cast<int>(selection.selectedScheduledVisits().valueOr({}).size() + selection.selectedEmptyDays().valueOr({}).size());
    const bool normal = !editingSchedule_ && !editingRanges_;
    const QStringList ranges = calendarmonth::rangeActions(stops, rows);
    // The outer valueOr covers a date that was never published and the inner optional a date that
    // was cleared; both count as no date selected.
    const bool dateSelected = bloc_->selectedDate().valueOr(std::nullopt).has_value();
    selectionLabel_->setText(calendarmonth::selectionText(stops, rows, cells, false));
    bottomSelection_->setText(calendarmonth::selectionText(stops, rows, cells, true));
    bottomBar_->setVisible(phone);
    // A text not named in the chain is treated as a range action and shows if rangeActions lists
    // it for the selection. "Exit edit Schedule Range" depends on its place: in the top bar it
    // belongs to range editing, while in the bottom bar it leaves either mode, as there is no
    // separate button for schedule editing there.
    for (auto* b : actions_) {
        const QString t = b->text();
        const bool inBar = b->parentWidget() == barActions_;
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
    // The further actions show on a wide layout outside editing, and the range menu on a phone
    // once the selection allows a range action, so the two are not visible together.
    if (auto* more = barActions_->findChild<QWidget*>(QStringLiteral("calendarMoreActions")))
        more->setVisible(!phone && normal);
    if (auto* menu = barActions_->findChild<QWidget*>(QStringLiteral("calendarRangeMenu")))
        menu->setVisible(phone && !ranges.isEmpty());
    selectionLabel_->setVisible(!phone);
    // Beside the search box on a wide screen the chips keep their whole width (up to half
    // the page); on a phone they scroll sideways.
    if (filterArea_ && filterArea_->widget())
        filterArea_->setMinimumWidth(phone ? 0 : std::min(filterArea_->widget()->sizeHint().width() + 4, width() / 2));
    editRowArea_->setVisible(editingSchedule_);
    editRow_->setVisible(editingSchedule_);
}

// Starts with an empty selection so that nothing picked in another mode is carried into this one.
// One flag is cleared as the other is set, which keeps the two editing modes exclusive.
void NewCalendarSchedulePage::enterScheduleEditing()
{
    bloc_->selection().clearSelection();
    editingRanges_ = false;
    editingSchedule_ = true;
    rebuild();
}

void NewCalendarSchedulePage::enterRangeEditing()
{
    bloc_->selection().clearSelection();
    editingSchedule_ = false;
    editingRanges_ = true;
    // rebuild also tells the month view about the new mode; without it the buttons and the table
    // would still follow the old one.
    rebuild();
}

// Drops the unsaved overrides before returning to the normal mode. It leaves the selection alone;
// the enter methods clear it when editing starts again.
void NewCalendarSchedulePage::leaveEditing()
{
    bloc_->overrides().discardEdits();
    editingSchedule_ = false;
    editingRanges_ = false;
    rebuild();
}

// Leaves editing at once, without waiting for the result, and returns there if saving fails. The
// returned future is the one watched here, so a caller can wait for the same outcome.
rx::Future<bool> NewCalendarSchedulePage::save()
{
    editingSchedule_ = false;
    editingRanges_ = false;
    rebuild();
    // The answer may arrive after the page is gone, so the callback goes through a guarded pointer
    // and does nothing then.
    QPointer<NewCalendarSchedulePage> self(this);
    auto saved = bloc_->overrides().saveEditingSchedule();
    saved.then([self](bool ok) {
        // The changes stay for another try: back to the mode they were made in.
        if (self && !ok) {
            // Only the schedule flag is restored, because the Save button is offered in schedule
            // editing alone.
            self->editingSchedule_ = true;
            self->rebuild();
        }
    });
    return saved;
}

// Passes the tap to the month view, which owns the table and its rows. This method and the ones
// down to rows() keep no copies, so the page and the view cannot drift apart.
void NewCalendarSchedulePage::tapCell(int row, int column)
{
    monthView_->tapCell(row, column);
}

void NewCalendarSchedulePage::toggleRow(int row)
{
    monthView_->toggleRow(row);
}

StickyHeadersTable* NewCalendarSchedulePage::table() const
{
    return monthView_->table();
}

LegendCell* NewCalendarSchedulePage::monthLegend() const
{
    return monthView_->monthLegend();
}

const std::vector<calendarmonth::MonthRow>& NewCalendarSchedulePage::rows() const
{
    return monthView_->rows();
}

// Brings the buttons, chips, month title and month view in line with the bloc and the editing
// flags. It is called on each change listened to above, so it has to stay cheap and must not
// itself change a filter or the selection, or it would trigger itself again.
void NewCalendarSchedulePage::rebuild()
{
    refreshActions();
    routesChip_->setText(calendarmonth::routesChipLabel(bloc_->filters().filterRoutes().valueOr({})));
    posTypesChip_->setText(calendarmonth::posTypesChipLabel(bloc_->filters().filterPosTypes().valueOr({})));
    QStringList codes;
    // A null entry adds an empty code instead of being skipped, so the number of codes stays equal
    // to the number of chosen entries.
    for (const auto& c : bloc_->filters().filterCustomers().valueOr({}))
        codes << (c ? c->code : QString());
    customersChip_->setText(calendarmonth::codesChipLabel(QStringLiteral("Accounts"), codes));
    codes.clear();
    for (const auto& l : bloc_->filters().filterLocations().valueOr({}))
        codes << (l ? l->code : QString());
    locationsChip_->setText(calendarmonth::codesChipLabel(QStringLiteral("Locations"), codes));
    codes.clear();
    for (const auto& p : bloc_->filters().filterPoses().valueOr({}))
        codes << (p ? p->code : QString());
    posesChip_->setText(calendarmonth::codesChipLabel(QStringLiteral("POS"), codes));
    // This list and the chips below it are matched by position: routes, accounts, locations, POS,
    // POS types. A new filter has to go into both at the same place, and the loop's bound of 5 has
    // to grow with them.
    const bool withValues[] = {!bloc_->filters().filterRoutes().valueOr({}).empty(), !bloc_->filters().filterCustomers().valueOr({}).empty(),
                               !bloc_->filters().filterLocations().valueOr({}).empty(), !bloc_->filters().filterPoses().valueOr({}).empty(),
                               !bloc_->filters().filterPosTypes().valueOr({}).empty()};
    QPushButton* const chips[] = {routesChip_, customersChip_, locationsChip_, posesChip_, posTypesChip_};
    for (int i = 0; i < 5; ++i) {
        const QString css = chipFrameStyle(withValues[i]);
        // Setting a style sheet makes Qt work out the styles of the widget and its children again,
        // even when the text is the same, so it is set when the chip gains its first value or
        // loses its last.
        if (chips[i]->parentWidget()->styleSheet() != css)
            chips[i]->parentWidget()->setStyleSheet(css);
        // The mark is used without a null check, which relies on each chip having been built by
        // the constructor's chip helper.
        chipDelete(chips[i])->setVisible(withValues[i]);
    }
    monthTitle_->setText(bloc_->shownMonth().toString(QStringLiteral("MMMM yyyy")));
    // Comes last and hands both flags over together, so the month view does not see one mode
    // without the other.
    monthView_->setModes(editingSchedule_, editingRanges_);
}

} // namespace olp
