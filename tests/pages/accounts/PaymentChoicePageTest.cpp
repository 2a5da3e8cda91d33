// The customer editor's payment period and payment type pickers: the current value marked,
// a tap reported and the page closed, the back arrow reporting nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/accounts/AccountDetailsPage.h"
#include "pages/accounts/AccountListItem.h"
#include "pages/accounts/AccountsPage.h"
#include "pages/accounts/BalanceTypePicker.h"
#include "pages/accounts/CompactLocationGroupCard.h"
#include "pages/accounts/EditCustomerPage.h"
#include "pages/accounts/EditLocationPage.h"
#include "pages/accounts/LocationGroupDetailsCard.h"
#include "pages/accounts/PaymentPeriodPicker.h"
#include "pages/accounts/PaymentTypePicker.h"
#include "support/AccountsFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/TagsEditor.h"
#include "ui/search/CategorySearchTextField.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Both pickers are pushed as pages and driven through their buttons. A picker answers through the
// callback given to its constructor, which writes into an empty optional, so the test can tell a
// reported value from silence. One picker starts with a current value and is left by a tap; the
// other starts without one and is left by its back button.
class PaymentChoicePageTest : public ::testing::Test, public AccountsPagesFixture {
protected:
    void SetUp() override { setUpAccounts(); }
    void TearDown() override { tearDownAccounts(); }
};

TEST_F(PaymentChoicePageTest, PaymentPickersMarkTheCurrentValueAndReturnATap)
{
    push(new QWidget()); // the pickers stand above the editor
    std::optional<QString> period;
    auto* periods = push(new PaymentPeriodPicker(QStringLiteral("Monthly"), [&period](const QString& v) { period = v; }));
    ASSERT_EQ(periods->rows().size(), 2);
    // Only the end of the text is tested, where the tick stands, so the wording of the label
    // doesn't matter here.
    EXPECT_TRUE(periods->rows()[0]->text().endsWith(QStringLiteral("\u2714")));
    EXPECT_FALSE(periods->rows()[1]->text().endsWith(QStringLiteral("\u2714")));
    // Counted while the picker is on top: with the plain widget and the picker as the only pages,
    // the tap takes it from 2 to 1.
    const int depth = nav.count();
    // The page leaves the navigator with this click, so the rows aren't read again afterwards.
    periods->rows()[1]->click();
    EXPECT_EQ(period, std::optional<QString>(QStringLiteral("Quarterly")));
    EXPECT_EQ(nav.count(), depth - 1) << "a tap closes the page";

    std::optional<enums::PaymentType> type;
    // With no current type, no row may carry the tick. The exact comparison below would fail on
    // any added mark.
    auto* types = push(new PaymentTypePicker(std::nullopt, [&type](enums::PaymentType v) { type = v; }));
    QStringList texts;
    for (auto* r : types->rows())
        texts << r->text();
    EXPECT_EQ(texts, (QStringList{"Credit Card", "Check", "Cash", "Bank Transfer", "Write-Off"})) << "none marked";
    // Leaves the page without choosing, so the callback must not run and the optional stays empty.
    types->backButton()->click();
    EXPECT_FALSE(type) << "back reports nothing";
}

} // namespace OLP_TEST_FILE
