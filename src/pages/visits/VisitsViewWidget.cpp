/*
 * Builds the visits page around one lazy list that shows stop tiles, a table or exceptions rows.
 * The bloc's streams feed a search scaffold, which hands its filtered lists to showList; that
 * groups the visits, on a worker when the list is long, and applyGrouped stores the result and
 * refreshes the list and its links. The counters shownLists_, groupings_ and rulesChanges_ tell
 * outdated work and table contents from current ones. A change of segment rebuilds the scaffold,
 * while a change of view mode keeps it and measures and binds the rows anew.
 */
#include "pages/visits/VisitsViewWidget.h"

#include <utility>

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "documents/VisitsReportPdf.h"
#include "pages/visits/VisitExceptionsRowWidget.h"
#include "pages/visits/VisitStopTileWidget.h"
#include "pages/visits/VisitsTableWidget.h"
#include "pages/visits/VisitsTotalsWidget.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/dates/DateFields.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PosTypePicker.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/LoadFailedView.h"
#include "utils/DatePicking.h"
#include "utils/Logger.h"
#include "utils/OffThread.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// The item of the view's lazy list: a stop tile, an exceptions row or the table. The
// table (with the chips of its highlighting rules above it) is the view's own, lent to the
// item that shows it; the item is as high as every row, yet the table is only as high as
// the view and follows the scrolling, so that it lays out and paints only the rows in view.
class VisitsBodyItem : public QWidget {
public:
    explicit VisitsBodyItem(QWidget* parent) : QWidget(parent)
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(kSide, 0, kSide, 0);
        // An item carries both a tile and a row and show() picks between them, so it can be bound
        // to another kind of content without making widgets.
        tile = new VisitStopTileWidget(this);
        row = new VisitExceptionsRowWidget(this);
        l->addWidget(tile);
        l->addWidget(row);
        if (parent)
            parent->installEventFilter(this); // the view's height sets the table's
    }
    // Takes the view's table and its rule chips from the item that showed them.
    void holdTable(VisitsTableWidget* shown, QWidget* chips)
    {
        // Qt hides a widget when its parent changes, so show(2) has to follow this call. An item
        // that already holds the table skips the move.
        if (shown->parentWidget() != this) {
            chips->setParent(this);
            shown->setParent(this);
        }
        table = shown;
        ruleChips = chips;
    }
    void show(int which) // 0 tile, 1 row, 2 table
    {
        tile->setVisible(which == 0);
        row->setVisible(which == 1);
        // An item keeps its pointer after the table was lent to another one. The parent check
        // stops it from hiding a table that it no longer holds.
        if (table && table->parentWidget() == this) {
            table->setVisible(which == 2);
            ruleChips->setVisible(which == 2);
        }
        placeTable();
    }
    // isHidden asks whether the table itself was hidden, so the table counts as shown even while
    // the window around it is not on screen yet.
    VisitsTableWidget* shownTable() const { return table && table->parentWidget() == this && !table->isHidden() ? table.data() : nullptr; }
    // The chips, then below them the part of the table in view: its own heading row while
    // it is in view, else the rows from the first one in view (the heading lies above the
    // view's top, where the page's pinned copy stands).
    void placeTable()
    {
        VisitsTableWidget* t = shownTable();
        if (!t)
            return;
        // Before the first layout the item can be narrower than its two margins; the width then
        // stays at 0 instead of going negative.
        const int inner = std::max(0, width() - 2 * kSide);
        ruleChips->setGeometry(kSide, 0, inner, ruleChips->height());
        const int top = ruleChips->height() + layout()->spacing();
        const int full = t->contentHeight();
        const int viewHeight = parentWidget() ? parentWidget()->height() : height();
        const int inView = std::max(0, -y()); // the item's first line in view
        const int heading = t->horizontalHeader()->height();
        // One heading's height more than the view, so that the rows still reach the view's bottom
        // once the heading lies above its top.
        const int shown = std::min(full, viewHeight + heading);
        // With a view 600 high, a heading of 42, a full height of 5000 and top at 0, an item
        // scrolled up by 300 gives 300 - 42 = 258: the heading spans 258 to 300, just above the
        // view. The lower limit leaves the table at its place until the heading has gone, the
        // upper one stops it at the end of the rows.
        const int scrolled = std::clamp(inView - top - heading, 0, std::max(0, full - VisitsTableWidget::kBottomGap - shown));
        // The table moves down by the same amount its rows are scrolled, so that the rows keep
        // their place within the item. Both calls need the same offset.
        t->setGeometry(kSide, top + scrolled, inner, shown);
        t->showRowsFrom(scrolled);
    }

protected:
    // A move changes y(), and with it the part of the table that is in view.
    void moveEvent(QMoveEvent* event) override
    {
        QWidget::moveEvent(event);
        placeTable();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        placeTable();
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            placeTable();
        // The event goes on to the parent as usual; the item just takes note of the new size.
        return QWidget::eventFilter(watched, event);
    }

public:
    static constexpr int kSide = 8;
    VisitStopTileWidget* tile = nullptr;
    VisitExceptionsRowWidget* row = nullptr;
    // Guarded pointers: the table belongs to the item that shows it now and may be gone before
    // this one is.
    QPointer<VisitsTableWidget> table;
    QPointer<QWidget> ruleChips;
};

const char* kVisitsChipStyle = "QPushButton { color: white; background: $brand; border-radius: 16px; padding: 6px 14px; "
                               "font-size: 14px; }";
const char* kVisitsLinkStyle = "QPushButton { color: $linkBlue; border: none; font-size: 14px; padding: 4px 8px; } "
                               "QPushButton:disabled { color: $grey; }";

bool visitsUserIsManager()
{
    return sessionFeed().hasRole(UserRoles::manager);
}

} // namespace

VisitsViewWidget::VisitsViewWidget(std::shared_ptr<VisitsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("visitsView"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    // The chips and the list are made before the listeners below, whose callbacks refresh them.
    rebuildScaffold();

    // The Division restore: once, with the first routes.
    pickerFeeds().routes.routes.listen(this, [this](const UIRouteList& routes) {
        // An empty list does not count as the first routes: the restore waits for one with routes
        // in it.
        if (divisionsRestored_ || routes.empty())
            return;
        divisionsRestored_ = true;
        restoreDivisions(routes);
    });
    bloc_->days().outSelectedDate().listen(this, [this](const std::vector<QDateTime>&) {
        refreshChips();
        refreshToolRow();
    });
    bloc_->filters().selectedRoutes().listen(this, [this](const UIRouteList&) {
        refreshChips();
        refreshToolRow();
    });
    bloc_->filters().selectedPosTypes().listen(this, [this](const std::vector<PosType>&) { refreshChips(); });
    bloc_->days().loadFailed().listen(this, [this](bool) { refreshBody(); });
    // A list filtered apart may be empty: once it is in, the body says so.
    bloc_->filters().filtering().listen(this, [this](bool filtering) {
        if (!filtering)
            refreshBody();
    });
}

VisitsViewWidget::~VisitsViewWidget()
{
    // The totals listen to the view's own list of shown visits: they end first.
    totalsSubscription_.cancel();
}

// Gives the table just while it is on show, otherwise null, so callers have to check. The table is
// the list's single item, hence index 0, and the cast holds because the list's factory makes
// nothing but VisitsBodyItem.
VisitsTableWidget* VisitsViewWidget::table() const
{
    if (!body_ || viewMode_ != ViewMode::table || segment_ != 0)
        return nullptr;
    auto* item = static_cast<VisitsBodyItem*>(body_->widgetAt(0));
    return item ? item->shownTable() : nullptr;
}

void VisitsViewWidget::bindTable(QWidget* widget)
{
    auto* item = static_cast<VisitsBodyItem*>(widget);
    if (!table_) {
        // Made once for the scaffold's list, then kept: shown again as it was left.
        ruleChips_ = new QWidget(item);
        ruleChips_->setObjectName(QStringLiteral("highlightingRuleChips"));
        new FlowLayout(ruleChips_, 4);
        ruleChips_->setFixedHeight(0);
        table_ = new VisitsTableWidget(item);
        connect(table_, &VisitsTableWidget::visitTapped, this, [this](const std::shared_ptr<UIVisit>& v) { openVisit(v); });
        // A tapped code becomes a search category; it reaches the scaffold through the preselect
        // stream that rebuildScaffold passed to it.
        connect(table_, &VisitsTableWidget::codeTapped, this, [this](const QString& code) {
            auto chip = std::make_shared<SearchCategory>();
            chip->name = QStringLiteral("Code");
            chip->text = code;
            preselect_.add(chip);
        });
        // The marks of a new table go back to 0, so that the comparisons below take any count that
        // has moved on as a change and fill the table again.
        tableList_ = 0;
        tableRules_ = 0;
    }
    item->holdTable(table_, ruleChips_);
    VisitsTableWidget* table = table_;
    // Read before the flag is cleared below, since the check of the rows further down still needs
    // it.
    const bool fresh = tableFresh_;
    // The table's own flag lives as long as the table is shown.
    if (tableFresh_ || !table->hasSortFlag()) {
        table->setSortAscending(sortAscending_);
        table->markSortFlag();
        tableFresh_ = false;
    }
    // Binding can happen again for the same list, so the tags and chips are set anew just when the
    // count of rule changes differs.
    if (tableRules_ != rulesChanges_) {
        tableRules_ = rulesChanges_;
        table->setTags(tableTags_);
        fillRuleChips(ruleChips_);
    }
    // The rows of the list shown now, in the order of its stops: set again only for another
    // list, or when the table is shown again after a sort of its own.
    if (tableList_ != shownLists_ || (fresh && table->isReordered())) {
        tableList_ = shownLists_;
        // Taking the visits from the stops keeps the visits of one stop together. A visit lies in
        // one stop, so the number of rows equals the size of shownList_, on which the row height
        // function counts.
        UIVisitList all;
        all.reserve(shownList_.size());
        for (const auto& stop : stops_)
            all.insert(all.end(), stop.visits.begin(), stop.visits.end());
        table->setVisits(std::move(all));
    }
    // Comes after the rows and chips are set: show() places the table by the height of both.
    item->show(2);
    if (pinnedHeader_)
        pinnedHeader_->alignTo(table->horizontalHeader());
}

// While no day has been chosen the list is empty, which counts as today.
bool VisitsViewWidget::isToday() const
{
    return isTodaySelection(bloc_->days().outSelectedDate().valueOr({}), dates::today());
}

void VisitsViewWidget::restoreDivisions(const UIRouteList& routes)
{
    // Kept even when there are no tags to restore, because the routes chip reads this map at each
    // refresh.
    divisionRoutes_ = divisionRoutesOf(routes);
    selectedTags_ += bloc_->filters().routesTags();
    if (selectedTags_.isEmpty())
        return;
    pickedRoutes_ = routesOfDivisions(routes, selectedTags_);
    // When no route matches the tags, nothing is passed on and the bloc's selection stays as it
    // was.
    if (!pickedRoutes_.empty())
        bloc_->filters().selectRoutes(pickedRoutes_);
}

void VisitsViewWidget::setSegment(int segment)
{
    // Choosing the current segment again must not rebuild: that would drop the shown list and the
    // table.
    if (segment == segment_)
        return;
    segment_ = segment;
    rebuildScaffold();
}

void VisitsViewWidget::setViewMode(ViewMode mode)
{
    // Leaving the table drops its rules, and entering it from another mode marks it fresh, so that
    // bindTable sets the sort direction and undoes a sort of its own. Choosing the table while it
    // is shown does neither.
    if (mode != ViewMode::table) {
        if (!tableTags_.empty())
            ++rulesChanges_;
        tableTags_.clear(); // the rules go with the table
    } else if (viewMode_ != ViewMode::table)
        tableFresh_ = true;
    // Set before the calls below: a new pinned header asks table() for its columns, and
    // refreshBody counts the rows by the mode.
    viewMode_ = mode;
    setPinnedHeader(mode == ViewMode::table);
    if (highlightingChip_)
        highlightingChip_->setVisible(mode == ViewMode::table);
    // Needed when the mode is set from code. setChecked does not emit idClicked, so this does not
    // lead back here.
    for (std::size_t i = 0; i < modeButtons_.size(); ++i)
        if (modeButtons_[i])
            modeButtons_[i]->setChecked(static_cast<int>(i) == static_cast<int>(mode));
    refreshBody();
}

void VisitsViewWidget::setShowSkipped(bool on)
{
    showSkipped_ = on;
    // setChecked emits toggled, which enters this method again with the same value; the comparison
    // ends it there.
    if (showSkippedSwitch_ && showSkippedSwitch_->isChecked() != on)
        showSkippedSwitch_->setChecked(on);
    bloc_->days().setShowSkippedVisits(on);
}

void VisitsViewWidget::rebuildScaffold()
{
    // Ended before the totals band it feeds goes with the old scaffold.
    totalsSubscription_.cancel();
    if (scaffold_) {
        layout_->removeWidget(scaffold_);
        // The old widgets live on until the event loop runs again, so the pointers to them are
        // cleared by hand below.
        scaffold_->deleteLater();
    }
    shownList_.clear();
    stops_.clear();
    stopFooters_.clear();
    // No row has a width of -1, so the next question for a height measures the stops again.
    stopHeightsWidth_[0] = stopHeightsWidth_[1] = -1;
    ++shownLists_;
    // The table, its chips and the pinned header go with the old scaffold's list.
    table_ = nullptr;
    ruleChips_ = nullptr;
    keptPinnedHeader_ = nullptr;
    sourceChanged_ = true;
    // A grouping still on a worker finds its number outdated when it returns and drops its result.
    ++groupings_;
    grouping_ = false;
    groupingList_.clear();

    auto* list = new LazyListView();
    list->setSpacing(0);
    // The scroll bar keeps its room in both segments: what stands above the rows (the
    // segment switch among it) stays put when a segment's list is too short to scroll.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Reads the segment, mode and list at the time of the call, so one function serves every view.
    // The 16 taken off the width are the two side margins of VisitsBodyItem.
    list->setRowHeightFunction([this](int index, int width) {
        if (segment_ == 1)
            return index >= 0 && index < static_cast<int>(shownList_.size())
                ? VisitExceptionsRowWidget::heightFor(*shownList_[static_cast<std::size_t>(index)], width - 16, phone_)
                : VisitExceptionsRowWidget::kHeight;
        // The table is one item as high as its whole content: 10 visits give 42 + 57 * 10 + 4 =
        // 616, plus the height of the rule chips.
        if (viewMode_ == ViewMode::table)
            return ruleChipsHeight(tableTags_.size()) + 42 + 57 * static_cast<int>(shownList_.size()) + 4;
        return stopHeight(index, width - 16);
    });
    list->setFactory([this](QWidget* parent) -> QWidget* {
        auto* item = new VisitsBodyItem(parent);
        connect(item->tile, &VisitStopTileWidget::visitTapped, this, [this](const std::shared_ptr<UIVisit>& v) { openVisit(v); });
        connect(item->row, &VisitExceptionsRowWidget::tapped, this, [this](const std::shared_ptr<UIVisit>& v) { openVisit(v); });
        return item;
    });
    // Items are reused, so the binder sets both the content and the kind to show. An index outside
    // the current list leaves the item untouched.
    list->setBinder([this](QWidget* widget, int index) {
        auto* item = static_cast<VisitsBodyItem*>(widget);
        if (segment_ == 1) {
            if (index >= 0 && index < static_cast<int>(shownList_.size())) {
                item->row->setVisit(shownList_[static_cast<std::size_t>(index)]);
                item->show(1);
            }
        } else if (viewMode_ == ViewMode::table) {
            bindTable(item);
        } else if (index >= 0 && index < static_cast<int>(stops_.size())) {
            item->tile->setTexts(tileTexts_);
            item->tile->setStop(stops_[static_cast<std::size_t>(index)],
                                viewMode_ == ViewMode::grid ? VisitStopTileWidget::Mode::grid : VisitStopTileWidget::Mode::list, isToday());
            item->show(0);
        }
    });
    body_ = list;

    CategorySearchBody<UIVisit> body;
    body.view = list;
    body.setItems = [this](const UIVisitList& filtered) { showList(filtered); };

    CategorySearchBuilder<UIVisit>::Options options;
    // The build functions make new widgets and point the members at them, so the refresh methods
    // reach the controls of the current scaffold.
    options.prefixWidget = buildFilterRow();
    options.searchTextFieldPrefixWidget = buildSegmentControl();
    // Loading while the days load or a long list is filtered apart.
    options.isLoading = rx::combineLatest(bloc_->days().loading().stream(), bloc_->filters().filtering().stream(),
                                          [](bool loading, bool filtering) { return loading || filtering; });
    options.isSearchHide = false;
    options.searchInSlices = true;
    options.preselectCategory = preselect_.stream();
    // The pinned header belongs to the table mode, in both segments.
    pinnedHeader_ = viewMode_ == ViewMode::table ? makePinnedHeader() : nullptr;
    keptPinnedHeader_ = pinnedHeader_;
    options.stickyHeader = pinnedHeader_;
    // Cleared first, as the exceptions segment has neither; showList takes a missing band to mean
    // that no totals are wanted.
    totalsBand_ = nullptr;
    toolRow_ = nullptr;
    if (segment_ == 0) {
        auto* header = new QWidget();
        auto* col = new QVBoxLayout(header);
        col->setContentsMargins(0, 0, 0, 0);
        // A manager gets no totals band, and so no totals are worked out while grouping either.
        if (!visitsUserIsManager()) {
            totalsBand_ = new VisitsTotalsBandWidget(header);
            totalsBand_->setPhone(phone_);
            col->addWidget(totalsBand_);
        }
        toolRow_ = buildToolRow();
        toolRow_->setParent(header);
        col->addWidget(toolRow_);
        options.gridHeader = header;
    }

    const VisitFiltersState& filters = bloc_->filters();
    rx::Stream<SharedUIVisits> source =
        segment_ == 1 ? filters.visitsWithExceptions().stream() : filters.visitsFilteredByCriteria().stream();
    // The unfiltered list is kept beside the filtered one, so that applyGrouped can tell a day
    // without visits from a search without a match. The flag makes showList take the next list
    // even if it holds the same visits.
    auto lists = source.map([this](const SharedUIVisits& l) {
        sourceList_ = l ? *l : UIVisitList();
        sourceChanged_ = true;
        return sourceList_;
    });
    auto* scaffold = new CategorySearchBuilder<UIVisit>(body, lists, options, this);
    scaffold_ = scaffold;
    layout_->addWidget(scaffold);

    if (totalsBand_) {
        // Guarded, so that a value arriving after the band has gone is dropped.
        QPointer<VisitsTotalsWidget> totals = totalsBand_->totals();
        // New exceptions come with a new filtered list, whose grouping totals it with them
        // (applyGrouped hands them on when a search shows nothing): an exceptions change
        // alone does not total the list shown before again.
        totalsSubscription_ = shownVisits_.stream()
                                  .map([](const std::shared_ptr<const ShownVisits>& shown) {
                                      if (!shown)
                                          return std::optional<VisitsTotal>();
                                      // Totals made with the grouping are passed on as they are.
                                      // They are worked out here when applyGrouped leaves them
                                      // out, as it does for new exceptions on a kept list.
                                      if (shown->totals)
                                          return shown->totals;
                                      return VisitFiltersState::getVisitsTotals(shown->list, shown->exceptions);
                                  })
                                   .listen([totals](const std::optional<VisitsTotal>& t) {
                                       if (totals)
                                           totals->setTotals(t);
                                   });
    }
    // The new controls start with fixed texts; these calls bring them in line with the current
    // choice.
    refreshChips();
    refreshToolRow();
}

QWidget* VisitsViewWidget::buildFilterRow()
{
    auto* row = new QWidget();
    row->setObjectName(QStringLiteral("visitsFilterRow"));
    row->setFixedHeight(50);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(8, 0, 8, 0);
    AppMultiDatePicker::Inputs inputs;
    inputs.initialDates = bloc_->days().outSelectedDate().valueOr({});
    inputs.dateLabel = dateControlLabel(inputs.initialDates, platform().clock().now().toLocalTime());
    // Gets just its dates and label here. The callbacks and quick ranges follow with refreshChips
    // at the end of rebuildScaffold.
    datePicker_ = new AppMultiDatePicker(inputs, row);
    h->addWidget(datePicker_);
    routesChip_ = new QPushButton(QStringLiteral("Routes"), row);
    routesChip_->setObjectName(QStringLiteral("routesChip"));
    routesChip_->setStyleSheet(ZizidTheme::themed(QLatin1String(kVisitsChipStyle)));
    connect(routesChip_, &QPushButton::clicked, this, [this]() { openRoutesFilter(); });
    h->addWidget(routesChip_);
    routesClear_ = new QPushButton(QStringLiteral("\u2715"), row);
    routesClear_->setObjectName(QStringLiteral("routesClear"));
    routesClear_->setStyleSheet(ZizidTheme::themed(QLatin1String(kVisitsChipStyle)));
    connect(routesClear_, &QPushButton::clicked, this, [this]() { clearRoutes(); });
    h->addWidget(routesClear_);
    h->addSpacing(8);
    posTypeChip_ = new QPushButton(QStringLiteral("POS Type"), row);
    posTypeChip_->setObjectName(QStringLiteral("posTypeChip"));
    posTypeChip_->setStyleSheet(ZizidTheme::themed(QLatin1String(kVisitsChipStyle)));
    connect(posTypeChip_, &QPushButton::clicked, this, [this]() { openPosTypeFilter(); });
    h->addWidget(posTypeChip_);
    posTypesClear_ = new QPushButton(QStringLiteral("\u2715"), row);
    posTypesClear_->setObjectName(QStringLiteral("posTypesClear"));
    posTypesClear_->setStyleSheet(ZizidTheme::themed(QLatin1String(kVisitsChipStyle)));
    // Just the bloc is told; its stream of selected types then refreshes the chip and hides this
    // button.
    connect(posTypesClear_, &QPushButton::clicked, this, [this]() { bloc_->filters().selectPosTypes({}); });
    h->addWidget(posTypesClear_);
    h->addStretch(1);
    return row;
}

QWidget* VisitsViewWidget::buildSegmentControl()
{
    auto* box = new QWidget();
    box->setFixedSize(250, 50);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 8, 16, 0);
    h->setSpacing(0);
    h->addStretch(1);
    auto* group = new QButtonGroup(box);
    const QStringList names = {QStringLiteral("Visits"), QStringLiteral("Exceptions")};
    for (int i = 0; i < names.size(); ++i) {
        auto* b = new QPushButton(names[i], box);
        b->setObjectName(QStringLiteral("segment") + names[i]);
        b->setCheckable(true);
        b->setChecked(i == segment_);
        b->setStyleSheet(ZizidTheme::themed(
            QStringLiteral("QPushButton { border: 1px solid $brand; padding: 4px 12px; color: $brand; background: white; }"
                           "QPushButton:checked { background: $brand; color: white; }")));
        // The button's id is the segment number that setSegment takes: 0 for the visits, 1 for the
        // exceptions.
        group->addButton(b, i);
        h->addWidget(b);
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        // The scaffold that holds the control goes: change it once the click is over.
        QMetaObject::invokeMethod(this, [this, id]() { setSegment(id); }, Qt::QueuedConnection);
    });
    return box;
}

QWidget* VisitsViewWidget::buildToolRow()
{
    auto* row = new QWidget();
    row->setObjectName(QStringLiteral("visitsToolRow"));
    row->setFixedHeight(50);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(16, 0, 16, 0);
    // The buttons of the former row go with the old scaffold and must not be reached by
    // setViewMode any more.
    modeButtons_.clear();
    auto* modes = new QButtonGroup(row);
    const QStringList icons = {QStringLiteral("\u25A6"), QStringLiteral("\u2630"), QStringLiteral("\u25C9")};
    const QStringList names = {QStringLiteral("viewGrid"), QStringLiteral("viewList"), QStringLiteral("viewTable")};
    // The index is at once the button's id, its place in modeButtons_ and the value of ViewMode,
    // so the icons and names must stay in the order of that enum.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(icons[i], row);
        b->setObjectName(names[i]);
        b->setCheckable(true);
        b->setChecked(i == static_cast<int>(viewMode_));
        b->setFixedSize(50, 34);
        b->setStyleSheet(ZizidTheme::themed(
            QStringLiteral("QPushButton { color: $grey600; border: 1px solid $grey400; background: white; font-size: 18px; }"
                           "QPushButton:checked { background: $grey300; }")));
        modes->addButton(b, i);
        h->addWidget(b);
        modeButtons_.push_back(b);
    }
    connect(modes, &QButtonGroup::idClicked, this, [this](int id) { setViewMode(static_cast<ViewMode>(id)); });
    h->addSpacing(16);
    showSkippedSwitch_ = new QCheckBox(QStringLiteral("Show Skipped"), row);
    showSkippedSwitch_->setObjectName(QStringLiteral("showSkipped"));
    // Set before the signal is connected, so that restoring the state does not run setShowSkipped.
    showSkippedSwitch_->setChecked(showSkipped_);
    connect(showSkippedSwitch_, &QCheckBox::toggled, this, [this](bool on) { setShowSkipped(on); });
    h->addWidget(showSkippedSwitch_);
    h->addStretch(1);
    pickOrdersLink_ = new QPushButton(QStringLiteral("Generate Pick Orders"), row);
    pickOrdersLink_->setObjectName(QStringLiteral("generatePickOrders"));
    pickOrdersLink_->setStyleSheet(ZizidTheme::themed(QLatin1String(kVisitsLinkStyle)));
    connect(pickOrdersLink_, &QPushButton::clicked, this, [this]() { generatePickOrders(); });
    h->addWidget(pickOrdersLink_);
    visitsOnDayLink_ = new QPushButton(QStringLiteral("Visits on Day PDF"), row);
    visitsOnDayLink_->setObjectName(QStringLiteral("visitsOnDayPdf"));
    visitsOnDayLink_->setStyleSheet(ZizidTheme::themed(QLatin1String(kVisitsLinkStyle)));
    connect(visitsOnDayLink_, &QPushButton::clicked, this, [this]() { visitsOnDayPdf(); });
    h->addWidget(visitsOnDayLink_);
    highlightingChip_ = new QPushButton(QStringLiteral("+  Add Conditional Highlighting"), row);
    highlightingChip_->setObjectName(QStringLiteral("addHighlighting"));
    highlightingChip_->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPushButton { color: white; background: $lavender; border-radius: 14px; "
                       "padding: 6px 14px; font-size: 14px; }")));
    highlightingChip_->setVisible(viewMode_ == ViewMode::table);
    connect(highlightingChip_, &QPushButton::clicked, this, [this]() { openHighlightingPicker(); });
    h->addWidget(highlightingChip_);
    return row;
}

VisitsTableHeaderWidget* VisitsViewWidget::makePinnedHeader()
{
    auto* header = new VisitsTableHeaderWidget();
    connect(header, &VisitsTableHeaderWidget::sortTapped, this, [this](int column) { onPinnedSort(column); });
    // Without a bound table there are no columns to follow yet; bindTable aligns the header once
    // there are.
    if (auto* t = table())
        header->alignTo(t->horizontalHeader());
    return header;
}

void VisitsViewWidget::setPinnedHeader(bool shown)
{
    // pinnedHeader_ stands for the header on show, so a call that asks for the present state ends
    // here.
    if (!body_ || shown == static_cast<bool>(pinnedHeader_))
        return;
    if (!shown) {
        // Kept for the next time the table is shown.
        body_->takeStickyHeader();
        pinnedHeader_ = nullptr;
        return;
    }
    // Made at the first change to the table mode, when the scaffold was built in another mode.
    if (!keptPinnedHeader_)
        keptPinnedHeader_ = makePinnedHeader();
    pinnedHeader_ = keptPinnedHeader_;
    body_->setStickyHeader(pinnedHeader_, CategorySearchScaffold::kStickyHeaderHeight);
}

void VisitsViewWidget::onPinnedSort(int column)
{
    // The direction is kept in the view as well, so that bindTable can hand it to a table without
    // a flag of its own.
    sortAscending_ = !sortAscending_;
    if (auto* t = table())
        t->onSort(column, sortAscending_);
}

void VisitsViewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool phone = isMobile(this);
    // Most resizes stay on one side of the phone limit and need no new row heights here.
    if (phone == phone_)
        return;
    phone_ = phone;
    if (totalsBand_)
        totalsBand_->setPhone(phone);
    refreshBody(); // the exceptions rows change their height
}

void VisitsViewWidget::showList(const UIVisitList& list)
{
    // A search that keeps the same visits of the same list (a letter more that drops none)
    // changes nothing shown.
    if (!sourceChanged_ && list == (grouping_ ? groupingList_ : shownList_)) {
        refreshToolRow();
        return;
    }
    sourceChanged_ = false;
    // Each list that gets this far takes a new number; a worker's result counts just while its
    // number is still the latest.
    const std::uint64_t number = ++groupings_;
    // The worker reads this copy of the list, so this thread may change its own lists meanwhile.
    // The visits behind the pointers are still shared.
    auto shared = std::make_shared<const UIVisitList>(list);
    SharedUIVisits exceptions = bloc_->filters().visitsWithExceptions().valueOr(nullptr);
    const bool stops = segment_ == 0;
    const bool totals = static_cast<bool>(totalsBand_);
    // The exceptions segment needs no stops and a short list has few, so both are done at once on
    // this thread. A grouping still under way is left behind by the new number.
    if (!stops || list.size() < groupedApartFrom_) {
        grouping_ = false;
        groupingList_.clear();
        applyGrouped(list, shared, exceptions, groupVisits(shared, exceptions, stops, totals));
        return;
    }
    // A long list is grouped apart: the keystroke that asked for it is drawn at once.
    grouping_ = true;
    // Remembered so that the same list coming in again during the work is recognised above and
    // does not start a second grouping.
    groupingList_ = list;
    // The view may be destroyed before the worker is done; the callbacks check this pointer before
    // they touch a member.
    QPointer<VisitsViewWidget> self(this);
    offThread<std::shared_ptr<Grouped>>([shared, exceptions, totals]() {
        // Held until the grouping is complete, so that a writer taking the same lock exclusively
        // cannot change figures halfway through.
        const std::shared_lock reading(visitFiguresLock());
        return std::make_shared<Grouped>(groupVisits(shared, exceptions, true, totals, true));
    })
        .then(
            [self, number, shared, exceptions](const std::shared_ptr<Grouped>& grouped) {
                if (!self || number != self->groupings_)
                    return; // a newer list is shown or being grouped
                // Turned off before the result is applied, so that a list coming in from now on is
                // compared with shownList_.
                self->grouping_ = false;
                const UIVisitList list = std::move(self->groupingList_);
                self->groupingList_.clear();
                self->applyGrouped(list, shared, exceptions, std::move(*grouped));
            },
            [self, number](const rx::Error& e) {
                consolePrint(QStringLiteral("The shown visits could not be grouped: ") + rx::errorMessage(e));
                // The list shown before stays. Without this reset later lists would go on being
                // compared with the one that failed.
                if (self && number == self->groupings_)
                    self->grouping_ = false;
            });
}

// Works on its arguments alone and reads no member of the view, because showList also runs it on a
// worker. In the result the footers run parallel to the stops and the ids parallel to the list.
VisitsViewWidget::Grouped VisitsViewWidget::groupVisits(const std::shared_ptr<const UIVisitList>& list,
                                                        const SharedUIVisits& exceptions, bool stops, bool totals, bool onWorker)
{
    const auto stopsOf = [&list, stops]() {
        Grouped grouped;
        if (!stops)
            return grouped;
        grouped.stops = buildVisitStops(*list);
        grouped.footers.reserve(grouped.stops.size());
        for (const auto& stop : grouped.stops)
            grouped.footers.push_back(VisitStopTileWidget::hasFooter(stop));
        grouped.posIds = visitPosIds(*list);
        return grouped;
    };
    const auto totalsOf = [&list, &exceptions]() { return VisitFiltersState::getVisitsTotals(list, exceptions); };
    if (!totals)
        return stopsOf();
    // A worker totals the list on another worker while it groups the stops.
    if (stops && onWorker) {
        // Both functions hold references to this call's arguments. These stay valid, since
        // sideBySide hands back both results before the call ends.
        auto [grouped, sums] = sideBySide<Grouped, std::optional<VisitsTotal>>(stopsOf, totalsOf);
        grouped.totals = std::move(sums);
        return std::move(grouped);
    }
    Grouped grouped = stopsOf();
    grouped.totals = totalsOf();
    return grouped;
}

void VisitsViewWidget::applyGrouped(const UIVisitList& list, const std::shared_ptr<const UIVisitList>& shared,
                                    const SharedUIVisits& exceptions, Grouped grouped)
{
    // A long list shown before, its stops and figures are let go of on a worker: freeing
    // them here would hold the frame that shows the new list.
    const bool freeApart = shownList_.size() >= kFreedApartFrom;
    // One more reference to the old figures, so that replacing them in shownVisits_ does not free
    // them on this thread.
    std::shared_ptr<const ShownVisits> lastShown = freeApart ? shownVisits_.valueOr(nullptr) : nullptr;
    if (freeApart)
        freedOffThread(std::exchange(shownList_, list));
    else
        shownList_ = list;
    // Tells bindTable that the table's rows are outdated.
    ++shownLists_;
    // A search that finds nothing keeps the last figures (with the exceptions of now); a day
    // without visits has none.
    if (!list.empty() || sourceList_.empty())
        shownVisits_.add(std::make_shared<const ShownVisits>(ShownVisits{shared, exceptions, std::move(grouped.totals)}));
    else if (const auto last = shownVisits_.valueOr(nullptr); last && last->exceptions != exceptions)
        shownVisits_.add(std::make_shared<const ShownVisits>(ShownVisits{last->list, exceptions, std::nullopt}));
    // Comes after the new value is in: earlier, shownVisits_ would still hold the old one and the
    // worker would free nothing.
    if (freeApart)
        freedOffThread(std::move(lastShown));
    if (segment_ == 0) {
        if (freeApart)
            freedOffThread(std::exchange(stops_, std::move(grouped.stops)));
        else
            stops_ = std::move(grouped.stops);
        stopFooters_ = std::move(grouped.footers);
        stopPosIds_ = std::move(grouped.posIds);
        // Another list may have as many stops as the last one, which the size check in stopHeight
        // cannot notice, so the widths are reset.
        stopHeightsWidth_[0] = stopHeightsWidth_[1] = -1;
    }
    // Runs once all members are stored, because measuring and binding the rows reads them.
    refreshBody();
    refreshToolRow();
}

// The first question for a mode and width measures all stops, later ones are look-ups: 500 stops
// at width 800 are measured once, and again at width 790. Grid and list keep separate heights, so
// switching between them at the same width measures nothing twice.
int VisitsViewWidget::stopHeight(int index, int width) const
{
    if (index < 0 || index >= static_cast<int>(stops_.size()))
        return 0;
    const int mode = viewMode_ == ViewMode::grid ? 0 : 1;
    std::vector<int>& heights = stopHeights_[mode];
    if (stopHeightsWidth_[mode] != width || heights.size() != stops_.size()) {
        const auto tileMode = mode == 0 ? VisitStopTileWidget::Mode::grid : VisitStopTileWidget::Mode::list;
        heights.resize(stops_.size());
        for (std::size_t i = 0; i < stops_.size(); ++i) {
            const bool footer = i < stopFooters_.size() ? stopFooters_[i] : VisitStopTileWidget::hasFooter(stops_[i]);
            heights[i] = VisitStopTileWidget::heightFor(static_cast<int>(stops_[i].visits.size()), footer, tileMode, width);
        }
        stopHeightsWidth_[mode] = width;
    }
    return heights[static_cast<std::size_t>(index)];
}

void VisitsViewWidget::refreshBody()
{
    if (!body_)
        return;
    // Days whose visits could not be loaded say so: what the schedules plan alone is no
    // answer for them, and an empty list would read as a day without visits.
    const bool failed = bloc_->days().loadFailed().valueOr(false);
    // Tiles count stops, exceptions rows count visits, and the table is a single item, or none
    // without visits.
    int count = 0;
    if (failed)
        count = 0;
    else if (segment_ == 1)
        count = static_cast<int>(shownList_.size());
    else if (viewMode_ == ViewMode::table)
        count = shownList_.empty() ? 0 : 1;
    else
        count = static_cast<int>(stops_.size());
    // The count first: laying out again binds rows, and no row may outlive its stop. The
    // rows' heights change with the list and the view mode: setting the spacing again then
    // makes the list measure them anew.
    body_->setItemCount(count);
    body_->setSpacing(0);
    QWidget* placeholder = body_->placeholder();
    if (failed) {
        // The notice is known by its object name, so repeated refreshes keep the one in place
        // instead of making another.
        if (!placeholder || placeholder->objectName() != QLatin1String("visitsLoadFailed")) {
            auto* view = new LoadFailedView(QStringLiteral("the visits"), [this]() { bloc_->days().reloadSelectedDays(); });
            view->setObjectName(QStringLiteral("visitsLoadFailed"));
            body_->setPlaceholder(view, 2.0 / 3.0);
        }
        return;
    }
    // The local pointer is cleared along with the notice, so that the check below does not read a
    // widget that was taken away.
    if (placeholder && placeholder->objectName() == QLatin1String("visitsLoadFailed")) {
        body_->setPlaceholder(nullptr);
        placeholder = nullptr;
    }
    const bool mine = placeholder && placeholder->objectName() == QLatin1String("visitsNoData");
    // An empty list alone does not mean that there is no data: the search must have delivered a
    // result and no loading may be shown.
    if (count == 0 && scaffold_ && scaffold_->hasFilteredData() && !scaffold_->isLoadingShown()) {
        if (!mine) {
            auto* noData = new QLabel(QStringLiteral("No Data"));
            noData->setObjectName(QStringLiteral("visitsNoData"));
            noData->setAlignment(Qt::AlignCenter);
            body_->setPlaceholder(noData, 2.0 / 3.0);
        }
    } else if (mine) {
        body_->setPlaceholder(nullptr);
    }
}

void VisitsViewWidget::refreshChips()
{
    const auto routes = bloc_->filters().selectedRoutes().valueOr({});
    if (routesChip_)
        routesChip_->setText(routesChipText(routes, divisionRoutes_, selectedTags_));
    if (routesClear_)
        routesClear_->setVisible(!routes.empty());
    const auto types = bloc_->filters().selectedPosTypes().valueOr({});
    if (posTypeChip_)
        posTypeChip_->setText(posTypesChipText(types));
    if (posTypesClear_)
        posTypesClear_->setVisible(!types.empty());
    if (datePicker_) {
        const auto chosen = bloc_->days().outSelectedDate().valueOr({});
        AppMultiDatePicker::Inputs inputs;
        std::vector<QDateTime> shown;
        for (const auto& d : chosen)
            if (d.isValid())
                shown.push_back(d);
        const QDateTime now = platform().clock().now().toLocalTime();
        // Stepping by a day makes sense for one day or none. With a range chosen both callbacks do
        // nothing.
        const bool arrows = shown.size() <= 1;
        inputs.initialDates = shown.empty() ? std::vector<QDateTime>{now} : shown;
        inputs.dateLabel = dateControlLabel(shown, now);
        inputs.filters = std::vector<FastDateFilter>{FastDateFilter::last7Days, FastDateFilter::last30days, FastDateFilter::year};
        inputs.showFastDate = true;
        inputs.navigationContext = this;
        // Copied into the callbacks, so a step starts from the day shown now: from 4 March back
        // gives 3 March. The new choice comes back through the date stream, and this method then
        // sets callbacks for the new day.
        const QDateTime first = inputs.initialDates.front();
        inputs.onPrevious = [this, arrows, first]() {
            if (arrows)
                bloc_->days().selectDates({first.addDays(-1)});
        };
        inputs.onNext = [this, arrows, first]() {
            if (arrows)
                bloc_->days().selectDates({first.addDays(1)});
        };
        inputs.onDaysPicked = [this](const std::vector<QDateTime>& picked) { bloc_->days().selectDates(picked); };
        datePicker_->setInputs(inputs);
    }
}

void VisitsViewWidget::refreshToolRow()
{
    // Both links work on the shown stops, so they are off while there are none.
    const bool enabled = !stops_.empty();
    if (pickOrdersLink_) {
        pickOrdersLink_->setEnabled(enabled);
        // The tool tip depends on whether an opener is set, the enabled state just on the stops.
        pickOrdersLink_->setToolTip(pageOpeners().generatePickOrders ? QString() : QStringLiteral("Not available yet"));
    }
    if (visitsOnDayLink_)
        visitsOnDayLink_->setEnabled(enabled);
}

} // namespace olp
