// The running count offscreen, wide and phone size: its rows (users, highlight), its views and
// the not-present mark, the search and the discard; its review opened, left and finished from
// the review's header.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "pages/warehouses/WarehouseCurrentInventoryPage.h"
#include "support/WarehousesFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/table/AppTable.h"

namespace OLP_TEST_FILE {

using namespace olp;
using olp::test::warehousecounts::WarehouseCountPagesTest;

// Walks one page through its states in a fixed order: all lines, the not-present view, the search,
// the discard. Each step starts from what the one before left, so the saved counts add up along
// the way.
TEST_P(WarehouseCountPagesTest, TheRunningCountShowsItsProductsAndMarks)
{
    bool closed = false;
    auto* page = show(new WarehouseCurrentInventoryPage(bloc(), f.warehouse(11), [&closed]() { closed = true; }));
    ASSERT_EQ(page->table()->rows().size(), 2u);
    test::saveWidgetPng(&nav, QStringLiteral("running-count-%1").arg(GetParam().width()));
    // The two products hold three count lines, two on one and one on the other, so the rows go
    // from 2 to 3. The second toggle restores a row per product, which the later row numbers rely
    // on.
    page->toggleShowAllCounts();
    EXPECT_EQ(page->table()->rows().size(), 3u) << "one row per count line";
    page->toggleShowAllCounts();

    page->setView(1);
    ASSERT_EQ(page->table()->rows().size(), 1u);
    page->toggleNotPresent(page->shownGroups().notInventoried.at(0));
    ASSERT_EQ(f.savedCounts.size(), 1u);
    // Marking a product saves at once and sends only the marked line, unlike the discard below,
    // which sends all three lines.
    EXPECT_EQ(f.savedCounts[0].items.size(), 1u);

    // Typed while the not-present view is shown, then read in the counted view: the search
    // outlives the change of view and narrows two products to one.
    page->searchField()->setText(QStringLiteral("P1"));
    page->setView(0);
    EXPECT_EQ(page->table()->rows().size(), 1u);
    page->searchField()->clear();
    EXPECT_EQ(f.bloc->counts().activeInventorySearchText().value(), QString());

    page->discard();
    EXPECT_TRUE(closed);
    EXPECT_EQ(f.savedCounts.back().status, QStringLiteral("Discarded"));
    EXPECT_EQ(f.savedCounts.back().items.size(), 3u) << "the whole count";
}

TEST_P(WarehouseCountPagesTest, TheRunningCountIsReviewedAndFinishedFromTheReviewHeader)
{
    bool closed = false;
    auto* page = show(new WarehouseCurrentInventoryPage(bloc(), f.warehouse(11), [&closed]() { closed = true; }));
    // Searches the whole navigator, as the review's controls sit in its header and not in the
    // running count's page. Only a visible button counts, so nullptr also means "there, but
    // hidden".
    auto headerButton = [this](const char* name) -> QPushButton* {
        for (QPushButton* b : nav.findChildren<QPushButton*>(QString::fromLatin1(name)))
            if (b->isVisible())
                return b;
        return nullptr;
    };
    auto settle = []() {
        QApplication::processEvents();
        // processEvents() called outside a running event loop leaves deleteLater() objects alive,
        // so their deletion is sent by hand. The second pass then handles what the deletions
        // posted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    };

    // "Back to Edit" and Escape leave the review; nothing is saved.
    for (const bool byEscape : {false, true}) {
        page->openReview();
        settle();
        QPushButton* back = headerButton("backToEdit");
        ASSERT_NE(back, nullptr) << "the review's header holds its controls";
        ASSERT_NE(headerButton("finishInventory"), nullptr);
        if (byEscape)
            QTest::keyClick(back, Qt::Key_Escape);
        else
            back->click();
        settle();
        // The finish button stands for the open review: once it can no longer be found, the review
        // has been left.
        EXPECT_EQ(headerButton("finishInventory"), nullptr) << "byEscape " << byEscape;
    }
    EXPECT_TRUE(f.savedCounts.empty());

    // A failed finish keeps the review open; the next one completes the count.
    page->openReview();
    settle();
    // The fixture records a save even when it is told to fail it, so the failed try makes one
    // saved count and the good one makes two.
    f.countOk = false;
    ASSERT_NE(headerButton("finishInventory"), nullptr);
    headerButton("finishInventory")->click();
    settle();
    ASSERT_EQ(f.savedCounts.size(), 1u);
    EXPECT_NE(headerButton("finishInventory"), nullptr) << "the count stays open for another try";
    EXPECT_FALSE(closed);
    f.countOk = true;
    // The button is looked up again after the failure, since a pointer from before settle() might
    // belong to a deleted widget.
    headerButton("finishInventory")->click();
    settle();
    ASSERT_EQ(f.savedCounts.size(), 2u);
    EXPECT_EQ(f.savedCounts.back().status, QStringLiteral("Completed"));
    EXPECT_EQ(headerButton("finishInventory"), nullptr);
    // Finishing ends more than the review: the running count's own callback fires too, which the
    // failed try must not do.
    EXPECT_TRUE(closed);
}

} // namespace OLP_TEST_FILE
