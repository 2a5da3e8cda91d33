#include "ui/EditDialog.h"

#include <QAbstractSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/LeaveGuard.h"
#include "ui/ModalBarrier.h"
#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "utils/Logger.h"

namespace olp {

namespace detail {

// What a handle knows of its route: where it is shown and whether it is still open.
struct ModalRouteState : std::enable_shared_from_this<ModalRouteState> {
    QPointer<Navigator> host;
    QPointer<QWidget> route;
    bool open = true;
    rx::Promise<rx::Unit> removed;
    bool dialogForm = true;
    QPointer<Navigator> nested;
    QPointer<QWidget> header;
    QPointer<QWidget> cancel;
    QPointer<QWidget> done;
    // Done started a write that has not answered yet: leaving asks first (the frame holds
    // that guard only meanwhile, so that at other times an editor without a guard of its own
    // still asks before typed text goes with the window).
    bool saving = false;
    QPointer<QWidget> frame;
    void setSaving(bool on);

    void markClosed()
    {
        if (!open)
            return;
        open = false;
        removed.resolve(rx::Unit{});
    }
};

} // namespace detail

namespace {

using RouteStatePtr = std::shared_ptr<detail::ModalRouteState>;

constexpr QRgb kEditorBackground = 0xFFEEEEEE;
constexpr QRgb kEditorBarrier = 0x8A000000;
constexpr int kEditorCornerRadius = 16;
// What the window keeps free around a dialog.
constexpr int kEditorInsetX = 40;
constexpr int kEditorInsetY = 24;

QRegion editorRoundedRegion(const QRect& rect, int radius, bool bottomToo)
{
    QPainterPath path;
    const QRect r = bottomToo ? rect : rect.adjusted(0, 0, 0, radius);
    path.addRoundedRect(r, radius, radius);
    return QRegion(path.toFillPolygon().toPolygon()).intersected(rect);
}

// A widget clipped to rounded corners (the top ones only, or all four).
class EditorRoundedClip : public QWidget {
public:
    EditorRoundedClip(QWidget* parent, int radius, bool allCorners, QColor background)
        : QWidget(parent), radius_(radius), allCorners_(allCorners), background_(background)
    {
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        setMask(editorRoundedRegion(rect(), radius_, allCorners_));
    }
    void paintEvent(QPaintEvent*) override
    {
        if (!background_.isValid())
            return;
        QPainter p(this);
        p.fillRect(rect(), background_);
    }

private:
    int radius_;
    bool allCorners_;
    QColor background_;
};

// The editor's frame: the header strip over the content. It is the first page of the
// editor's own navigator and keeps its editor's state, so content finds its editor
// however the opener treated the handle (an editor without a header has nothing else
// that holds it).
class EditorFrame : public QWidget {
public:
    explicit EditorFrame(QWidget* parent = nullptr) : QWidget(parent) { setObjectName(QStringLiteral("editDialogFrame")); }
    std::shared_ptr<detail::ModalRouteState> state;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(kEditorBackground));
    }
};

// The dialog form: the barrier with the editor's panel centred on it.
class EditorDialogRoute : public ModalBarrier {
public:
    EditorDialogRoute(QColor barrier, int width, std::optional<int> height)
        : ModalBarrier(barrier), width_(width), height_(height)
    {
        setObjectName(QStringLiteral("editEditorDialogRoute"));
        panel_ = new EditorRoundedClip(this, kEditorCornerRadius, true, QColor(kEditorBackground));
        panel_->setObjectName(QStringLiteral("editDialogPanel"));
        auto* layout = new QVBoxLayout(panel_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }

    QWidget* panel() const { return panel_; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        ModalBarrier::resizeEvent(event);
        const QRect room = rect().adjusted(kEditorInsetX, kEditorInsetY, -kEditorInsetX, -kEditorInsetY);
        const int w = std::max(0, std::min(width_, room.width()));
        const int h = std::max(0, height_ ? std::min(*height_, room.height()) : room.height());
        panel_->setGeometry(room.x() + (room.width() - w) / 2, room.y() + (room.height() - h) / 2, w, h);
    }

private:
    int width_;
    std::optional<int> height_;
    EditorRoundedClip* panel_ = nullptr;
};

// The page form: a full-window page holding the editor's navigator.
class EditorPage : public QWidget {
public:
    explicit EditorPage(QWidget* parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("editDialogPage"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(kEditorBackground));
    }
};

QPushButton* editorTextButton(const QString& label, const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(label, parent);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 6px 8px; %1 }"
                                         "QPushButton:pressed { background: rgba(0,0,0,0.06); }")
                              .arg(ZizidTheme::textStyle(16).css()));
    return button;
}

// The header's action area: the extra buttons, then Done. Done does nothing while the
// latest upload flag is true; the flag is read when the area is made (a write may already
// be running) and followed from then on.
class EditorActions : public QWidget {
public:
    EditorActions(const EditDialogOptions& options, const RouteStatePtr& state, QWidget* parent)
        : QWidget(parent), onDone_(options.onDone), state_(state)
    {
        setObjectName(QStringLiteral("editDialogActions"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        row->setAlignment(Qt::AlignCenter);
        for (QWidget* extra : options.extraHeaderButtons) {
            extra->setParent(this);
            row->addWidget(extra, 0, Qt::AlignVCenter);
        }
        if (!options.hideDefaultButtons) {
            done_ = editorTextButton(options.onDoneText.value_or(QStringLiteral("Done")), QStringLiteral("editDialogDone"), this);
            connect(done_, &QPushButton::clicked, this, [this]() { pressDone(); });
            row->addWidget(done_, 0, Qt::AlignVCenter);
        }
        const SessionFeed& session = sessionFeed();
        uploading_ = session.isUploadingNow();
        subscriptions_ += session.isUploading.listen([this](bool uploading) {
            uploading_ = uploading;
            if (auto s = state_.lock(); s && !uploading)
                s->setSaving(false);
        });
    }

    QPushButton* doneButton() const { return done_; }

private:
    void pressDone()
    {
        if (uploading_ || !onDone_)
            return;
        // Held: Done may close the editor, and the state goes with its last handle.
        auto s = state_.lock();
        onDone_();
        if (s && s->open && sessionFeed().isUploadingNow())
            s->setSaving(true);
    }

    std::function<void()> onDone_;
    std::weak_ptr<detail::ModalRouteState> state_;
    QPushButton* done_ = nullptr;
    bool uploading_ = false;
    rx::SubscriptionBag subscriptions_;
};

QWidget* buildHeader(EditDialogOptions& options, const RouteStatePtr& state, QWidget* parent)
{
    auto* strip = new EditorRoundedClip(parent, kEditorCornerRadius, false, QColor());
    strip->setObjectName(QStringLiteral("editDialogHeader"));
    auto* stripLayout = new QVBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);

    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.showPinsDashboard = false;
    bar.elevation = 0;
    bar.automaticallyImplyLeading = false;
    bar.backgroundColor = options.appBarBackgroundColor.value_or(QColor(kEditorBackground));
    if (options.title) {
        bar.title = options.title;
    } else if (!options.titleText.isEmpty()) {
        auto* title = new QLabel(options.titleText);
        title->setObjectName(QStringLiteral("editDialogTitle"));
        ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
        bar.title = title;
    }
    if (options.hideDefaultButtons) {
        bar.leading = new QWidget();
    } else {
        QPushButton* cancel = editorTextButton(QStringLiteral("Cancel"), QStringLiteral("editDialogCancel"), nullptr);
        cancel->setMaximumWidth(100);
        std::weak_ptr<detail::ModalRouteState> weak = state;
        QObject::connect(cancel, &QPushButton::clicked, cancel, [weak]() {
            // Cancel leaves as the system back does: through the editor's guards.
            auto s = weak.lock();
            if (!s || !s->open || !s->route)
                return;
            askBeforeLeaving(s->route, [weak](bool go) {
                auto s = weak.lock();
                if (go && s && s->open && s->route)
                    runLeaveAction(s->route);
            });
        });
        bar.leading = cancel;
        state->cancel = cancel;
    }
    // Without the default buttons the extra ones are the header's only controls (they close
    // the editor themselves), so they are shown with or without onDone.
    const bool extrasOnly = options.hideDefaultButtons && !options.extraHeaderButtons.isEmpty();
    if (options.onDone || extrasOnly) {
        auto* actions = new EditorActions(options, state, nullptr);
        bar.combinedActions = QList<QWidget*>{actions};
        state->done = actions->doneButton();
    } else {
        // Cancel with no Done: there is no action area, so the extra buttons are not shown.
        for (QWidget* extra : options.extraHeaderButtons)
            extra->deleteLater();
    }
    auto* appBar = new ZizidAppBar(bar, strip);
    stripLayout->addWidget(appBar);
    state->header = strip;
    return strip;
}

// While the write that Done started runs, leaving asks first: on a failure the box says what
// was not saved, and the editor, still open, keeps what was typed for another try.
LeaveGuard savingGuard(std::weak_ptr<detail::ModalRouteState> weak)
{
    return [weak](std::function<void(bool)> proceed) {
        auto s = weak.lock();
        if (!s || !s->open || !s->saving || !s->route) {
            proceed(true);
            return;
        }
        QWidget* alert = askStayOrLeave(s->route, QStringLiteral("Still Saving"), QStringLiteral("The save is still running. Leave anyway?"),
                                        QStringLiteral("Leave"), std::move(proceed));
        alert->setObjectName(QString::fromLatin1(kSavingAlertName));
        // Once the save has answered the question is moot: an editor whose save went
        // through closes by itself and takes it along; after a failure the editor stays, with
        // the failure's box in place of the question.
        QPointer<QWidget> shown(alert);
        s->removed.future().then([shown](const rx::Unit&) {
            if (shown)
                shown->close();
        });
        sessionFeed().isUploading.listen(alert, [shown](bool uploading) {
            if (!uploading && shown)
                shown->close();
        });
    };
}

} // namespace

void detail::ModalRouteState::setSaving(bool on)
{
    if (saving == on)
        return;
    saving = on;
    if (frame)
        setLeaveGuard(frame, on ? savingGuard(weak_from_this()) : LeaveGuard());
}

namespace {

Navigator* editorNavigatorFor(QWidget* from)
{
    if (auto* nav = qobject_cast<Navigator*>(from))
        return nav;
    return Navigator::of(from);
}

// Follows the route until it leaves its navigator (or is destroyed without one).
void trackModalRoute(const RouteStatePtr& state)
{
    std::weak_ptr<detail::ModalRouteState> weak = state;
    QWidget* route = state->route;
    if (Navigator* host = state->host) {
        QObject::connect(host, &Navigator::routeRemoved, route, [weak, route](QWidget* removed) {
            if (removed != route)
                return;
            if (auto s = weak.lock())
                s->markClosed();
        });
    }
    QObject::connect(route, &QObject::destroyed, [weak]() {
        if (auto s = weak.lock())
            s->markClosed();
    });
}

// Shows a modal route over the root window: on the outermost navigator, or straight over
// the window when there is none.
void presentModalRoute(const RouteStatePtr& state, QWidget* route, QWidget* from)
{
    state->route = route;
    state->dialogForm = true;
    if (Navigator* root = Navigator::rootOf(from)) {
        state->host = root;
        trackModalRoute(state);
        root->pushModal(route);
        return;
    }
    QWidget* window = from ? from->window() : nullptr;
    trackModalRoute(state);
    route->setParent(window);
    if (window)
        route->setGeometry(window->rect());
    route->show();
    route->raise();
    route->setFocus();
}

// The one editable text field of the content; null when it has none or several.
QWidget* onlyTextField(QWidget* content)
{
    QWidget* only = nullptr;
    int count = 0;
    for (QWidget* w : content->findChildren<QWidget*>()) {
        bool text = false;
        if (auto* line = qobject_cast<QLineEdit*>(w))
            text = !line->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            text = !plain->isReadOnly();
        else if (auto* rich = qobject_cast<QTextEdit*>(w))
            text = !rich->isReadOnly();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            text = !spin->isReadOnly();
        if (text && w->isVisibleTo(content) && w->isEnabled()) {
            only = w;
            ++count;
        }
    }
    return count == 1 ? only : nullptr;
}

} // namespace

// ---- handles -------------------------------------------------------------------------

bool ModalRouteHandle::isOpen() const
{
    return state_ && state_->open;
}

void ModalRouteHandle::close() const
{
    if (!state_ || !state_->open)
        return;
    QWidget* route = state_->route;
    if (state_->host && route && state_->host->holds(route)) {
        state_->host->removeRoute(route);
    } else if (route) {
        route->hide();
        route->deleteLater();
    }
    state_->markClosed();
}

rx::Future<rx::Unit> ModalRouteHandle::removed() const
{
    return state_ ? state_->removed.future() : rx::Future<rx::Unit>::ready(rx::Unit{});
}

QWidget* ModalRouteHandle::route() const
{
    return isOpen() ? state_->route.data() : nullptr;
}

rx::Future<rx::Unit> EditDialogHandle::closed() const
{
    if (state_ && !state_->dialogForm)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    return removed();
}

Navigator* EditDialogHandle::navigator() const
{
    return state_ ? state_->nested.data() : nullptr;
}

bool EditDialogHandle::isDialogForm() const
{
    return state_ && state_->dialogForm;
}

QWidget* EditDialogHandle::header() const
{
    return state_ ? state_->header.data() : nullptr;
}

QWidget* EditDialogHandle::cancelButton() const
{
    return state_ ? state_->cancel.data() : nullptr;
}

QWidget* EditDialogHandle::doneButton() const
{
    return state_ ? state_->done.data() : nullptr;
}

EditDialogHandle EditDialogHandle::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto* frame = dynamic_cast<const EditorFrame*>(w)) {
            if (const auto& s = frame->state; s && s->open)
                return EditDialogHandle(s);
        }
    }
    return EditDialogHandle();
}

// ---- the editor ----------------------------------------------------------------------

EditDialogHandle showEditDialog(QWidget* content, QWidget* from, EditDialogOptions options)
{
    auto state = std::make_shared<detail::ModalRouteState>();

    auto* frame = new EditorFrame();
    frame->state = state;
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    if (options.hasAppBar) {
        frameLayout->addWidget(buildHeader(options, state, frame));
    } else {
        // No header: the options that live in it have nothing to act on.
        delete options.title;
        for (QWidget* extra : options.extraHeaderButtons)
            delete extra;
    }
    if (content) {
        content->setParent(frame);
        frameLayout->addWidget(content, 1);
    } else {
        frameLayout->addStretch(1);
    }

    // The system back (Escape, the back arrow of a page form) leaves the editor as Cancel does.
    std::weak_ptr<detail::ModalRouteState> weakState = state;
    auto leaveAction = [weakState, onCancel = options.onCancel]() {
        auto s = weakState.lock();
        if (!s || !s->open)
            return;
        if (onCancel)
            onCancel();
        ModalRouteHandle(s).close();
    };
    state->frame = frame;

    auto* nested = new Navigator();
    nested->setObjectName(QStringLiteral("editDialogNavigator"));
    nested->push(frame);
    state->nested = nested;

    if (!isMobile(from)) {
        auto* route = new EditorDialogRoute(options.barrierColor.value_or(QColor::fromRgba(kEditorBarrier)), options.width, options.height);
        route->panel()->layout()->addWidget(nested);
        presentModalRoute(state, route, from);
    } else {
        auto* page = new EditorPage();
        page->layout()->addWidget(nested);
        state->route = page;
        state->dialogForm = false;
        if (Navigator* nav = editorNavigatorFor(from)) {
            state->host = nav;
            trackModalRoute(state);
            nav->push(page);
        } else {
            // Nothing to push onto: cover the window instead.
            consolePrint(QStringLiteral("[EditDialog] no navigator to show the editor page on"));
            presentModalRoute(state, page, from);
            state->dialogForm = false;
        }
    }
    if (QWidget* route = state->route)
        setLeaveAction(route, leaveAction);
    if (content) {
        // An editor that takes one text opens with the caret in it.
        if (QWidget* only = onlyTextField(content))
            only->setFocus(Qt::OtherFocusReason);
        else
            content->setFocus();
    }
    return EditDialogHandle(state);
}

ModalRouteHandle showModalRoute(QWidget* route, QWidget* from)
{
    auto state = std::make_shared<detail::ModalRouteState>();
    presentModalRoute(state, route, from);
    return ModalRouteHandle(state);
}

// ---- progress overlays -----------------------------------------------------------------

namespace {

class OverlayCancelBox : public QWidget {
public:
    OverlayCancelBox(std::function<void()> onTap, QWidget* parent) : QWidget(parent), onTap_(std::move(onTap))
    {
        setObjectName(QStringLiteral("overlayCancel"));
        setFixedSize(100, 32);
        setCursor(Qt::PointingHandCursor);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(QStringLiteral("Cancel"), this);
        label->setAlignment(Qt::AlignCenter);
        ZizidTheme::appBarActionTextStyle().applyTo(label);
        layout->addWidget(label);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 10, 10);
        p.fillPath(path, Qt::white);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

private:
    std::function<void()> onTap_;
};

class OverlayWhiteBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 10, 10);
        p.fillPath(path, Qt::white);
    }
};

ModalRouteHandle showProgressOverlay(QWidget* from, std::function<void()> onCancel)
{
    auto state = std::make_shared<detail::ModalRouteState>();
    auto* route = new ModalBarrier(QColor::fromRgba(kEditorBarrier));
    route->setObjectName(QStringLiteral("progressOverlay"));
    auto* column = new QVBoxLayout(route);
    column->setSpacing(16);
    column->setAlignment(Qt::AlignCenter);

    auto* box = new OverlayWhiteBox(route);
    box->setFixedSize(100, 100);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setAlignment(Qt::AlignCenter);
    auto* spinner = new CircularProgressIndicator(box);
    spinner->setFixedSize(40, 40);
    boxLayout->addWidget(spinner);
    column->addWidget(box, 0, Qt::AlignHCenter);

    std::weak_ptr<detail::ModalRouteState> weak = state;
    auto cancel = [weak, onCancel = std::move(onCancel)]() {
        // Held across onCancel, which may drop the opener's last handle.
        auto s = weak.lock();
        if (onCancel)
            onCancel();
        if (s)
            ModalRouteHandle(s).close();
    };
    column->addWidget(new OverlayCancelBox(cancel, route), 0, Qt::AlignHCenter);
    // The system back is the overlay's Cancel.
    setLeaveAction(route, cancel);
    presentModalRoute(state, route, from);
    return ModalRouteHandle(state);
}

} // namespace

ModalRouteHandle showOverlayProgressDialog(QWidget* from, std::function<void()> onCancel)
{
    return showProgressOverlay(from, std::move(onCancel));
}

ModalRouteHandle showCancelableOverlayProgressDialog(QWidget* from, std::function<void()> onCancel)
{
    return showProgressOverlay(from, std::move(onCancel));
}

} // namespace olp
