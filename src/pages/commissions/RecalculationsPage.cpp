/*
 * Shows recalculation tasks as a three-column grid that is thrown away and built anew on each
 * change. The bloc's task stream fills tasks_; the search text and expanded_ only alter how that
 * stored list is shown, so they cause no request. These three inputs all end in rebuild(). The
 * timer and "Update Now" go the other way: they ask the bloc for fresh data, and a new list
 * reaches the grid through the stream. Until the first list arrives, a progress ring stands in
 * place of the content.
 */
#include "pages/commissions/RecalculationsPage.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/commissions/RecalculateBloc.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/commissions/RecalculationsPageRules.h"
#include "ui/Icons.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/SwitchButton.h"
#include "ui/widgets/UiTimers.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// In milliseconds, so 15000 is 15 seconds; the switch's tooltip spells out the same figure and has
// to change with it.
constexpr qint64 kAutoUpdateMs = 15000;

// A background of 0 means none. Opaque black is 0xFF000000, not 0, so it would still be painted.
QLabel* cell(const QString& text, QRgb background = 0)
{
    auto* l = ZizidTheme::label(text, ZizidTheme::bodyText(14, 400, Qt::black));
    l->setContentsMargins(8, 6, 8, 6);
    l->setWordWrap(true);
    // QColor made from a QRgb drops the alpha, and name() gives "#rrggbb": 0xFF336699 becomes
    // "#336699".
    if (background)
        l->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(QColor(background).name()));
    return l;
}

} // namespace

// The bloc must not be null: it is used before the constructor ends. Widgets are built first and
// the stream is listened to last, because rebuild() touches the ring, the grid, the search field
// and the empty label.
RecalculationsPage::RecalculationsPage(std::shared_ptr<RecalculateBloc> bloc, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), timer_(makeUiTimer())
{
    setObjectName(QStringLiteral("recalculationsPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(8, 8, 8, 8);
    progress_ = new CircularProgressIndicator();
    col->addWidget(progress_, 1, Qt::AlignCenter);
    content_ = new QWidget();
    auto* inner = new QVBoxLayout(content_);
    inner->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout();
    search_ = new PickerSearchField();
    search_->setObjectName(QStringLiteral("recalculationSearch"));
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    // textChanged also fires when the clear button empties the field, which brings the full list
    // back.
    connect(search_, &QLineEdit::textChanged, this, [this]() { rebuild(); });
    bar->addWidget(search_, 1);
    auto_ = new SwitchButton(QStringLiteral("Auto Update"));
    auto_->setObjectName(QStringLiteral("recalculationAutoUpdate"));
    auto_->setToolTip(QStringLiteral("Auto-update every 15 seconds"));
    // toggled fires for clicks and for setChecked() alike, but only when the state really changes.
    connect(auto_, &QCheckBox::toggled, this, [this](bool on) { setAutoUpdate(on); });
    bar->addWidget(auto_);
    now_ = new QPushButton(QStringLiteral("Update Now"));
    now_->setObjectName(QStringLiteral("recalculationUpdateNow"));
    now_->setCursor(Qt::PointingHandCursor);
    now_->setStyleSheet(QStringLiteral("QPushButton { background: #4CAF50; color: white; border: none; border-radius: 6px; padding: 6px 12px; }"));
    connect(now_, &QPushButton::clicked, this, [this]() {
        // Asking by hand also ends auto-updating. If the switch was on, unchecking it already
        // reaches setAutoUpdate(false) through toggled; the direct call makes the stop independent
        // of that signal.
        auto_->setChecked(false);
        setAutoUpdate(false);
        bloc_->updateRecalculateTaskItems();
    });
    bar->addWidget(now_);
    // The view toggle: an eye while every point of sale of a task is listed, a headline
    // while a task shows its first one only.
    const auto toggleIcon = [](bool expanded) {
        // fromRgba keeps the alpha (0xDD, about 87% black), which the plain QRgb constructor would
        // discard.
        return icons::icon(expanded ? QStringLiteral("visibility") : QStringLiteral("view_headline"), QColor::fromRgba(0xDD000000));
    };
    toggle_ = new QPushButton();
    toggle_->setObjectName(QStringLiteral("recalculationTargetToggle"));
    toggle_->setFlat(true);
    toggle_->setCursor(Qt::PointingHandCursor);
    toggle_->setIconSize(QSize(24, 24));
    toggle_->setIcon(toggleIcon(expanded_));
    toggle_->setAccessibleName(QStringLiteral("Points of sale shown"));
    // toggleIcon is captured by value because it is a local of the constructor, while the slot
    // runs long after.
    connect(toggle_, &QPushButton::clicked, this, [this, toggleIcon]() {
        // Flipped first, since both the icon and rebuild() read the new value.
        expanded_ = !expanded_;
        toggle_->setIcon(toggleIcon(expanded_));
        rebuild();
    });
    bar->addWidget(toggle_);
    inner->addLayout(bar);
    auto* scroll = new QScrollArea();
    scroll_ = scroll;
    // The table box follows the viewport's width, which lets the column stretches share it out and
    // long cells wrap.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* tableBox = new QWidget();
    table_ = new QGridLayout(tableBox);
    table_->setContentsMargins(0, 0, 0, 0);
    // The columns share the width 2:3:2; 700 pixels would give about 200, 300 and 200 before
    // spacing and minimum widths.
    table_->setColumnStretch(0, 2);
    table_->setColumnStretch(1, 3);
    table_->setColumnStretch(2, 2);
    scroll->setWidget(tableBox);
    inner->addWidget(scroll, 1);
    empty_ = ZizidTheme::label(QStringLiteral("There are no items"), ZizidTheme::bodyText(15, 400, Qt::black));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setObjectName(QStringLiteral("recalculationsEmpty"));
    inner->addWidget(empty_);
    // Hidden explicitly before it joins the layout, so that showing the page does not show it;
    // rebuild() reveals it with the first list.
    content_->setVisible(false);
    col->addWidget(content_, 1);

    // Opening the tab loads the last 91 days.
    bloc_->setDefaultRecalculationRange(Platform::instance().clock().now().date());
    // An empty optional means "not loaded yet" and brings the ring back; an empty vector means
    // "loaded, nothing there" and shows the empty label.
    bloc_->recalculationTaskItems().listen(this, [this](const std::optional<std::vector<RecalculationTaskItem>>& tasks) {
        tasks_ = tasks;
        rebuild();
    });
}

// Defined here, where UiTimer is a complete type, as the unique_ptr in the header needs for its
// deletion. The timer's callback shares ownership of the bloc, so stopping it ends the requests
// along with the page.
RecalculationsPage::~RecalculationsPage()
{
    if (timer_)
        timer_->stop();
}

// Asks the timer itself and not the switch, so it tells what is really running.
bool RecalculationsPage::isAutoUpdating() const
{
    return timer_ && timer_->isActive();
}

void RecalculationsPage::setAutoUpdate(bool on)
{
    if (!on) {
        timer_->stop();
        return;
    }
    // The callback captures the bloc and not the page, so it never touches a widget; the answer
    // comes back through the stream. The first request waits for the timer: switching on does not
    // send one by itself here.
    timer_->start(kAutoUpdateMs, true, [bloc = bloc_]() { bloc->updateRecalculateTaskItems(); });
}

// Redraws everything from tasks_, the search text and expanded_. It keeps no state between calls
// other than the grid and rowTexts_, which it refills together so that they list the same rows in
// the same order.
void RecalculationsPage::rebuild()
{
    progress_->setVisible(!tasks_);
    content_->setVisible(tasks_.has_value());
    if (!tasks_)
        return;
    // takeAt(0) shifts the remaining items down, so index 0 is right until the layout is empty.
    // The layout item is now ours to delete, but deleting it leaves its widget alive, hence the
    // separate deleteLater().
    while (auto* item = table_->takeAt(0)) {
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
    rowTexts_.clear();
    // The stretch below the rows moves with their number: an earlier one would stretch a row.
    for (int r = 0; r < table_->rowCount(); ++r)
        table_->setRowStretch(r, 0);
    table_->addWidget(cell(QStringLiteral("Date")), 0, 0);
    table_->addWidget(cell(QStringLiteral("Target")), 0, 1);
    table_->addWidget(cell(QStringLiteral("Status")), 0, 2);
    // Depends on the whole list, not on the search: a text that matches no task leaves the header
    // alone, without this label.
    empty_->setVisible(tasks_->empty());
    const QString text = search_->text();
    // Row 0 is the header. The counter moves only for matching tasks, so no gaps appear: with 2
    // matches among 5 tasks, rows 1 and 2 are filled and row 3 takes the stretch.
    int row = 1;
    for (const auto& task : *tasks_) {
        if (!recalcrules::matches(task, text))
            continue;
        // 5 March 2024 reads "Mar 05, 24" in English.
        const QString date = task.createdAt.toString(QStringLiteral("MMM dd, yy"));
        const QString target = recalculationspage::targetText(task, expanded_);
        const QString status = recalcrules::statusText(task.status);
        table_->addWidget(cell(date), row, 0);
        table_->addWidget(cell(target), row, 1);
        auto* statusCell = cell(status, recalcrules::statusColor(task.status));
        statusCell->setObjectName(QStringLiteral("recalculationStatus"));
        table_->addWidget(statusCell, row, 2);
        // The target's line break becomes a space, to keep one line per row. QString(target) makes
        // a copy for replace() to change, as the cell's text is const. A target of "Shop" over
        // "A1" gives "Mar 05, 24|Shop A1|" and then the status.
        rowTexts_ << date + QLatin1Char('|') + QString(target).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('|') + status;
        ++row;
    }
    // The row after the last one takes the spare height, which keeps the rows packed at the top.
    table_->setRowStretch(row, 1);
}

} // namespace olp
