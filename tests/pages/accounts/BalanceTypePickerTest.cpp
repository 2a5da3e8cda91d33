// The balance type picker: the chosen type marked, a tap reported.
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

// The fixture passes gtest's per-test hooks on to AccountsPagesFixture, so the shared accounts
// setup and teardown run around the test. The test builds the picker directly, without a
// navigator, reads its rows as button texts and then clicks one; the picker's answer comes back
// through a callback that writes into a local variable.
class BalanceTypePickerTest : public ::testing::Test, public AccountsPagesFixture {
protected:
    void SetUp() override { setUpAccounts(); }
    void TearDown() override { tearDownAccounts(); }
};

TEST_F(BalanceTypePickerTest, BalanceTypePickerMarksTheChoiceAndReportsATap)
{
    // Stays empty until the callback runs, so the last check fails on a missing report as well as
    // on a wrong type.
    std::optional<BalanceType> picked;
    BalanceTypePicker picker(BalanceType::all, [&picked](BalanceType t) { picked = t; });
    QStringList texts;
    for (auto* r : picker.rows())
        texts << r->text();
    // The tick is part of the row's text, three spaces after the label, and the whole list is
    // compared, so a second marked row or a changed order fails here.
    EXPECT_EQ(texts, (QStringList{"Positive Balance", "Negative Balance", "All   \u2714"}));
    // Row 1 is "Negative Balance" in the order just checked, and it must report BalanceType::owes.
    picker.rows()[1]->click();
    EXPECT_EQ(picked, std::optional(BalanceType::owes));
}

} // namespace OLP_TEST_FILE
