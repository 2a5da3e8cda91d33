#pragma once

#include <memory>

#include <QWidget>

#include "models/UIVisit.h"

namespace olp::visitsmedia {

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

} // namespace olp::visitsmedia
