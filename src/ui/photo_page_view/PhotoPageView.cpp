/*
 * Shows one medium of a list as a zoomable image under an app bar, with a duration and a play icon
 * on top when it is a video. The constructor picks the medium and derives the image address that
 * both the view and the copy button use. The image and the overlays sit in no layout: an event
 * filter on the body places them at each resize. The same filter watches the play icon and opens
 * the video page through the navigator.
 */
#include "ui/photo_page_view/PhotoPageView.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/ZizidAppBar.h"
#include "ui/photo_page_view/VisitVideoPage.h"
#include "ui/photo_page_view/ZoomableImageView.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace photopage {

// The play icon over a video's still image: a white triangle in a circle outline.
class PlayCircle : public QWidget {
public:
    explicit PlayCircle(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(80, 80);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QStringLiteral("Play video"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(10, 10, 60, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPainterPath tri;
        // The corners average to about (39.7, 40), which balances the triangle on the circle's
        // centre at (40, 40).
        tri.moveTo(33, 27);
        tri.lineTo(53, 40);
        tri.lineTo(33, 53);
        tri.closeSubpath();
        p.drawPath(tri);
    }
};

} // namespace photopage

QString PhotoPageView::imageAddress(const QString& storageBaseUrl, const QString& uuid)
{
    QString base = storageBaseUrl;
    // Adds the slash only when it is absent, so "files" and "files/" both give
    // "files/static/ID.jpeg". An empty base gives the relative "static/ID.jpeg".
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("static/") + uuid + QStringLiteral(".jpeg");
}

PhotoPageView::PhotoPageView(std::vector<std::shared_ptr<Media>> media, int index, const QString& title, QWidget* parent)
    : QWidget(parent), media_(std::move(media)), index_(index)
{
    setObjectName(QStringLiteral("photoPageView"));
    // An index outside the list gives a null medium: the page is still built, but no address is
    // derived and no video overlays are made.
    const Media* medium = index_ >= 0 && index_ < static_cast<int>(media_.size()) ? media_[static_cast<std::size_t>(index_)].get() : nullptr;
    if (medium)
        imageUrl_ = imageAddress(sessionFeed().imageStorageBaseUrl(), medium->uuid);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* copy = new QPushButton(QStringLiteral("Copy Image Link"));
    copy->setObjectName(QStringLiteral("copyImageLink"));
    copy->setFlat(true);
    copy->setCursor(Qt::PointingHandCursor);
    copy->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 0 8px; ") +
                        ZizidTheme::appBarActionTextStyle().css() + QStringLiteral(" }"));
    connect(copy, &QPushButton::clicked, this, &PhotoPageView::copyImageLink);
    copy_ = copy;
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.backgroundColor = Qt::white;
    bar.showPinsDashboard = false;
    auto* titleLabel = new QLabel(QStringLiteral("Visit Media ") + title);
    titleLabel->setObjectName(QStringLiteral("photoTitle"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(titleLabel);
    bar.title = titleLabel;
    bar.notCombinedActions = {copy};
    col->addWidget(new ZizidAppBar(bar, this));

    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("photoBody"));
    body_->installEventFilter(this);
    image_ = new ZoomableImageView(imageUrl_, body_);
    col->addWidget(body_, 1);

    if (medium && medium->type() == MediaType::video) {
        // The cast can give null even when the type says video; the duration label is then empty,
        // and openVideo does nothing.
        const auto* video = dynamic_cast<const UIVisitVideo*>(medium);
        auto* duration = new QLabel(video ? video->duration : QString(), body_);
        duration->setObjectName(QStringLiteral("videoDuration"));
        ZizidTheme::textStyle(14, Qt::white).applyTo(duration);
        // Lets mouse input through the label, so it does not block the image beneath.
        duration->setAttribute(Qt::WA_TransparentForMouseEvents);
        duration_ = duration;
        play_ = new photopage::PlayCircle(body_);
        play_->setObjectName(QStringLiteral("playVideo"));
        play_->installEventFilter(this);
    }
}

void PhotoPageView::copyImageLink()
{
    // For a video this is the address of its still image, not of the recording.
    platform().clipboard().setText(imageUrl_);
}

void PhotoPageView::openVideo()
{
    // The index is not checked here. The play icon that leads to this call is created only when
    // the constructor found a medium at index_.
    const Media* medium = media_[static_cast<std::size_t>(index_)].get();
    const auto* video = dynamic_cast<const UIVisitVideo*>(medium);
    Navigator* nav = Navigator::of(this);
    if (!video || !nav)
        return;
    nav->push(new VisitVideoPage(*video));
}

void PhotoPageView::layoutOverlays()
{
    const QRect r = body_->rect();
    // The image fills the body, and the overlays are raised above it. In a body of 400 by 600 the
    // icon of 80 by 80 lands at (160, 260).
    image_->setGeometry(r);
    if (duration_) {
        // The label has to take its text's size first, as its position is worked out from its
        // width and height.
        duration_->adjustSize();
        duration_->move((r.width() - duration_->width()) / 2, r.height() - 20 - duration_->height());
        duration_->raise();
    }
    if (play_) {
        play_->move((r.width() - play_->width()) / 2, (r.height() - play_->height()) / 2);
        play_->raise();
    }
}

bool PhotoPageView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == body_ && event->type() == QEvent::Resize)
        layoutOverlays();
    // play_ is null for a photo and then matches no watched object.
    if (watched == play_ && event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        // The release must be inside the icon, so dragging off it before letting go does not open
        // the video.
        if (e->button() == Qt::LeftButton && play_->rect().contains(e->position().toPoint())) {
            openVideo();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace olp
