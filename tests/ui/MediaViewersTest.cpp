// The photo page and the video page, the latter on a fake player.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "clients/DeploymentSettings.h"
#include "clients/ImageLoader.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/photo_page_view/PhotoPageView.h"
#include "ui/photo_page_view/VideoPlayer.h"
#include "ui/photo_page_view/VisitVideoPage.h"
#include "ui/photo_page_view/ZoomableImageView.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// What the page did to its player, kept beyond the player's life.
struct PlayerRecord {
    // Stays empty until initialize() is called; the tests compare it with the medium's path.
    QUrl url;
    // Tells a page that never reached initialize() from one that did, whatever address it passed
    // on.
    bool initializeCalled = false;
    // Set by the tests, not by the fake: initialize() only stores what it is given, so a test
    // decides when the player becomes ready.
    bool initialized = false;
    bool playing = false;
    bool looping = false;
    bool released = false;
    // Held rather than called, so a test can end the initialisation at a moment of its choice:
    // nullopt for success, a text for an error.
    std::function<void(const std::optional<QString>&)> done;
};

// Writes what is done to it into a record shared with the fixture. Whoever receives the player may
// destroy it; the fixture's shared_ptr keeps the record readable afterwards.
class FakeVideoPlayer : public VideoPlayer {
public:
    explicit FakeVideoPlayer(std::shared_ptr<PlayerRecord> r) : r_(std::move(r)) {}
    void initialize(const QUrl& url, std::function<void(const std::optional<QString>&)> done) override
    {
        r_->url = url;
        r_->initializeCalled = true;
        r_->done = std::move(done);
    }
    // Release wins over readiness: once released, the player answers false even if a test sets
    // initialized later, as the test of the late callback does.
    bool isInitialized() const override { return r_->initialized && !r_->released; }
    bool isPlaying() const override { return r_->playing; }
    double aspectRatio() const override { return 2.0; }
    void play() override { r_->playing = true; }
    void pause() override { r_->playing = false; }
    void setLooping(bool looping) override { r_->looping = looping; }
    void release() override
    {
        // A released player no longer counts as playing, so a page need not pause before it
        // releases for playing to read false.
        r_->released = true;
        r_->playing = false;
    }
    QWidget* createVideoView(QWidget* parent) override
    {
        // A plain label stands for the picture; its parent owns it, and the opaque colour sets it
        // off from the black body in snapshots.
        auto* v = new QLabel(QStringLiteral("video"), parent);
        v->setStyleSheet(QStringLiteral("background: #335577; color: white;"));
        return v;
    }
    QWidget* createProgressBar(QWidget* parent) override
    {
        auto* bar = new QWidget(parent);
        bar->setStyleSheet(QStringLiteral("background: #888888;"));
        return bar;
    }

private:
    std::shared_ptr<PlayerRecord> r_;
};

// Returns what run prints to standard output, with the console log switched on for that time only.
// gtest allows one stdout capture at a time, so calls must not be nested.
QString consoleOf(const std::function<void()>& run)
{
    setConsoleEnabled(true);
    testing::internal::CaptureStdout();
    run();
    const std::string out = testing::internal::GetCapturedStdout();
    setConsoleEnabled(false);
    return QString::fromStdString(out);
}

// Name and duration are fixed because tests look for them on the pages: "Front of machine" as the
// title, "0:45" on the still image.
std::shared_ptr<UIVisitVideo> video(const QString& uuid, const QString& path)
{
    auto v = std::make_shared<UIVisitVideo>();
    v->uuid = uuid;
    v->name = QStringLiteral("Front of machine");
    v->path = path;
    v->duration = QStringLiteral("0:45");
    return v;
}

class MediaViewersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings outlive a single test, so the old base is kept here and put back in
        // TearDown().
        previousBase_ = DeploymentSettings::current().imageStorageBaseUrl;
        DeploymentSettings::current().imageStorageBaseUrl = QStringLiteral("https://images.test.invalid/");
        imageLoader().resetForTests();
        // Must be in place before a page asks for a player. Each player made appends its own
        // record, so records[0] belongs to the first and records.back() to the newest.
        VideoPlayer::setFactory([this]() {
            records.push_back(std::make_shared<PlayerRecord>());
            return std::make_unique<FakeVideoPlayer>(records.back());
        });
        window_.resize(900, 700);
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        nav_ = new Navigator(&window_);
        layout->addWidget(nav_);
        // Gives the navigator a page to fall back on; the close test expects it on top again.
        home_ = new QWidget;
        nav_->push(home_);
        window_.show();
    }
    void TearDown() override
    {
        // The factory captures this, so it must not stay registered once the fixture is gone.
        VideoPlayer::setFactory({});
        DeploymentSettings::current().imageStorageBaseUrl = previousBase_;
        imageLoader().resetForTests();
    }
    // The index is zero-based into media. Events are processed before returning, so the page is
    // laid out when a test clicks on it.
    PhotoPageView* openPhoto(int index)
    {
        auto* page = new PhotoPageView(media, index, QStringLiteral("Mar 06, 2026"));
        nav_->push(page);
        QApplication::processEvents();
        return page;
    }
    // Null when the top page is of another type, which is how a test sees that no video page
    // opened.
    VisitVideoPage* topVideo() const { return qobject_cast<VisitVideoPage*>(nav_->top()); }

    // Declared first, so it is built before the other members here and destroyed after them, the
    // window included.
    test::TestPlatformScope platform_;
    std::vector<std::shared_ptr<PlayerRecord>> records;
    // Index 3 is the only video; the other four are photos known by their uuid alone.
    std::vector<std::shared_ptr<Media>> media{
        std::make_shared<UIVisitPhoto>(QStringLiteral("11111111-1111-4111-8111-111111111111")),
        std::make_shared<UIVisitPhoto>(QStringLiteral("22222222-2222-4222-8222-222222222222")),
        std::make_shared<UIVisitPhoto>(QStringLiteral("33333333-3333-4333-8333-333333333333")),
        video(QStringLiteral("44444444-4444-4444-8444-444444444444"), QStringLiteral("https://videos.test.invalid/v/44.mp4")),
        std::make_shared<UIVisitPhoto>(QStringLiteral("55555555-5555-4555-8555-555555555555")),
    };
    // Owns nav_ as its child. It is destroyed after TearDown() has run, so a page left open goes
    // when the factory is already removed.
    QWidget window_;
    Navigator* nav_ = nullptr;
    QWidget* home_ = nullptr;
    QString previousBase_;
};

} // namespace

TEST_F(MediaViewersTest, ThePhotoPageShowsTheOneMediumAndCopiesItsAddress)
{
    PhotoPageView* page = openPhoto(2);
    // Built from the base set in SetUp(), then "static/", the uuid of the medium at index 2 and
    // ".jpeg".
    const QString address = QStringLiteral("https://images.test.invalid/static/33333333-3333-4333-8333-333333333333.jpeg");
    EXPECT_EQ(page->imageUrl(), address);
    EXPECT_EQ(page->imageView()->address(), address);
    EXPECT_EQ(page->playIcon(), nullptr);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("photoTitle"))->text(), QStringLiteral("Visit Media Mar 06, 2026"));
    QTest::mouseClick(page->copyLinkButton(), Qt::LeftButton);
    EXPECT_EQ(platform_.clipboard->text(), address);
    EXPECT_FALSE(platform_.clipboard->text().contains(QStringLiteral("small-")));
    // A base without its closing slash gets one.
    EXPECT_EQ(PhotoPageView::imageAddress(QStringLiteral("https://s.example"), QStringLiteral("u")),
              QStringLiteral("https://s.example/static/u.jpeg"));
}

TEST_F(MediaViewersTest, AVideosStillImageOpensTheVideoPageOnlyFromItsPlayIcon)
{
    PhotoPageView* page = openPhoto(3);
    ASSERT_NE(page->playIcon(), nullptr);
    ASSERT_NE(page->durationLabel(), nullptr);
    EXPECT_EQ(static_cast<QLabel*>(page->durationLabel())->text(), QStringLiteral("0:45"));
    test::saveWidgetPng(page, QStringLiteral("photo_page_video"));
    // Clicks the picture near its corner, away from the icon: the page must stay on top.
    QTest::mouseClick(page->imageView(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(nav_->top(), page);
    QTest::mouseClick(page->playIcon(), Qt::LeftButton);
    // Has to stop the test on failure, since records.back() needs at least one player.
    ASSERT_NE(topVideo(), nullptr);
    EXPECT_EQ(records.back()->url, QUrl(QStringLiteral("https://videos.test.invalid/v/44.mp4")));
}

TEST_F(MediaViewersTest, TheVideoPlaysInALoopTogglesAndIsReleasedOnClose)
{
    auto* page = new VisitVideoPage(*video(QStringLiteral("4"), QStringLiteral("https://videos.test.invalid/v/4.mp4")));
    nav_->push(page);
    ASSERT_EQ(records.size(), 1u);
    auto r = records[0];
    EXPECT_EQ(page->videoView(), nullptr); // black and empty until the player is ready
    // Set before the callback runs, so a page that asks isInitialized() from within it gets true.
    r->initialized = true;
    const QString console = consoleOf([&]() { r->done(std::nullopt); });
    EXPECT_TRUE(console.contains(QStringLiteral("video controller initialized")));
    EXPECT_TRUE(r->looping);
    EXPECT_TRUE(r->playing);
    ASSERT_NE(page->videoView(), nullptr);
    QApplication::processEvents();
    test::saveWidgetPng(page, QStringLiteral("visit_video_page"));

    QTest::mouseClick(page->videoView(), Qt::LeftButton);
    EXPECT_FALSE(r->playing);
    // The icon is named after what a click would do next, not after the present state: paused
    // shows "Play", playing shows "Pause".
    EXPECT_EQ(page->toggleIcon()->accessibleName(), QStringLiteral("Play"));
    QTest::mouseClick(page->toggleIcon(), Qt::LeftButton);
    EXPECT_TRUE(r->playing);
    EXPECT_EQ(page->toggleIcon()->accessibleName(), QStringLiteral("Pause"));

    QTest::mouseClick(page->findChild<QWidget*>(QStringLiteral("videoClose")), Qt::LeftButton);
    // Carries out any pending deleteLater() now, without waiting for an event loop; r still holds
    // the record when the page is gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(r->released);
    EXPECT_FALSE(r->playing);
    EXPECT_EQ(nav_->top(), home_);
}

TEST_F(MediaViewersTest, AVideoThatFailsLeavesTheBodyBlackAndEmpty)
{
    auto* page = new VisitVideoPage(*video(QStringLiteral("4"), QStringLiteral("https://videos.test.invalid/missing.mp4")));
    nav_->push(page);
    auto r = records[0];
    const QString console = consoleOf([&]() { r->done(QStringLiteral("Resource not found")); });
    EXPECT_TRUE(console.contains(QStringLiteral("Resource not found")));
    // The line is printed after an error too: it marks the end of the initialisation, not its
    // success.
    EXPECT_TRUE(console.contains(QStringLiteral("video controller initialized")));
    EXPECT_EQ(page->videoView(), nullptr);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("videoTitle"))->text(), QStringLiteral("Front of machine"));
}

TEST_F(MediaViewersTest, OnlyHttpsVideosArePlayed)
{
    // Declared outside the lambda so the page outlives the captured run. It is never pushed: the
    // constructor alone has to refuse the address.
    std::unique_ptr<VisitVideoPage> page;
    const QString console = consoleOf([&]() {
        page = std::make_unique<VisitVideoPage>(*video(QStringLiteral("4"), QStringLiteral("http://videos.test.invalid/v/4.mp4")));
    });
    // A player was made, or there would be no record, but the http address never got as far as
    // initialize().
    EXPECT_FALSE(records[0]->initializeCalled);
    EXPECT_TRUE(console.contains(videoAddressRefusal()));
    EXPECT_EQ(page->videoView(), nullptr);
}

TEST_F(MediaViewersTest, AnInitialisationEndingAfterThePageClosedOnlyPrints)
{
    auto* page = new VisitVideoPage(*video(QStringLiteral("4"), QStringLiteral("https://videos.test.invalid/v/4.mp4")));
    nav_->push(page);
    auto r = records[0];
    // Taken while the page still stands, as a player busy loading would hold it, and called once
    // the page is gone.
    auto done = r->done;
    nav_->pop();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(r->released);
    r->initialized = true;
    const QString console = consoleOf([&]() { done(std::nullopt); });
    EXPECT_TRUE(console.contains(QStringLiteral("video controller initialized")));
    // Neither play() nor setLooping() was called, so the late callback left the player alone.
    EXPECT_FALSE(r->playing);
    EXPECT_FALSE(r->looping);
}

TEST(VideoPlayerTest, TheRealPlayerRefusesAddressesThatAreNotHttps)
{
    auto player = VideoPlayer::create();
    for (const char* address : {"http://videos.test.invalid/a.mp4", "file:///tmp/a.mp4", ""}) {
        // Fresh for each address, so an earlier refusal can't pass for this one.
        std::optional<QString> error;
        bool called = false;
        player->initialize(QUrl(QString::fromLatin1(address)), [&](const std::optional<QString>& e) {
            called = true;
            error = e;
        });
        // No event loop runs in between, so the refusal has to arrive before initialize() returns.
        EXPECT_TRUE(called) << address;
        EXPECT_EQ(error, std::optional<QString>(videoAddressRefusal())) << address;
        EXPECT_FALSE(player->isInitialized());
    }
    player->release();
}

} // namespace OLP_TEST_FILE
