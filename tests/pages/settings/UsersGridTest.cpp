// The users list for an admin and for a manager, and the user's page a card opens.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "blocs/settings/UsersBloc.h"
#include "pages/settings/UserDetailsPage.h"
#include "pages/settings/UsersGrid.h"
#include "support/SettingsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/cards/UserCard.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Puts users into the client's cache, opens the Users pane through the hub and checks what is
// shown. The cache is filled first, then the bloc gets an empty route list, and only then is the
// hub opened. One test goes from the search to a card to the details page, once for each role; the
// other measures label positions to see that long content stays in its columns.
class UsersGridTest : public SettingsHubTest {};

TEST_F(UsersGridTest, UsersForAnAdminAndForAManager)
{
    auto map = std::make_shared<IdMap<users::User>>();
    // Deduction turns the literals into const char*, so both tuples have the same type, which the
    // braced list needs.
    for (const auto& [id, name, role] : {std::tuple{1, "zoe Park", "admin"}, std::tuple{2, "Adam Lee", "manager"}}) {
        auto u = std::make_shared<users::User>();
        u->set_id(id);
        u->set_name(name);
        u->add_roles(role);
        u->set_active(true);
        map->insert(id, u);
    }
    Ridozudo::instance().cachesForTests().users.add(map);
    blocProvider().users()->inRoutes({});
    // Both passes use the same cached users, so what differs between them comes from the role.
    for (const bool admin : {true, false}) {
        SCOPED_TRACE(admin ? "admin" : "manager");
        VevazizArar::instance().setUser(sessionUser({admin ? UserRoles::admin : UserRoles::manager}));
        auto* hub = open(QStringLiteral("Users"));
        auto* grid = qobject_cast<UsersGrid*>(hub->currentPane());
        ASSERT_TRUE(grid);
        ASSERT_EQ(grid->shown().size(), 2u);
        EXPECT_EQ(grid->shown()[0]->name, QStringLiteral("Adam Lee")) << "sorted by the lower-cased name";
        EXPECT_EQ(hub->paneAction()->isVisible(), admin) << "only an admin adds users";
        grid->search()->setText(QStringLiteral("zoe"));
        EXPECT_EQ(grid->shown().size(), 1u);
        // Both users have to be back for the picture and for the count of two cards below.
        grid->search()->clear();
        saveWidgetPng(&nav, admin ? QStringLiteral("settings_users_admin") : QStringLiteral("settings_users_manager"));
        // A widget released with deleteLater stays a child until this event is handled, so
        // findChildren could still count cards from before the search.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto cards = grid->findChildren<UserCard*>();
        ASSERT_EQ(cards.size(), 2);
        cards[0]->tap();
        QApplication::processEvents();
        auto* details = qobject_cast<UserDetailsPage*>(nav.top());
        ASSERT_TRUE(details) << "a card without a tap of its own opens the user";
        // For a manager the accessors return null; the buttons are absent, not merely hidden.
        EXPECT_EQ(details->editButton() != nullptr, admin);
        EXPECT_EQ(details->archiveButton() != nullptr, admin);
        EXPECT_TRUE(details->shownText().contains(QStringLiteral("Adam Lee")));
        nav.pop();
    }
}

TEST_F(UsersGridTest, ALongNameStaysInItsColumnOnOneLine)
{
    auto map = std::make_shared<IdMap<users::User>>();
    const QString longName = QStringLiteral("Maximiliana Alexandrovna Featherstonehaugh-Worthington of the Northern Depot");
    // toStdString makes both pairs hold a std::string. With a bare literal in one of them the
    // types would differ and the loop wouldn't compile.
    for (const auto& [id, name] : {std::pair{1, longName.toStdString()}, std::pair{2, std::string("Adam Lee")}}) {
        auto u = std::make_shared<users::User>();
        u->set_id(id);
        u->set_name(name);
        // Six roles make the last column long as well, which tries the pane's right edge.
        for (const char* role : {"driver", "service", "warehouse", "admin", "manager", "sales"})
            u->add_roles(role);
        u->set_active(true);
        map->insert(id, u);
    }
    Ridozudo::instance().cachesForTests().users.add(map);
    blocProvider().users()->inRoutes({});
    auto* hub = open(QStringLiteral("Users"));
    auto* grid = qobject_cast<UsersGrid*>(hub->currentPane());
    ASSERT_TRUE(grid);
    // The checks below read geometry, so pending layout work has to run first.
    QApplication::processEvents();
    auto* scroll = grid->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "no sideways scrolling";
    const int viewport = scroll->viewport()->width();

    auto* header = grid->findChild<QWidget*>(QStringLiteral("usersHeader"));
    ASSERT_TRUE(header);
    QList<int> headerColumns;
    // Only direct children with text count as column titles; a blank label would add a position
    // that no card column matches.
    for (auto* l : header->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!l->text().isEmpty())
            headerColumns << l->x();
    ASSERT_EQ(headerColumns.size(), 3);

    const auto cards = grid->findChildren<UserCard*>();
    ASSERT_EQ(cards.size(), 2);
    for (auto* card : cards) {
        auto* name = card->findChild<ShrinkToFitLabel*>(QStringLiteral("userName"));
        auto* route = card->findChild<ShrinkToFitLabel*>(QStringLiteral("userRoute"));
        auto* roles = card->findChild<ShrinkToFitLabel*>(QStringLiteral("userRoles"));
        ASSERT_TRUE(name && route && roles);
        SCOPED_TRACE(name->text().toStdString());
        EXPECT_LE(card->width(), viewport) << "the row fits the pane";
        // x() counts from each label's own parent, so this comparison relies on the header and the
        // cards starting at the same left edge.
        EXPECT_EQ((QList<int>{name->x(), route->x(), roles->x()}), headerColumns) << "the columns stand under their titles";
        EXPECT_LE(roles->geometry().right(), card->contentsRect().right()) << "the roles stay on the pane";
        // A name wrapped onto a second line would need about two line spacings, so a smaller
        // height means one line.
        EXPECT_LT(name->height(), 2 * name->fontMetrics().lineSpacing()) << "one line";
    }
    // The long card is picked by its text, not by its position. This works because text() still
    // returns the full name after shrinking.
    auto* longCard = cards[0]->findChild<ShrinkToFitLabel*>(QStringLiteral("userName"))->text() == longName ? cards[0] : cards[1];
    EXPECT_LT(longCard->findChild<ShrinkToFitLabel*>(QStringLiteral("userName"))->fittedSize(), 14) << "the long name is shrunk";
    saveWidgetPng(&nav, QStringLiteral("settings_users_long_name"));
}

} // namespace OLP_TEST_FILE
