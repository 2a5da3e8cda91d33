/*
 * Checks the visit media page by pushing media lists into the bloc by hand and reading back what
 * the page shows. The fixture builds the bloc over fake caches and swaps the image storage
 * address, which is process-wide, for a fixed one; TearDown puts the old one back. One test
 * follows a page from spinner to empty text to grid, and the other places the page in a Navigator
 * and follows clicks on its cells.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "blocs/visits/VisitsBloc.h"
#include "clients/DeploymentSettings.h"
#include "clients/StorageClient.h"
#include "pages/visits/MediaThumbnail.h"
#include "pages/visits/VisitsMediaPage.h"
#include "support/TestPlatform.h"
#include "support/VisitsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/photo_page_view/PhotoPageView.h"
#include "ui/photo_page_view/VisitVideoPage.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::visitsmedia;

namespace {

class VisitsMediaPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        saved_ = DeploymentSettings::current();
        DeploymentSettings::current().imageStorageBaseUrl = QStringLiteral("https://img.example.test/");
        caches_.giveEmptyCatalogue();
        VisitsBackend b = caches_.backend();
        visits_ = std::make_unique<VisitsBloc>(b, storage_);
    }
    void TearDown() override
    {
        DeploymentSettings::current() = saved_;
        setConsoleEnabled(true);
    }

    static MediaList twoPhotosAndAVideo()
    {
        auto video = std::make_shared<UIVisitVideo>();
        video->uuid = QStringLiteral("v-3");
        video->name = QStringLiteral("door.mp4");
        // The duration is a ready-made string, and "1:5" must reach the cell as it is, without
        // being padded to "1:05".
        video->duration = QStringLiteral("1:5");
        return {std::make_shared<UIVisitPhoto>(QStringLiteral("p-1")), std::make_shared<UIVisitPhoto>(QStringLiteral("p-2")),
                video};
    }

    // Members are destroyed in reverse order, so the bloc goes before the caches and storage it
    // was built from, and the platform scope goes last.
    test::TestPlatformScope scope;
    DeploymentSettings saved_;
    std::shared_ptr<StorageClient> storage_ = std::make_shared<StorageClient>();
    test::FakeVisitCaches caches_;
    std::unique_ptr<VisitsBloc> visits_;
};

} // namespace

TEST_F(VisitsMediaPageTest, SpinnerUntilAListThenNoMediaOrOneCellPerMediumInOrder)
{
    VisitsMediaPage page(*visits_, QStringLiteral("on March 05, 2024"));
    page.resize(800, 600);
    page.show();
    EXPECT_EQ(page.titleText(), QStringLiteral("Visit Media on March 05, 2024"));
    EXPECT_TRUE(page.isLoading());
    EXPECT_FALSE(page.emptyLabel()->isVisible());

    // An empty list counts as an answer, so it ends the loading state; until some list arrives the
    // empty text stays hidden.
    visits_->details().inMediaFromUIVisit({});
    EXPECT_FALSE(page.isLoading());
    EXPECT_TRUE(page.emptyLabel()->isVisible());
    EXPECT_EQ(page.emptyLabel()->text(), QStringLiteral("No Media"));
    EXPECT_TRUE(page.thumbnails().empty());

    visits_->details().inMediaFromUIVisit(twoPhotosAndAVideo());
    const auto& cells = page.thumbnails();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(page.emptyLabel()->isVisible());
    EXPECT_EQ(cells[0]->address(), QStringLiteral("https://img.example.test/static/small-p-1.jpeg"));
    EXPECT_EQ(cells[1]->address(), QStringLiteral("https://img.example.test/static/small-p-2.jpeg"));
    // A video's thumbnail is addressed by its uuid like a photo's, so its name, "door.mp4", plays
    // no part.
    EXPECT_EQ(cells[2]->address(), QStringLiteral("https://img.example.test/static/small-v-3.jpeg"));
    // Only the video carries the duration (and the spinner while its picture loads).
    EXPECT_FALSE(cells[0]->isVideo());
    EXPECT_TRUE(cells[0]->durationText().isEmpty());
    EXPECT_FALSE(cells[0]->spinner());
    EXPECT_TRUE(cells[2]->isVideo());
    EXPECT_EQ(cells[2]->durationText(), QStringLiteral("1:5"));
    ASSERT_TRUE(cells[2]->spinner());
    // In one row, 4:3, left to right.
    EXPECT_EQ(cells[0]->y(), cells[2]->y());
    EXPECT_LT(cells[0]->x(), cells[1]->x());
    EXPECT_LT(cells[1]->x(), cells[2]->x());
    // The height is rounded down by integer division: a cell 150 wide is 112 high.
    EXPECT_EQ(cells[0]->height(), cells[0]->width() * 3 / 4);
    EXPECT_LE(cells[0]->width(), 180);
    test::saveWidgetPng(&page, QStringLiteral("visits_media_grid"));
}

TEST_F(VisitsMediaPageTest, APhotoOpensTheViewerOnTheWholeListAVideoItsPage)
{
    Navigator nav;
    nav.resize(900, 700);
    nav.push(new QWidget);
    auto* page = new VisitsMediaPage(*visits_, QString());
    nav.push(page);
    nav.show();
    visits_->details().inMediaFromUIVisit(twoPhotosAndAVideo());
    ASSERT_EQ(page->thumbnails().size(), 3u);

    QTest::mouseClick(page->thumbnails()[1], Qt::LeftButton);
    auto* viewer = qobject_cast<PhotoPageView*>(nav.top());
    ASSERT_TRUE(viewer);
    // The viewer starts at the clicked photo, the second of the list, and asks for the full
    // picture, whose address lacks the "small-" prefix.
    EXPECT_EQ(viewer->imageUrl(), QStringLiteral("https://img.example.test/static/p-2.jpeg"));
    nav.pop();
    ASSERT_EQ(nav.top(), page);

    QTest::mouseClick(page->thumbnails()[2], Qt::LeftButton);
    auto* video = qobject_cast<VisitVideoPage*>(nav.topModal());
    ASSERT_TRUE(video);
    EXPECT_EQ(video->video().uuid, QStringLiteral("v-3"));
    // The video is opened as a modal, so the top page of the stack is still the media page.
    EXPECT_EQ(nav.top(), page);
}

} // namespace OLP_TEST_FILE
