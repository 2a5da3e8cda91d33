/*
 * Supplies the labels and values of the account rows as two lists paired by position, and the
 * length check of the statement note.
 */
#include "pages/settings/AccountDetailsRules.h"

#include "models/ProtoStrings.h"

namespace olp {

namespace {

constexpr int kAccountStatementNoteLimit = 1000;

} // namespace

const QStringList& accountDetailsLabels()
{
    static const QStringList labels{QStringLiteral("Title"), QStringLiteral("Phone"),   QStringLiteral("Fax"),
                                    QStringLiteral("Email"), QStringLiteral("Address"), QStringLiteral("Time Zone")};
    return labels;
}

QStringList accountDetailsValues(const accounts::Account& account)
{
    const auto& c = account.contacts();
    // The order must follow accountDetailsLabels().
    return {qs(account.title()), qs(c.phone()), qs(c.fax()), qs(c.email()), qs(c.address()), qs(account.time_zone()).replace(u'_', u' ')};
}

QString accountStatementNoteError(const QString& note)
{
    // size() counts UTF-16 units, so an emoji outside the basic plane counts as two.
    return note.size() > kAccountStatementNoteLimit ? QStringLiteral("Statement not cannot exceed 1000 characters") : QString();
}

} // namespace olp
