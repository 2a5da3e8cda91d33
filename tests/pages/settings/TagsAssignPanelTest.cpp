// "Assign Tags" offscreen: an administrator's tags page switches to the assignment, whose
// "Assign" sends nothing until a value and a record are chosen, then adds the chosen value
// to the chosen route.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "blocs/BlocProvider.h"
#include "blocs/settings/SettingsBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/VevazizArar.h"
#include "models/UIRoute.h"
#include "pages/settings/TagsAssignPanel.h"
#include "pages/settings/TagsListPage.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/pickers/TagsPicker.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Runs the tags page offscreen against a SettingsBloc with a fake backend: the account comes from
// a subject the fixture owns, and updateRoutes records the list it is handed and answers true. The
// page therefore shows one category, Division with North and East, for the Routes model. Tests
// click the page's one save button and read what reached the recorder, so an empty recorder means
// that nothing was sent. The signed-in user is global state, set before a page is built and put
// back in TearDown.
template <class Record>
QStringList assignedTags(const Record& record)
{
    QStringList out;
    for (const auto& tag : record.tags())
        out << QString::fromStdString(tag);
    return out;
}

class TagsAssignPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        // The provider is reset with the fake sign-in before the bloc or a page exists, so nothing
        // built later starts from an earlier test's provider.
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        VevazizArar::instance().setUser(sessionUser({UserRoles::admin}));
        SettingsBackend backend;
        backend.account = account.stream();
        backend.updateRoutes = [this](const std::vector<routes::Route>& list) {
            sent.push_back(list);
            return rx::Future<bool>::ready(true);
        };
        bloc = std::make_shared<SettingsBloc>(backend);
        auto a = std::make_shared<accounts::Account>();
        // The pointer refers to a tag inside the account message, which keeps ownership; it is
        // filled in place and never deleted here.
        auto* tag = a->add_tags();
        tag->set_name("Division");
        tag->set_kind("Routes");
        tag->add_values("North");
        tag->add_values("East");
        account.add(a);
    }
    void TearDown() override
    {
        // The bloc goes first because its backend callback captures this fixture; the plain
        // provider reset then drops the sign-in callback, which captures it too.
        bloc.reset();
        BlocProvider::resetForTests();
        VevazizArar::instance().setUser(RedizavUser::placeholder());
        setConsoleEnabled(true);
    }

    TestPlatformScope platform{TargetPlatform::Linux};
    OfflineBackend offline;
    std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
    rx::BehaviorSubject<Shared<accounts::Account>> account;
    std::vector<std::vector<routes::Route>> sent;
    std::shared_ptr<SettingsBloc> bloc;
};

TEST_F(TagsAssignPanelTest, AssignSendsNothingUntilAValueAndARecordAreChosen)
{
    TagsListPage page(bloc, QStringLiteral("Routes"));
    page.resize(900, 700);
    page.show();
    QApplication::processEvents();
    ASSERT_NE(page.assignPanel(), nullptr);
    EXPECT_EQ(page.saveButton()->text(), QStringLiteral("Save"));
    page.segmentButton(1)->click();
    EXPECT_EQ(page.segment(), 1);
    EXPECT_EQ(page.saveButton()->text(), QStringLiteral("Assign"));
    EXPECT_EQ(page.assignPanel()->tagsPicker()->categories(), QStringList{"Division"});

    page.saveButton()->click();
    EXPECT_TRUE(sent.empty()) << "nothing chosen";
    // Only half of the choice is made here: a value without a record must still send nothing.
    page.assignPanel()->tagsPicker()->toggle(QStringLiteral("Division"), QStringLiteral("East"));
    page.saveButton()->click();
    EXPECT_TRUE(sent.empty()) << "no route chosen";

    auto route = std::make_shared<UIRoute>();
    route->id = 3;
    // The route already carries North, so the later check can tell adding a value from replacing
    // one.
    route->tags.insert(QStringLiteral("Division"), {QStringLiteral("North")});
    page.assignPanel()->chooseRoutes({route});
    page.saveButton()->click();
    // An assertion rather than an expectation, since the next line indexes into the recorded list.
    ASSERT_EQ(sent.size(), 1u);
    // North was on the route and East was picked, so both are sent; the comparison is ordered,
    // with East first.
    EXPECT_EQ(assignedTags(sent[0][0]), (QStringList{"Division:East", "Division:North"}));
    EXPECT_EQ(page.assignPanel()->chosenRecordCount(), 1) << "the choice stays";
    saveWidgetPng(&page, QStringLiteral("tags-assign"));
}

TEST_F(TagsAssignPanelTest, AUserWithoutTheAdminRoleGetsNoAssignment)
{
    // Replaces the administrator from SetUp before the page is constructed.
    VevazizArar::instance().setUser(sessionUser({UserRoles::manager, UserRoles::sales}));
    TagsListPage page(bloc, QStringLiteral("Routes"));
    EXPECT_EQ(page.assignPanel(), nullptr);
    // The page is never shown, so isVisible would be false for any child; isVisibleTo asks whether
    // the button would appear if the page did.
    EXPECT_FALSE(page.saveButton()->isVisibleTo(&page));
}

} // namespace OLP_TEST_FILE
