#pragma once

// The tags pages' texts and the save a model's "Save" runs, free of widgets.

#include <QString>
#include <QStringList>

namespace olp {

// An administrator's title of a model's page: "Product Families Tags", "Points of Sale
// Tags", "Customers Tags", "Routes Tags"; "Products Tags" for any other model.
QString tagsPageTitle(const QString& model);

// Which tags a model's "Save" writes: the customers', the points of sale's, or the
// account's own (every other model).
enum class TagsSave { customers, pointsOfSale, account };
TagsSave tagsSaveFor(const QString& model);

// The question before a save that takes values in use from their records: the customers'
// for "Customers", else the points of sale's, then the values one a line.
QString tagsRemovalQuestion(const QString& model, const QStringList& lost);

} // namespace olp
