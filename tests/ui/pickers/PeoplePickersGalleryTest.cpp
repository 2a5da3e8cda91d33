// The user, truck, vendor, warehouse and equipment pickers opened from fixture feeds.
#include <gtest/gtest.h>

#include "ui/pickers/PickerFixtures.h"
#include "ui/pickers/PickerGallery.h"
#include "ui/pickers/UserPicker.h"
#include "ui/search/CategorySearchBuilder.h"

using namespace olp;
using namespace olp::test;
namespace fx = olp::fixtures;

TEST(UserPickerGallery, RolesFilterTheListAndATapPicksAndCloses)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<UIUserList> users;
        UsersPickerFeed feed;
        feed.users = users;
        std::shared_ptr<UIUser> picked;
        int calls = 0;
        UserPickerOptions options;
        options.roles = {UserRoles::service};
        options.showAppBar = true;
        options.feed = feed;
        auto* picker = new UserPicker([&](const std::shared_ptr<UIUser>& u) {
            picked = u;
            ++calls;
        }, options);
        host.open(picker);
        EXPECT_FALSE(picker->search()->hasFilteredData()) << "the waiting state before the list";
        users.add({fx::user(1, "bob", {UserRoles::service}), fx::user(2, "Zed", {UserRoles::admin}),
                   fx::user(3, "Amy", {UserRoles::service, UserRoles::admin}), fx::user(4, "Carl", {UserRoles::service})});
        PickerHostWindow::settle();
        ASSERT_EQ(fx::texts(picker->shown(), [](const auto& u) { return *u->name; }), (QStringList{"Amy", "Carl", "bob"}));
        EXPECT_EQ(picker->items()->showsList(), width < 600);
        host.png(QStringLiteral("picker_users_%1").arg(width));
        pickerClick(pickerCardAt<UserPickerCard>(picker->items(), 1));
        EXPECT_EQ(calls, 1);
        ASSERT_TRUE(picked);
        EXPECT_EQ(*picked->name, QStringLiteral("Carl"));
        EXPECT_FALSE(host.editor.isOpen()) << "the picker closes itself";
    }
}
