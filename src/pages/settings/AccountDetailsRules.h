#pragma once

// The texts of "Account Details" and the check of its editor, free of widgets.

#include <QString>
#include <QStringList>

#include "accounts.pb.h"

namespace olp {

// The rows of the details in their order: "Title", "Phone", "Fax", "Email", "Address",
// "Time Zone".
const QStringList& accountDetailsLabels();
// The rows' values for the account, in the labels' order; the time zone reads with blanks
// for its underscores ("America/New York").
QStringList accountDetailsValues(const accounts::Account& account);
// "Statement not cannot exceed 1000 characters" past 1000 characters, else "".
QString accountStatementNoteError(const QString& note);

} // namespace olp
