/*
 * Shows one of three faces under a white app bar: a spinner until the visits bloc first delivers a
 * media list, a "No Media" label for an empty list, or a scrolling grid of thumbnails. Each
 * delivery replaces media_ and runs rebuild(), which drops the old cells, makes new ones and has
 * layoutCells() place them. A resize of the grid only places them again, and a tap leads through
 * open() to a pushed page.
 */
#include "pages/visits/VisitsMediaPage.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "pages/visits/MediaThumbnail.h"
#include "pages/visits/VisitsMediaRules.h"
#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/ZizidAppBar.h"
#include "ui/photo_page_view/PhotoPageView.h"
#include "ui/photo_page_view/VisitVideoPage.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"

namespace olp {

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
    // The grid has no layout of its own, so eventFilter() watches its resizes and places the cells
    // again.
    grid_->installEventFilter(this);
    scroll_->setWidget(grid_);
    stack_->addWidget(spinnerBox);
    stack_->addWidget(empty_);
    stack_->addWidget(scroll_);
    col->addWidget(body, 1);

    // Listening starts after the widgets above exist, because a delivered list runs rebuild(),
    // which uses the stack, the scroll area and the grid.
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

// An unset media_ means that nothing has arrived yet; a list that arrived empty counts as loaded.
bool VisitsMediaPage::isLoading() const
{
    return !media_.has_value();
}

void VisitsMediaPage::rebuild()
{
    // Deleting a cell also takes it out of grid_; the list is cleared right after, so
    // layoutCells() never meets a dead pointer.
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
        // This is the place in media_, not in cells_, because null entries get no cell: in {a,
        // null, b} the second cell opens index 2.
        const int index = static_cast<int>(i);
        connect(cell, &visitsmedia::MediaThumbnail::tapped, this, [this, index]() { open(index); });
        // A child added to a parent that is already on screen stays hidden until it is shown.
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
    // This height makes the area scroll. Three cells in a viewport 400 wide stand in 2 columns of
    // 180 by 135, so 2 rows need 32 + 270 + 8 = 310.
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
        // A medium that reports itself as a video but is not a UIVisitVideo opens nothing.
        if (const auto* video = dynamic_cast<const UIVisitVideo*>(medium.get()))
            nav->pushModal(new VisitVideoPage(*video));
        return;
    }
    // Null entries are passed on too, so that index still points at the tapped photo. The new
    // pointers share the same media objects; only their const is cast away.
    std::vector<std::shared_ptr<Media>> all;
    all.reserve(media_->size());
    for (const auto& m : *media_)
        all.push_back(std::const_pointer_cast<Media>(m));
    nav->push(new PhotoPageView(std::move(all), index, suffix_));
}

} // namespace olp
