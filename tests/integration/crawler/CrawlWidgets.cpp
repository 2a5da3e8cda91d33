#include "integration/crawler/CrawlWidgets.h"

#include <algorithm>
#include <set>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QThread>

#include "ui/LazyScrollView.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/widgets/NumberPad.h"
#include "ui/widgets/ZizidMultipleActionsButton.h"

namespace olp::test::crawl {

QString classNameOf(const QObject* object)
{
    if (!object)
        return QStringLiteral("(none)");
    const QString full = QString::fromLatin1(object->metaObject()->className());
    return full.section(QStringLiteral("::"), -1);
}

QString describe(const QWidget* widget)
{
    QStringList names;
    for (const QWidget* w = widget; w && names.size() < 3; w = w->parentWidget()) {
        const QString name = classNameOf(w);
        if (name.endsWith(QLatin1String("Page")) || name.endsWith(QLatin1String("Dialog")) ||
            name.endsWith(QLatin1String("Route")) || name.endsWith(QLatin1String("Alert")))
            names << name;
    }
    return names.isEmpty() ? classNameOf(widget) : names.join(QStringLiteral(" < "));
}

bool usable(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && widget->width() > 0 && widget->height() > 0;
}

namespace {

// Whether the widget lies in a page of a navigator inside the scope that is not that
// navigator's current page (a page under the top one).
bool crawlHiddenInNavigator(const QWidget* widget, const QWidget* scope)
{
    const QWidget* child = widget;
    for (const QWidget* w = widget->parentWidget(); w && child != scope; child = w, w = w->parentWidget()) {
        if (const auto* nav = qobject_cast<const Navigator*>(w)) {
            if (nav->indexOf(const_cast<QWidget*>(child)) >= 0 && nav->currentWidget() != child)
                return true;
        }
        if (w == scope)
            break;
    }
    return false;
}

QString crawlPathKey(const QWidget* widget, const QWidget* scope)
{
    QStringList parts;
    for (const QWidget* w = widget; w && w != scope; w = w->parentWidget()) {
        QString part = classNameOf(w);
        if (!w->objectName().isEmpty())
            part += QLatin1Char('#') + w->objectName();
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

QString crawlButtonText(const QAbstractButton* button)
{
    QString text = button->text().trimmed();
    if (text.isEmpty())
        text = button->toolTip().trimmed();
    if (text.isEmpty())
        text = button->accessibleName().trimmed();
    return text;
}

bool crawlIsToggle(const QAbstractButton* button)
{
    return button->isCheckable() || qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button) ||
           qobject_cast<const QTabBar*>(button->parentWidget());
}

// A widget that shows the pointing hand of its own and is pressed as a whole (a tile, a
// banner, a thumbnail): not a button, and not a piece of a list item, a button or another
// such tile, which are pressed as they are.
bool crawlIsTile(const QWidget* widget, const QWidget* scope)
{
    if (qobject_cast<const QAbstractButton*>(widget) || !widget->testAttribute(Qt::WA_SetCursor) ||
        widget->cursor().shape() != Qt::PointingHandCursor)
        return false;
    for (const QWidget* w = widget->parentWidget(); w && w != scope; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const LazyScrollView*>(w) ||
            qobject_cast<const QAbstractItemView*>(w))
            return false;
        if (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor)
            return false;
    }
    return true;
}

} // namespace

QList<Pressable> pressablesIn(QWidget* scope, const std::function<bool(const QWidget*)>& skip)
{
    QList<Pressable> out;
    std::set<QString> keys;
    if (!scope)
        return out;
    const auto add = [&](Pressable p) {
        if (keys.insert(p.key).second)
            out.append(std::move(p));
    };
    for (QWidget* w : scope->findChildren<QWidget*>()) {
        if (!usable(w) || crawlHiddenInNavigator(w, scope) || (skip && skip(w)))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (crawlIsToggle(button) || qobject_cast<ZizidMultipleActionsButton*>(button))
                continue;
            const QString text = crawlButtonText(button);
            QString key = crawlPathKey(button, scope) + QLatin1Char('|') + text;
            if (text.isEmpty() && button->parentWidget()) {
                // An unnamed icon: its place among its siblings tells it apart.
                key += QLatin1Char('@') + QString::number(button->parentWidget()->children().indexOf(button));
            }
            add({key, QStringLiteral("button \"%1\"").arg(text.isEmpty() ? button->objectName() : text), button, QPoint(-1, -1)});
        } else if (crawlIsTile(w, scope)) {
            const QString name = w->objectName().isEmpty() ? classNameOf(w) : w->objectName();
            const int place = w->parentWidget() ? w->parentWidget()->children().indexOf(w) : 0;
            add({crawlPathKey(w, scope) + QStringLiteral("|tile@%1").arg(place), QStringLiteral("tile %1").arg(name), w, QPoint(-1, -1)});
        } else if (auto* lazy = qobject_cast<LazyScrollView*>(w)) {
            // An item may paint rows of its own that open different things: pressed at the
            // top, the middle and the bottom.
            if (lazy->itemCount() > 0)
                if (QWidget* first = lazy->widgetAt(0); first && first->isVisible())
                    for (int quarter = 1; quarter <= 3; ++quarter)
                        add({crawlPathKey(lazy, scope) + QStringLiteral("|first|%1").arg(quarter),
                             QStringLiteral("first item of %1 (%2/4 down)").arg(classNameOf(lazy)).arg(quarter), first,
                             // Near its start: an item that holds a row of cards has its first one there.
                             QPoint(std::min(first->width() / 2, 80), first->height() * quarter / 4)});
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            const auto* model = view->model();
            // Each cell of the first row: a table may open different pages from its columns.
            const int columns = model ? std::min(model->columnCount(), 12) : 0;
            for (int column = 0; model && model->rowCount() > 0 && column < columns; ++column) {
                const QRect r = view->visualRect(model->index(0, column));
                if (r.isValid() && view->viewport()->rect().contains(r.center()))
                    add({crawlPathKey(view, scope) + QStringLiteral("|first|%1").arg(column),
                         QStringLiteral("first row of %1, column %2").arg(classNameOf(view)).arg(column), view->viewport(), r.center()});
            }
        }
    }
    return out;
}

std::optional<Pressable> findPressable(QWidget* scope, const QString& key, const std::function<bool(const QWidget*)>& skip)
{
    for (auto& p : pressablesIn(scope, skip))
        if (p.key == key)
            return p;
    return std::nullopt;
}

QList<QWidget*> textFieldsOf(QWidget* scope)
{
    QList<QWidget*> out;
    if (!scope)
        return out;
    for (QWidget* w : scope->findChildren<QWidget*>()) {
        if (!usable(w) || crawlHiddenInNavigator(w, scope))
            continue;
        if (auto* line = qobject_cast<QLineEdit*>(w); line && !line->isReadOnly())
            out << line;
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w); plain && !plain->isReadOnly())
            out << plain;
        else if (auto* rich = qobject_cast<QTextEdit*>(w); rich && !rich->isReadOnly())
            out << rich;
    }
    return out;
}

QWidget* firstTextField(QWidget* scope)
{
    const QList<QWidget*> fields = textFieldsOf(scope);
    return fields.isEmpty() ? nullptr : fields.first();
}

QStringList shownTexts(QWidget* scope)
{
    QStringList out;
    if (!scope)
        return out;
    for (QLabel* label : scope->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().trimmed().isEmpty())
            out << label->text();
    return out;
}

bool isSearchField(const QWidget* field)
{
    QString hint;
    if (auto* line = qobject_cast<const QLineEdit*>(field))
        hint = line->placeholderText();
    else if (auto* plain = qobject_cast<const QPlainTextEdit*>(field))
        hint = plain->placeholderText();
    if (hint.contains(QLatin1String("search"), Qt::CaseInsensitive))
        return true;
    int up = 0;
    for (const QWidget* w = field; w && up < 4; w = w->parentWidget(), ++up)
        if (w->objectName().contains(QLatin1String("search"), Qt::CaseInsensitive) ||
            classNameOf(w).contains(QLatin1String("Search")))
            return true;
    return false;
}

QString fieldText(const QWidget* field)
{
    if (auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(field))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(field))
        return rich->toPlainText();
    return QString();
}

void typeInto(QWidget* field, const QString& text)
{
    if (!field)
        return;
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 4, field->height() / 2));
    QPointer<QWidget> guard(field);
    if (!guard)
        return;
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_End);
    if (guard)
        QTest::keyClicks(field, text);
}

namespace {

const QStringList& crawlSaveTexts()
{
    static const QStringList texts = {QStringLiteral("Done"), QStringLiteral("Save"), QStringLiteral("Apply"),
                                      QStringLiteral("Update"), QStringLiteral("Create"), QStringLiteral("Confirm"),
                                      QStringLiteral("Submit"), QStringLiteral("Save Changes"), QStringLiteral("Add")};
    return texts;
}

QAbstractButton* crawlButtonNamed(QWidget* scope, const QStringList& texts, const QStringList& objectNames)
{
    if (!scope)
        return nullptr;
    const auto buttons = scope->findChildren<QAbstractButton*>();
    for (const QString& name : objectNames)
        for (QAbstractButton* b : buttons)
            if (b->objectName() == name && usable(b) && !crawlHiddenInNavigator(b, scope))
                return b;
    for (const QString& text : texts)
        for (QAbstractButton* b : buttons)
            if (usable(b) && !crawlHiddenInNavigator(b, scope) && b->text().trimmed().compare(text, Qt::CaseInsensitive) == 0)
                return b;
    return nullptr;
}

// The words of a button without its arrows and marks ("‹  Back" → "back").
QString crawlBareWords(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c.isLetter() || c == QLatin1Char(' '))
            out += c.toLower();
    return out.simplified();
}

} // namespace

bool isLeaveControl(const QAbstractButton* button)
{
    // "Cencel" is the prekit zone editor's own spelling.
    static const QStringList words = {QStringLiteral("cancel"), QStringLiteral("cencel"), QStringLiteral("close"), QStringLiteral("back"),
                                      QStringLiteral("back to edit"), QStringLiteral("not now"), QStringLiteral("dismiss")};
    static const QStringList marks = {QStringLiteral("\u2190"), QStringLiteral("\u2039"), QStringLiteral("\u2715"),
                                      QStringLiteral("\u00D7"), QStringLiteral("<")};
    static const QRegularExpression names(QStringLiteral("^[A-Za-z]*(back|close|cancel|Back|Close|Cancel)$"));
    if (!button)
        return false;
    // A keypad's "←" takes back the last digit; it leaves nothing.
    for (const QWidget* w = button->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const NumberPad*>(w))
            return false;
    const QString text = button->text().trimmed();
    if (marks.contains(text))
        return true;
    for (const QString& candidate : {text, button->accessibleName(), button->toolTip()})
        if (words.contains(crawlBareWords(candidate)))
            return true;
    return names.match(button->objectName()).hasMatch();
}

QWidget* leaveControlOf(QWidget* scope)
{
    if (!scope)
        return nullptr;
    // The shared controls first, then any of the route's own; a way out need not be a
    // button (the progress overlay's "Cancel" box).
    if (QAbstractButton* shared = crawlButtonNamed(scope, {}, {QStringLiteral("editDialogCancel"), QStringLiteral("appBarBack")}))
        return shared;
    for (QAbstractButton* b : scope->findChildren<QAbstractButton*>())
        if (usable(b) && !crawlHiddenInNavigator(b, scope) && isLeaveControl(b))
            return b;
    for (QWidget* w : scope->findChildren<QWidget*>(QStringLiteral("overlayCancel")))
        if (usable(w))
            return w;
    // A box that only tells something (the page help) is left with its "OK", when it saves
    // nothing.
    if (!saveControlOf(scope))
        if (QAbstractButton* ok = crawlButtonNamed(scope, {QStringLiteral("OK")}, {}))
            return ok;
    return nullptr;
}

QAbstractButton* saveControlOf(QWidget* scope)
{
    return crawlButtonNamed(scope, crawlSaveTexts(), {QStringLiteral("editDialogDone")});
}

QList<ZizidAppBar*> menuBarsIn(QWidget* scope)
{
    QList<ZizidAppBar*> out;
    if (!scope)
        return out;
    for (ZizidAppBar* bar : scope->findChildren<ZizidAppBar*>())
        if (usable(bar) && !crawlHiddenInNavigator(bar, scope) && bar->menuButton() && usable(bar->menuButton()))
            out.append(bar);
    return out;
}

void click(QWidget* widget, QPoint at)
{
    if (!widget)
        return;
    QPoint p = at.x() < 0 ? widget->rect().center() : at;
    // The press goes where a user's would: to the innermost widget at the spot (a child of
    // the widget, or a barrier that covers the page), not straight to the widget; what that
    // one leaves unhandled goes up to its parents. A user waits a moment for a passing cover
    // (a progress overlay while a page loads) to go.
    QPointer<QWidget> target(widget);
    QWidget* window = widget->window();
    const auto hitAt = [&]() -> QWidget* { return target ? window->childAt(target->mapTo(window, p)) : nullptr; };
    const auto cover = [&]() -> QWidget* {
        QWidget* hit = hitAt();
        return hit && hit != target && !target->isAncestorOf(hit) ? hit : nullptr;
    };
    QElapsedTimer waited;
    waited.start();
    while (target && cover() && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    if (!target)
        return;
    if (QWidget* hit = hitAt(); hit && hit != widget) {
        p = hit->mapFrom(window, widget->mapTo(window, p));
        widget = hit;
    }
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, p);
}

void pressEscape(QWidget* target)
{
    if (target)
        QTest::keyClick(target, Qt::Key_Escape);
}

void settle(const std::function<std::size_t()>& callCount, int maxMs, int quietSlices)
{
    QElapsedTimer timer;
    timer.start();
    std::size_t seen = callCount ? callCount() : 0;
    int quiet = 0;
    while (timer.elapsed() < maxMs && quiet < quietSlices) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(5);
        const std::size_t now = callCount ? callCount() : 0;
        quiet = now == seen ? quiet + 1 : 0;
        seen = now;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QWidget*> shownWindows(const QWidget* main)
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && w->windowType() != Qt::ToolTip)
            out.append(w);
    return out;
}

QList<QAbstractButton*> buttonsOf(QWidget* window)
{
    QList<QAbstractButton*> out;
    if (!window)
        return out;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (usable(b))
            out.append(b);
    return out;
}

bool answerWindow(QWidget* window, const QStringList& preferred)
{
    QPointer<QWidget> guard(window);
    const auto buttons = buttonsOf(window);
    QAbstractButton* chosen = nullptr;
    for (const QString& text : preferred) {
        // "~word": an answer that holds the word.
        const bool part = text.startsWith(QLatin1Char('~'));
        const QString wanted = part ? text.mid(1) : text;
        for (QAbstractButton* b : buttons) {
            const QString label = b->text().trimmed();
            if (part ? label.contains(wanted, Qt::CaseInsensitive) : label.compare(wanted, Qt::CaseInsensitive) == 0) {
                chosen = b;
                break;
            }
        }
        if (chosen)
            break;
    }
    if (chosen)
        click(chosen);
    else
        pressEscape(window->focusWidget() ? window->focusWidget() : window);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !guard || !guard->isVisible();
}

QList<StackCount> stacksOf(QWidget* window)
{
    QList<StackCount> out;
    if (!window)
        return out;
    for (Navigator* nav : window->findChildren<Navigator*>())
        out.append({nav, nav->depth(), nav->modalCount(), nav->top()});
    return out;
}

} // namespace olp::test::crawl
