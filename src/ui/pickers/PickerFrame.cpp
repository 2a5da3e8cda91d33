/*
 * Supplies the parts that pickers are put together from: the rounded panel, headers, a search
 * field, check marks, cards, chips, and the message and waiting views. Input leaves the buttons
 * and the check row through callbacks given at construction, and the cards through their tapped
 * signal. Closing goes through closeTopmost(), which starts at the widget it is given and looks
 * outwards, so a back button closes the page or dialog it stands in. Colours come mostly from
 * pickerColors and text styles from ZizidTheme, which keeps the parts alike.
 */
#include "ui/pickers/PickerFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "ui/EditDialog.h"
#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/ShellIcons.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"

namespace olp {

namespace {

// The page of the navigator that holds the widget (the widget's ancestor the navigator
// shows), or null.
QWidget* pickerPageIn(Navigator* navigator, QWidget* widget)
{
    QWidget* page = widget;
    // Climbs until the widget is a direct child of the navigator. A widget outside the navigator
    // runs out of parents and ends as null.
    while (page && page->parentWidget() != navigator)
        page = page->parentWidget();
    return page && navigator->holds(page) ? page : nullptr;
}

} // namespace

// Tries the navigator first, then the edit dialog around the picker, and closes at most one of
// them. False means that nothing was closed, also for a null picker.
bool closeTopmost(QWidget* picker)
{
    if (!picker)
        return false;
    if (Navigator* navigator = Navigator::of(picker)) {
        QWidget* page = pickerPageIn(navigator, picker);
        // An ordinary page goes only while the depth is above 1, so the navigator's last page is
        // never removed. At depth 1 the call falls through to the edit dialog below.
        if (page && navigator->depth() > 1 && navigator->modalRoutes().indexOf(page) < 0) {
            navigator->removeRoute(page);
            return true;
        }
        // A modal route may go at any depth, since the depth rule above guards ordinary pages
        // only.
        if (page && navigator->modalRoutes().contains(page)) {
            navigator->removeRoute(page);
            return true;
        }
    }
    const auto editor = EditDialogHandle::of(picker);
    if (editor.isValid() && editor.isOpen()) {
        editor.close();
        return true;
    }
    return false;
}

// ---- panel and headers ---------------------------------------------------------------

PickerPanel::PickerPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pickerPanel"));
    body_ = new QVBoxLayout(this);
    body_->setContentsMargins(8, 8, 8, 8);
    body_->setSpacing(8);
}

void PickerPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    // Only the rounded shape is filled, so whatever lies behind the panel shows at its corners.
    painter.fillPath(path, QColor(pickerColors::kPanel));
}

PickerBackButton::PickerBackButton(QWidget* parent, std::function<void()> beforeClosing) : QPushButton(parent)
{
    setObjectName(QStringLiteral("pickerBack"));
    setIcon(icons::icon(QStringLiteral("arrow_back")));
    setIconSize(QSize(24, 24));
    setFixedSize(42, 42);
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Back"));
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    // The callback runs while the picker is still open, so it can read or reset the picker's state
    // before the close. The button passes itself as the starting point, and when there is nothing
    // to close the click does no more than the callback.
    connect(this, &QPushButton::clicked, this, [this, beforeClosing]() {
        if (beforeClosing)
            beforeClosing();
        closeTopmost(this);
    });
}

PickerTextAction::PickerTextAction(const QString& text, QColor color, std::function<void()> onTap, QWidget* parent)
    : QPushButton(text, parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 6px 10px; %1 }")
                      .arg(ZizidTheme::appText(17, color, 600).css()));
    // Calling an empty std::function throws, so without an action the click is left unconnected.
    if (onTap)
        connect(this, &QPushButton::clicked, this, [onTap]() { onTap(); });
}

PickerHeaderBar::PickerHeaderBar(const QString& title, QList<QWidget*> actions, bool backButton, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pickerHeaderBar"));
    // A plain QWidget paints its palette's window colour only with this switched on; the palette
    // set below would otherwise not show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(pickerColors::kPanel));
    setPalette(p);
    setFixedHeight(52);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 8, 4);
    row->setSpacing(4);
    if (backButton) {
        back_ = new PickerBackButton(this);
        row->addWidget(back_);
    }
    auto* label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("pickerHeaderTitle"));
    ZizidTheme::appText(18, Qt::black, 600).applyTo(label);
    row->addWidget(label, 1);
    // The bar takes ownership of the actions and lines them up at the right, in the list's order,
    // pushed there by the stretching title. Entries must not be null.
    for (QWidget* a : actions) {
        a->setParent(this);
        row->addWidget(a);
    }
}

// Gives a real bar that takes no room instead of a null pointer. The zero height replaces the 52
// set by the constructor.
PickerHeaderBar* PickerHeaderBar::hidden(QWidget* parent)
{
    auto* bar = new PickerHeaderBar(QString(), {}, false, parent);
    bar->setFixedHeight(0);
    bar->hide();
    return bar;
}

PickerHeaderRow::PickerHeaderRow(const QString& title, bool backButton, QWidget* action, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pickerHeaderRow"));
    setFixedHeight(42);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The title is centred on the row: both sides take the same width.
    auto* left = new QWidget(this);
    auto* leftRow = new QHBoxLayout(left);
    leftRow->setContentsMargins(0, 0, 0, 0);
    if (backButton) {
        back_ = new PickerBackButton(left);
        leftRow->addWidget(back_);
    }
    leftRow->addStretch(1);
    title_ = new QLabel(title, this);
    title_->setObjectName(QStringLiteral("pickerHeaderTitle"));
    title_->setAlignment(Qt::AlignCenter);
    ZizidTheme::appText(18, Qt::black, 600).applyTo(title_);
    auto* right = new QWidget(this);
    auto* rightRow = new QHBoxLayout(right);
    rightRow->setContentsMargins(0, 0, 0, 0);
    rightRow->addStretch(1);
    // The action is optional; when given, it passes to the right-hand side, which then owns it.
    if (action) {
        action->setParent(right);
        rightRow->addWidget(action);
    }
    // With stretches of 1, 2 and 1, a row 400 wide splits into 100, 200 and 100 as long as the
    // contents fit, which puts the title's centre at 200 with or without buttons.
    row->addWidget(left, 1);
    row->addWidget(title_, 2);
    row->addWidget(right, 1);
}

PickerSearchField::PickerSearchField(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("pickerSearch"));
    setPlaceholderText(QStringLiteral("Search"));
    setClearButtonEnabled(false);
    addAction(shellIcons::icon(QStringLiteral("search"), QColor(pickerColors::kSecondary)), QLineEdit::LeadingPosition);
    setMinimumHeight(44);
    setStyleSheet(QStringLiteral("QLineEdit { background: white; border: none; border-radius: 22px; padding: 0 12px; %1 }")
                      .arg(ZizidTheme::appText(16, Qt::black, 400).css()));
}

// ---- marks, cards, chips -------------------------------------------------------------

void paintPickerCheckCircle(QPainter& painter, const QRectF& square, QColor color)
{
    // Saved here and restored at the end, so the caller's pen, brush and render hints survive.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset of one pixel keeps the smoothed edge of the circle inside the square.
    const QRectF circle = square.adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(circle);
    QPainterPath check;
    // The tick is placed in fractions of the width, vertically too, so the area passed in should
    // be square.
    const double s = circle.width();
    check.moveTo(circle.left() + s * 0.27, circle.top() + s * 0.52);
    check.lineTo(circle.left() + s * 0.43, circle.top() + s * 0.68);
    check.lineTo(circle.left() + s * 0.74, circle.top() + s * 0.36);
    // The stroke grows with the circle but stays at least 1.5 wide: a 24 square gives a circle of
    // 22 and a stroke of 2.2, while circles under 15 get 1.5.
    painter.setPen(QPen(Qt::white, std::max(1.5, s * 0.1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(check);
    painter.restore();
}

PickerCheckMark::PickerCheckMark(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setObjectName(QStringLiteral("pickerCheckMark"));
    const int size = kind == ListCircle ? 24 : 50;
    setFixedSize(size, size);
    // Clicks pass through to the widget underneath, so a mark lying on a card does not swallow the
    // card's tap.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PickerCheckMark::setChecked(bool checked)
{
    if (checked_ == checked)
        return;
    checked_ = checked;
    update();
}

void PickerCheckMark::paintEvent(QPaintEvent*)
{
    // An unchecked mark draws nothing but keeps its fixed size, so checking it does not shift the
    // layout.
    if (!checked_)
        return;
    QPainter painter(this);
    if (kind_ == ListCircle) {
        paintPickerCheckCircle(painter, QRectF(rect()));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath check;
    // The inset of 6 leaves room for the round ends of the 6 wide pen, which reach 3 beyond the
    // points. In the 50 square the tick runs from (6, 26.9) through (19.3, 39.4) to (44, 11.7).
    const QRectF r = QRectF(rect()).adjusted(6, 6, -6, -6);
    check.moveTo(r.left(), r.top() + r.height() * 0.55);
    check.lineTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.88);
    check.lineTo(r.right(), r.top() + r.height() * 0.15);
    painter.setPen(QPen(QColor(pickerColors::kAccent), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(check);
}

ZizidCardStyle PickerCard::shadowStyle()
{
    ZizidCardStyle style;
    style.shadow = true;
    return style;
}

PickerCard::PickerCard(QWidget* parent, ZizidCardStyle style) : ZizidCard(nullptr, std::move(style), parent)
{
    setCursor(Qt::PointingHandCursor);
}

void PickerCard::mousePressEvent(QMouseEvent* event)
{
    // Assigned on every press, so pressing another button drops an earlier left press.
    pressed_ = event->button() == Qt::LeftButton;
    ZizidCard::mousePressEvent(event);
}

void PickerCard::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap needs both the press and the release of the left button on this card; a drag that ends
    // outside it is not one.
    const bool tap = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    ZizidCard::mouseReleaseEvent(event);
    // Emitted last, with the press already cleared, so slots find the card back in its resting
    // state.
    if (tap)
        Q_EMIT tapped();
}

PickerChip::PickerChip(const QString& text, bool chosen, QWidget* parent, int fontSize) : QPushButton(text, parent), fontSize_(fontSize)
{
    setCursor(Qt::PointingHandCursor);
    // Starts from the opposite state, because setChosen() returns early when nothing changes and
    // the chip would then get no style. For a chosen chip this stores false, and setChosen(true)
    // goes through.
    chosen_ = !chosen;
    setChosen(chosen);
}

void PickerChip::setChosen(bool chosen)
{
    if (chosen_ == chosen)
        return;
    chosen_ = chosen;
    // The ground alone tells a chosen chip from the others; the text is white on both.
    const QColor ground(chosen ? pickerColors::kAccent : pickerColors::kChipGrey);
    setStyleSheet(QStringLiteral("QPushButton { background: %1; border: none; border-radius: 16px; padding: 6px 14px; %2 }")
                      .arg(ground.name(), ZizidTheme::appText(fontSize_, Qt::white, 500).css()));
}

PickerCheckRow::PickerCheckRow(const QString& label, std::function<void(bool)> onToggled, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    box_ = new QCheckBox(label, this);
    box_->setCursor(Qt::PointingHandCursor);
    // A compact box drawn the same on every platform style.
    box_->setStyleSheet(QStringLiteral("QCheckBox { spacing: 6px; %1 }"
                                       "QCheckBox::indicator { width: 16px; height: 16px; border: 2px solid #757575;"
                                       " border-radius: 3px; background: white; }"
                                       "QCheckBox::indicator:checked { background: #DB2800; border-color: #DB2800; }")
                            .arg(ZizidTheme::appText(16, Qt::black, 400).css()));
    row->addWidget(box_);
    // Listens to clicked, not toggled: Qt emits clicked for the user's action but not for
    // setChecked(), so setting the box from code does not call back.
    connect(box_, &QCheckBox::clicked, this, [onToggled](bool checked) {
        if (onToggled)
            onToggled(checked);
    });
}

void PickerCheckRow::setChecked(bool checked)
{
    box_->setChecked(checked);
}

bool PickerCheckRow::isChecked() const
{
    return box_->isChecked();
}

QLabel* pickerMessage(const QString& text, QWidget* parent, int fontSize)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("pickerMessage"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    ZizidTheme::appText(fontSize, Qt::black, 500).applyTo(label);
    return label;
}

QWidget* pickerLoading(QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("pickerLoading"));
    auto* layout = new QVBoxLayout(box);
    // Equal stretches above and below hold the indicator at mid-height, whatever height the box is
    // given.
    layout->addStretch(1);
    layout->addWidget(new CircularProgressIndicator(box), 0, Qt::AlignCenter);
    layout->addStretch(1);
    return box;
}

} // namespace olp
