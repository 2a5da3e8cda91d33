/*
 * An event filter on the application turns a mouse press on a plain QLabel into focus for the text
 * field that belongs to it. The field is the label's buddy or, without one, the nearest usable
 * text field beside or below the label, measured in window coordinates. The press itself is not
 * consumed, so the label still receives it.
 */
#include "ui/LabelClickFocus.h"

#include <limits>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace olp {

namespace {

// How far a field may start from its label: beside it, or below it.
constexpr int kBesideGap = 48;
constexpr int kBelowGap = 28;
constexpr const char* kOwnClickProperty = "olpLabelOwnClick";

// Read-only editors and widgets of other kinds, such as check boxes, do not count, since no caret
// could be used there.
bool takesText(const QWidget* w)
{
    if (auto* line = qobject_cast<const QLineEdit*>(w))
        return !line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return !plain->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(w))
        return !text->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return !spin->isReadOnly();
    return false;
}

bool usableField(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && takesText(w);
}

// A label a press means for the label alone.
bool isOwnControl(const QLabel* label)
{
    if (label->property(kOwnClickProperty).toBool())
        return true;
    // Every label takes links by default: only one that shows a link, or lets its text be
    // selected, is a control of its own.
    if (label->openExternalLinks() || (label->textInteractionFlags() & Qt::TextSelectableByMouse) ||
        label->text().contains(QLatin1String("<a "), Qt::CaseInsensitive))
        return true;
    // A widget without a cursor of its own reports its parent's, so a label inside a clickable
    // panel counts here too.
    if (label->cursor().shape() == Qt::PointingHandCursor)
        return true;
    for (const QWidget* w = label->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

class LabelClickFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            // Only plain labels: a subclass of QLabel is a control of its own.
            auto* label = qobject_cast<QLabel*>(watched);
            if (label && label->metaObject() == &QLabel::staticMetaObject) {
                if (QWidget* field = fieldOfLabel(label)) {
                    field->setFocus(Qt::MouseFocusReason);
                    // In a line edit the caret goes behind the existing text; the other editors
                    // keep the caret where it was.
                    if (auto* line = qobject_cast<QLineEdit*>(field))
                        line->setCursorPosition(static_cast<int>(line->text().size()));
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepLabelClickToItself(QLabel* label)
{
    // isOwnControl reads this mark before it looks at anything else.
    if (label)
        label->setProperty(kOwnClickProperty, true);
}

QWidget* fieldOfLabel(const QLabel* label)
{
    if (!label || !label->isVisible() || label->text().trimmed().isEmpty())
        return nullptr;
    // A buddy settles the matter: when it is hidden, disabled or read-only the answer is null, and
    // no neighbouring field is taken in its place.
    if (QWidget* buddy = label->buddy())
        return usableField(buddy) ? buddy : nullptr;
    if (isOwnControl(label))
        return nullptr;
    QWidget* window = label->window();
    // Label and fields may have different parents, so their rectangles are only comparable once
    // mapped to the shared window.
    const QRect l(label->mapTo(window, QPoint(0, 0)), label->size());
    // The label's own text, not the room its layout gave it.
    const int textWidth = std::min(l.width(), label->fontMetrics().horizontalAdvance(label->text()) + label->margin() * 2 + 8);
    const QRect text = label->alignment() & Qt::AlignRight ? QRect(l.right() - textWidth, l.top(), textWidth, l.height())
                                                           : QRect(l.left(), l.top(), textWidth, l.height());
    QWidget* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // findChildren also returns the contents of child dialogs, whose coordinates belong to
        // another window.
        if (!usableField(w) || w->window() != window)
            continue;
        const QRect f(w->mapTo(window, QPoint(0, 0)), w->size());
        int distance = std::numeric_limits<int>::max();
        const bool sameLine = f.top() < l.bottom() && f.bottom() > l.top();
        // The gap may be measured from the text or from the label's box. With text ending at 59, a
        // box ending at 199 and a field starting at 210, the text gap of 151 is too wide but the
        // box gap of 11 is accepted. The distance still counts from the text, so a field 10 below
        // the label would win.
        const bool beside = sameLine && f.left() >= text.right() - 2 &&
                            (f.left() - text.right() <= kBesideGap || (f.left() >= l.right() - 2 && f.left() - l.right() <= kBesideGap));
        if (beside)
            distance = std::max(0, f.left() - text.right());
        const bool under = f.left() <= text.right() && f.right() >= text.left();
        // The 2 pixels of tolerance admit a field that slightly overlaps the label's bottom edge.
        if (under && f.top() >= l.bottom() - 2 && f.top() - l.bottom() <= kBelowGap)
            distance = std::min(distance, std::max(0, f.top() - l.bottom()));
        // On equal distances the field found first stays.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = w;
        }
    }
    return best;
}

void installLabelClickFocus()
{
    // Repeated calls install nothing more. A call before the application object exists leaves this
    // null, so a later call can still install the filter.
    static QObject* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new LabelClickFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace olp
