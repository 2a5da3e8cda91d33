// The tags pages: read-only for a manager, the question before a save that takes values in
// use, leaving with unsaved edits, the list opened inside the hub's pane and the tag dialog.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>

#include "models/UICustomer.h"
#include "pages/settings/GeneralPage.h"
#include "pages/settings/ModelsList.h"
#include "pages/settings/TagsList.h"
#include "pages/settings/TagsListPage.h"
#include "support/SettingsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/inputs/AppTextField.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Drives the tags pages through real clicks on the settings hub and navigator that the base
// fixture supplies, then checks the widgets and the shared tag editor behind them. Each test seeds
// the Segment category first and opens a page afterwards, either through the hub's models list or
// by pushing it on the navigator. Edits live in the settings bloc's tag editor, not just in the
// page, which is why leaving a page has to deal with them. After a click the tests run the event
// loop and often flush deferred deletions as well, because processEvents alone leaves widgets
// released with deleteLater alive, and findChild would still return them.
class TagsListPageTest : public SettingsHubTest {};

TEST_F(TagsListPageTest, TagsAreReadOnlyForAManagerAndASaveThatRemovesValuesInUseAsks)
{
    giveSegmentTags({QStringLiteral("Office"), QStringLiteral("Healthcare")});
    auto customer = std::make_shared<UICustomer>();
    customer->id = 1;
    customer->tags = TagMap::fold(QStringList{"Segment:Healthcare"});
    // Puts Healthcare in use by a customer, the condition under which saving its removal has to
    // ask.
    blocProvider().settings()->tagEditor().inCustomers({customer});

    // The role is set before the hub is opened, so the page is built for a manager.
    VevazizArar::instance().setUser(sessionUser({UserRoles::manager, UserRoles::sales}));
    auto* hub = open(QStringLiteral("Tags"));
    auto* models = hub->currentPane()->findChild<ModelsList*>();
    ASSERT_TRUE(models);
    models->row(QStringLiteral("Customers"))->click();
    QApplication::processEvents();
    auto* page = hub->findChild<TagsListPage*>();
    ASSERT_TRUE(page);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page->list()->categories(), QStringList{QStringLiteral("Segment")});
    EXPECT_EQ(page->list()->values(QStringLiteral("Segment")), (QStringList{"Office", "Healthcare"}));
    EXPECT_FALSE(page->list()->addCategoryButton()) << "read-only";
    EXPECT_FALSE(page->list()->addTagButton(QStringLiteral("Segment")));
    // isHidden reads the button's own hidden flag, so the check does not depend on whether its
    // ancestors are on screen.
    EXPECT_TRUE(page->saveButton()->isHidden());
    saveWidgetPng(&nav, QStringLiteral("settings_tags_read_only"));
    ASSERT_TRUE(page->findChild<QToolButton*>(QStringLiteral("appBarBack"))) << "the read-only page has its way back too";
    nav.pop();

    VevazizArar::instance().setUser(sessionUser({UserRoles::admin}));
    // The administrator's page is pushed straight onto the navigator, without going through the
    // hub and its models list.
    auto* admin = new TagsListPage(blocProvider().settings(), QStringLiteral("Customers"));
    nav.push(admin);
    QApplication::processEvents();
    ASSERT_TRUE(admin->list()->addCategoryButton());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    admin->list()->removeButton(QStringLiteral("Segment"), QStringLiteral("Healthcare"))->click();
    QApplication::processEvents();
    // Clears widgets the removal may have released before the list is read and the save is
    // clicked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(admin->list()->values(QStringLiteral("Segment")), QStringList{QStringLiteral("Office")});
    admin->saveButton()->click();
    QApplication::processEvents();
    saveWidgetPng(nav.window(), QStringLiteral("settings_tags_save_question"));
    // valueOr(false) covers a saving state that has not emitted yet, which also counts as not
    // saving.
    EXPECT_FALSE(blocProvider().settings()->isSaving().valueOr(false)) << "nothing is saved before the answer";
    bool said = false;
    // The question may be a top-level widget of its own or lie inside the window, so labels under
    // each visible top-level widget are searched. The wording has a space after the colon,
    // "Segment: Healthcare", unlike the stored form "Segment:Healthcare".
    for (QWidget* top : QApplication::topLevelWidgets())
        for (auto* label : top->findChildren<QLabel*>())
            said = said || (top->isVisible() && label->text().contains(QStringLiteral("Segment: Healthcare")));
    EXPECT_TRUE(said) << "the question says what leaves the customers";
}

TEST_F(TagsListPageTest, LeavingTheTagsEditorWithUnsavedChangesAsksAndDiscardShowsTheAccountsTags)
{
    giveSegmentTags({QStringLiteral("Office"), QStringLiteral("Healthcare")});
    auto settings = blocProvider().settings();
    // Finds a button by its caption in a visible leave alert, or returns null when no such alert
    // is up. The visibility test passes over an alert that was closed but not yet deleted.
    const auto alertButton = [](const QString& text) -> QPushButton* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("leaveAlert") && top->isVisible())
                for (auto* b : top->findChildren<QPushButton*>())
                    if (b->text() == text)
                        return b;
        return nullptr;
    };
    // An empty page under the editor, so that a successful leave has a known widget to return to.
    auto* beneath = new QWidget();
    nav.push(beneath);
    auto* page = new TagsListPage(settings, QStringLiteral("Customers"));
    nav.push(page);
    nav.show();
    QApplication::processEvents();
    auto* back = page->findChild<QToolButton*>(QStringLiteral("appBarBack"));
    ASSERT_TRUE(back);
    back->click();
    QApplication::processEvents();
    EXPECT_EQ(nav.top(), beneath) << "without changes the page is left at once";

    // A new page is needed because the first was left; the old pointer is overwritten and not used
    // again.
    page = new TagsListPage(settings, QStringLiteral("Customers"));
    nav.push(page);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    page->list()->removeButton(QStringLiteral("Segment"), QStringLiteral("Healthcare"))->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    page->findChild<QToolButton*>(QStringLiteral("appBarBack"))->click();
    QApplication::processEvents();
    auto* keep = alertButton(QStringLiteral("Keep Editing"));
    ASSERT_TRUE(keep);
    keep->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Comparing pointers shows that the very same page stayed on top, not a fresh one.
    EXPECT_EQ(nav.top(), page);
    EXPECT_EQ(page->list()->values(QStringLiteral("Segment")), QStringList{QStringLiteral("Office")}) << "the edit stays";

    page->findChild<QToolButton*>(QStringLiteral("appBarBack"))->click();
    QApplication::processEvents();
    auto* discard = alertButton(QStringLiteral("Discard"));
    ASSERT_TRUE(discard);
    discard->click();
    QApplication::processEvents();
    EXPECT_EQ(nav.top(), beneath);
    // The editor belongs to the settings bloc and outlives the page, so closing the page would not
    // by itself prove that the edit is gone.
    EXPECT_FALSE(settings->tagEditor().hasTagEdits());
    const auto shown = settings->tagCategories().tagsByModel().value().value(QStringLiteral("Customers"));
    ASSERT_EQ(shown.size(), 1u);
    // Office and Healthcare make two; had the removal survived the discard, the count would be
    // one.
    EXPECT_EQ(shown[0].values_size(), 2) << "the account's tags again";
}

TEST_F(TagsListPageTest, ATagListOpensInsideTheHubsPaneAndTheArrowEscapeOrAnEntryCloseIt)
{
    giveSegmentTags({QStringLiteral("Office"), QStringLiteral("Healthcare")});
    const auto alertButton = [](const QString& text) -> QPushButton* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("leaveAlert") && top->isVisible())
                for (auto* b : top->findChildren<QPushButton*>())
                    if (b->text() == text)
                        return b;
        return nullptr;
    };
    auto* hub = open(QStringLiteral("Tags"));
    auto* paneBar = hub->findChild<QWidget*>(QStringLiteral("settingsPaneBar"));
    ASSERT_TRUE(paneBar);
    // Opens the Customers list from the models list and returns its page, or null when the models
    // list, the row or a visible page is absent. The pane is asked for on each call because
    // navigation can change it.
    const auto openCustomers = [&]() -> TagsListPage* {
        auto* models = hub->currentPane()->findChild<ModelsList*>();
        if (!models || !models->row(QStringLiteral("Customers")))
            return nullptr;
        models->row(QStringLiteral("Customers"))->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* page = hub->findChild<TagsListPage*>();
        return page && page->isVisible() ? page : nullptr;
    };
    // True only when the models list is visible and no tags page is left under the hub. A page
    // still waiting for deletion would be found and make this false, so callers flush deferred
    // deletions first.
    const auto modelsShown = [&]() {
        auto* models = hub->currentPane() ? hub->currentPane()->findChild<ModelsList*>() : nullptr;
        return models && models->isVisible() && !hub->findChild<TagsListPage*>();
    };

    // Inside the pane: the hub and its entries stay, the page covers the pane's bar.
    auto* page = openCustomers();
    ASSERT_TRUE(page);
    EXPECT_EQ(nav.top(), hub) << "the tag list opens inside the hub, not over the window";
    EXPECT_TRUE(hub->entry(QStringLiteral("General"))->isVisible());
    EXPECT_FALSE(paneBar->isVisible()) << "the page's own bar takes the pane bar's place";
    EXPECT_EQ(hub->chosenTitle(), QStringLiteral("Tags"));
    saveWidgetPng(&nav, QStringLiteral("settings_tags_in_pane"));

    // Its back arrow returns to the models list.
    auto* back = page->findChild<QToolButton*>(QStringLiteral("appBarBack"));
    ASSERT_TRUE(back);
    back->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(modelsShown()) << "the back arrow";
    EXPECT_TRUE(paneBar->isVisible());

    // Escape, the system back, too.
    ASSERT_TRUE(openCustomers());
    // Calls the navigator's back action directly instead of sending a key; the true result means
    // that something was there to close.
    EXPECT_TRUE(nav.goBack());
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(modelsShown()) << "Escape";
    EXPECT_EQ(nav.top(), hub) << "Escape closes the tag list, not the hub";

    // Tapping "Tags" again shows the models list.
    ASSERT_TRUE(openCustomers());
    hub->entry(QStringLiteral("Tags"))->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(modelsShown()) << "tapping Tags again";

    // With an edit no save kept, another entry asks first: "Keep Editing" stays, "Discard" goes.
    page = openCustomers();
    ASSERT_TRUE(page);
    page->list()->removeButton(QStringLiteral("Segment"), QStringLiteral("Healthcare"))->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    hub->entry(QStringLiteral("General"))->click();
    QApplication::processEvents();
    auto* keep = alertButton(QStringLiteral("Keep Editing"));
    ASSERT_TRUE(keep);
    keep->click();
    QApplication::processEvents();
    EXPECT_EQ(hub->chosenTitle(), QStringLiteral("Tags"));
    // The same pointer means the page with its edit was kept, rather than closed and built again.
    EXPECT_EQ(hub->findChild<TagsListPage*>(), page) << "the edit stays open";
    EXPECT_EQ(page->list()->values(QStringLiteral("Segment")), QStringList{QStringLiteral("Office")});
    hub->entry(QStringLiteral("General"))->click();
    QApplication::processEvents();
    auto* discard = alertButton(QStringLiteral("Discard"));
    ASSERT_TRUE(discard);
    discard->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hub->chosenTitle(), QStringLiteral("General"));
    // qobject_cast gives null for a pane of another type, so this checks the content that was
    // opened and not just the chosen title.
    EXPECT_TRUE(qobject_cast<GeneralPanel*>(hub->currentPane()));
    EXPECT_FALSE(blocProvider().settings()->tagEditor().hasTagEdits());
}

TEST_F(TagsListPageTest, TheTagDialogsFieldSitsAtTheTopAtItsOwnHeight)
{
    giveSegmentTags({QStringLiteral("Office")});
    auto* page = new TagsListPage(blocProvider().settings(), QStringLiteral("Customers"));
    nav.push(page);
    nav.show();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(page->list()->addTagButton(QStringLiteral("Segment")));
    page->list()->addTagButton(QStringLiteral("Segment"))->click();
    QApplication::processEvents();
    // Stops the test before topModal is used when the click opened no dialog.
    ASSERT_GT(nav.modalCount(), 0);
    auto* field = nav.topModal()->findChild<AppTextField*>();
    ASSERT_TRUE(field);
    auto* form = field->parentWidget();
    saveWidgetPng(&nav, QStringLiteral("settings_tag_dialog"));
    // Four pixels of slack over the size hint: a field that asks for 40 may be at most 44 high,
    // while one stretched to fill the dialog fails.
    EXPECT_LE(field->height(), field->sizeHint().height() + 4) << "not stretched to the dialog";
    EXPECT_LE(field->y(), 8) << "at the top";
    // Confirms that the form has spare height. Without it, a form as small as its field would pass
    // the two checks above and prove nothing about stretching.
    EXPECT_GT(form->height(), field->height() + 20) << "the room stays below the field";
}

TEST_F(TagsListPageTest, ARebuiltListLeavesNoOldAddCategoryButtonBehind)
{
    giveSegmentTags({QStringLiteral("Office")});
    VevazizArar::instance().setUser(sessionUser({UserRoles::admin}));
    auto* page = new TagsListPage(blocProvider().settings(), QStringLiteral("Customers"));
    nav.push(page);
    QApplication::processEvents();
    // Each round swaps the second value, so the account's tags differ every time and the list has
    // a reason to rebuild.
    for (const char* value : {"Healthcare", "Retail", "School"}) {
        giveSegmentTags({QStringLiteral("Office"), QString::fromLatin1(value)});
        QApplication::processEvents();
        // Deletes what the rebuild released; otherwise old buttons merely awaiting deletion would
        // be counted below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Only the last round's value stands beside Office, so the page followed the changes and the
    // count below is taken after real rebuilds.
    ASSERT_EQ(page->list()->values(QStringLiteral("Segment")), (QStringList{"Office", "School"})) << "the list was rebuilt";
    int buttons = 0;
    // The search is recursive and includes hidden widgets, so a leftover button is counted even
    // when it cannot be seen. If all three rounds left their old button behind, the total would be
    // four.
    for (auto* b : page->findChildren<QPushButton*>(QStringLiteral("addCategoryChip")))
        buttons += b ? 1 : 0;
    EXPECT_EQ(buttons, 1) << "each rebuild deletes the row of \"+ Add Category\" with its button";
}

} // namespace OLP_TEST_FILE
