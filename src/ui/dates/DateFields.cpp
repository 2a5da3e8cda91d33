/*
 * Provides a pill-shaped date field and two fields built on it, one for a single day and one that
 * also takes ranges. A tap on the text opens a CombinedDatePickerPage in an edit dialog. While it
 * is open, picks go into pending_ only; Done turns them into picked_ and tells the owner, so
 * closing by Cancel leaves the field as it was. The arrows only call the owner, who supplies the
 * new label through setInputs().
 */
#include "ui/dates/DateFields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ChevronButton.h"

namespace olp {

namespace datefield {

constexpr int kHeight = 28;
// The narrow width is used together with the arrows: 182 less two arrows of 28 and two lines of 1
// leaves 124 for the text area.
constexpr int kNarrow = 182;
constexpr int kWide = 220;
constexpr int kEditorWidth = 450;

// A tappable area of the pill: white content, a light press effect with radius 8.
class PillArea : public QWidget {
public:
    explicit PillArea(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }
    std::function<void()> onTap;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // Only the left button shows the press effect, and only a left release inside the area
        // counts as a tap.
        if (e->button() == Qt::LeftButton) {
            down_ = true;
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const bool inside = rect().contains(e->position().toPoint());
        // Cleared for any release, also one outside, so the effect does not stay on after an
        // abandoned press.
        down_ = false;
        update();
        if (e->button() == Qt::LeftButton && inside && onTap)
            onTap();
    }
    void paintEvent(QPaintEvent*) override
    {
        if (!down_)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 8, 8);
        // An alpha of 50 out of 255 lightens the pill's colour by about a fifth.
        p.fillPath(path, QColor(255, 255, 255, 50));
    }

private:
    bool down_ = false;
};

// A chevron area of 28 x 28.
class PillArrow : public PillArea {
public:
    PillArrow(ChevronButton::Shape shape, QWidget* parent) : PillArea(parent), shape_(shape) { setFixedSize(kHeight, kHeight); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The press effect is painted first so that the chevron lies on top of it.
        PillArea::paintEvent(e);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Centred in the 28-pixel square: 4 of margin, 20 of chevron, 4 of margin.
        ChevronButton::paintShape(p, shape_, QRectF(4, 4, 20, 20), Qt::white);
    }

private:
    ChevronButton::Shape shape_;
};

QWidget* whiteLine(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setFixedWidth(1);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 180);")); // 0.5 wide: half-covered pixel
    return line;
}

// The editor of both fields: 450 wide, no title, a Cancel that only closes it.
EditDialogOptions editorOptions(std::function<void()> onDone)
{
    EditDialogOptions options;
    options.width = kEditorWidth;
    options.onCancel = []() {};
    options.onDone = std::move(onDone);
    return options;
}

} // namespace datefield

// ---- the pill -----------------------------------------------------------------------

DateFieldPill::DateFieldPill(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dateFieldPill"));
    setFixedHeight(datefield::kHeight);
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    auto* previous = new datefield::PillArrow(ChevronButton::Shape::chevronLeft, this);
    previous->setObjectName(QStringLiteral("datePrevious"));
    previous->setAccessibleName(QStringLiteral("Previous"));
    // The closure looks up the callback at the time of the tap, so setArrows() can replace it
    // later without touching the arrow. An unset callback makes the tap do nothing.
    previous->onTap = [this]() {
        if (onPrevious_)
            onPrevious_();
    };
    auto* next = new datefield::PillArrow(ChevronButton::Shape::chevronRight, this);
    next->setObjectName(QStringLiteral("dateNext"));
    next->setAccessibleName(QStringLiteral("Next"));
    next->onTap = [this]() {
        if (onNext_)
            onNext_();
    };
    auto* text = new datefield::PillArea(this);
    text->setObjectName(QStringLiteral("dateText"));
    text->onTap = [this]() {
        if (onOpen_)
            onOpen_();
    };
    auto* textRow = new QHBoxLayout(text);
    textRow->setContentsMargins(4, 0, 4, 0);
    label_ = new QLabel(text);
    label_->setAlignment(Qt::AlignCenter);
    // Lets presses on the label reach the text area around it, which handles the tap.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    ZizidTheme::textStyle(14, Qt::white).applyTo(label_);
    textRow->addWidget(label_);
    previous_ = previous;
    next_ = next;
    text_ = text;
    leftLine_ = datefield::whiteLine(this);
    rightLine_ = datefield::whiteLine(this);
    row_->addWidget(previous_);
    row_->addWidget(leftLine_);
    // The only part with a stretch, so the text takes over the space when the arrows are hidden.
    row_->addWidget(text_, 1);
    row_->addWidget(rightLine_);
    row_->addWidget(next_);
}

void DateFieldPill::setLabel(const QString& text)
{
    label_->setText(text);
    // The text area is a plain widget with no text of its own, so assistive tools are given the
    // label as its name.
    text_->setAccessibleName(text);
}

QString DateFieldPill::label() const
{
    return label_->text();
}

// The callbacks are replaced even when the arrows are hidden, so none from earlier inputs remains.
void DateFieldPill::setArrows(bool shown, std::function<void()> onPrevious, std::function<void()> onNext)
{
    previous_->setVisible(shown);
    next_->setVisible(shown);
    onPrevious_ = std::move(onPrevious);
    onNext_ = std::move(onNext);
}

QWidget* DateFieldPill::previousArrow() const
{
    return previous_;
}

QWidget* DateFieldPill::nextArrow() const
{
    return next_;
}

QWidget* DateFieldPill::textArea() const
{
    return text_;
}

void DateFieldPill::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The vertical radius is limited to half the height, 14 of 28, so the ends are curved with no
    // straight edge.
    path.addRoundedRect(QRectF(rect()), 18, 18);
    p.fillPath(path, ZizidTheme::brand());
}

// ---- AppDatePicker ------------------------------------------------------------------

AppDatePicker::AppDatePicker(Inputs inputs, QWidget* parent) : QWidget(parent), inputs_(std::move(inputs))
{
    setObjectName(QStringLiteral("appDatePicker"));
    // The initial dates are taken once, here. setInputs() updates the label and the callbacks but
    // leaves the selection alone.
    picked_ = inputs_.initialDates;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    pill_ = new DateFieldPill(this);
    pill_->setFixedWidth(datefield::kNarrow);
    pill_->setOnOpen([this]() { open(); });
    row->addWidget(pill_, 0, Qt::AlignCenter);
    // The argument is passed by value, so setInputs() moves from a copy and not from inputs_ into
    // itself.
    setInputs(inputs_);
}

void AppDatePicker::setInputs(Inputs inputs)
{
    inputs_ = std::move(inputs);
    pill_->setLabel(inputs_.dateLabel);
    pill_->setArrows(true, inputs_.onPrevious, inputs_.onNext);
}

void AppDatePicker::open()
{
    // front() and back() below need at least one date, so a field without dates does not open. The
    // second test keeps another tap from opening a second editor.
    if (picked_.empty() || editor_.isOpen())
        return;
    // Starts from the current dates, so Done without a pick confirms them again.
    pending_.assign(picked_.begin(), picked_.end());
    CombinedDatePickerOptions options;
    options.modes = std::vector<AvailablePickerMode>{AvailablePickerMode::oneDay};
    // The last date is the end and the first is the start; with a single date both are that day.
    auto* page = new CombinedDatePickerPage(picked_.back(), picked_.front(), [this](const PickedDates& dates) { pending_ = dates; },
                                            options);
    page_ = page;
    editor_ = showEditDialog(page, this, datefield::editorOptions([this]() { done(); }));
}

// Entries without a date are dropped first. If nothing remains, the earlier selection stays and
// the owner is still told, with those dates.
void AppDatePicker::done()
{
    const std::vector<QDateTime> dates = presentDates(pending_);
    if (!dates.empty())
        picked_ = dates;
    if (inputs_.onDaysPicked)
        inputs_.onDaysPicked(picked_);
    // Closed after the owner has been told, the reverse of the order in
    // AppMultiDatePicker::commit().
    editor_.close();
}

// ---- AppMultiDatePicker -------------------------------------------------------------

AppMultiDatePicker::AppMultiDatePicker(Inputs inputs, QWidget* parent) : QWidget(parent), inputs_(std::move(inputs))
{
    setObjectName(QStringLiteral("appMultiDatePicker"));
    picked_ = inputs_.initialDates;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    pill_ = new DateFieldPill(this);
    pill_->setOnOpen([this]() { open(); });
    row->addWidget(pill_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    setInputs(inputs_);
}

void AppMultiDatePicker::setInputs(Inputs inputs)
{
    inputs_ = std::move(inputs);
    // The margins come with the inputs, so each call may move the pill within the field.
    layout()->setContentsMargins(inputs_.fieldMargin);
    pill_->setLabel(inputs_.dateLabel);
    // Needs the new inputs in place, since it hands their arrow callbacks to the pill.
    refreshLook();
}

// Unlike setInputs(), this also replaces the selection.
void AppMultiDatePicker::restart(Inputs inputs)
{
    // Copied before the inputs are moved from on the next step, and before setInputs() chooses the
    // pill's look from the selection.
    picked_ = inputs.initialDates;
    setInputs(std::move(inputs));
}

// One picked day gives the narrow pill with arrows; anything else gives the wide one without. It
// has to run after every change of picked_ or of the arrow callbacks.
void AppMultiDatePicker::refreshLook()
{
    const bool one = pickedOneDateTime();
    pill_->setFixedWidth(one ? datefield::kNarrow : datefield::kWide);
    pill_->setArrows(one, inputs_.onPrevious, inputs_.onNext);
}

// Opens with no dates as well, unlike the one-day field; the picker then starts without a start or
// an end.
void AppMultiDatePicker::open()
{
    if (editor_.isOpen())
        return;
    pending_.assign(picked_.begin(), picked_.end());
    CombinedDatePickerOptions options;
    options.modes = inputs_.modes;
    options.filters = inputs_.filters;
    options.maxDaysInPast = inputs_.maxDaysInPast;
    options.selectViewIndex = inputs_.selectViewIndex.value_or(0);
    options.showFastDate = inputs_.showFastDate.value_or(false);
    // Commits a quick span at once, without waiting for Done. This callback also has to be set for
    // the chips to work at all, because the page ignores a chip without it.
    options.onDateFrameSelected = [this](const std::vector<QDateTime>& span) {
        if (inputs_.showFastDate.value_or(false))
            commit(span);
    };
    // An end is passed only when there are two dates or more: March 3 and March 9 give that start
    // and end, while March 3 alone gives a start and no end.
    const std::optional<QDateTime> end = picked_.size() >= 2 ? std::optional<QDateTime>(picked_.back()) : std::nullopt;
    const std::optional<QDateTime> start = picked_.empty() ? std::nullopt : std::optional<QDateTime>(picked_.front());
    auto* page = new CombinedDatePickerPage(end, start, [this](const PickedDates& dates) { pending_ = dates; }, options);
    page_ = page;
    // The dialog is opened from the owner's widget when one is given, otherwise from this field.
    QWidget* from = inputs_.navigationContext ? inputs_.navigationContext.data() : this;
    // Done reads pending_ when pressed, so it commits the latest pick. A range with only its start
    // tapped is committed as that one day.
    editor_ = showEditDialog(page, from, datefield::editorOptions([this]() { commit(presentDates(pending_)); }));
}

void AppMultiDatePicker::commit(const std::vector<QDateTime>& dates)
{
    // The editor closes first, then the owner hears of the dates.
    editor_.close();
    // Stored as given, also when empty; there is no falling back to the earlier dates as in the
    // one-day field.
    picked_ = dates;
    // The pill takes its new width and arrows before the owner is called, so the owner finds the
    // field already matching the dates.
    refreshLook();
    if (inputs_.onDaysPicked)
        inputs_.onDaysPicked(picked_);
}

} // namespace olp
