/*
 * Lays out a telephone-style grid of round keys and reports presses as the key's label through one
 * callback. Presses on the real keyboard take the same way: while the pad is shown, a filter on
 * the application catches them and keyFor() turns them into the same labels, so the owner need not
 * tell the two apart. The filter steps aside for text fields, shortcuts, other windows and
 * anything that covers the pad.
 */
#include "ui/widgets/NumberPad.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

constexpr QRgb kNumberPadRed = 0xFFDB2800;

// Spreads the widgets over the layout's length with the free space between them.
void spreadBetween(QBoxLayout* layout, const std::vector<QWidget*>& widgets)
{
    // Stretches go between the widgets but not at the ends, so the first and last sit flush with
    // the edges.
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (i > 0)
            layout->addStretch(1);
        layout->addWidget(widgets[i]);
    }
}

} // namespace

NumberPadKey::NumberPadKey(const QString& label, QWidget* parent) : QAbstractButton(parent)
{
    setText(label);
    setAccessibleName(label);
    setFixedSize(NumberPad::kKeySize, NumberPad::kKeySize);
    setCursor(Qt::PointingHandCursor);
    // A click leaves the focus where it was, so typing on the keyboard goes on working after it.
    setFocusPolicy(Qt::NoFocus);
    setFont(ZizidTheme::font(25, QFont::Normal));
}

QSize NumberPadKey::sizeHint() const
{
    return QSize(NumberPad::kKeySize, NumberPad::kKeySize);
}

void NumberPadKey::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(kNumberPadRed);
    // The half pixel inset keeps the outline from being cut off at the widget's edge.
    const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (isDown()) {
        QColor press = red;
        press.setAlpha(30);
        p.setPen(Qt::NoPen);
        p.setBrush(press);
        p.drawEllipse(circle);
    }
    p.setPen(QPen(red, 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circle);
    p.setFont(font());
    p.setPen(red);
    p.drawText(rect(), Qt::AlignCenter, text());
}

NumberPad::NumberPad(KeyCallback onKey, int width, int height, QMargins margin, bool decimalPoint, QWidget* parent)
    : QWidget(parent), onKey_(std::move(onKey)), decimalPoint_(decimalPoint)
{
    // The margin comes on top of the given size: a width of 300 with 20 on either side makes a
    // widget 340 wide.
    setFixedSize(width + margin.left() + margin.right(), height + margin.top() + margin.bottom());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin);
    column->setSpacing(0);

    const QStringList rows[] = {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                                {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")},
                                {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")},
                                {decimalPoint ? QStringLiteral(".") : QString(), QStringLiteral("0"), kBackspace}};
    std::vector<QWidget*> rowWidgets;
    for (const QStringList& labels : rows) {
        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        std::vector<QWidget*> keys;
        for (const QString& label : labels) {
            // The slot holds the place of the missing decimal key. Without it the row would have
            // two widgets, and 0 would move to the left edge.
            if (label.isEmpty()) {
                auto* slot = new QWidget(row);
                slot->setObjectName(QStringLiteral("emptySlot"));
                slot->setFixedSize(kEmptySlotWidth, kKeySize);
                keys.push_back(slot);
                continue;
            }
            auto* key = new NumberPadKey(label, row);
            // The label is captured by value because the loop variable is gone by the time of the
            // click.
            connect(key, &QAbstractButton::clicked, this, [this, label] {
                if (onKey_)
                    onKey_(label);
            });
            keys.push_back(key);
        }
        spreadBetween(line, keys);
        rowWidgets.push_back(row);
    }
    spreadBetween(column, rowWidgets);
}

// Gives the pad's label for a keyboard key, or an empty string for one the pad does not take. Qt's
// digit codes are consecutive, so Key_7 is 7 past Key_0 and gives "7".
QString NumberPad::keyFor(int key, const QString& text) const
{
    if (key == Qt::Key_Backspace)
        return kBackspace;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    // A comma is this app's other way to type the decimal point ("1,25" is 1.25, never 125).
    if (decimalPoint_ && (key == Qt::Key_Period || key == Qt::Key_Comma || text == QLatin1String(".") || text == QLatin1String(",")))
        return QStringLiteral(".");
    return QString();
}

void NumberPad::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Key presses go to the window's focus widget, wherever it is: the application's
    // filter sees them all.
    qApp->installEventFilter(this);
}

void NumberPad::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Pairs with showEvent, so a hidden pad does not look at the application's events.
    qApp->removeEventFilter(this);
}

bool NumberPad::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !isVisible() || !onKey_)
        return QWidget::eventFilter(watched, event);
    auto* target = qobject_cast<QWidget*>(watched);
    // An ignored key press is offered to the parents in turn, and the application's filter sees
    // every delivery. Accepting just the one to the focus widget keeps a press from counting
    // twice.
    if (!target || target->window() != window() || target != QApplication::focusWidget())
        return QWidget::eventFilter(watched, event);
    // A field with the caret types for itself.
    if (qobject_cast<QLineEdit*>(target) || qobject_cast<QAbstractSpinBox*>(target) || qobject_cast<QPlainTextEdit*>(target) ||
        qobject_cast<QTextEdit*>(target))
        return QWidget::eventFilter(watched, event);
    // Only where the pad is the one shown: not under another route that covers it.
    QWidget* covering = window()->childAt(mapTo(window(), rect().center()));
    // A hit on the pad or on one of its keys counts as uncovered, and so does no hit at all.
    if (covering && covering != this && !isAncestorOf(covering))
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+0 and the like stay shortcuts. Shift and the keypad flag are not in the mask, so digits
    // from the numeric keypad are taken.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QWidget::eventFilter(watched, event);
    const QString pressed = keyFor(key->key(), key->text());
    if (pressed.isEmpty())
        return QWidget::eventFilter(watched, event);
    onKey_(pressed);
    // Ends the delivery here, so the focus widget does not act on the same press.
    return true;
}

QAbstractButton* NumberPad::key(const QString& text) const
{
    // The keys are children of the row widgets, so the search has to be recursive, as findChildren
    // is by default. Asking for "." on a pad without a decimal point gives null.
    for (auto* key : findChildren<NumberPadKey*>())
        if (key->text() == text)
            return key;
    return nullptr;
}

} // namespace olp
