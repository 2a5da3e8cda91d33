/*
 * Lays out a visit's header once, in the constructor, and afterwards changes just what is visible
 * and how high the scrolling rows are. The figure labels come from the visit rules; each label is
 * turned into a text and perhaps a colour, and some entries get a click action supplied by the
 * caller. The information and figures rows sit in scroll areas of fixed height, fitted again when
 * their content, fonts or scroll range change. applyLayout() picks the small or large arrangement,
 * on building, on showing and when a resize of the watched window crosses the limit. The texts are
 * not computed again, so a changed visit needs a new header.
 */
#include "pages/visits/VisitDetailsHeaderWidget.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/visits/VisitsBloc.h"
#include "models/Money.h"
#include "pages/visits/VisitHeaderInfoRowWidget.h"
#include "pages/visits/VisitHeaderRules.h"
#include "ui/Navigator.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// A small label over a bold value. The colour is invalid unless the caller picks one, and it goes
// to the text style as it is.
QWidget* visitHeaderEntry(const QString& label, const QString& value, QWidget* parent, const QColor& color = QColor())
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(6, 2, 6, 2);
    column->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey700)), box));
    column->addWidget(ZizidTheme::label(value, ZizidTheme::bodyText(15, 700, color), box));
    return box;
}

// Maps a label to its text by comparing strings, so a label here must match visitFigureLabels()
// exactly; an unknown one gives an empty text. The colour is an output that is written for the
// good/bad and over/short figures and left as it came for the rest. "Next Visit" is not handled
// here, since it needs the schedule.
QString visitHeaderFigureValue(const UIVisit& v, const UIVisit* previous, const QString& label, QColor& color)
{
    const QColor green(ZizidTheme::kGreen);
    const QColor red(ZizidTheme::kBrand);
    // Zero counts as bad: 12.50 is green, 0 and -3 are red.
    auto goodBad = [&](double amount) {
        color = amount > 0 ? green : red;
        return currencyText(amount);
    };
    // One rule picks both colour and arrow, so green goes with the up arrow and red with the down
    // arrow.
    auto overShort = [&](double amount) {
        color = visitOverShortIsGood(amount) ? green : red;
        return currencyText(amount) + (visitOverShortIsGood(amount) ? QStringLiteral(" \u2191") : QStringLiteral(" \u2193"));
    };
    if (label == QLatin1String("Est. Gross Sales"))
        return goodBad(visitEstGrossSales(v));
    if (label == QLatin1String("Non-Cash Sales") || label == QLatin1String("Cashless DEX Sales"))
        return currencyText(v.totalCashlessSales);
    if (label == QLatin1String("Cash from DEX"))
        return goodBad(v.totalCashSales);
    if (label == QLatin1String("Counted Cash"))
        return goodBad(v.countedMoney);
    // A missing over/short is shown as an amount of 0 and coloured as 0 would be.
    if (label == QLatin1String("Product O/S"))
        return overShort(v.productOverShort.value_or(0));
    if (label == QLatin1String("DEX O/S"))
        return overShort(v.dexOverShort.value_or(0));
    if (label == QLatin1String("Meter O/S"))
        return overShort(v.meterOverShort.value_or(0));
    if (label == QLatin1String("Refunds"))
        return currencyText(v.refunds.value_or(0));
    if (label == QLatin1String("Change"))
        return currencyText(v.change.value_or(0));
    if (label == QLatin1String("Last Visit"))
        return previous ? visitLastVisitText(*previous) : QString();
    if (label == QLatin1String("Notes"))
        return QStringLiteral("Notes");
    if (label == QLatin1String("Client Info"))
        return v.userAgent ? v.userAgent->clientInfo().value_or(QString()) : QString();
    if (label == QLatin1String("Visit Timestamps"))
        return visitTimestampsText(v.startedAt, v.completedAt);
    return QString();
}

// A row's height: its content's, and the scroll bar's while it shows.
void visitHeaderFitRow(QScrollArea* scroll)
{
    // Judged by the scroll range instead of the bar's visibility, so the answer holds before the
    // row is on screen: a maximum above 0 means that the content is wider than the row. Content 44
    // high with a bar of 14 gives a row of 58, and 44 once everything fits.
    const QScrollBar* bar = scroll->horizontalScrollBar();
    const int barHeight = bar->maximum() > 0 ? bar->sizeHint().height() : 0;
    if (QWidget* content = scroll->widget()) {
        // Measured with the fonts and styles the row is drawn with.
        content->ensurePolished();
        if (content->layout())
            content->layout()->activate();
        scroll->setFixedHeight(content->sizeHint().height() + barHeight);
    }
}

// A row that scrolls sideways when its entries do not fit.
QScrollArea* visitHeaderScrollRow(QWidget* content, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // Fixed in height, so that the header does not take the page's spare room.
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The content widens with the row while there is room, and scrolls once the row is narrower
    // than the content's minimum width.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The rows stand on the header's grey (see the header's style sheet).
    content->setAttribute(Qt::WA_StyledBackground, true);
    scroll->setWidget(content);
    // Narrowing the window can bring the bar up with no change in the content, and the bar would
    // then cover the bottom of the entries. Refitting changes the height alone, which leaves the
    // horizontal range as it is, so this does not loop.
    QObject::connect(scroll->horizontalScrollBar(), &QScrollBar::rangeChanged, scroll, [scroll]() { visitHeaderFitRow(scroll); });
    visitHeaderFitRow(scroll);
    return scroll;
}

} // namespace

// The visit must not be null: it is dereferenced right away. It is shared, because applyLayout()
// reads it again later.
VisitDetailsHeaderWidget::VisitDetailsHeaderWidget(VisitsBloc& visits, PickOrdersBloc& pickOrders,
                                                   std::shared_ptr<CalendarScheduleBloc> calendar, std::shared_ptr<UIVisit> visit,
                                                   Actions actions, QWidget* parent)
    : QWidget(parent), visit_(std::move(visit))
{
    setObjectName(QStringLiteral("visitDetailsHeader"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(ZizidTheme::themed(
        QStringLiteral("#visitDetailsHeader, #visitDetailsHeader QScrollArea, #visitDetailsHeader QScrollArea > QWidget,"
                       " #visitDetailsHeader QScrollArea > QWidget > QWidget { background:$grey200; }")));
    const UIVisit& v = *visit_;
    auto* column = new QVBoxLayout(this);

    infoRow_ = new VisitHeaderInfoRowWidget(visits, pickOrders, visit_, this);
    rows_.push_back(visitHeaderScrollRow(infoRow_, this));
    column->addWidget(rows_.back());

    divider_ = new QFrame(this);
    divider_->setObjectName(QStringLiteral("visitHeaderDivider"));
    divider_->setFixedHeight(1);
    divider_->setStyleSheet(ZizidTheme::themed(QStringLiteral("background:$grey400;")));
    column->addWidget(divider_);

    const auto previous = visits.details().currentPrevVisit();
    // Made without a parent; the scroll area takes ownership when the row is wrapped below.
    auto* figures = new QWidget;
    auto* figuresRow = new QHBoxLayout(figures);
    figuresRow->setContentsMargins(0, 0, 0, 0);
    // "Next Visit" from the schedule of the visit's route: the 151 days from today.
    const QDateTime nowUtc = Platform::instance().clock().now().toUTC();
    // Empty means that there is no schedule, which is not the same as a schedule without days:
    // has_value() is what tells visitFigureLabels() whether a schedule is known.
    std::optional<std::vector<QDateTime>> planned;
    if (calendar)
        planned = calendar->plannedDays(v.routeId, v.posId.value_or(0), QDateTime(nowUtc.date(), QTime(0, 0), Qt::UTC), 150);
    std::vector<ScheduledVisitDay> scheduled;
    if (planned)
        for (const auto& day : *planned)
            scheduled.push_back(ScheduledVisitDay{v.routeId, v.posId.value_or(0), day});
    for (const QString& label : visitFigureLabels(v, previous != nullptr, planned.has_value())) {
        QColor color;
        // The colour stays invalid for "Next Visit"; other figures may set it.
        const QString value = label == QLatin1String("Next Visit")
                                  ? visitNextVisitText(scheduled, v.routeId, v.posId.value_or(0), nowUtc)
                                  : visitHeaderFigureValue(v, previous.get(), label, color);
        // The notes entry already has "Notes" as its value, so its label is blanked to avoid
        // showing the word twice. The comparisons below still use the real label.
        const QString shownLabel = label == QLatin1String("Notes") ? QString() : label;
        figureLabels_ << shownLabel;
        auto* entry = visitHeaderEntry(shownLabel, value, figures, color);
        const bool amounts = label == QLatin1String("Refunds") || label == QLatin1String("Change")
            || label == QLatin1String("Non-Cash Sales") || label == QLatin1String("Cashless DEX Sales");
        const bool texts = label == QLatin1String("Notes") || label == QLatin1String("Client Info");
        if (amounts || texts) {
            // A transparent button laid over the entry makes all of it clickable. It is in no
            // layout and is made after the labels, so it lies on top of them; its 400 by 60 size
            // is clipped to the entry, and an entry larger than that would be clickable in part.
            auto* open = new QPushButton(entry);
            open->setFlat(true);
            open->setObjectName(amounts ? QStringLiteral("updateVisitFigure") : QStringLiteral("textFigure"));
            open->setToolTip(label);
            open->setStyleSheet(QStringLiteral("background:transparent; border:none;"));
            open->setGeometry(0, 0, 400, 60);
            // The action is copied into the connection, so it does not depend on the constructor's
            // argument. An empty one makes the click do nothing.
            std::function<void()> action = amounts ? actions.openAmounts
                                                   : (label == QLatin1String("Notes") ? actions.openNotes : actions.openClientInfo);
            connect(open, &QPushButton::clicked, this, [action]() {
                if (action)
                    action();
            });
        }
        figuresRow->addWidget(entry);
    }
    figuresRow->addStretch();
    auto* figuresScroll = visitHeaderScrollRow(figures, this);
    figures_ = figuresScroll;
    rows_.push_back(figuresScroll);
    column->addWidget(figures_);
    // A row's content grows when its fonts and styles are applied: the row follows.
    for (QScrollArea* row : rows_)
        row->widget()->installEventFilter(this);

    // The exception labels; none for a delivery.
    if (v.posType != PosType::delivery) {
        // A visit without a point-of-sale type gets labels too, since an empty optional differs
        // from delivery. For a delivery labels_ stays null, which the other methods check.
        labels_ = new QWidget(this);
        labels_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* labelsRow = new QHBoxLayout(labels_);
        labelsRow->setContentsMargins(0, 0, 0, 0);
        // The labels of the visit's flags are outlined in red; the exception texts ("Low
        // Sales $…") that end the list are white on red chips.
        const QStringList texts = visitExceptionLabels(v);
        // Relies on the exception texts being the tail of the list. With 5 texts of which 2 are
        // exception texts, firstChip is 3: indexes 0 to 2 are outlined, 3 and 4 become chips.
        const qsizetype firstChip = texts.size() - v.exceptionTexts.size();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (i < firstChip) {
                auto* label = new BorderedLabel(texts[i], QColor(ZizidTheme::kBrand), false, 14, 6, labels_);
                label->setObjectName(QStringLiteral("visitExceptionLabel"));
                labelsRow->addWidget(label);
                continue;
            }
            auto* chip = ZizidTheme::label(texts[i], ZizidTheme::bodyText(16), labels_);
            QFont font = chip->font();
            font.setWeight(QFont::Medium);
            chip->setFont(font);
            chip->setObjectName(QStringLiteral("visitExceptionChip"));
            chip->setFixedHeight(30);
            chip->setStyleSheet(ZizidTheme::themed(
                QStringLiteral("color:white; background:$brand; border-radius:4px; padding:0 8px;")));
            labelsRow->addWidget(chip);
        }
        labelsRow->addStretch();
        column->addWidget(labels_);
    }
    // As high as its rows, never more: the page's spare height goes below the items, so a
    // short list leaves no empty band here and the toolbar under it stays put.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Comes last because it sets the visibility of the divider, the figures and the labels, which
    // must exist by then.
    applyLayout();
}

VisitDetailsHeaderWidget::~VisitDetailsHeaderWidget()
{
    // The guarded pointer reads null if the window was destroyed first.
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
}

bool VisitDetailsHeaderWidget::showsDivider() const
{
    // isHidden() tells what the layout chose even while the window itself is not on screen, where
    // isVisible() would be false.
    return !divider_->isHidden();
}

bool VisitDetailsHeaderWidget::showsFigures() const
{
    return !figures_->isHidden();
}

bool VisitDetailsHeaderWidget::showsExceptionLabels() const
{
    return labels_ && !labels_->isHidden();
}

// A missing start time and 0 both mean not started. Small window: divider and figures. Large
// window, visit started: figures without the divider. Large window, visit planned: neither, and
// the exception labels go with the figures.
void VisitDetailsHeaderWidget::applyLayout()
{
    small_ = isMobile(this);
    const bool notStarted = visit_->startedAt.value_or(0) == 0;
    // A planned visit shows its figures on a small window only.
    const bool figures = small_ || !notStarted;
    divider_->setVisible(small_);
    figures_->setVisible(figures);
    if (labels_)
        labels_->setVisible(figures);
}

// Called on showing, because the header may be built before it stands in its final window. A
// header that is itself the window is not watched, and a move to another window takes the filter
// off the old one.
void VisitDetailsHeaderWidget::watchWindow()
{
    QWidget* window = this->window();
    if (window == watchedWindow_ || window == this)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window;
    window->installEventFilter(this);
}

void VisitDetailsHeaderWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The styles may have been applied since the constructor measured the rows, so they are fitted
    // again.
    for (QScrollArea* row : rows_)
        visitHeaderFitRow(row);
    watchWindow();
    applyLayout();
}

// Serves two kinds of watched object: the rows' contents, whose layout changes refit their row,
// and the window, whose resizes may switch the layout.
bool VisitDetailsHeaderWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
        for (QScrollArea* row : rows_)
            if (row->widget() == watched)
                visitHeaderFitRow(row);
    }
    // Comparing with small_ skips the resizes that stay on the same side of the limit. The event
    // is then passed on, not consumed.
    if (watched == watchedWindow_ && event->type() == QEvent::Resize && isMobile(this) != small_)
        applyLayout();
    return QWidget::eventFilter(watched, event);
}

} // namespace olp
