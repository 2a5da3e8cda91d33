// The demo visit's media through the real channel and the stand-in's image server: every
// tile of the media page opened, the photo page and the video page, and the app still
// there after each. The stand-in serves no video, so the video page shows its black body;
// the same test runs once more with the media backend unavailable (its own ctest entry,
// QT_MEDIA_BACKEND naming none), where no player may be built at all.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include "app/PageFamilies.h"
#include "blocs/BlocProvider.h"
#include "blocs/visits/VisitsBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "pages/visits/MediaThumbnail.h"
#include "ui/Navigator.h"
#include "ui/photo_page_view/VideoPlayer.h"
#include "ui/photo_page_view/VisitVideoPage.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class VisitMediaRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        registerPageFamilies();
        await(Ridozudo::instance().loadData(), 30000);
        window_ = std::make_unique<QWidget>();
        window_->resize(1280, 800);
        auto* layout = new QVBoxLayout(window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        nav_ = new Navigator(window_.get());
        layout->addWidget(nav_);
        nav_->push(new QWidget());
        window_->show();
    }
    void TearDown() override
    {
        window_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }

    // A visit of the last week with a video among its media.
    std::shared_ptr<UIVisit> visitWithVideo()
    {
        const QDateTime today = now();
        const auto list = await(Ridozudo::instance().loadVisitsOnDate({today.addDays(-7), today}));
        for (const auto& v : *list)
            if (v->video_size() > 0 && v->images_size() > 0)
                return blocProvider().visits()->opening().uiVisitFromVisit(v);
        return nullptr;
    }

    std::unique_ptr<QWidget> window_;
    Navigator* nav_ = nullptr;
};

TEST_F(VisitMediaRoadsTest, EveryTileOfTheDemoVisitOpensItsPageAndTheAppLives)
{
    const auto visit = visitWithVideo();
    ASSERT_TRUE(visit) << "the demo account has a visit with photos and a video";
    blocProvider().visits()->details().inCurrentUIVisit(visit);
    ASSERT_TRUE(pageOpeners().openMedia);
    pageOpeners().openMedia(nav_->top(), QStringLiteral("on a day"));
    QWidget* mediaPage = nav_->top();
    ASSERT_TRUE(waitUntil([&] { return !mediaPage->findChildren<visitsmedia::MediaThumbnail*>().isEmpty(); }, 10000));
    const int tiles = static_cast<int>(mediaPage->findChildren<visitsmedia::MediaThumbnail*>().size());
    int videos = 0;
    for (int i = 0; i < tiles; ++i) {
        auto* tile = mediaPage->findChildren<visitsmedia::MediaThumbnail*>().value(i);
        ASSERT_TRUE(tile);
        const bool video = tile->isVideo();
        videos += video ? 1 : 0;
        const int depth = nav_->depth();
        QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
        settle();
        if (video) {
            // The player opens over the pages; it answers (it cannot play here) and the page
            // shows its black body.
            auto* player = qobject_cast<VisitVideoPage*>(nav_->topModal());
            ASSERT_TRUE(player) << "the video page opens";
            QPointer<QWidget> alive(player);
            settle();
            ASSERT_TRUE(alive && nav_->topModal() == player) << "the video page is still there";
            EXPECT_FALSE(player->findChild<QWidget*>(QStringLiteral("videoView"))) << "no video view without a video";
            EXPECT_TRUE(player->findChild<QWidget*>(QStringLiteral("videoBody")));
        } else {
            ASSERT_EQ(nav_->depth(), depth + 1) << "tile " << i << " opens its photo";
        }
        while ((nav_->top() != mediaPage || nav_->modalCount() > 0) && nav_->pop())
            settle();
        ASSERT_EQ(nav_->top(), mediaPage);
    }
    EXPECT_GE(tiles, 4);
    EXPECT_EQ(videos, 1);
}

TEST(VideoPlayback, AMachineWithoutAMediaBackendSaysSoInsteadOfBuildingAPlayer)
{
    const QString backend = qEnvironmentVariable("QT_MEDIA_BACKEND");
    const auto problem = videoPlaybackProblem();
    if (backend == QLatin1String("olp-none")) {
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->contains(QLatin1String("not installed"))) << problem->toStdString();
    } else if (problem) {
        // A machine set up without the media plugins: said, not crashed.
        EXPECT_TRUE(problem->startsWith(QLatin1String("videos cannot be played here"))) << problem->toStdString();
    }
}

} // namespace OLP_TEST_FILE
