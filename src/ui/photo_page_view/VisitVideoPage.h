#pragma once

#include <memory>

#include <QWidget>

#include "models/UIVisit.h"

namespace olp {

class VideoPlayer;

// Plays a visit's video on a black body under a white title bar with the video's name.
// Once the player is ready the video loops; a tap on it or on the icon at the bottom
// toggles playing and pausing, and the bar at the top seeks. A video that cannot be played
// leaves the body black and empty (the reason goes to the console). Closing the page
// releases the player.
class VisitVideoPage : public QWidget {
    Q_OBJECT
public:
    explicit VisitVideoPage(UIVisitVideo video, QWidget* parent = nullptr);
    ~VisitVideoPage() override;

    const UIVisitVideo& video() const { return video_; }
    VideoPlayer* player() const { return player_.get(); }
    QWidget* body() const { return body_; }
    // The video, the progress bar and the play/pause icon once the player is ready.
    QWidget* videoView() const { return videoView_; }
    QWidget* progressBar() const { return progress_; }
    QWidget* toggleIcon() const { return icon_; }
    void toggle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initialized();
    void layoutBody();

    UIVisitVideo video_;
    std::unique_ptr<VideoPlayer> player_;
    QWidget* body_ = nullptr;
    QWidget* videoView_ = nullptr;
    QWidget* progress_ = nullptr;
    QWidget* icon_ = nullptr;
};

} // namespace olp
