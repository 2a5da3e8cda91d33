#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "models/UIVisit.h"

class QLabel;
class QScrollArea;
class QStackedLayout;

namespace olp {

class VisitsBloc;

namespace visitsmedia {

// The small picture of a medium: the image storage base, "static/small-", the uuid, ".jpeg".
QString thumbnailAddress(const QString& storageBaseUrl, const QString& uuid);

// Columns of at most 180 wide with 8 between them, 16 in from the edges; pictures 4:3.
struct MediaGridGeometry {
    int columns = 1;
    int cellWidth = 0;
    int cellHeight = 0;
};
MediaGridGeometry mediaGridGeometry(int width);

// One medium: its picture cropped to cover the cell, a video with the play icon and its
// duration (and a spinner while its picture loads). Paints itself.
class MediaThumbnail : public QWidget {
    Q_OBJECT
public:
    MediaThumbnail(std::shared_ptr<const Media> medium, QString address, QWidget* parent = nullptr);

    const Media& medium() const { return *medium_; }
    QString address() const { return address_; }
    bool isVideo() const { return medium_->type() == MediaType::video; }
    // The duration text shown on a video; empty for a photo.
    QString durationText() const;
    QWidget* spinner() const { return spinner_; }

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<const Media> medium_;
    QString address_;
    QWidget* spinner_ = nullptr;
};

} // namespace visitsmedia

// The photos and videos of the visits bloc's media list as a grid of thumbnails; a photo
// opens the photo viewer on the whole list, a video the video page.
class VisitsMediaPage : public QWidget {
    Q_OBJECT
public:
    VisitsMediaPage(VisitsBloc& visits, QString titleSuffix, QWidget* parent = nullptr);
    ~VisitsMediaPage() override;

    QString titleText() const;
    bool isLoading() const;
    QLabel* emptyLabel() const { return empty_; }
    const std::vector<visitsmedia::MediaThumbnail*>& thumbnails() const { return cells_; }
    // What a tap on the cell does.
    void open(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void layoutCells();

    QString suffix_;
    std::optional<std::vector<std::shared_ptr<const Media>>> media_;
    QStackedLayout* stack_ = nullptr;
    QLabel* empty_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* grid_ = nullptr;
    std::vector<visitsmedia::MediaThumbnail*> cells_;
};

} // namespace olp
