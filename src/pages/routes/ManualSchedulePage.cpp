/*
 * Shows one route's points of sale for one day in a table that can be searched, filtered and
 * sorted, and lets each row's schedule status be switched. Data comes from three streams of the
 * bloc: a route empties the held rows, a day refills the chooser, and a row list fills the summary
 * and the table. Picks of route or day go only to the bloc and return through those streams.
 * Search, segment and sort work on the rows already held, and refreshTable() turns these into new
 * table rows, whose cells are built from texts computed beforehand.
 */
#include "pages/routes/ManualSchedulePage.h"

#include <algorithm>

#include <QAction>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "models/Money.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "pages/routes/ManualScheduleRules.h"
#include "ui/EditDialog.h"
#include "ui/Icons.h"
#include "ui/dates/DateFields.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/table/AppTable.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "utils/DatePicking.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

constexpr QRgb kScheduledGreen = 0xFF00E031;
constexpr QRgb kNotScheduledYellow = 0xFFFFE602;
constexpr QRgb kFillGreen = 0xFF00E031;
constexpr QRgb kFillTrackGrey = 0xFFBEBEBE;
constexpr QRgb kPageGrey = 0xFFEEEEEE;

// The page's one today, for the "Next Visit" segment and cells and the day chooser.
QDateTime todayMidnight()
{
    return dates::today();
}

// A row's schedule status: "Scheduled" on green or "Not Scheduled" on yellow; a tap
// switches it, with a spinner and no further taps until the save has ended. Its colour is
// at half strength while the pointer is over it.
class ScheduleStatusCell : public QWidget {
public:
    // The cell shares ownership of its row, so the row outlives a change of the table's list, but
    // holds the bloc only weakly: once the bloc is gone a tap does nothing.
    ScheduleStatusCell(std::shared_ptr<SchedulePos1> row, std::weak_ptr<ManualScheduleBloc> bloc, QWidget* parent)
        : QWidget(parent), row_(std::move(row)), bloc_(std::move(bloc))
    {
        setObjectName(QStringLiteral("scheduleStatusCell"));
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(34);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(3, 0, 3, 0);
        // Black on the light yellow, white on the green.
        label_ = new ShrinkToFitLabel(text(), ZizidTheme::bodyText(13, 600, row_->isScheduledForDate ? Qt::white : Qt::black), 1, this);
        label_->setAlignment(Qt::AlignCenter);
        label_->setMinimumFontSize(8);
        spinner_ = new CircularProgressIndicator(this, 2.0);
        spinner_->setFixedSize(18, 18);
        spinner_->hide();
        layout->addWidget(label_, 1);
        layout->addWidget(spinner_, 0, Qt::AlignCenter);
    }
    QString text() const { return row_->isScheduledForDate ? QStringLiteral("Scheduled") : QStringLiteral("Not Scheduled"); }
    bool isHovered() const { return hovered_; }
    bool isBusy() const { return busy_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // QColor made from a QRgb value ignores the alpha part and is opaque, so the half strength
        // has to be set separately.
        QColor c(row_->isScheduledForDate ? kScheduledGreen : kNotScheduledYellow);
        if (hovered_)
            c.setAlphaF(0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // The coloured plate leaves 2 pixels free above and below, so plates of neighbouring rows
        // do not touch: in a cell 34 high it is 30 high.
        p.drawRoundedRect(rect().adjusted(0, 2, 0, -2), 6, 6);
    }
    void enterEvent(QEnterEvent*) override
    {
        hovered_ = true;
        update();
    }
    void leaveEvent(QEvent*) override
    {
        hovered_ = false;
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        auto bloc = bloc_.lock();
        if (busy_ || !bloc)
            return;
        // The flag and the spinner are set before the save starts, so that a second tap is turned
        // away above, and so that an answer given at once still finds the busy state to undo.
        busy_ = true;
        label_->hide();
        spinner_->show();
        // The table can replace its rows, and with them this cell, while the save is running. The
        // guarded pointer is then null and the answer is dropped instead of touching a deleted
        // widget.
        QPointer<ScheduleStatusCell> self(this);
        // A refused save is said once, by the backend client's error alert; the row keeps its
        // status, so the tap can be made again.
        bloc->toggleSchedule(row_).then([self](bool) {
            if (!self)
                return;
            // This runs for an accepted and a refused save alike, as the result is not looked at;
            // otherwise a refusal would leave the cell spinning and deaf to taps.
            self->busy_ = false;
            self->spinner_->hide();
            self->label_->show();
        });
    }

private:
    std::shared_ptr<SchedulePos1> row_;
    std::weak_ptr<ManualScheduleBloc> bloc_;
    ShrinkToFitLabel* label_ = nullptr;
    CircularProgressIndicator* spinner_ = nullptr;
    bool hovered_ = false;
    bool busy_ = false;
};

// One line of text cut with an ellipsis to the width it is given.
class ManualElidedLine : public QLabel {
public:
    ManualElidedLine(QString text, QWidget* parent) : QLabel(parent), full_(std::move(text))
    {
        // The layout ignores the text's own width, so a long text cannot widen the column, and
        // changing the text in resizeEvent() does not ask for another width.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setText(full_);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        // The cut is made from full_ and not from the text on show, so a column that grows wider
        // again gets back the letters it had lost.
        setText(fontMetrics().elidedText(full_, Qt::ElideRight, std::max(0, width())));
    }

private:
    QString full_;
};

// The point of sale's cell: its title, its customer location and its code, one line each,
// cut with an ellipsis where the column is too narrow (the whole text in the tooltip), so
// the three lines stay inside the row.
class PosPlaceCell : public QWidget {
public:
    PosPlaceCell(const manualpage::CellTexts& texts, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("manualPosCell"));
        // Mouse events go through the cell to the widget under it, as in the other cells here that
        // only show something.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(4, 0, 4, 0);
        col->setSpacing(0);
        QStringList whole;
        // Adds one line and widens the cell's wish to fit it. Empty texts are passed over, so they
        // leave no gap. The list of whole texts is captured by reference, which holds because the
        // helper is used only inside this constructor.
        const auto line = [this, col, &whole](const QString& text, double size, int weight, QColor colour) {
            if (text.isEmpty())
                return;
            whole << text;
            auto* l = new ManualElidedLine(text, this);
            ZizidTheme::textStyle(size, colour, weight).applyTo(l);
            // Measured after the style is applied, since the width depends on the font. The 8
            // covers the left and right margins of 4 each: a text 130 pixels wide asks for 138,
            // while short ones stay at the starting 60.
            widest_ = std::max(widest_, l->fontMetrics().horizontalAdvance(text) + 8);
            l->setAlignment(Qt::AlignCenter);
            col->addWidget(l);
        };
        line(texts.posTitle, 13, 500, Qt::black);
        // Where location and title are the same text it is shown once.
        if (texts.posLocation != texts.posTitle)
            line(texts.posLocation, 12, 400, QColor(ZizidTheme::kGrey));
        line(texts.posCode, 12, 400, QColor(ZizidTheme::kGrey));
        setToolTip(whole.join(QLatin1Char('\n')));
    }
    // As wide as the longest line: the cell centres it and cuts it only where the column is
    // narrower.
    QSize sizeHint() const override { return QSize(widest_, QWidget::sizeHint().height()); }

private:
    int widest_ = 60;
};

// A day over its small grey lines (how long ago, how far away, the last telemetry), all
// centred; lines without text are left out.
class DayLinesCell : public QWidget {
public:
    DayLinesCell(const QString& day, const QStringList& lines, const QString& name, QWidget* parent) : QWidget(parent)
    {
        setObjectName(name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(2, 0, 2, 0);
        col->setSpacing(0);
        // This stretch and its equal at the end keep the lines together in the middle of the row,
        // however many of them are left out.
        col->addStretch(1);
        // Each line shrinks to the column rather than being cut.
        auto* main = new ShrinkToFitLabel(day, ZizidTheme::bodyText(13, 500, Qt::black), 1, this);
        main->setAlignment(Qt::AlignCenter);
        main->setMinimumFontSize(9);
        col->addWidget(main);
        for (const QString& line : lines) {
            if (line.isEmpty())
                continue;
            auto* small = new ShrinkToFitLabel(line, ZizidTheme::bodyText(11, 400, QColor(ZizidTheme::kGrey)), 1, this);
            small->setAlignment(Qt::AlignCenter);
            small->setMinimumFontSize(7);
            col->addWidget(small);
        }
        col->addStretch(1);
    }
};

// The fill level: a 100-pixel green bar on grey filled to the level, the whole percentage
// in white over it, and the stockouts under it.
class FillBar : public QWidget {
public:
    FillBar(double fraction, QString level, QWidget* parent) : QWidget(parent), fraction_(fraction), level_(std::move(level))
    {
        setObjectName(QStringLiteral("manualFillBar"));
        // The class is local to this file, so other code cannot name its type; the property lets
        // the level be read through a plain QObject.
        setProperty("level", level_);
        // 100 pixels where the column has room, narrower in a narrow window.
        setFixedHeight(18);
        setMinimumWidth(40);
        setMaximumWidth(100);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return QSize(100, 18); }
    double fraction() const { return fraction_; }
    const QString& level() const { return level_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kFillTrackGrey));
        p.drawRoundedRect(rect(), 4, 4);
        // At zero or below only the grey track is drawn. Otherwise the green part is the fraction
        // of the present width: 0.75 gives 75 pixels on a bar of 100 and 30 on one squeezed to 40.
        // A fraction above 1 is clipped at the widget's edge and looks full.
        if (fraction_ > 0) {
            p.setBrush(QColor::fromRgba(kFillGreen));
            p.drawRoundedRect(QRectF(0, 0, width() * fraction_, height()), 4, 4);
        }
        QFont f = font();
        f.setPixelSize(11);
        f.setWeight(QFont::DemiBold);
        p.setFont(f);
        p.setPen(Qt::white);
        // Centred over the whole bar and not over the green part, so the text stays in place
        // whatever the level.
        p.drawText(rect(), Qt::AlignCenter, level_);
    }

private:
    double fraction_;
    QString level_;
};

QWidget* fillCell(const manualpage::CellTexts& texts, QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("manualFillCell"));
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    col->addStretch(1);
    // The alignment lets the bar keep its own width in the middle of the cell instead of being
    // stretched with the column.
    col->addWidget(new FillBar(texts.fillFraction, texts.fillLevel, box), 0, Qt::AlignHCenter);
    auto* stockouts = ZizidTheme::label(texts.stockouts, ZizidTheme::bodyText(12, 400, Qt::black), box);
    stockouts->setObjectName(QStringLiteral("manualStockouts"));
    stockouts->setAlignment(Qt::AlignCenter);
    col->addWidget(stockouts);
    col->addStretch(1);
    return box;
}

class ManualScheduleRow : public AppTableGroup {
public:
    // The day and the moment are handed in and not read here, so that all rows of one refresh
    // count "ago" and "away" from the same instant, the one the sorting used as well.
    ManualScheduleRow(std::shared_ptr<SchedulePos1> row, std::weak_ptr<ManualScheduleBloc> bloc, QPointer<QWidget> page, QDateTime today,
                      QDateTime now)
        : row_(std::move(row)), bloc_(std::move(bloc)), page_(std::move(page)), today_(std::move(today)), now_(std::move(now))
    {
    }

    std::vector<AppTableItem> data() const override
    {
        const auto& pos = row_->pos;
        // The texts are computed once for all cells. Each builder below captures a copy and not
        // this object, so it can run later than data() and does not depend on the group still
        // being there.
        const manualpage::CellTexts texts = manualpage::cellTexts(*row_, today_, now_);
        std::vector<AppTableItem> cells;
        cells.push_back(AppTableItem::childItem(
            [texts](QWidget* parent) -> QWidget* {
                return new DayLinesCell(texts.lastVisit, {texts.lastVisitAgo, texts.telemetryAgo}, QStringLiteral("manualLastVisitCell"), parent);
            },
            10));
        cells.push_back(AppTableItem::childItem(
            [texts](QWidget* parent) -> QWidget* {
                return new DayLinesCell(texts.nextVisit, {texts.nextVisitAway}, QStringLiteral("manualNextVisitCell"), parent);
            },
            10));
        cells.push_back(AppTableItem::childItem([texts](QWidget* parent) -> QWidget* { return new PosPlaceCell(texts, parent); }, 22));
        cells.push_back(AppTableItem::textItem(texts.account, 15));
        cells.push_back(AppTableItem::textItem(texts.sales, 10));
        cells.push_back(AppTableItem::textItem(texts.cash, 10));
        cells.push_back(AppTableItem::childItem([texts](QWidget* parent) -> QWidget* { return fillCell(texts, parent); }, 10));
        const auto order = row_->pickOrder;
        cells.push_back(AppTableItem::childItem(
            [order](QWidget* parent) -> QWidget* {
                // A row without a pick order still gets an empty widget, so the cells after it
                // keep their columns.
                if (!order)
                    return new QWidget(parent);
                return new PicKOrderStatusTag(QString::fromStdString(order->status()), parent);
            },
            10));
        cells.push_back(AppTableItem::textItem(texts.estimatedOrder, 10));
        // Local copies keep "this" out of the capture: the builder itself holds the row, and the
        // bloc stays weakly held.
        auto row = row_;
        auto bloc = bloc_;
        cells.push_back(AppTableItem::childItem([row, bloc](QWidget* parent) -> QWidget* { return new ScheduleStatusCell(row, bloc, parent); }, 12));
        // An id of 0 stands for a row without a point of sale. The tap then does nothing, just as
        // when the page is gone or no opener has been set.
        const int posId = pos ? pos->id : 0;
        auto page = page_;
        cells.push_back(AppTableItem::textItem(QStringLiteral("›"), 5, [page, posId]() {
            if (page && posId && pageOpeners().openPointOfSale)
                pageOpeners().openPointOfSale(page, posId);
        }));
        return cells;
    }

private:
    std::shared_ptr<SchedulePos1> row_;
    std::weak_ptr<ManualScheduleBloc> bloc_;
    QPointer<QWidget> page_;
    QDateTime today_;
    QDateTime now_;
};

QWidget* summaryItem(const QString& label, const QString& value, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* v = ZizidTheme::label(value, ZizidTheme::bodyText(14, 600, Qt::black), box);
    v->setObjectName(QStringLiteral("summaryValue"));
    col->addWidget(v);
    col->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey)), box));
    return box;
}

} // namespace

ManualSchedulePage::ManualSchedulePage(std::shared_ptr<ManualScheduleBloc> bloc, QWidget* parent) : ShellPage(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("manualSchedulePage"));
    setBar(new QLabel(QStringLiteral("Manual Schedule")));

    auto* body = new QWidget();
    body->setObjectName(QStringLiteral("manualScheduleBody"));
    body->setAttribute(Qt::WA_StyledBackground, true);
    // The rule names the body by its object name, so the widgets inside do not take over the grey.
    // name() leaves out the alpha, turning 0xFFEEEEEE into "#eeeeee".
    body->setStyleSheet(QStringLiteral("#manualScheduleBody { background: %1; }").arg(QColor::fromRgba(kPageGrey).name()));
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(12, 8, 12, 8);
    auto* top = new QHBoxLayout();
    top->addStretch(1);
    routeChip_ = new QPushButton();
    routeChip_->setObjectName(QStringLiteral("manualRouteChip"));
    routeChip_->setCursor(Qt::PointingHandCursor);
    routeChip_->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPushButton { background: $brand; color: white; font-size: 14px; border-radius: 16px; padding: 6px 16px; }")));
    connect(routeChip_, &QPushButton::clicked, this, [this]() { pickRoute(); });
    top->addWidget(routeChip_);
    // Built without inputs; showDate() supplies the day, the label and the callbacks when the bloc
    // reports its date.
    dayChooser_ = new AppMultiDatePicker({});
    dayChooser_->setObjectName(QStringLiteral("manualDayChooser"));
    top->addWidget(dayChooser_);
    col->addLayout(top);

    // The pages are addressed by number elsewhere, so the order of adding counts: 0 is the
    // message, 1 the spinner and 2 the summary with the table. showRoute() picks 0 or 1,
    // showRows() picks 2.
    stack_ = new QStackedWidget();
    message_ = ZizidTheme::label(QStringLiteral("Select route to start"), ZizidTheme::bodyText(16, 500, QColor(ZizidTheme::kGrey)));
    message_->setObjectName(QStringLiteral("manualMessage"));
    message_->setAlignment(Qt::AlignCenter);
    stack_->addWidget(message_);
    auto* waiting = new QWidget();
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addStretch(1);
    waitingLayout->addWidget(new CircularProgressIndicator(waiting), 0, Qt::AlignCenter);
    waitingLayout->addStretch(1);
    stack_->addWidget(waiting);

    content_ = new QWidget();
    auto* contentCol = new QVBoxLayout(content_);
    contentCol->setContentsMargins(0, 0, 0, 0);
    summary_ = new QWidget(content_);
    summary_->setObjectName(QStringLiteral("manualSummary"));
    summary_->setStyleSheet(QStringLiteral("#manualSummary { background: white; border-radius: 6px; }"));
    summary_->setMinimumHeight(35);
    // The figures wrap on a narrow window.
    new FlowLayout(summary_, 32);
    contentCol->addWidget(summary_);
    auto* lineBox = new QWidget(content_);
    auto* line = new FlowLayout(lineBox, 40);
    line->setContentsMargins(0, 0, 0, 0);
    search_ = new QLineEdit(content_);
    search_->setObjectName(QStringLiteral("manualSearch"));
    search_->setFixedSize(300, 38);
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: none; color: black; font-size: 14px; }"));
    search_->addAction(icons::icon(QStringLiteral("search"), QColor(0xFFBEBEBE)), QLineEdit::LeadingPosition);
    auto* clear = search_->addAction(icons::icon(QStringLiteral("remove_circle_outline"), QColor(0xFF757575)), QLineEdit::TrailingPosition);
    // Clearing a field that holds text already refreshes the table through textChanged; a field
    // that is empty sends no such signal, so the refresh is also asked for here.
    connect(clear, &QAction::triggered, this, [this]() {
        search_->clear();
        search_->clearFocus();
        refreshTable();
    });
    connect(search_, &QLineEdit::textChanged, this, [this]() { refreshTable(); });
    line->addWidget(search_);
    auto* segments = new QWidget(content_);
    segments->setObjectName(QStringLiteral("manualSegments"));
    segments->setFixedHeight(50);
    segments->setMinimumWidth(340);
    segments->setMaximumWidth(500);
    segments->setStyleSheet(ZizidTheme::themed(QStringLiteral("#manualSegments { background:$grey200; border-radius:8px; }"
                                                              "QPushButton { border:none; border-radius:6px; padding:6px 10px; font-size:14px; }"
                                                              "QPushButton:checked { background:white; color:$brand; }")));
    auto* segmentRow = new QHBoxLayout(segments);
    segmentRow->setContentsMargins(3, 3, 3, 3);
    // The position of a label is its meaning: refreshTable() casts the index to
    // manualpage::Segment, so the order here has to stay that of the enum.
    const QStringList labels{QStringLiteral("All"), QStringLiteral("Scheduled"), QStringLiteral("Next Visit"), QStringLiteral("Not Scheduled")};
    for (int i = 0; i < labels.size(); ++i) {
        auto* b = new QPushButton(labels[i], segments);
        b->setCheckable(true);
        b->setChecked(i == 0);
        connect(b, &QPushButton::clicked, this, [this, i]() { selectSegment(i); });
        segments_ << b;
        segmentRow->addWidget(b, 1);
    }
    line->addWidget(segments);
    contentCol->addWidget(lineBox);
    // The sort callback and the stream listeners below hold the page through this guarded pointer,
    // so a call that comes after the page's end finds null and does nothing.
    QPointer<ManualSchedulePage> self(this);
    AppTableOptions tableOptions;
    tableOptions.fillHeight = true;
    auto titles = manualpage::columnTitles([self](int key) {
        if (self)
            self->onSort(key);
    });
    // A title with a second line keeps each on one line, its font shrinking to the column.
    for (auto& title : titles)
        if (title.text && title.subtext)
            title.child = [text = *title.text, subtext = *title.subtext](QWidget* parent) -> QWidget* {
                auto* box = new QWidget(parent);
                box->setObjectName(QStringLiteral("manualTwoLineTitle"));
                // The box covers the title, so it lets taps through to the widget beneath.
                box->setAttribute(Qt::WA_TransparentForMouseEvents);
                box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
                auto* lines = new QVBoxLayout(box);
                lines->setContentsMargins(0, 0, 0, 0);
                lines->setSpacing(0);
                auto* first = new ShrinkToFitLabel(text, ZizidTheme::textStyle(14, Qt::black, 400), 1, box);
                first->setAlignment(Qt::AlignCenter);
                first->setMinimumFontSize(9);
                auto* second = new ShrinkToFitLabel(subtext, ZizidTheme::textStyle(10, Qt::black, 400), 1, box);
                second->setAlignment(Qt::AlignCenter);
                second->setMinimumFontSize(8);
                lines->addWidget(first);
                lines->addWidget(second);
                return box;
            };
    table_ = new AppTable(titles, {}, tableOptions, content_);
    table_->setObjectName(QStringLiteral("manualTable"));
    noItems_ = ZizidTheme::label(QStringLiteral("There are no items"), ZizidTheme::bodyText(14), content_);
    noItems_->setAlignment(Qt::AlignCenter);
    // Table and notice share the same place with equal stretch; refreshTable() shows one and hides
    // the other.
    contentCol->addWidget(table_, 1);
    contentCol->addWidget(noItems_, 1);
    stack_->addWidget(content_);
    col->addWidget(stack_, 1);
    setBody(body);

    // Each opening starts anew: no route, today.
    bloc_->selectRoute(nullptr);
    bloc_->setDefault();

    // The listeners come last for two reasons: they write to the chip, chooser, stack, summary and
    // table, which must exist by then, and the shared bloc has just been reset, so values of an
    // earlier opening are not what the page starts from.
    bloc_->selectedRoute().listen(this, [self](const std::shared_ptr<UIRoute>& route) {
        if (self)
            self->showRoute(route);
    });
    bloc_->selectedDate().listen(this, [self](const QDateTime& date) {
        if (self)
            self->showDate(date);
    });
    bloc_->schedulesList().listen(this, [self](const ScheduleRowList& rows) {
        if (self)
            self->showRows(rows);
    });
}

ManualSchedulePage::~ManualSchedulePage()
{
    // When the base class destructors run, the override of hideEvent() is no longer reached, so a
    // page destroyed while visible has to report its end here.
    bloc_->setShown(false);
}

void ManualSchedulePage::showEvent(QShowEvent* event)
{
    ShellPage::showEvent(event);
    bloc_->setShown(true);
}

void ManualSchedulePage::hideEvent(QHideEvent* event)
{
    ShellPage::hideEvent(event);
    bloc_->setShown(false);
}

void ManualSchedulePage::showRoute(const std::shared_ptr<UIRoute>& route)
{
    routeChip_->setText(route ? route->code : QStringLiteral("Select Route"));
    // From here until the new route's list arrives there is nothing to filter. With the flag down,
    // a search, segment or sort tap in the meantime only stores its choice, and refreshTable()
    // returns at once.
    haveRows_ = false;
    rows_.clear();
    stack_->setCurrentIndex(route ? 1 : 0);
}

// Rebuilds all inputs of the chooser for the new day. Rows and stack are left alone; they change
// when the bloc sends its next list.
void ManualSchedulePage::showDate(const QDateTime& date)
{
    AppMultiDatePicker::Inputs in;
    in.initialDates = {date};
    in.dateLabel = manualpage::dayLabel(date, todayMidnight());
    in.fieldMargin = QMargins(8, 8, 8, 8);
    in.navigationContext = this;
    // With one day as the only mode, the first picked date is all that onDaysPicked needs to read.
    in.modes = std::vector<AvailablePickerMode>{AvailablePickerMode::oneDay};
    in.filters = std::vector<FastDateFilter>{FastDateFilter::last7Days, FastDateFilter::last30days, FastDateFilter::year};
    in.showFastDate = false;
    // The chooser keeps these callbacks, so they hold the bloc weakly and do not prolong its life.
    // They change only the bloc's date; the new day reaches the chooser when the stream calls
    // showDate() again.
    std::weak_ptr<ManualScheduleBloc> weak = bloc_;
    in.onPrevious = [weak]() {
        if (auto b = weak.lock())
            b->selectPreviousDate();
    };
    in.onNext = [weak]() {
        if (auto b = weak.lock())
            b->selectNextDate();
    };
    in.onDaysPicked = [weak](const std::vector<QDateTime>& picked) {
        // An empty pick changes nothing. Of a picked value only the calendar day is used, so a
        // pick carrying 14:30 selects the same day as one at midnight.
        if (auto b = weak.lock(); b && !picked.empty())
            b->selectDate(manualschedule::midnightOf(picked.front().date()));
    };
    dayChooser_->setInputs(std::move(in));
}

void ManualSchedulePage::showRows(const ScheduleRowList& rows)
{
    // A list that arrives after the route was cleared is dropped; otherwise it would replace the
    // "Select route to start" message with a table that belongs to no route.
    if (!bloc_->selectedRoute().valueOr(nullptr))
        return;
    rows_ = rows;
    haveRows_ = true;
    stack_->setCurrentIndex(2);
    // The summary describes the whole route, whatever the filters.
    auto* layout = summary_->layout();
    // takeAt() hands the item over without deleting it or its widget, so both are deleted here,
    // the widget first because it is reached through the item. The loop ends when the layout is
    // empty and takeAt() returns null.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout->setContentsMargins(12, 4, 12, 4);
    for (const auto& [label, value] : manualpage::summaryFigures(manualpage::summaryOf(rows_)))
        layout->addWidget(summaryItem(label, value, summary_));
    summary_->setVisible(!rows_.empty());
    refreshTable();
}

// The one way to the table for new rows, search, segment and sort. It makes shown_ anew from rows_
// and leaves rows_ whole, so loosening a filter brings rows back without asking the bloc.
void ManualSchedulePage::refreshTable()
{
    if (!haveRows_)
        return;
    const QDateTime today = todayMidnight();
    const QDateTime now = Platform::instance().clock().now();
    shown_ = manualpage::filterRows(rows_, static_cast<manualpage::Segment>(segment_), search_->text(), today);
    manualpage::sortRows(shown_, sortKey_, ascending_, now, today);
    AppTableRows tableRows;
    tableRows.reserve(shown_.size());
    for (const auto& row : shown_)
        tableRows.push_back(std::make_shared<ManualScheduleRow>(row, bloc_, QPointer<QWidget>(this), today, now));
    table_->setRows(std::move(tableRows));
    // The choice depends on the route's rows and not on the filtered ones: with 20 rows and a
    // search that matches none, the table stays with its titles and no rows, and the notice
    // appears only when the route itself has none.
    table_->setVisible(!rows_.empty());
    noItems_->setVisible(rows_.empty());
}

void ManualSchedulePage::selectSegment(int segment)
{
    segment_ = segment;
    // The buttons are checkable and not in a group, so a tap flips the tapped one by itself.
    // Setting all of them leaves exactly one checked, also when the active segment is tapped
    // again.
    for (int i = 0; i < segments_.size(); ++i)
        segments_[i]->setChecked(i == segment);
    refreshTable();
}

void ManualSchedulePage::onSort(int key)
{
    // Every tap turns the direction, also one that picks another column.
    sortKey_ = key;
    // Example: sorted ascending by one column, a tap on another sorts that one descending, and the
    // next tap on either of them sorts ascending.
    ascending_ = !ascending_;
    refreshTable();
}

void ManualSchedulePage::pickRoute()
{
    // The picker's callback has to close a dialog that can only be made once the picker exists.
    // The shared handle solves this: it starts empty, the callback keeps a copy of the pointer,
    // and the last line fills it in.
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<ManualScheduleBloc> weak = bloc_;
    auto* picker = RoutesPicker::single([weak, handle](const std::shared_ptr<UIRoute>& route) {
        // Only the bloc is told of the choice; the chip and the spinner follow through
        // showRoute(). The dialog closes even if the bloc is gone.
        if (auto b = weak.lock())
            b->selectRoute(route);
        handle->close();
    });
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Route");
    *handle = showEditDialog(picker, this, std::move(options));
}

} // namespace olp
