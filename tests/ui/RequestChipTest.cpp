// A query chip: a tap runs its action, or opens its rename editor, whose Done reports the
// totals and renames nothing with an empty text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include "support/TestPlatform.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/reports/RenameViewBody.h"
#include "ui/widgets/RequestChip.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

TEST(RequestChipTest, TapsRenamesAndTotals)
{
    TestPlatformScope scope;
    Navigator nav;
    nav.resize(800, 600);
    int taps = 0;
    RequestChip::Inputs plain;
    plain.label = QStringLiteral("Plain");
    auto* none = new RequestChip(plain);
    plain.onTap = [&taps]() { ++taps; };
    auto* tappable = new RequestChip(plain);
    QStringList renamed;
    std::vector<std::optional<bool>> totals;
    RequestChip::Inputs both = plain;
    both.onRename = [&renamed](const QString& t) { renamed << t; };
    both.onTotalsChanged = [&totals](std::optional<bool> on) { totals.push_back(on); };
    auto* renaming = new RequestChip(both);
    auto* page = new QWidget();
    for (auto* c : {none, tappable, renaming})
        c->setParent(page);
    nav.push(page);
    nav.show();

    none->tap();
    EXPECT_EQ(nav.modalCount(), 0);
    tappable->tap();
    EXPECT_EQ(taps, 1);
    // With a rename the tap opens the editor only; without totals it shows no box and
    // reports the unset value on Done, and an empty text renames nothing.
    renaming->tap();
    EXPECT_EQ(taps, 1);
    auto* body = dynamic_cast<RenameViewBody*>(renaming->renameEditor());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->totalsBox(), nullptr);
    static_cast<QAbstractButton*>(EditDialogHandle::of(body).doneButton())->click();
    QApplication::processEvents();
    EXPECT_TRUE(renamed.isEmpty());
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_FALSE(totals[0]);
    EXPECT_EQ(renaming->renameEditor(), nullptr);
}

} // namespace OLP_TEST_FILE
