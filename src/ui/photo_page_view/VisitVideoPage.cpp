/*
 * Shows a title bar over a black body and, once the player reports ready, lays the video, a
 * progress bar and a play/pause icon over that body. The constructor builds the fixed parts and
 * starts the player; initialized() adds the others, whose pointers stay null until then. Clicks
 * and body resizes arrive through the event filter, which passes them to toggle() and
 * layoutBody(). The icon is set from what the player reports after each command, not from a state
 * the page keeps.
 */
#include "ui/photo_page_view/VisitVideoPage.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/photo_page_view/VideoPlayer.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/Logger.h"

namespace olp {

namespace videopage {

// The white play (a triangle) or pause (two bars) icon.
class PlayPauseIcon : public QWidget {
public:
    PlayPauseIcon(int size, bool circled, QWidget* parent) : QWidget(parent), size_(size), circled_(circled)
    {
        setFixedSize(size, size);
        setCursor(Qt::PointingHandCursor);
    }
    // The icon shows what a tap will do, not what is going on: the pause bars while playing, the
    // triangle while paused. The accessible name follows the same rule.
    void setPlaying(bool playing)
    {
        playing_ = playing;
        setAccessibleName(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
        update();
    }
    bool playing() const { return playing_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Every coordinate is a fraction of the size. At 40 pixels the bars run from x = 12 to
        // 17.6 and from 22.4 to 28, evenly about the middle at 20.
        const double s = size_;
        if (circled_) {
            p.setPen(QPen(Qt::white, s / 12.0));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        if (playing_) {
            p.drawRect(QRectF(s * 0.3, s * 0.25, s * 0.14, s * 0.5));
            p.drawRect(QRectF(s * 0.56, s * 0.25, s * 0.14, s * 0.5));
        } else {
            QPainterPath tri;
            tri.moveTo(s * 0.38, s * 0.28);
            tri.lineTo(s * 0.72, s * 0.5);
            tri.lineTo(s * 0.38, s * 0.72);
            tri.closeSubpath();
            p.drawPath(tri);
        }
    }

private:
    int size_;
    bool circled_;
    bool playing_ = false;
};

} // namespace videopage

VisitVideoPage::VisitVideoPage(UIVisitVideo video, QWidget* parent)
    : QWidget(parent), video_(std::move(video)), player_(VideoPlayer::create())
{
    setObjectName(QStringLiteral("visitVideoPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("videoClose"));
    close->setIcon(icons::icon(QStringLiteral("close")));
    close->setIconSize(QSize(24, 24));
    close->setAutoRaise(true);
    close->setAccessibleName(QStringLiteral("Close"));
    connect(close, &QToolButton::clicked, this, [this]() {
        if (Navigator* nav = Navigator::of(this))
            nav->removeRoute(this);
    });
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.backgroundColor = Qt::white;
    bar.showPinsDashboard = false;
    bar.automaticallyImplyLeading = false;
    bar.leading = close;
    auto* title = new QLabel(video_.name);
    title->setObjectName(QStringLiteral("videoTitle"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    bar.title = title;
    col->addWidget(new ZizidAppBar(bar, this));
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("videoBody"));
    body_->setAutoFillBackground(true);
    QPalette pal = body_->palette();
    pal.setColor(QPalette::Window, Qt::black);
    body_->setPalette(pal);
    // The three overlays are in no layout, so each new size of the body must lead to layoutBody()
    // again.
    body_->installEventFilter(this);
    col->addWidget(body_, 1);

    // The page may be gone when the player answers: then only the console hears of it.
    QPointer<VisitVideoPage> page(this);
    auto done = [page](const std::optional<QString>& error) {
        if (error)
            consolePrint(*error);
        consolePrint(QStringLiteral("video controller initialized"));
        if (page)
            page->initialized();
    };
    const QUrl address(video_.path);
    // Checked here as well, so that a player from an installed factory is not handed a refused
    // address either. A player may answer from inside initialize(), while this constructor still
    // runs; body_ must therefore be complete by now.
    if (!isPlayableVideoAddress(address))
        done(videoAddressRefusal());
    else
        player_->initialize(address, done);
}

// Runs before the members and child widgets are destroyed, so the player lets go of the video view
// while that view still exists.
VisitVideoPage::~VisitVideoPage()
{
    if (player_)
        player_->release();
}

void VisitVideoPage::initialized()
{
    if (!player_->isInitialized())
        return; // the body stays black and empty
    player_->setLooping(true);
    player_->play();
    videoView_ = player_->createVideoView(body_);
    videoView_->setObjectName(QStringLiteral("videoView"));
    videoView_->installEventFilter(this);
    progress_ = player_->createProgressBar(body_);
    auto* icon = new videopage::PlayPauseIcon(40, false, body_);
    icon->setObjectName(QStringLiteral("videoToggle"));
    icon->installEventFilter(this);
    icon_ = icon;
    // Children added to a parent that is already visible stay hidden until they are shown.
    for (QWidget* w : {videoView_, progress_, icon_})
        w->show();
    icon->setPlaying(player_->isPlaying());
    layoutBody();
}

void VisitVideoPage::toggle()
{
    if (!player_->isInitialized())
        return;
    if (player_->isPlaying())
        player_->pause();
    else
        player_->play();
    // Null until initialized() has run. The state is read back from the player, so a command it
    // did not follow leaves the icon right.
    if (auto* icon = static_cast<videopage::PlayPauseIcon*>(icon_))
        icon->setPlaying(player_->isPlaying());
}

void VisitVideoPage::layoutBody()
{
    if (!videoView_)
        return;
    const QRect r = body_->rect();
    // The lower bound keeps a zero ratio out of the division. In an 800 x 400 body a 16:9 video
    // would be 450 high at full width, too tall, so the height rules instead and the view becomes
    // 711 x 400.
    const double ratio = std::max(0.01, player_->aspectRatio());
    QSize size(r.width(), static_cast<int>(r.width() / ratio));
    if (size.height() > r.height())
        size = QSize(static_cast<int>(r.height() * ratio), r.height());
    videoView_->setGeometry(QRect(QPoint(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2), size));
    // Leaves 16 pixels on each side, up to a width of 600: a 400 pixel body gets a bar of 368 at x
    // = 16, an 800 pixel one a bar of 600 at x = 100.
    const int barWidth = std::min(r.width() - 32, 600);
    progress_->setGeometry((r.width() - barWidth) / 2, 5, barWidth, 15);
    icon_->move((r.width() - icon_->width()) / 2, r.height() - 20 - icon_->height());
    progress_->raise();
    icon_->raise();
}

bool VisitVideoPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == body_ && event->type() == QEvent::Resize)
        layoutBody();
    // The left release is consumed once it has toggled; a resize of the body is passed on after
    // the layout.
    if ((watched == videoView_ || watched == icon_) && event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            toggle();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace olp
