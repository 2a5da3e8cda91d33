#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/CategorySearchable.h"
#include "models/UIEnums.h"
#include "models/UIVisit.h"
#include "pages/visits/VisitHighlightingRules.h"
#include "pages/visits/VisitStopTileWidget.h"
#include "pages/visits/VisitsTableHeaderWidget.h"
#include "pages/visits/VisitsTotalsBandWidget.h"
#include "pages/visits/VisitsViewRules.h"
#include "ui/LazyListView.h"
#include "ui/dates/DateFields.h"
#include "ui/search/CategorySearchBuilder.h"

#include <QCheckBox>
#include <QPushButton>

class QLabel;
class QVBoxLayout;

namespace olp {

class CategorySearchScaffold;
class LazyListView;
class VisitsBloc;
class VisitsTableWidget;
class VisitsTotalsWidget;

// The body of the operations page: filters, segments, search, totals, the tool row and
// the visits of the chosen days as a grid of stops, a list of stops or a table.
class VisitsViewWidget : public QWidget {
    Q_OBJECT
public:
    enum class ViewMode { grid = 0, list = 1, table = 2 };

    explicit VisitsViewWidget(std::shared_ptr<VisitsBloc> bloc, QWidget* parent = nullptr);
    ~VisitsViewWidget() override;

    int segment() const { return segment_; }
    void setSegment(int segment);
    ViewMode viewMode() const { return viewMode_; }
    void setViewMode(ViewMode mode);
    void setShowSkipped(bool on);

    // The current scaffold and its parts (a segment change makes a new scaffold).
    CategorySearchScaffold* scaffold() const { return scaffold_; }
    LazyListView* body() const { return body_; }
    VisitsTotalsWidget* totals() const { return totalsBand_ ? totalsBand_->totals() : nullptr; }
    VisitsTotalsBandWidget* totalsBand() const { return totalsBand_; }
    VisitsTableWidget* table() const;
    // The table's header row pinned at the top of the scroll area (table mode only).
    VisitsTableHeaderWidget* pinnedHeader() const { return pinnedHeader_; }
    // A tap on a cell of the pinned header: flips the direction flag, then sorts the table
    // (when one is shown) in the new direction.
    void onPinnedSort(int column);
    bool sortAscending() const { return sortAscending_; }
    QWidget* toolRow() const { return toolRow_; }
    QPushButton* routesChip() const { return routesChip_; }
    QPushButton* posTypeChip() const { return posTypeChip_; }
    QPushButton* routesClear() const { return routesClear_; }
    QPushButton* pickOrdersLink() const { return pickOrdersLink_; }
    QPushButton* visitsOnDayLink() const { return visitsOnDayLink_; }
    const std::vector<UIVisitStop>& stops() const { return stops_; }
    bool isToday() const;
    // A shown list of at least this many visits is grouped into stops and totalled on a
    // worker thread; the stops and totals shown before stay until the answer is in.
    static constexpr std::size_t kGroupedApartFrom = 2000;
    // A shown list this long is let go of (with its stops) on a worker thread.
    static constexpr std::size_t kFreedApartFrom = 2000;
    void setGroupedApartFrom(std::size_t visits) { groupedApartFrom_ = visits; }
    // True while the list last searched is being grouped on a worker thread.
    bool isGrouping() const { return grouping_; }

    // The routes chip's dialog and the POS type chip's dialog.
    void openRoutesFilter();
    void openPosTypeFilter();
    void clearRoutes();
    void generatePickOrders();
    void visitsOnDayPdf();
    // "Add Conditional Highlighting": the catalogue, whose chips open the editor of the
    // picked rule inside the same dialog; its "Done" adds the rule.
    void openHighlightingPicker();
    // The editor of an active rule (from its chip), in a dialog of its own.
    void openHighlightingEditor(const std::shared_ptr<TagModel>& rule);
    // Removes every rule with that name (case counts).
    void removeHighlightingRules(const QString& name);
    // Appends a rule to the table's rules (they last while the table is shown).
    void addHighlightingRule(const std::shared_ptr<TagModel>& rule);
    const TagModels& highlightingRules() const { return tableTags_; }
    // The height of the strip of rule chips above the table: four chips a line.
    static int ruleChipsHeight(std::size_t rules) { return rules == 0 ? 0 : 40 * static_cast<int>((rules + 3) / 4); }
    QPushButton* highlightingChip() const { return highlightingChip_; }

    // Opens a visit: it becomes the bloc's current visit, then its details open (when the
    // details page is registered).
    void openVisit(const std::shared_ptr<UIVisit>& visit);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildScaffold();
    // Lends the view's table to the body's item (making it the first time) and gives it the
    // rows of the shown list.
    void bindTable(QWidget* item);
    // The height of a stop's tile in the grid or list at that width, kept for the list.
    int stopHeight(int index, int width) const;
    VisitsTableHeaderWidget* makePinnedHeader();
    void setPinnedHeader(bool shown);
    // The editor of a rule: a back arrow (adding) or "Cancel" (editing) and "Done".
    QWidget* buildHighlightingEditor(const std::shared_ptr<TagModel>& rule, bool editing, std::function<void()> onBack,
                                     std::function<void()> onDone);
    QWidget* buildFilterRow();
    QWidget* buildSegmentControl();
    QWidget* buildToolRow();
    // The stops and totals of a shown list.
    struct Grouped {
        std::vector<UIVisitStop> stops;
        // Whether each stop's tile has a footer (it has a time).
        std::vector<bool> footers;
        std::vector<int> posIds;
        std::optional<VisitsTotal> totals;
    };
    // What the totals band reads: the shown list and, when it was made, its totals with the
    // exceptions of that time.
    struct ShownVisits {
        std::shared_ptr<const UIVisitList> list;
        std::shared_ptr<const UIVisitList> exceptions;
        std::optional<VisitsTotal> totals;
    };
    // On a worker (onWorker), the totals are made on another worker meanwhile.
    static Grouped groupVisits(const std::shared_ptr<const UIVisitList>& list, const std::shared_ptr<const UIVisitList>& exceptions, bool stops,
                               bool totals, bool onWorker = false);
    void showList(const UIVisitList& list);
    void applyGrouped(const UIVisitList& list, const std::shared_ptr<const UIVisitList>& shared, const std::shared_ptr<const UIVisitList>& exceptions,
                      Grouped grouped);
    void refreshBody();
    void refreshChips();
    void refreshToolRow();
    void restoreDivisions(const UIRouteList& routes);
    void fillRuleChips(QWidget* strip);

    std::shared_ptr<VisitsBloc> bloc_;
    // The totals band's subscription, replaced with the scaffold.
    rx::Subscription totalsSubscription_;
    QVBoxLayout* layout_ = nullptr;
    QPointer<CategorySearchScaffold> scaffold_;
    QPointer<LazyListView> body_;
    QPointer<VisitsTotalsBandWidget> totalsBand_;
    QPointer<VisitsTableHeaderWidget> pinnedHeader_;
    // The pinned header made for the scaffold, kept while another view is shown.
    QPointer<VisitsTableHeaderWidget> keptPinnedHeader_;
    // The table and its rule chips, made for the scaffold at its first showing and kept.
    QPointer<VisitsTableWidget> table_;
    QPointer<QWidget> ruleChips_;
    // Numbers of the shown lists and of the changes to the highlighting rules; the table
    // remembers the ones it shows.
    std::uint64_t shownLists_ = 1;
    std::uint64_t tableList_ = 0;
    std::uint64_t rulesChanges_ = 0;
    std::uint64_t tableRules_ = 0;
    QPointer<QWidget> toolRow_;
    QPointer<AppMultiDatePicker> datePicker_;
    QPointer<QPushButton> routesChip_;
    QPointer<QPushButton> posTypeChip_;
    QPointer<QPushButton> routesClear_;
    QPointer<QPushButton> posTypesClear_;
    QPointer<QPushButton> pickOrdersLink_;
    QPointer<QPushButton> visitsOnDayLink_;
    QPointer<QPushButton> highlightingChip_;
    QPointer<QCheckBox> showSkippedSwitch_;
    std::vector<QPointer<QPushButton>> modeButtons_;

    int segment_ = 0;
    ViewMode viewMode_ = ViewMode::grid;
    bool showSkipped_ = false;
    bool sortAscending_ = false;
    // The table next bound starts from the page's direction flag.
    bool tableFresh_ = true;
    bool phone_ = false;
    UIRouteList pickedRoutes_;
    std::vector<PosType> pickedPosTypes_;
    QStringList selectedTags_;
    DivisionRoutes divisionRoutes_;
    bool divisionsRestored_ = false;
    UIVisitList sourceList_;
    // A list came from the bloc since the last one shown (its visits may have changed).
    bool sourceChanged_ = true;
    UIVisitList shownList_;
    // The list being grouped on a worker thread, and the number of the latest grouping: an
    // answer for an older one is dropped.
    UIVisitList groupingList_;
    bool grouping_ = false;
    std::uint64_t groupings_ = 0;
    std::size_t groupedApartFrom_ = kGroupedApartFrom;
    std::vector<UIVisitStop> stops_;
    std::vector<bool> stopFooters_;
    // The tiles' heights by view mode (grid, list) at the width they were measured for.
    mutable std::vector<int> stopHeights_[2];
    // The tiles' texts, shaped once for all of them.
    std::shared_ptr<VisitTileTexts> tileTexts_ = std::make_shared<VisitTileTexts>();
    mutable int stopHeightsWidth_[2] = {-1, -1};
    std::vector<int> stopPosIds_;
    TagModels tableTags_;
    // The last non-empty list shown (none before), for the totals.
    rx::BehaviorSubject<std::shared_ptr<const ShownVisits>> shownVisits_;
    rx::PublishSubject<SearchCategoryPtr> preselect_;
};

} // namespace olp
