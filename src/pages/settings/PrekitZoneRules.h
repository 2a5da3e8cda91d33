#pragma once

// The prekit zones' order and the check of a zone's name, free of widgets.

#include <QString>
#include <QStringList>

namespace olp {

// The zones sorted by their lower-cased text (equal ones keep their order), as the page
// lists them.
QStringList sortedPrekitZoneList(QStringList zones);
// "Prekit Zone cannot be empty" for a blank name, else "".
QString prekitZoneNameError(const QString& name);

} // namespace olp
