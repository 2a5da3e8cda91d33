// The texts of "Account Details" and the statement note's limit.
#include <gtest/gtest.h>

#include "pages/settings/AccountDetailsRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Checks the label list, the values read from an account, and the note's error text as plain
// functions, without a widget.
TEST(AccountDetailsRulesTest, TheRowsReadTheAccountAndTheTimeZoneWithBlanks)
{
    accounts::Account account;
    account.set_title("Demo Vending Co");
    // Underscores become spaces and slashes stay, so this zone is expected as "America/North
    // Dakota/New Salem".
    account.set_time_zone("America/North_Dakota/New_Salem");
    account.mutable_contacts()->set_phone("555-0100");
    account.mutable_contacts()->set_email("office@example.com");
    account.mutable_contacts()->set_address("12 Main St");
    EXPECT_EQ(accountDetailsLabels(), (QStringList{"Title", "Phone", "Fax", "Email", "Address", "Time Zone"}));
    // The fax is not set, yet its blank keeps the third place, so values and labels still match by
    // position.
    EXPECT_EQ(accountDetailsValues(account),
              (QStringList{"Demo Vending Co", "555-0100", "", "office@example.com", "12 Main St", "America/North Dakota/New Salem"}));
    // An account without contacts gives six blanks, not a shorter list.
    EXPECT_EQ(accountDetailsValues(accounts::Account()), (QStringList{"", "", "", "", "", ""}));
}

TEST(AccountDetailsRulesTest, TheStatementNoteHoldsAtMost1000Characters)
{
    // The empty note and the one of exactly 1000 characters pass; 1001 is the first length
    // refused.
    const std::pair<int, QString> cases[] = {
        {0, QString()},
        {1000, QString()},
        {1001, QStringLiteral("Statement not cannot exceed 1000 characters")},
    };
    for (const auto& [length, error] : cases)
        EXPECT_EQ(accountStatementNoteError(QString(length, QLatin1Char('a'))), error) << length;
}

} // namespace OLP_TEST_FILE
