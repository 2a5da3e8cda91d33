/*
 * Plays a video through Qt Multimedia, after checking that the address and this machine qualify.
 * The address is checked first, then the machine, and only then are a player and its audio output
 * built, so a refusal leaves no player behind. The outcome goes to one stored callback, emptied
 * before it is called and therefore heard once at most. The video view and the progress bar are
 * attached to the same player, so they are to be asked for after it exists and before it is
 * released.
 */
#include "ui/photo_page_view/VideoPlayer.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QMediaFormat>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPluginLoader>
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
        // While the handle is held the player's position is ignored, or playback would pull the
        // handle away from the pointer. With the handle up, setValue() emits no sliderMoved, so
        // following the player does not seek it.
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
        // In a 300 pixel wide slider over a 60000 ms video, a press at x = 150 gives 30000. The
        // value is set before the base class sees the press, so that the handle is already near
        // the pointer and a drag can go on from there.
        setValue(v);
        if (player_)
            player_->setPosition(v);
        QSlider::mousePressEvent(e);
    }

private:
    // Turns null when release() destroys the player; the slider belongs to its parent widget and
    // may outlive it.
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
        if (const auto problem = videoPlaybackProblem()) {
            finish(*problem);
            return;
        }
        player_ = std::make_unique<QMediaPlayer>();
        audio_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(audio_.get());
        // Either status means ready; whichever comes first uses up the callback. initialized_ is
        // set before finish() because the callback's receiver may ask isInitialized() at once. The
        // handlers are connected before setSource(), so an early status or error is not missed.
        QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, player_.get(), [this](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia) {
                initialized_ = true;
                finish(std::nullopt);
            } else if (s == QMediaPlayer::InvalidMedia) {
                finish(player_->errorString().isEmpty() ? QStringLiteral("the video cannot be played") : player_->errorString());
            }
        });
        QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, player_.get(), [this](QMediaPlayer::Error, const QString& text) {
            // Before it was ready the page hears why; later the player stops where it is and the
            // view stays black.
            if (!initialized_) {
                finish(text.isEmpty() ? QStringLiteral("the video cannot be played") : text);
                return;
            }
            if (player_)
                player_->stop();
        });
        player_->setSource(url);
    }
    bool isInitialized() const override { return initialized_; }
    bool isPlaying() const override { return player_ && player_->playbackState() == QMediaPlayer::PlayingState; }
    // A resolution of 1920 x 1080 gives about 1.78. Missing metadata converts to an invalid size
    // and falls through to the default, and a zero height never reaches the division.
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
    // The callback is dropped first, so nothing that stop() sets off can reach it. The player goes
    // before the audio output, which it uses without owning. A second call finds both pointers
    // null and does no harm, as when the destructor follows an explicit release.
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
        // Without a player the caller still gets a widget it can place and show.
        if (!player_)
            return new QWidget(parent);
        return new VideoProgressSlider(player_.get(), parent);
    }

private:
    void finish(const std::optional<QString>& error)
    {
        // Moved out before the call, so a further status or error, even one raised from inside the
        // callback, finds nothing to run. A moved-from std::function has no specified content,
        // hence the explicit null.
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

// The media backend the toolkit would load: the one named in its environment variable, else
// its own default on this system.
QString videoMediaBackendName()
{
    const QString named = qEnvironmentVariable("QT_MEDIA_BACKEND");
    if (!named.isEmpty())
        return named;
#if defined(Q_OS_LINUX)
    return QStringLiteral("gstreamer");
#else
    // An empty name makes videoPlaybackProblem() skip the plugin search and go straight to the
    // decoder check.
    return QString();
#endif
}

// Whether a multimedia plugin of that key is installed (read from the plugins' metadata,
// without loading them).
bool videoMediaBackendInstalled(const QString& key)
{
    for (const QString& path : QCoreApplication::libraryPaths()) {
        const QDir dir(path + QStringLiteral("/multimedia"));
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData().value(QStringLiteral("MetaData")).toObject();
            if (meta.value(QStringLiteral("Keys")).toArray().contains(key))
                return true;
        }
    }
    return false;
}

} // namespace

std::optional<QString> videoPlaybackProblem()
{
    // The plugin search has to come before QMediaFormat, whose query already needs the backend.
    // The answer is kept for the life of the process, so a later change of the environment
    // variable has no effect.
    static const std::optional<QString> problem = []() -> std::optional<QString> {
        const QString backend = videoMediaBackendName();
        if (!backend.isEmpty() && !videoMediaBackendInstalled(backend))
            return QStringLiteral("videos cannot be played here: the media backend \"%1\" is not installed").arg(backend);
        // The backend's list of containers is known to leave out ones it reads (MPEG-4 among
        // them); its decoders are listed in full, and without its plugins it lists none.
        if (!QMediaFormat().supportedVideoCodecs(QMediaFormat::Decode).contains(QMediaFormat::VideoCodec::H264))
            return QStringLiteral("videos cannot be played here: the media backend has no H.264 decoder");
        return std::nullopt;
    }();
    return problem;
}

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

// Counts for players created from now on; an empty function brings the Qt Multimedia player back.
void VideoPlayer::setFactory(std::function<std::unique_ptr<VideoPlayer>()> factory)
{
    playerFactory() = std::move(factory);
}

} // namespace olp
