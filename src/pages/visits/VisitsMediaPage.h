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
class MediaThumbnail;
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
