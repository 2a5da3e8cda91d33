#pragma once

// The pure rules of a vendor's own catalogue lines on the vendor details page: the checks of
// the add form, the new line it makes, and the table's search and sorts.

#include <memory>
#include <vector>

#include <QString>

#include "blocs/products/ProductEditingRules.h"
#include "models/UIVendor.h"

namespace olp {

namespace vendorproducts {

using Lines = std::vector<std::shared_ptr<VendorProduct>>;

// blankTitle and blankCode for texts blank after trimming; only when neither is blank,
// existingTitle and existingCode for a line of the vendor with the same text, case ignored
// and not trimmed.
std::vector<VendorProductErrors> formErrors(const QString& title, const QString& code, const Lines& vendorLines);
// The field texts: "Blank Title" before "Duplicated Title", "Blank Code" before
// "Duplicated Code"; empty when the field has none.
QString titleError(const std::vector<VendorProductErrors>& errors);
QString codeError(const std::vector<VendorProductErrors>& errors);

// The line the form adds: the texts as typed, a new uuid, the vendor by its id alone, no id
// and no product.
VendorProduct newLine(const QString& title, const QString& code, int vendorId);

// The table's columns: 0 title, 1 vendor code; other values leave the order.
constexpr int kTitleColumn = 0;
constexpr int kCodeColumn = 1;
constexpr int kUnsorted = -1;
// A search blank after trimming keeps every line; otherwise the lines whose title or code
// contains the text as typed, both lower-cased. Then the sort, case-sensitive.
Lines shownLines(const Lines& lines, const QString& search, int column, bool ascending);

} // namespace vendorproducts
} // namespace olp
