#include "ui/ZizidAppBar.h"

#include <QAbstractButton>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/UploadIndicator.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/DraggableBottomMenu.h"
#include "ui/widgets/ZizidMultipleActionsButton.h"

namespace olp {

namespace {

std::function<void(ZizidAppBar*)>& pinsHandler()
{
    static std::function<void(ZizidAppBar*)> handler;
    return handler;
}

QFrame* line(QWidget* parent, double thickness)
{
    auto* l = new QFrame(parent);
    l->setFixedHeight(thickness < 1 ? 1 : static_cast<int>(thickness));
    l->setStyleSheet(thickness < 1 ? QStringLiteral("background: rgba(158,158,158,0.5);")
                                   : QStringLiteral("background: #9E9E9E;"));
    return l;
}

// The bar's drop shadow, drawn as QGraphicsDropShadowEffect draws it but blurred once per
// picture of the bar: the bar is drawn again whenever anything under its shadow repaints
// (each keystroke in a search field below it), while its picture seldom changes.
class AppBarShadowEffect : public QGraphicsDropShadowEffect {
public:
    using QGraphicsDropShadowEffect::QGraphicsDropShadowEffect;

protected:
    void draw(QPainter* painter) override
    {
        QPoint at;
        const QPixmap picture = sourcePixmap(Qt::DeviceCoordinates, &at, QGraphicsEffect::PadToEffectiveBoundingRect);
        if (picture.isNull())
            return;
        if (picture.devicePixelRatio() != 1.0) {
            QGraphicsDropShadowEffect::draw(painter);
            return;
        }
        const QImage image = picture.toImage();
        if (composed_.isNull() || image != picture_ || blurRadius() != composedRadius_ || offset() != composedOffset_
            || color() != composedColor_) {
            picture_ = image;
            composedRadius_ = blurRadius();
            composedOffset_ = offset();
            composedColor_ = color();
            // The base class draws the shadow and the bar at `at` in device coordinates:
            // the window maps that spot to the image's corner.
            composed_ = QImage(picture.size(), QImage::Format_ARGB32_Premultiplied);
            composed_.fill(0);
            QPainter onto(&composed_);
            onto.setWindow(QRect(at, picture.size()));
            QGraphicsDropShadowEffect::draw(&onto);
        }
        const QTransform kept = painter->worldTransform();
        painter->setWorldTransform(QTransform());
        painter->drawImage(at, composed_);
        painter->setWorldTransform(kept);
    }

private:
    QImage picture_;
    QImage composed_;
    qreal composedRadius_ = 0;
    QPointF composedOffset_;
    QColor composedColor_;
};

// A layer over the whole window that closes its menu when tapped outside it or on Escape
// (it holds the keyboard focus while open). Deleted by anyone but its bar, it first hands
// the bar's actions back (onGone), which would otherwise go with it.
class Barrier : public QWidget {
public:
    Barrier(QWidget* window, QColor colour, std::function<void()> onTap, std::function<void()> onGone)
        : QWidget(window), colour_(colour), onTap_(std::move(onTap)), onGone_(std::move(onGone))
    {
        setGeometry(window->rect());
        setFocusPolicy(Qt::StrongFocus);
    }
    ~Barrier() override
    {
        if (auto gone = std::move(onGone_))
            gone();
    }
    // The bar has taken its actions back.
    void release()
    {
        onTap_ = nullptr;
        onGone_ = nullptr;
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape && onTap_) {
            tap();
            return;
        }
        QWidget::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), colour_);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (childAt(e->pos()) == nullptr && onTap_)
            tap();
    }

    // Run from a copy: closing the menu releases the barrier, which drops its callbacks.
    void tap()
    {
        const auto onTap = onTap_;
        onTap();
    }

private:
    QColor colour_;
    std::function<void()> onTap_;
    std::function<void()> onGone_;
};

constexpr const char* kKeepsMenuOpen = "keepsActionsMenuOpen";

class RoundedPanel : public QWidget {
public:
    RoundedPanel(QWidget* parent, int radius, bool bottomOnly = false)
        : QWidget(parent), radius_(radius), topOnly_(bottomOnly)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        QRectF r = rect();
        if (topOnly_)
            r.adjust(0, 0, 0, radius_);
        path.addRoundedRect(r, radius_, radius_);
        p.fillPath(path, QColor(0xFFF2F2F2));
    }

private:
    int radius_;
    bool topOnly_;
};

} // namespace

AppBarOptions AppBarOptions::oldDesign()
{
    AppBarOptions o;
    o.centerTitle = true;
    o.elevation = 2;
    o.backgroundColor = Qt::white;
    return o;
}

void ZizidAppBar::setPinsDashboardHandler(std::function<void(ZizidAppBar*)> handler)
{
    pinsHandler() = std::move(handler);
}

ZizidAppBar::ZizidAppBar(Options options, QWidget* parent) : QWidget(parent), options_(std::move(options))
{
    setObjectName(QStringLiteral("zizidAppBar"));
    setFixedHeight(56);
    setAutoFillBackground(false);
    if (options_.elevation > 0) {
        auto* shadow = new AppBarShadowEffect(this);
        shadow->setBlurRadius(options_.elevation * 3);
        shadow->setOffset(0, options_.elevation / 2.0);
        shadow->setColor(QColor(0, 0, 0, 50));
        setGraphicsEffect(shadow);
    }

    auto* row = new QHBoxLayout(this);
    row_ = row;
    row->setContentsMargins(8, 0, 12, 0);
    row->setSpacing(8);

    // Leading: the given widget, or a back button when the page can go back.
    if (options_.leading) {
        options_.leading->setParent(this);
        row->addWidget(options_.leading);
    } else if (options_.automaticallyImplyLeading) {
        auto* back = createBackButton(this);
        back->hide();
        backButton_ = back;
        row->addWidget(back);
    }

    // Title area: the title, then the upload indicator, sized to their content.
    auto* titleArea = new QWidget(this);
    auto* titleRow = new QHBoxLayout(titleArea);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(4);
    if (options_.title) {
        options_.title->setParent(titleArea);
        titleRow->addWidget(options_.title);
    }
    uploadIndicator_ = new UploadIndicator(titleArea);
    titleRow->addWidget(uploadIndicator_);
    if (options_.centerTitle) {
        row->addStretch(1);
        row->addWidget(titleArea);
        row->addStretch(1);
    } else {
        row->addWidget(titleArea);
        row->addStretch(1);
    }

    // Actions: pins button, the not-combined actions, then the combined ones or the menu.
    if (options_.showPinsDashboard) {
        auto* pins = new QToolButton(this);
        pins->setObjectName(QStringLiteral("pinsButton"));
        pins->setIcon(icons::icon(QStringLiteral("folder")));
        pins->setIconSize(QSize(24, 24));
        pins->setAutoRaise(true);
        pins->setToolTip(QStringLiteral("Pins"));
        connect(pins, &QToolButton::clicked, this, [this]() {
            if (pinsHandler())
                pinsHandler()(this);
        });
        pinsButton_ = pins;
        actionWidgets_.append(pins);
    }
    for (QWidget* w : options_.notCombinedActions) {
        w->setParent(this);
        actionWidgets_.append(w);
    }
    const QList<QWidget*> combined = options_.combinedActions.value_or(QList<QWidget*>{});
    if (options_.combinedActions && (combined.size() >= 2 || options_.showActionsMenu)) {
        foldedHolder_ = new QWidget(this);
        foldedHolder_->hide();
        for (QWidget* w : combined) {
            w->setParent(foldedHolder_);
            w->installEventFilter(this);
        }
        foldedActions_ = combined;
        auto* menu = new ZizidMultipleActionsButton([this]() { openActionsMenu(); }, this);
        menuButton_ = menu;
        actionWidgets_.append(menu);
    } else {
        for (QWidget* w : combined) {
            w->setParent(this);
            actionWidgets_.append(w);
        }
    }
    for (QWidget* w : actionWidgets_)
        row->addWidget(w);
    sessionFeed().backendUnreachable.listen(this, [this](const std::optional<QDateTime>& lastAnswer) { showBackendNotice(lastAnswer); });
}

ZizidAppBar::~ZizidAppBar()
{
    // An open menu holds the folded actions and calls back into the bar: it goes first.
    closeMenu();
}

QToolButton* ZizidAppBar::createBackButton(QWidget* parent)
{
    auto* back = new QToolButton(parent);
    back->setObjectName(QStringLiteral("appBarBack"));
    back->setIcon(icons::icon(QStringLiteral("arrow_back")));
    back->setIconSize(QSize(24, 24));
    back->setAutoRaise(true);
    back->setToolTip(QStringLiteral("Back"));
    QObject::connect(back, &QToolButton::clicked, back, [back]() { leavePageOf(back); });
    return back;
}

bool ZizidAppBar::leavePageOf(QWidget* widget)
{
    // The nearest navigator page that can be left: the first page of an editor's own stack
    // cannot, so the arrow there leaves the editor around it.
    for (Navigator* nav = Navigator::of(widget); nav; nav = Navigator::of(nav)) {
        QWidget* page = widget;
        while (page && page->parentWidget() != nav)
            page = page->parentWidget();
        if (page && nav->leave(page))
            return true;
        widget = nav;
    }
    return false;
}

void ZizidAppBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateBackButton();
}

QString ZizidAppBar::backendNoticeText(const QDateTime& lastAnswer)
{
    return QStringLiteral("Cannot reach the server. Showing the data of %1.").arg(lastAnswer.toLocalTime().toString(QStringLiteral("HH:mm")));
}

void ZizidAppBar::showBackendNotice(const std::optional<QDateTime>& lastAnswer)
{
    // Under the bar's own row, which keeps its 56 pixels: the page below moves down while
    // the notice is there and back up once the backend answers again.
    constexpr int kNoticeHeight = 24;
    if (lastAnswer) {
        if (!backendNotice_) {
            backendNotice_ = new QLabel(this);
            backendNotice_->setObjectName(QStringLiteral("backendNotice"));
            backendNotice_->setAlignment(Qt::AlignCenter);
            backendNotice_->setStyleSheet(QStringLiteral("QLabel#backendNotice { background: #FFE9A8; color: #4A3800; }"));
            ZizidTheme::appText(13, QColor(0x4A, 0x38, 0x00), 500).applyTo(backendNotice_);
        }
        backendNotice_->setText(backendNoticeText(*lastAnswer));
        backendNotice_->setGeometry(0, 56, width(), kNoticeHeight);
        backendNotice_->show();
        row_->setContentsMargins(8, 0, 12, kNoticeHeight);
        setFixedHeight(56 + kNoticeHeight);
    } else if (backendNotice_ && !backendNotice_->isHidden()) {
        backendNotice_->hide();
        row_->setContentsMargins(8, 0, 12, 0);
        setFixedHeight(56);
    }
}

void ZizidAppBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (backendNotice_)
        backendNotice_->setGeometry(0, 56, width(), backendNotice_->height());
}

void ZizidAppBar::updateBackButton()
{
    if (!backButton_)
        return;
    auto* nav = Navigator::of(this);
    bool canGoBack = false;
    if (nav && nav->canPop()) {
        // Only pages above the first one can go back.
        QWidget* page = this;
        while (page && page->parentWidget() != nav)
            page = page->parentWidget();
        canGoBack = page && nav->indexOf(page) > 0;
    }
    backButton_->setVisible(canGoBack);
}

void ZizidAppBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), options_.backgroundColor);
}

void ZizidAppBar::keepMenuOpenFor(QAbstractButton* action)
{
    if (action)
        action->setProperty(kKeepsMenuOpen, true);
}

void ZizidAppBar::releaseMenu()
{
    // The actions go back to the bar, hidden, for the next opening.
    for (QWidget* w : foldedActions_) {
        if (w) {
            w->hide();
            w->setParent(foldedHolder_);
        }
    }
    if (auto* barrier = dynamic_cast<Barrier*>(menu_.data()))
        barrier->release();
    menuBaseline_.clear();
    menuAside_ = false;
}

void ZizidAppBar::closeMenu()
{
    if (!menu_)
        return;
    releaseMenu();
    // Hidden at once: a dialog the action opens may run its own event loop before the
    // deferred deletion.
    menu_->hide();
    menu_->deleteLater();
    menu_.clear();
}

bool ZizidAppBar::menuCovered() const
{
    for (const CoverBaseline& was : menuBaseline_) {
        const auto* nav = qobject_cast<const Navigator*>(was.navigator.data());
        if (nav && (nav->top() != was.top || nav->topModal() != was.topModal))
            return true;
    }
    return false;
}

void ZizidAppBar::followCover()
{
    if (!menu_)
        return;
    if (menuCovered()) {
        if (!menuAside_ && menu_->isVisible()) {
            menuAside_ = true;
            menu_->hide();
        }
        return;
    }
    if (!menuAside_)
        return;
    // Back over the page, with the keyboard, as it was before the action ran.
    menuAside_ = false;
    menu_->show();
    menu_->raise();
    menu_->setFocus();
}

bool ZizidAppBar::eventFilter(QObject* watched, QEvent* event)
{
    // A folded action tapped in the open menu: the menu closes first, then the action runs,
    // so what the action opens is not covered by the menu. An action that keeps the menu
    // open runs with it open; the menu steps aside for what it opened.
    if (event->type() == QEvent::MouseButtonRelease && menu_) {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (button && button->isDown() && mouse->button() == Qt::LeftButton && button->rect().contains(mouse->position().toPoint())) {
            button->setDown(false);
            if (button->property(kKeepsMenuOpen).toBool()) {
                QPointer<ZizidAppBar> self(this);
                button->click();
                if (self)
                    self->followCover();
                return true;
            }
            closeMenu();
            button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ZizidAppBar::openActionsMenu()
{
    if (menu_ || foldedActions_.isEmpty() || !menuButton_)
        return;
    QWidget* window = this->window();
    QPointer<ZizidAppBar> self(this);
    auto* barrier = new Barrier(
        window, QColor(0, 0, 0, isMobile(this) ? 100 : 128),
        [self]() {
            if (self)
                self->closeMenu();
        },
        [self]() {
            if (self)
                self->releaseMenu();
        });
    barrier->setObjectName(QStringLiteral("appBarMenu"));
    // The actions shown in it open their dialogs and pages where the bar's page would.
    Navigator::setShownFor(barrier, this);
    menu_ = barrier;
    // What the navigators around the bar show now; what they show later over it (a dialog,
    // a page) makes the menu step aside until it has gone.
    for (Navigator* nav = Navigator::of(this); nav; nav = Navigator::of(nav)) {
        menuBaseline_.append({nav, nav->top(), nav->topModal()});
        connect(nav, &Navigator::stackChanged, barrier, [self]() {
            if (self)
                self->followCover();
        });
    }

    const bool mobile = isMobile(this);
    auto* header = new QWidget();
    header->setFixedHeight(mobile ? 50 : 60);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 0, 12, 0);
    if (options_.iconForMultipleActionsMenu) {
        // Made for this opening: the header owns it and it goes with the menu.
        if (QWidget* icon = options_.iconForMultipleActionsMenu()) {
            icon->setParent(header);
            headerRow->addWidget(icon);
        }
    }
    if (options_.titleForMultipleActionsMenu) {
        auto* title = new QLabel(*options_.titleForMultipleActionsMenu, header);
        title->setObjectName(QStringLiteral("appBarMenuTitle"));
        title->setAlignment(mobile ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        ZizidTheme::appText(mobile ? 20 : 16, Qt::black, 500).applyTo(title);
        headerRow->addWidget(title, 1);
    } else {
        headerRow->addStretch(1);
    }

    if (mobile) {
        // On a phone the actions open on the draggable bottom sheet: the header with its
        // close control, a thin line, then the actions, each after the first under a line.
        auto* close = new QToolButton(header);
        close->setObjectName(QStringLiteral("appBarMenuClose"));
        close->setIcon(icons::icon(QStringLiteral("close")));
        close->setStyleSheet(QStringLiteral("QToolButton { background: #E0E0E0; border-radius: 14px; padding: 4px; }"));
        connect(close, &QToolButton::clicked, this, [this]() { closeMenu(); });
        headerRow->addWidget(close);
        QList<QWidget*> items{header, line(nullptr, 0.5)};
        bool first = true;
        for (QWidget* w : foldedActions_) {
            auto* entry = new QWidget();
            auto* entryColumn = new QVBoxLayout(entry);
            entryColumn->setContentsMargins(0, 0, 0, 0);
            entryColumn->setSpacing(0);
            if (!first)
                entryColumn->addWidget(line(entry, 0.5));
            first = false;
            w->setParent(entry);
            w->setMinimumHeight(0);
            w->show();
            entryColumn->addWidget(w);
            items.append(entry);
        }
        auto* sheet = new DraggableBottomMenu(items, std::nullopt, barrier);
        sheet->setObjectName(QStringLiteral("appBarMenuPanel"));
    } else {
        auto* panel = new RoundedPanel(barrier, 16, false);
        panel->setObjectName(QStringLiteral("appBarMenuPanel"));
        auto* col = new QVBoxLayout(panel);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(0);
        // A menu without a title or an icon has no header row: the actions start at the top.
        const bool titled = static_cast<bool>(options_.iconForMultipleActionsMenu) || options_.titleForMultipleActionsMenu.has_value();
        if (titled) {
            header->setParent(panel);
            col->addWidget(header);
            col->addWidget(line(panel, 1));
        } else {
            delete header;
        }
        bool first = true;
        for (QWidget* w : foldedActions_) {
            if (!first)
                col->addWidget(line(panel, 0.5));
            first = false;
            w->setParent(panel);
            w->setMinimumHeight(50);
            w->show();
            col->addWidget(w);
        }
        const int w = 200;
        // Without a header the actions and the lines between them take the whole height.
        const int n = static_cast<int>(foldedActions_.size());
        const int h = titled ? 50 * n + 62 : 50 * n + (n - 1);
        QPoint anchor = menuButton_->mapTo(window, QPoint(menuButton_->width(), menuButton_->height()));
        int x = std::clamp(anchor.x() - w, 8, std::max(8, window->width() - w - 8));
        int y = std::clamp(anchor.y() + 4, 8, std::max(8, window->height() - h - 8));
        panel->setGeometry(x, y, w, h);
    }
    barrier->show();
    barrier->raise();
    barrier->setFocus();
}

} // namespace olp
