#pragma once

#include <memory>
#include <vector>

#include <QWidget>

#include "models/UIVisit.h"

namespace olp {

class ZoomableImageView;

// One medium of a visit, full page: the photo (or a video's still image) in a view that
// zooms and pans, under a white title bar "Visit Media <title>" with "Copy Image Link",
// which puts the image's address on the clipboard. A video's still image carries its
// duration and a play icon that opens the video page. Only the medium at `index` shows.
class PhotoPageView : public QWidget {
    Q_OBJECT
public:
    PhotoPageView(std::vector<std::shared_ptr<Media>> media, int index, const QString& title, QWidget* parent = nullptr);

    // The image storage base address, "static/", the medium's uuid and ".jpeg".
    static QString imageAddress(const QString& storageBaseUrl, const QString& uuid);

    QString imageUrl() const { return imageUrl_; }
    ZoomableImageView* imageView() const { return image_; }
    QWidget* copyLinkButton() const { return copy_; }
    QWidget* playIcon() const { return play_; }
    QWidget* durationLabel() const { return duration_; }
    void copyImageLink();
    void openVideo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutOverlays();

    std::vector<std::shared_ptr<Media>> media_;
    int index_;
    QString imageUrl_;
    QWidget* body_ = nullptr;
    ZoomableImageView* image_ = nullptr;
    QWidget* copy_ = nullptr;
    QWidget* play_ = nullptr;
    QWidget* duration_ = nullptr;
};

} // namespace olp
