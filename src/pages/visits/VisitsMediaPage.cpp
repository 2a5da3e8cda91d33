#include "pages/visits/VisitsMediaPage.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "blocs/VisitsBloc.h"
#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/ZizidAppBar.h"
#include "ui/photo_page_view/PhotoPageView.h"
#include "ui/photo_page_view/VisitVideoPage.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

namespace visitsmedia {

QString thumbnailAddress(const QString& storageBaseUrl, const QString& uuid)
{
    QString base = storageBaseUrl;
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("static/small-") + uuid + QStringLiteral(".jpeg");
}

MediaGridGeometry mediaGridGeometry(int width)
{
    constexpr int padding = 16;
    constexpr int spacing = 8;
    constexpr int widest = 180;
    MediaGridGeometry g;
    const int inner = std::max(width - 2 * padding, 1);
    // The fewest columns that keep each at most 180 wide.
    g.columns = std::max(1, (inner + spacing + widest + spacing - 1) / (widest + spacing));
    g.cellWidth = std::max(1, (inner - (g.columns - 1) * spacing) / g.columns);
    g.cellHeight = g.cellWidth * 3 / 4;
    return g;
}

MediaThumbnail::MediaThumbnail(std::shared_ptr<const Media> medium, QString address, QWidget* parent)
    : QWidget(parent), medium_(std::move(medium)), address_(std::move(address))
{
    setCursor(Qt::PointingHandCursor);
    setObjectName(isVideo() ? QStringLiteral("mediaVideo") : QStringLiteral("mediaPhoto"));
    if (isVideo()) {
        spinner_ = new CircularProgressIndicator(this, 3.0, Qt::white);
        spinner_->setFixedSize(28, 28);
    }
}

QString MediaThumbnail::durationText() const
{
    const auto* video = dynamic_cast<const UIVisitVideo*>(medium_.get());
    return video ? video->duration : QString();
}

void MediaThumbnail::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 10, 10);
    p.setClipPath(clip);
    p.fillRect(rect(), QColor(ZizidTheme::kGrey300));
    QPointer<MediaThumbnail> self(this);
    const std::optional<QPixmap> picture = networkimage::pixmap(address_, this, [self]() {
        if (self)
            self->update();
    });
    if (spinner_) {
        spinner_->move((width() - spinner_->width()) / 2, (height() - spinner_->height()) / 2);
        spinner_->setVisible(!picture);
    }
    if (picture && !picture->isNull()) {
        // Cropped to cover the cell.
        const QSize scaled = picture->size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRect target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(), scaled.height());
        p.drawPixmap(target, *picture);
    }
    if (!isVideo() || !picture)
        return;
    // The play icon (30) in the centre, the duration at the bottom.
    const QPointF c = QRectF(rect()).center();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 15, 15);
    p.setBrush(QColor(ZizidTheme::kGrey800));
    QPolygonF triangle;
    triangle << QPointF(c.x() - 4, c.y() - 7) << QPointF(c.x() - 4, c.y() + 7) << QPointF(c.x() + 7, c.y());
    p.drawPolygon(triangle);
    p.setPen(Qt::white);
    QFont f = font();
    f.setPixelSize(14);
    p.setFont(f);
    p.drawText(rect().adjusted(0, 0, 0, -6), Qt::AlignHCenter | Qt::AlignBottom, durationText());
}

void MediaThumbnail::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}

} // namespace visitsmedia

VisitsMediaPage::VisitsMediaPage(VisitsBloc& visits, QString titleSuffix, QWidget* parent)
    : QWidget(parent), suffix_(std::move(titleSuffix))
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.backgroundColor = Qt::white;
    auto* title = new QLabel(titleText());
    title->setObjectName(QStringLiteral("visitsMediaTitle"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    bar.title = title;
    col->addWidget(new ZizidAppBar(bar, this));

    auto* body = new QWidget(this);
    body->setAutoFillBackground(true);
    QPalette pal = body->palette();
    pal.setColor(QPalette::Window, QColor(ZizidTheme::kGrey100));
    body->setPalette(pal);
    stack_ = new QStackedLayout(body);
    auto* spinnerBox = new QWidget(body);
    auto* spinnerLayout = new QVBoxLayout(spinnerBox);
    spinnerLayout->addWidget(new CircularProgressIndicator(spinnerBox), 0, Qt::AlignCenter);
    empty_ = new QLabel(QStringLiteral("No Media"), body);
    empty_->setAlignment(Qt::AlignCenter);
    ZizidTheme::textStyle(22, Qt::black).applyTo(empty_);
    scroll_ = new QScrollArea(body);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->viewport()->setAutoFillBackground(false);
    grid_ = new QWidget;
    grid_->setAutoFillBackground(false);
    grid_->installEventFilter(this);
    scroll_->setWidget(grid_);
    stack_->addWidget(spinnerBox);
    stack_->addWidget(empty_);
    stack_->addWidget(scroll_);
    col->addWidget(body, 1);

    QPointer<VisitsMediaPage> self(this);
    visits.details().outMediaFromUIVisit().listen(this, [self](const MediaList& media) {
        if (!self)
            return;
        self->media_ = media;
        self->rebuild();
    });
    rebuild();
}

VisitsMediaPage::~VisitsMediaPage() = default;

QString VisitsMediaPage::titleText() const
{
    return QStringLiteral("Visit Media ") + suffix_;
}

bool VisitsMediaPage::isLoading() const
{
    return !media_.has_value();
}

void VisitsMediaPage::rebuild()
{
    for (auto* cell : cells_)
        delete cell;
    cells_.clear();
    if (!media_) {
        stack_->setCurrentIndex(0);
        return;
    }
    if (media_->empty()) {
        stack_->setCurrentIndex(1);
        return;
    }
    const QString base = sessionFeed().imageStorageBaseUrl();
    for (std::size_t i = 0; i < media_->size(); ++i) {
        const auto& medium = (*media_)[i];
        if (!medium)
            continue;
        auto* cell = new visitsmedia::MediaThumbnail(medium, visitsmedia::thumbnailAddress(base, medium->uuid), grid_);
        const int index = static_cast<int>(i);
        connect(cell, &visitsmedia::MediaThumbnail::tapped, this, [this, index]() { open(index); });
        cell->show();
        cells_.push_back(cell);
    }
    stack_->setCurrentIndex(2);
    layoutCells();
}

void VisitsMediaPage::layoutCells()
{
    const visitsmedia::MediaGridGeometry g = visitsmedia::mediaGridGeometry(scroll_->viewport()->width());
    int rows = 0;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const int column = static_cast<int>(i) % g.columns;
        const int row = static_cast<int>(i) / g.columns;
        cells_[i]->setGeometry(16 + column * (g.cellWidth + 8), 16 + row * (g.cellHeight + 8), g.cellWidth, g.cellHeight);
        rows = row + 1;
    }
    grid_->setMinimumHeight(rows > 0 ? 32 + rows * g.cellHeight + (rows - 1) * 8 : 0);
}

bool VisitsMediaPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::Resize)
        layoutCells();
    return QWidget::eventFilter(watched, event);
}

void VisitsMediaPage::open(int index)
{
    if (!media_ || index < 0 || index >= static_cast<int>(media_->size()))
        return;
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    const auto& medium = (*media_)[static_cast<std::size_t>(index)];
    if (medium->type() == MediaType::video) {
        if (const auto* video = dynamic_cast<const UIVisitVideo*>(medium.get()))
            nav->pushModal(new VisitVideoPage(*video));
        return;
    }
    std::vector<std::shared_ptr<Media>> all;
    all.reserve(media_->size());
    for (const auto& m : *media_)
        all.push_back(std::const_pointer_cast<Media>(m));
    nav->push(new PhotoPageView(std::move(all), index, suffix_));
}

} // namespace olp
