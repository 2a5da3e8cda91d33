// The route details page offscreen: the route and its progress, its tags, and the archive
// after going back to the first page.
#include <gtest/gtest.h>

#include <QLabel>

#include "models/UIRoute.h"
#include "pages/routes/RouteDetailsPage.h"
#include "pages/routes/RouteTagsLine.h"
#include "support/RoutesFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/widgets/SmallControls.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Opens the details page for route 1 in the fixture's navigator and follows the cached route
// record to the texts shown. The second test replaces that record before the page opens, then
// confirms the archive and checks both effects: the navigator goes back and an upload begins.
TEST_F(RoutesPagesTest, TheDetailsPageShowsTheRouteAndItsProgress)
{
    auto* page = push(new RouteDetailsPage(routePageBlocs(), 1));
    ASSERT_TRUE(page->route());
    EXPECT_EQ(page->route()->code, QStringLiteral("9"));
    EXPECT_EQ(page->progressText()->text(), QStringLiteral("Today: 0 / 0"));
    saveWidgetPng(&nav, QStringLiteral("route-details"));
    EXPECT_TRUE(pageOpeners().openRoute) << "the family fills the route opener";
}

TEST_F(RoutesPagesTest, TheDetailsPageShowsTheTagsAndArchivesTheRouteAfterGoingBackToTheFirstPage)
{
    auto map = std::make_shared<IdMap<routes::Route>>(*Ridozudo::instance().routes.value());
    auto tagged = routeRecord(1, "9", 4);
    // A tag is a name and a value joined by a colon. The chips come out grouped by name, so both
    // Area tags stand together although Division was added between them.
    tagged.add_tags("Area:Downtown");
    tagged.add_tags("Division:North");
    tagged.add_tags("Area:Harbor");
    map->insert(1, std::make_shared<routes::Route>(tagged));
    Ridozudo::instance().cachesForTests().routes.add(map);
    QApplication::processEvents();

    push(new QWidget());
    auto* page = push(new RouteDetailsPage(routePageBlocs(), 1));
    ASSERT_TRUE(page->route());
    auto* tags = page->findChild<RouteTagsLine*>();
    ASSERT_TRUE(tags);
    EXPECT_EQ(tags->chipTexts(), (QStringList{"Area: Downtown", "Area: Harbor", "Division: North"}));

    auto* archive = page->archiveButton();
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->text(), QStringLiteral("Archive"));
    EXPECT_EQ(ArchiveButton::questionFor(archive->inputs()), QStringLiteral("Archive Route 9"));
    // Nothing is uploading yet, so the upload seen at the end comes from the archive.
    ASSERT_FALSE(Ridozudo::instance().isUploadingNow());
    saveWidgetPng(&nav, QStringLiteral("route-details-tags"));
    // Runs the confirm step directly, without showing the question. It takes the navigator off the
    // details page, so neither the page nor its button is read afterwards.
    archive->inputs().onConfirm();
    EXPECT_EQ(nav.depth(), 1) << "back on the first page";
    EXPECT_TRUE(Ridozudo::instance().isUploadingNow()) << "the archive is on its way";
}

} // namespace OLP_TEST_FILE
