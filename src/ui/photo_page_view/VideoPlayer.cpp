#include "ui/photo_page_view/VideoPlayer.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPointer>
#include <QSlider>
#include <QStyle>
#include <QVideoWidget>

namespace olp {

namespace {

// A slider bound to the player: it follows the position and seeks where it is dragged or
// pressed (scrubbing).
class VideoProgressSlider : public QSlider {
public:
    VideoProgressSlider(QMediaPlayer* player, QWidget* parent) : QSlider(Qt::Horizontal, parent), player_(player)
    {
        setObjectName(QStringLiteral("videoProgress"));
        setRange(0, static_cast<int>(player->duration()));
        connect(player, &QMediaPlayer::durationChanged, this, [this](qint64 d) { setRange(0, static_cast<int>(d)); });
        connect(player, &QMediaPlayer::positionChanged, this, [this](qint64 p) {
            if (!isSliderDown())
                setValue(static_cast<int>(p));
        });
        connect(this, &QSlider::sliderMoved, this, [this](int v) {
            if (player_)
                player_->setPosition(v);
        });
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // A tap seeks to the tapped place, not a page further.
        const int v = QStyle::sliderValueFromPosition(minimum(), maximum(), static_cast<int>(e->position().x()), width());
        setValue(v);
        if (player_)
            player_->setPosition(v);
        QSlider::mousePressEvent(e);
    }

private:
    QPointer<QMediaPlayer> player_;
};

class QtVideoPlayer : public VideoPlayer {
public:
    ~QtVideoPlayer() override { release(); }

    void initialize(const QUrl& url, std::function<void(const std::optional<QString>& error)> done) override
    {
        done_ = std::move(done);
        if (!isPlayableVideoAddress(url)) {
            finish(videoAddressRefusal());
            return;
        }
        player_ = std::make_unique<QMediaPlayer>();
        audio_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(audio_.get());
        QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, player_.get(), [this](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia) {
                initialized_ = true;
                finish(std::nullopt);
            } else if (s == QMediaPlayer::InvalidMedia) {
                finish(player_->errorString().isEmpty() ? QStringLiteral("the video cannot be played") : player_->errorString());
            }
        });
        QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, player_.get(),
                         [this](QMediaPlayer::Error, const QString& text) { finish(text); });
        player_->setSource(url);
    }
    bool isInitialized() const override { return initialized_; }
    bool isPlaying() const override { return player_ && player_->playbackState() == QMediaPlayer::PlayingState; }
    double aspectRatio() const override
    {
        if (player_) {
            const QSize size = player_->metaData().value(QMediaMetaData::Resolution).toSize();
            if (size.isValid() && size.height() > 0)
                return static_cast<double>(size.width()) / size.height();
        }
        return 16.0 / 9.0;
    }
    void play() override
    {
        if (player_)
            player_->play();
    }
    void pause() override
    {
        if (player_)
            player_->pause();
    }
    void setLooping(bool looping) override
    {
        if (player_)
            player_->setLoops(looping ? QMediaPlayer::Infinite : 1);
    }
    void release() override
    {
        done_ = nullptr;
        if (player_) {
            player_->stop();
            player_->disconnect();
        }
        player_.reset();
        audio_.reset();
        initialized_ = false;
    }
    QWidget* createVideoView(QWidget* parent) override
    {
        auto* view = new QVideoWidget(parent);
        if (player_)
            player_->setVideoOutput(view);
        return view;
    }
    QWidget* createProgressBar(QWidget* parent) override
    {
        if (!player_)
            return new QWidget(parent);
        return new VideoProgressSlider(player_.get(), parent);
    }

private:
    void finish(const std::optional<QString>& error)
    {
        auto done = std::move(done_);
        done_ = nullptr;
        if (done)
            done(error);
    }

    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> audio_;
    std::function<void(const std::optional<QString>&)> done_;
    bool initialized_ = false;
};

std::function<std::unique_ptr<VideoPlayer>()>& playerFactory()
{
    static std::function<std::unique_ptr<VideoPlayer>()> factory;
    return factory;
}

} // namespace

QString videoAddressRefusal()
{
    return QStringLiteral("only https video addresses are played");
}

bool isPlayableVideoAddress(const QUrl& url)
{
    return url.isValid() && url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0 && !url.host().isEmpty();
}

std::unique_ptr<VideoPlayer> VideoPlayer::create()
{
    if (playerFactory())
        return playerFactory()();
    return std::make_unique<QtVideoPlayer>();
}

void VideoPlayer::setFactory(std::function<std::unique_ptr<VideoPlayer>()> factory)
{
    playerFactory() = std::move(factory);
}

} // namespace olp
