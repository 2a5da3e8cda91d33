/*
 * Checks, builds, searches and sorts a vendor's catalogue lines without keeping any state.
 * formErrors gives the codes that titleError and codeError turn into field texts, and newLine
 * makes the line from the same title and code.
 */
#include "blocs/vendors/VendorProductRules.h"

#include <algorithm>

#include "models/Uuids.h"

namespace olp::vendorproducts {

std::vector<VendorProductErrors> formErrors(const QString& title, const QString& code, const Lines& vendorLines)
{
    std::vector<VendorProductErrors> errors;
    if (title.trimmed().isEmpty())
        errors.push_back(VendorProductErrors::blankTitle);
    if (code.trimmed().isEmpty())
        errors.push_back(VendorProductErrors::blankCode);
    // A blank field ends the checks here, so a duplicate title is not reported while the code is
    // still blank.
    if (!errors.empty())
        return errors;
    const QString t = title.toLower();
    const QString c = code.toLower();
    // Two flags, because the title may match one line and the code another; each error is then
    // added at most once, however many lines match.
    bool sameTitle = false;
    bool sameCode = false;
    for (const auto& line : vendorLines) {
        if (!line)
            continue;
        // Only the case is levelled: "NUT" equals "nut", but "nut " with a trailing space does
        // not.
        sameTitle = sameTitle || line->title.toLower() == t;
        sameCode = sameCode || line->vendorCode.toLower() == c;
    }
    if (sameTitle)
        errors.push_back(VendorProductErrors::existingTitle);
    if (sameCode)
        errors.push_back(VendorProductErrors::existingCode);
    return errors;
}

namespace {

bool holds(const std::vector<VendorProductErrors>& errors, VendorProductErrors e)
{
    return std::find(errors.begin(), errors.end(), e) != errors.end();
}

} // namespace

QString titleError(const std::vector<VendorProductErrors>& errors)
{
    if (holds(errors, VendorProductErrors::blankTitle))
        return QStringLiteral("Blank Title");
    if (holds(errors, VendorProductErrors::existingTitle))
        return QStringLiteral("Duplicated Title");
    return {};
}

QString codeError(const std::vector<VendorProductErrors>& errors)
{
    if (holds(errors, VendorProductErrors::blankCode))
        return QStringLiteral("Blank Code");
    if (holds(errors, VendorProductErrors::existingCode))
        return QStringLiteral("Duplicated Code");
    return {};
}

VendorProduct newLine(const QString& title, const QString& code, int vendorId)
{
    VendorProduct line;
    line.title = title;
    line.vendorCode = code;
    // A fresh uuid identifies the line while it has no id.
    line.uuid = newUuid();
    vendors::Vendor vendor;
    vendor.set_id(vendorId);
    line.vendor = vendor;
    return line;
}

Lines shownLines(const Lines& lines, const QString& search, int column, bool ascending)
{
    Lines out;
    const bool filtering = !search.trimmed().isEmpty();
    // Trimming only decides whether to filter; the query keeps its spaces, so "ab " does not find
    // "Cab".
    const QString query = search.toLower();
    for (const auto& line : lines)
        if (line && (!filtering || line->title.toLower().contains(query) || line->vendorCode.toLower().contains(query)))
            out.push_back(line);
    if (column != kTitleColumn && column != kCodeColumn)
        return out;
    // A stable sort keeps lines with equal keys in their incoming order.
    std::stable_sort(out.begin(), out.end(), [column, ascending](const auto& a, const auto& b) {
        const QString& ka = column == kTitleColumn ? a->title : a->vendorCode;
        const QString& kb = column == kTitleColumn ? b->title : b->vendorCode;
        // Descending swaps the operands instead of negating the result: equal keys must compare
        // false both ways, as the sort requires.
        return ascending ? ka < kb : kb < ka;
    });
    return out;
}

} // namespace olp::vendorproducts
