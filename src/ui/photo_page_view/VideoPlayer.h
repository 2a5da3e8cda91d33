#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QString>
#include <QUrl>

class QWidget;

namespace olp {

// What the video page needs of a video player. The real one plays through Qt Multimedia;
// tests install a fake with setFactory.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    // Starts loading the address; `done` runs once, with none when the player is ready and
    // with the error's text when it cannot play the video. Only https addresses are played.
    virtual void initialize(const QUrl& url, std::function<void(const std::optional<QString>& error)> done) = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isPlaying() const = 0;
    // Width over height of the video (16 / 9 until it is known).
    virtual double aspectRatio() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void setLooping(bool looping) = 0;
    // Stops the video and lets go of it; nothing is reported afterwards.
    virtual void release() = 0;
    // The view that draws the video, and a progress bar bound to the player that seeks
    // where it is dragged or tapped.
    virtual QWidget* createVideoView(QWidget* parent) = 0;
    virtual QWidget* createProgressBar(QWidget* parent) = 0;

    // A player from the installed factory (Qt Multimedia unless replaced).
    static std::unique_ptr<VideoPlayer> create();
    static void setFactory(std::function<std::unique_ptr<VideoPlayer>()> factory);
};

// Why this machine cannot play the backend's videos (H.264), or none when it
// can. Asked once, before any player is built: without a media backend the toolkit ends the
// process at its first multimedia call, and a backend without its decoders and converters
// crashes as a player is built.
std::optional<QString> videoPlaybackProblem();

// The refusal of an address that is not https.
QString videoAddressRefusal();
bool isPlayableVideoAddress(const QUrl& url);

} // namespace olp
