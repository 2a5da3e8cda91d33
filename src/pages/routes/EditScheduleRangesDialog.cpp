#include "pages/routes/EditScheduleRangesDialog.h"

#include <algorithm>

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/routes/CalendarEditRules.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "models/UIPos.h"
#include "pages/routes/AddScheduleRanges.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

QString rangeRowStyle(bool missing = false)
{
    return missing ? QStringLiteral("QPushButton { border: none; border-bottom: 1px solid #DB2800; background: white; text-align: left;"
                                    " font-size: 18px; color: #DB2800; padding: 10px 12px; }")
                   : QStringLiteral("QPushButton { border: none; background: white; text-align: left; font-size: 18px; color: black;"
                                    " padding: 10px 12px; }");
}

bool sameId(const routes::ScheduleRange& a, const routes::ScheduleRange& b)
{
    return a.id() != 0 && a.id() == b.id();
}

} // namespace

// ---- controller -------------------------------------------------------------------------

void ScheduleRangesController::init(const std::vector<std::shared_ptr<UIScheduleItemStop>>& selectedStops,
                                    const std::vector<std::shared_ptr<SchedulePos1>>& selectedPoses,
                                    const std::vector<std::shared_ptr<UIScheduleItemStop>>& monthStops)
{
    selectedStop = selectedStops.empty() ? nullptr : selectedStops.front();
    selectedPos = selectedPoses.empty() ? nullptr : selectedPoses.front();
    if (isStop) {
        if (selectedStop)
            for (const auto& r : selectedStop->ranges)
                ranges.push_back(std::make_shared<routes::ScheduleRange>(r));
        return;
    }
    if (selectedPos) {
        // The stop that shows this very row (a recomputed month has other row objects).
        for (const auto& stop : monthStops) {
            if (!stop)
                continue;
            const auto rows = stop->poses();
            if (std::find(rows.begin(), rows.end(), selectedPos) != rows.end()) {
                loadVirtualRanges(*stop);
                break;
            }
        }
        for (const auto& r : selectedPos->ranges) {
            const bool ofStop = std::any_of(virtualRanges.begin(), virtualRanges.end(), [&r](const RangePtr& v) { return sameId(*v, r); });
            if (!ofStop)
                ranges.push_back(std::make_shared<routes::ScheduleRange>(r));
        }
    }
}

void ScheduleRangesController::loadVirtualRanges(const UIScheduleItemStop& stop)
{
    for (const auto& r : stop.ranges)
        virtualRanges.push_back(std::make_shared<routes::ScheduleRange>(r));
    ranges.erase(std::remove_if(ranges.begin(), ranges.end(),
                                [this](const RangePtr& r) {
                                    return std::any_of(virtualRanges.begin(), virtualRanges.end(),
                                                       [&r](const RangePtr& v) { return sameId(*v, *r); });
                                }),
                 ranges.end());
}

bool ScheduleRangesController::isVirtual(const RangePtr& range) const
{
    return std::find(virtualRanges.begin(), virtualRanges.end(), range) != virtualRanges.end();
}

void ScheduleRangesController::storeRange(const RangePtr& openedOn, const routes::ScheduleRange& edited)
{
    auto stored = std::make_shared<routes::ScheduleRange>(edited);
    for (auto* list : {&ranges, &virtualRanges}) {
        auto it = std::find(list->begin(), list->end(), openedOn);
        if (openedOn && it != list->end()) {
            *it = stored;
            return;
        }
    }
    ranges.push_back(std::move(stored));
}

bool ScheduleRangesController::removeRange(const RangePtr& range)
{
    if (isVirtual(range))
        return false;
    auto it = std::find(ranges.begin(), ranges.end(), range);
    if (it == ranges.end())
        return true;
    if ((*it)->id() != 0)
        rangesToRemove.push_back(*it);
    ranges.erase(it);
    return true;
}

std::vector<int> ScheduleRangesController::idsToRemove() const
{
    std::vector<int> ids;
    for (const auto& r : rangesToRemove)
        ids.push_back(r->id());
    return ids;
}

std::vector<routes::ScheduleRange> ScheduleRangesController::rangesToUpsert() const
{
    std::vector<routes::ScheduleRange> out;
    for (const auto& r : ranges)
        out.push_back(*r);
    for (const auto& r : virtualRanges)
        out.push_back(*r);
    return out;
}

routes::ScheduleRange ScheduleRangesController::newRange() const
{
    routes::ScheduleRange r;
    r.set_kind(routes::PickOrderAdjustment);
    if (isStop && selectedStop)
        r.set_location_id(selectedStop->customerLocationId);
    if (!isStop && selectedPos && selectedPos->pos)
        r.set_point_of_sale_id(selectedPos->pos->id);
    return r;
}

// ---- one row ------------------------------------------------------------------------------

RangeRow::RangeRow(RangePtr range, std::function<void(const RangePtr&)> onTap, bool isLast, QWidget* parent)
    : QWidget(parent), range_(std::move(range)), onTap_(std::move(onTap)), isLast_(isLast)
{
    setObjectName(QStringLiteral("rangeRow"));
    setFixedHeight(50);
    setCursor(Qt::PointingHandCursor);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 0, 12, 0);
    label_ = ZizidTheme::label(rangeform::dayText(range_->start_at(), QString()) + QStringLiteral(" - ")
                                   + rangeform::dayText(range_->end_at(), QString()),
                               ZizidTheme::bodyText(18, 400, Qt::black), this);
    line->addWidget(label_, 1);
    line->addWidget(ZizidTheme::label(QStringLiteral("›"), ZizidTheme::bodyText(20, 400, Qt::black), this));
}

QString RangeRow::text() const
{
    return label_->text();
}

void RangeRow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
        onTap_(range_);
}

void RangeRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!isLast_)
        p.fillRect(QRectF(0, height() - 0.5, width(), 0.5), QColor(0xFF9E9E9E));
}

// ---- the single-range editor ----------------------------------------------------------------

EditScheduleRange::EditScheduleRange(const routes::ScheduleRange& range, std::function<void(const routes::ScheduleRange&)> onDone,
                                     std::function<void()> onRemove, QWidget* parent)
    : QWidget(parent), range_(range), onDone_(std::move(onDone)), onRemove_(std::move(onRemove))
{
    setObjectName(QStringLiteral("editScheduleRange"));
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(12, 8, 12, 12);
    auto* back = new QPushButton(QStringLiteral("‹"), this);
    back->setObjectName(QStringLiteral("rangeEditorBack"));
    back->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 24px; text-align: left; }"));
    QPointer<EditScheduleRange> self(this);
    connect(back, &QPushButton::clicked, this, [self]() {
        if (Navigator* nav = self ? Navigator::of(self) : nullptr)
            nav->pop();
    });
    col->addWidget(back, 0, Qt::AlignLeft);
    auto* form = new QWidget();
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(1);
    start_ = new QPushButton(form);
    start_->setObjectName(QStringLiteral("rangeStart"));
    end_ = new QPushButton(form);
    end_->setObjectName(QStringLiteral("rangeEnd"));
    kind_ = new QPushButton(form);
    kind_->setObjectName(QStringLiteral("rangeKind"));
    for (auto* b : {start_, end_, kind_}) {
        b->setCursor(Qt::PointingHandCursor);
        rows->addWidget(b);
    }
    kind_->setStyleSheet(rangeRowStyle());
    connect(start_, &QPushButton::clicked, this, [this]() { pickDay(true); });
    connect(end_, &QPushButton::clicked, this, [this]() { pickDay(false); });
    connect(kind_, &QPushButton::clicked, this, [this, self]() {
        auto* picker = new ScheduleRangeKindPicker(range_.kind(), [self](routes::ScheduleRangeKind k) {
            if (self)
                self->setKind(k);
        });
        if (Navigator* nav = Navigator::of(this))
            nav->push(picker);
        else
            delete picker;
    });
    adjustmentRow_ = new QWidget(form);
    auto* adjLine = new QHBoxLayout(adjustmentRow_);
    adjLine->setContentsMargins(12, 4, 12, 4);
    adjLine->addWidget(ZizidTheme::label(QStringLiteral("Adjustment"), ZizidTheme::bodyText(17, 400, Qt::black), adjustmentRow_));
    adjustment_ = new QLineEdit(editrules::adjustmentText(range_.pick_order_adjustment().adjustment()), adjustmentRow_);
    adjustment_->setObjectName(QStringLiteral("rangeAdjustment"));
    adjustment_->setStyleSheet(QStringLiteral("QLineEdit { font-size: 17px; font-weight: 500; color: black; }"));
    adjLine->addWidget(adjustment_, 1);
    adjLine->addWidget(ZizidTheme::label(QStringLiteral("%"), ZizidTheme::bodyText(17, 500, Qt::black), adjustmentRow_));
    connect(adjustment_, &QLineEdit::textChanged, this, [this](const QString& text) {
        range_.mutable_pick_order_adjustment()->set_adjustment(static_cast<float>(editrules::parsedAdjustment(text)));
    });
    rows->addWidget(adjustmentRow_);
    col->addWidget(new ZizidCard(form, ZizidCardStyle{}));
    auto* buttons = new QHBoxLayout();
    done_ = new QPushButton(QStringLiteral("Done"), this);
    done_->setObjectName(QStringLiteral("rangeEditorDone"));
    remove_ = new QPushButton(QStringLiteral("Remove"), this);
    remove_->setObjectName(QStringLiteral("rangeEditorRemove"));
    done_->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 4px;"
                                                           " font-size: 16px; padding: 8px 24px; }")));
    remove_->setStyleSheet(QStringLiteral("QPushButton { background: white; color: #DB2800; border: 1px solid #DB2800; border-radius: 4px;"
                                          " font-size: 16px; padding: 8px 24px; }"));
    connect(done_, &QPushButton::clicked, this, [this]() { done(); });
    connect(remove_, &QPushButton::clicked, this, [this]() {
        if (onRemove_)
            onRemove_();
    });
    buttons->addWidget(done_);
    buttons->addWidget(remove_);
    col->addLayout(buttons);
    col->addStretch(1);
    refresh();
}

void EditScheduleRange::refresh()
{
    const bool noStart = range_.start_at().seconds() <= 0;
    const bool noEnd = range_.end_at().seconds() <= 0;
    start_->setText(rangeform::dayText(range_.start_at(), QStringLiteral("Start at")) + QStringLiteral("  ›"));
    end_->setText(rangeform::dayText(range_.end_at(), QStringLiteral("End at")) + QStringLiteral("  ›"));
    start_->setStyleSheet(rangeRowStyle(triedDone_ && noStart));
    end_->setStyleSheet(rangeRowStyle(triedDone_ && noEnd));
    kind_->setText(QStringLiteral("Kind:  ") + rangeform::kindName(range_.kind()) + QStringLiteral("  ›"));
    adjustmentRow_->setVisible(range_.kind() == routes::PickOrderAdjustment);
}

void EditScheduleRange::setStart(const QDateTime& day)
{
    range_.mutable_start_at()->set_seconds(day.toSecsSinceEpoch());
    refresh();
}

void EditScheduleRange::setEnd(const QDateTime& day)
{
    range_.mutable_end_at()->set_seconds(day.toSecsSinceEpoch());
    refresh();
}

void EditScheduleRange::setKind(routes::ScheduleRangeKind kind)
{
    range_.set_kind(kind);
    if (kind == routes::Holiday)
        range_.mutable_holiday();
    else
        range_.mutable_pick_order_adjustment()->set_adjustment(static_cast<float>(editrules::parsedAdjustment(adjustment_->text())));
    refresh();
}

bool EditScheduleRange::done()
{
    triedDone_ = true;
    refresh();
    if (range_.start_at().seconds() <= 0 || range_.end_at().seconds() <= 0)
        return false;
    if (onDone_)
        onDone_(range_);
    return true;
}

void EditScheduleRange::pickDay(bool start)
{
    const QDateTime today(QDate::currentDate(), QTime(0, 0), Qt::UTC);
    const auto& at = start ? range_.start_at() : range_.end_at();
    const QDateTime initial = at.seconds() > 0 ? QDateTime::fromSecsSinceEpoch(at.seconds(), Qt::UTC) : today;
    // The start stays on or before the end.
    QDateTime earliest = today.addYears(-5);
    QDateTime latest = today.addYears(5);
    if (start && range_.end_at().seconds() > 0)
        latest = QDateTime::fromSecsSinceEpoch(range_.end_at().seconds(), Qt::UTC);
    if (!start && range_.start_at().seconds() > 0)
        earliest = QDateTime::fromSecsSinceEpoch(range_.start_at().seconds(), Qt::UTC);
    QPointer<EditScheduleRange> self(this);
    showDatePicker(this, earliest, std::clamp(initial, earliest, latest), latest).then([self, start](const std::optional<QDateTime>& day) {
        if (!self || !day)
            return;
        start ? self->setStart(*day) : self->setEnd(*day);
    });
}

// ---- the list page ----------------------------------------------------------------------------

EditScheduleRanges::EditScheduleRanges(std::shared_ptr<ScheduleRangesController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller))
{
    setObjectName(QStringLiteral("editScheduleRanges"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(12, 12, 12, 12);
    header_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 500, Qt::black), this);
    header_->setObjectName(QStringLiteral("rangesHeader"));
    col->addWidget(header_);
    col->addWidget(ZizidTheme::label(QStringLiteral("Ranges:"), ZizidTheme::bodyText(16, 600, Qt::black), this));
    auto* listBox = new QWidget(this);
    list_ = new QVBoxLayout(listBox);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(0);
    col->addWidget(listBox);
    add_ = new QPushButton(QStringLiteral("+ Add Range"), this);
    add_->setObjectName(QStringLiteral("rangesAdd"));
    add_->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; text-align: left; padding: 8px 0; }")));
    connect(add_, &QPushButton::clicked, this, [this]() { openEditor(nullptr); });
    col->addWidget(add_, 0, Qt::AlignLeft);
    error_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 500, QColor(0xFFDB2800)), this);
    error_->setObjectName(QStringLiteral("rangesError"));
    error_->setWordWrap(true);
    error_->hide();
    col->addWidget(error_);
    col->addStretch(1);
    redraw();
}

QList<RangeRow*> EditScheduleRanges::rangeRows() const
{
    return findChildren<RangeRow*>();
}

void EditScheduleRanges::showError(const QString& text)
{
    error_->setText(text);
    error_->setVisible(!text.isEmpty());
}

void EditScheduleRanges::redraw()
{
    const auto& c = *controller_;
    QString header;
    if (c.isStop && c.selectedStop)
        header = QString::fromStdString(c.selectedStop->customerLocation.title()) + QStringLiteral(" (")
                 + QString::number(c.selectedStop->poses().size()) + QStringLiteral(" POS)");
    else if (!c.isStop && c.selectedPos && c.selectedPos->pos)
        header = c.selectedPos->pos->code + QStringLiteral(" (") + c.selectedPos->pos->title + QStringLiteral(")");
    header_->setText(header);
    header_->setVisible(!header.isEmpty());
    while (auto* item = list_->takeAt(0)) {
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
    std::vector<RangePtr> shown = c.ranges;
    shown.insert(shown.end(), c.virtualRanges.begin(), c.virtualRanges.end());
    if (shown.empty()) {
        list_->addWidget(ZizidTheme::label(QStringLiteral("Not set"), ZizidTheme::bodyText(16, 400, Qt::gray)));
        return;
    }
    QPointer<EditScheduleRanges> self(this);
    for (std::size_t i = 0; i < shown.size(); ++i)
        list_->addWidget(new RangeRow(shown[i], [self](const RangePtr& r) {
            if (self)
                self->openEditor(r);
        }, i + 1 == shown.size()));
}

EditScheduleRange* EditScheduleRanges::openEditor(const RangePtr& range)
{
    Navigator* nav = Navigator::of(this);
    const routes::ScheduleRange copy = range ? *range : controller_->newRange();
    QPointer<EditScheduleRanges> self(this);
    auto editor = std::make_shared<QPointer<EditScheduleRange>>();
    auto* page = new EditScheduleRange(
        copy,
        [self, range, editor](const routes::ScheduleRange& edited) {
            if (!self)
                return;
            self->controller_->storeRange(range, edited);
            self->redraw();
            if (Navigator* n = Navigator::of(self); n && *editor)
                n->pop();
        },
        [self, range, editor]() {
            if (!self)
                return;
            if (!self->controller_->removeRange(range)) {
                showErrorDialog(QStringLiteral("You can only delete this range from the stop level."), self);
                return;
            }
            self->redraw();
            if (Navigator* n = Navigator::of(self); n && *editor)
                n->pop();
        });
    *editor = page;
    if (nav)
        nav->push(page);
    return page;
}

EditScheduleRanges* showEditScheduleRangesDialog(bool isStop, const std::shared_ptr<CalendarScheduleBloc>& bloc, QWidget* from)
{
    auto controller = std::make_shared<ScheduleRangesController>(isStop);
    controller->init(bloc->selection().selectedStops().valueOr({}), bloc->selection().selectedPoses().valueOr({}),
                     bloc->currentMonthScheduleStops().valueOr({}));
    auto* page = new EditScheduleRanges(controller);
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Edit Ranges");
    options.appBarBackgroundColor = QColor(0xFFEEEEEE);
    auto handle = std::make_shared<EditDialogHandle>();
    options.onCancel = [controller]() { controller->clearRangesToRemove(); };
    std::weak_ptr<CalendarScheduleBloc> weak = bloc;
    QPointer<EditScheduleRanges> p(page);
    options.onDone = [weak, controller, handle, p]() {
        auto b = weak.lock();
        if (!b)
            return;
        if (p)
            p->showError(QString());
        b->ranges().saveScheduleRanges(controller->idsToRemove(), controller->rangesToUpsert()).then([controller, handle, p](bool ok) {
            if (ok) {
                controller->clearRangesToRemove();
                handle->close();
            } else if (p) {
                // The list stays as it is for another try.
                p->showError(QStringLiteral("The ranges could not be saved. Try again."));
            }
        });
    };
    *handle = showEditDialog(page, from, options);
    return page;
}

} // namespace olp
