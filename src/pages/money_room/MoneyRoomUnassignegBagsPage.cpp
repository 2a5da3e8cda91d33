/*
 * Shows unassigned bags as cards in day groups, which showBags rebuilds in full whenever the bag
 * list or the search text changes. The date range lives in the bloc: applyPickedRange writes it
 * there and the chip's label follows from the range stream. The range is shared, so the page has
 * to reset it on the way out, through leave or else through the destructor. Tapping a card opens
 * the editor sheet and then selects a report built from that bag.
 */
#include "pages/money_room/MoneyRoomUnassignegBagsPage.h"

#include <algorithm>
#include <map>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/Money.h"
#include "pages/money_room/BagDetailsWidget.h"
#include "pages/money_room/MoneyRoomPageRules.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/RequestChip.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// The English locale is fixed so that the month name does not follow the device's language: 5
// March 2024 reads "Mar 05, 2024".
QString mmmDdYyyy(const QDateTime& dt)
{
    return QLocale(QLocale::English).toString(dt.date(), QStringLiteral("MMM dd, yyyy"));
}

// A missing range or an invalid start reads "Date Range: Default". A range with a start but no end
// shows the start alone, and a full one shows both days joined by a dash.
QString chipLabel(const std::optional<UIDateRange>& range)
{
    QString text = QStringLiteral("Date Range: ");
    if (!range || !range->start.isValid())
        return text + QStringLiteral("Default");
    if (range->end)
        return text + mmmDdYyyy(range->start) + QStringLiteral(" - ") + mmmDdYyyy(*range->end);
    return text + mmmDdYyyy(range->start);
}

// One bag of a day group.
class UnassignedBagCard : public QWidget {
public:
    UnassignedBagCard(const std::shared_ptr<UICountMoneyOperation>& bag, std::function<void()> onTap, QWidget* parent)
        : QWidget(parent), onTap_(std::move(onTap))
    {
        // The column count in showBags is worked out from this width of 120 plus the grid spacing
        // of 4; change them together.
        setFixedSize(120, 100);
        setCursor(Qt::PointingHandCursor);
        auto* content = new QWidget();
        auto* col = new QVBoxLayout(content);
        col->setContentsMargins(0, 0, 0, 4);
        auto* header = ZizidTheme::label(QStringLiteral("Bag ") + bag->cashBagNumber, ZizidTheme::bodyText(14, 600, Qt::white));
        // The band's style sheet replaces the label's own, so it names the text colour too.
        header->setObjectName(QStringLiteral("bagHeader"));
        header->setStyleSheet(
            QStringLiteral("color: white; background: %1; border-top-left-radius: 10px; border-top-right-radius: 10px; padding: 4px;")
                .arg(QColor(ZizidTheme::kBrand).name()));
        col->addWidget(header);
        col->addWidget(ZizidTheme::label(moneyroompages::billsText(bag->bills), ZizidTheme::bodyText(14, 700, Qt::black)), 0, Qt::AlignCenter);
        col->addWidget(ZizidTheme::label(moneyroompages::coinsText(bag->coins), ZizidTheme::bodyText(14, 700, Qt::black)), 0, Qt::AlignCenter);
        col->addStretch(1);
        ZizidCardStyle style;
        style.padding = QMargins(0, 0, 0, 0);
        style.shadow = true;
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(new ZizidCard(content, style));
    }

protected:
    // Only the left button triggers the tap, and an empty callback is skipped because calling an
    // empty std::function throws.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

} // namespace

// The widgets are created before the streams are bound at the end, because the listeners write to
// the chip, the summary label and the groups column.
MoneyRoomUnassignegBagsPage::MoneyRoomUnassignegBagsPage(std::shared_ptr<MoneyRoomBloc> bloc, std::shared_ptr<VisitsBloc> visits,
                                                         QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), visits_(std::move(visits))
{
    setObjectName(QStringLiteral("unassignedBagsPage"));
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.title = ZizidTheme::label(QStringLiteral("Unassigned Bags"), ZizidTheme::appText(18, Qt::black, 500));
    auto* back = new QToolButton();
    back->setObjectName(QStringLiteral("unassignedBack"));
    back->setText(QStringLiteral("←"));
    back->setAutoRaise(true);
    back->setStyleSheet(QStringLiteral("font-size: 22px;"));
    connect(back, &QToolButton::clicked, this, [this]() { leave(); });
    bar.leading = back;
    col->addWidget(new ZizidAppBar(bar, this));

    auto* searchRow = new QHBoxLayout();
    searchRow->setContentsMargins(12, 12, 12, 4);
    RequestChip::Inputs chip;
    // Reads "Default" until the bloc's range stream delivers a range.
    chip.label = chipLabel(std::nullopt);
    chip.background = QColor(ZizidTheme::kBrand);
    chip.cornerRadius = 16;
    chip.onTap = [this]() { pickRange(); };
    chip_ = new RequestChip(std::move(chip), this);
    searchRow->addWidget(chip_);
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    search_->setMinimumHeight(36);
    // Typing only filters the bags already held in bags_; it asks the bloc for nothing.
    connect(search_, &QLineEdit::textChanged, this, [this]() { showBags(); });
    searchRow->addWidget(search_, 1);
    col->addLayout(searchRow);
    summary_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(18, 500, QColor(ZizidTheme::kBrand)), this);
    summary_->setContentsMargins(12, 4, 12, 4);
    summary_->hide();
    col->addWidget(summary_);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    groups_ = new QWidget();
    groupsCol_ = new QVBoxLayout(groups_);
    groupsCol_->setContentsMargins(8, 12, 8, 8);
    // This stretch stays the last item for the page's whole life and pushes the groups to the top.
    // showBags relies on it when it clears and refills the column.
    groupsCol_->addStretch(1);
    scroll->setWidget(groups_);
    col->addWidget(scroll, 1);

    bloc_->routeSummaries().unassignedRange().listen(this, [this](const UIDateRange& range) { chip_->setLabel(chipLabel(range)); });
    // The summary is computed from the whole list of abandoned operations, so the search text does
    // not alter it. A null list counts as empty, and when there is no summary text the label is
    // hidden.
    bloc_->collectVisits().outAbandonedCountOperations().listen(this, [this](const SharedCountOperations& ops) {
        const auto text = moneyroompages::unassignedSummary(ops ? *ops : std::vector<visits::CountOperation>{});
        summary_->setText(text.value_or(QString()));
        summary_->setVisible(text.has_value());
    });
    // The full list is kept so that clearing or changing the search can bring back bags that an
    // earlier text had filtered out.
    bloc_->routeSummaries().abandonedCountOperationsByDate().listen(this, [this](const CountMoneyOperationList& bags) {
        bags_ = bags;
        showBags();
    });
}

// Covers the ways out that do not pass through leave. When leave has already run, left_ prevents a
// second reset, which could overwrite a range set in the meantime.
MoneyRoomUnassignegBagsPage::~MoneyRoomUnassignegBagsPage()
{
    // However the page goes, the other pages see the default range again.
    if (!left_)
        bloc_->routeSummaries().resetUnassignedRange();
}

// isHidden reports only an explicit hide, so the text can be read even while the page itself is
// not on screen; isVisible would be false then.
QString MoneyRoomUnassignegBagsPage::summaryText() const
{
    return summary_->isHidden() ? QString() : summary_->text();
}

QStringList MoneyRoomUnassignegBagsPage::groupHeadings() const
{
    return headings_;
}

// Filters bags_ into shown_, groups the result by day and replaces all group widgets. An empty
// search text keeps every bag; otherwise a bag stays if returnCategories finds at least one match.
void MoneyRoomUnassignegBagsPage::showBags()
{
    const QString text = search_->text();
    shown_.clear();
    for (const auto& b : bags_)
        if (text.isEmpty() || !b->returnCategories(text).isEmpty())
            shown_.push_back(b);
    // Day groups by the UTC calendar day, newest first, the list's order within a day.
    std::map<QDate, CountMoneyOperationList, std::greater<>> byDay;
    for (const auto& b : shown_)
        byDay[b->timestamp.toUTC().date()].push_back(b);

    // Removes everything except the trailing stretch. takeAt hands over the layout item but leaves
    // its widget alive, so both are deleted; the cards go with their group widget, which is their
    // parent.
    while (groupsCol_->count() > 1) {
        QLayoutItem* item = groupsCol_->takeAt(0);
        delete item->widget();
        delete item;
    }
    headings_.clear();
    // Counts up from 0 so that each group lands below the one before and above the stretch.
    int at = 0;
    for (const auto& [day, bags] : byDay) {
        auto* group = new QWidget(groups_);
        auto* gcol = new QVBoxLayout(group);
        gcol->setContentsMargins(8, 2, 8, 2);
        auto* headRow = new QHBoxLayout();
        const QString heading = QLocale(QLocale::English).toString(bags.front()->timestamp.toLocalTime().date(), QStringLiteral("MMM dd, yyyy"));
        headings_ << heading;
        headRow->addWidget(ZizidTheme::label(heading, ZizidTheme::bodyText(14, 500, QColor(ZizidTheme::kGrey700))));
        auto* rule = new QFrame();
        rule->setFrameShape(QFrame::HLine);
        rule->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(ZizidTheme::kGrey700).name()));
        headRow->addWidget(rule, 1);
        gcol->addLayout(headRow);
        auto* grid = new QGridLayout();
        grid->setSpacing(4);
        // The 32 is the left and right margins of 8 in the outer column plus those of the group,
        // and 124 is a card with its spacing. A page 760 wide gives 728 / 124, so 5 columns, and
        // the sixth bag (i = 5) goes to row 1, column 0. The minimum of 1 also keeps the divisions
        // below from dividing by zero on a narrow page.
        const int columns = std::max(1, (width() - 32) / 124);
        int i = 0;
        for (const auto& b : bags) {
            // The lambda holds its own shared pointer, so the bag stays alive for the tap even if
            // bags_ is replaced.
            grid->addWidget(new UnassignedBagCard(b, [this, b]() { openBag(b); }, group), i / columns, i % columns);
            ++i;
        }
        // An empty column just past the last card column takes the spare width, which keeps the
        // cards together on the left.
        grid->setColumnStretch(columns, 1);
        gcol->addLayout(grid);
        groupsCol_->insertWidget(at++, group);
    }
}

// The editor sheet works on a report, not on a count operation, so the bag's number, amounts, log,
// uuid, time and route are copied into a new one marked as not assigned and not synced. The sheet
// is opened first and the report is then selected in the bloc; the bag object itself is not
// changed.
void MoneyRoomUnassignegBagsPage::openBag(const std::shared_ptr<UICountMoneyOperation>& bag)
{
    BagDetailsWidget::openSheet(bloc_, visits_, this);
    auto r = std::make_shared<UIDiruvurReport>();
    r->state = UIDiruvurReportState::notAssigned;
    r->synced = false;
    r->bagNumber = bag->cashBagNumber;
    r->coins = bag->coins;
    r->bills = bag->bills;
    r->log = bag->log;
    r->uuid = bag->uuid;
    r->reportDate = bag->timestamp;
    r->isFromBle = false;
    r->routeId = bag->routeId;
    bloc_->bags().selectUIReport(r);
}

// Offers the last 365 days up to now and preselects the bloc's current range. A missing or invalid
// start and a missing end each fall back to now, so with no range at all the picker opens on
// today.
void MoneyRoomUnassignegBagsPage::pickRange()
{
    const QDateTime now = Platform::instance().clock().now();
    const auto range = bloc_->routeSummaries().unassignedRange().valueOrNull();
    const QDateTime start = range && range->start.isValid() ? range->start : now;
    const std::optional<QDateTime> end = range && range->end ? range->end : std::optional<QDateTime>(now);
    // The answer comes later and the page may be deleted by then, so the callback goes through a
    // QPointer and drops the answer if the page is gone.
    QPointer<MoneyRoomUnassignegBagsPage> self(this);
    showDateRangePicker(this, now.addDays(-365), start, end, now).then([self](const std::optional<std::vector<QDateTime>>& picked) {
        if (self)
            self->applyPickedRange(picked);
    });
}

// A cancelled picker or an answer without exactly two dates leaves the range as it was. Sorting
// puts the earlier day first, so picking the 9th and then the 3rd still gives a range from the 3rd
// to the 9th.
void MoneyRoomUnassignegBagsPage::applyPickedRange(const std::optional<std::vector<QDateTime>>& picked)
{
    if (!picked || picked->size() != 2)
        return;
    auto dates = *picked;
    std::sort(dates.begin(), dates.end());
    UIDateRange range;
    range.start = dates[0];
    range.end = dates[1];
    // The chip is not touched here; its label is set by the listener on the range stream.
    bloc_->routeSummaries().setUnassignedRange(range);
}

// left_ is set first so that the destructor does not reset the range again. Removing the route
// comes last, and no member is used after it, since the page's place in the navigator ends there.
void MoneyRoomUnassignegBagsPage::leave()
{
    left_ = true;
    bloc_->routeSummaries().resetUnassignedRange();
    if (Navigator* nav = Navigator::of(this))
        nav->removeRoute(this);
}

} // namespace olp
