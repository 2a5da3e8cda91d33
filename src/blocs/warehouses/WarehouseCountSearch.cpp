// The running count's search over its groups (SearchableGroups), apart from the rules that
// build and sort the groups.
#include "blocs/warehouses/WarehouseInventoryRules.h"

#include <cstddef>
#include <string_view>

#include "models/UIProduct.h"

namespace olp::warehouseinventory {

namespace {

// Both lists share one numbering: the inventoried groups come first, then the others. With 3
// inventoried and 2 not inventoried groups, index 4 is notInventoried[1]. The result is a
// reference, so a group without a product needs the static empty string to refer to.
const QString& groupTitle(const InventoryGroups& groups, std::size_t i)
{
    static const QString none;
    const auto& product = i < groups.inventoried.size() ? groups.inventoried[i].product : groups.notInventoried[i - groups.inventoried.size()].product;
    return product ? product->title : none;
}

bool groupHasProduct(const InventoryGroups& groups, std::size_t i)
{
    return i < groups.inventoried.size() ? static_cast<bool>(groups.inventoried[i].product)
                                         : static_cast<bool>(groups.notInventoried[i - groups.inventoried.size()].product);
}

char16_t foldedAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

} // namespace

// Joins the lower-cased titles into one buffer, so that a search scans prepared text instead of
// folding each title again. Null groups leave the offsets empty, and search returns before it
// would read them.
SearchableGroups::SearchableGroups(SharedInventoryGroups all) : all_(std::move(all))
{
    if (!all_)
        return;
    const std::size_t n = all_->inventoried.size() + all_->notInventoried.size();
    // One offset more than there are groups: title i runs from starts_[i] to starts_[i + 1], and
    // the last title needs an end too.
    starts_.reserve(n + 1);
    plain_.assign(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        starts_.push_back(static_cast<std::uint32_t>(folded_.size()));
        const auto title = titleView(groupTitle(*all_, i));
        char16_t any = 0;
        for (const char16_t c : title) {
            // OR-ing the units shows whether one of them is 0x80 or above, because a high bit,
            // once set, stays set.
            any |= c;
            folded_.push_back(foldedAscii(c));
        }
        // True means that the title holds a non-ASCII character. Such titles go to Qt's
        // comparison, as foldedAscii changes only A to Z.
        plain_[i] = any >= 0x80;
    }
    starts_.push_back(static_cast<std::uint32_t>(folded_.size()));
}

// The buffer is used only when needle and title are both ASCII. A group without a product never
// matches.
bool SearchableGroups::found(std::size_t group, const QString& needle, std::u16string_view folded, bool asciiNeedle) const
{
    if (!groupHasProduct(*all_, group))
        return false;
    if (!asciiNeedle || plain_[group])
        return groupTitle(*all_, group).contains(needle, Qt::CaseInsensitive);
    const std::u16string_view title(folded_.data() + starts_[group], starts_[group + 1] - starts_[group]);
    return title.find(folded) != std::u16string_view::npos;
}

SearchableGroups::Found SearchableGroups::search(const std::optional<QString>& text, const Found* narrowing) const
{
    Found out;
    if (!all_ || !text)
        return out;
    const std::size_t counted = all_->inventoried.size();
    const std::size_t n = counted + all_->notInventoried.size();
    // Trimming only decides whether the search is blank. The needle below keeps its spaces, so "a
    // " does not find "Cola".
    if (text->trimmed().isEmpty()) {
        out.groups = all_;
        out.inventoried.resize(counted);
        for (std::size_t i = 0; i < counted; ++i)
            out.inventoried[i] = static_cast<std::uint32_t>(i);
        out.notInventoried.resize(n - counted);
        for (std::size_t i = 0; i < n - counted; ++i)
            out.notInventoried[i] = static_cast<std::uint32_t>(i);
        return out;
    }
    std::u16string needle;
    char16_t any = 0;
    for (const char16_t c : titleView(*text)) {
        any |= c;
        needle.push_back(foldedAscii(c));
    }
    const bool asciiNeedle = any < 0x80;
    const auto keep = [&](std::size_t group) { return found(group, *text, needle, asciiNeedle); };
    // The indexes of an earlier result refer to all_, so it must come from this same object. Those
    // of the second list start at 0 again, hence counted + i.
    if (narrowing && narrowing->groups) {
        for (const std::uint32_t i : narrowing->inventoried)
            if (keep(i))
                out.inventoried.push_back(i);
        for (const std::uint32_t i : narrowing->notInventoried)
            if (keep(counted + i))
                out.notInventoried.push_back(i);
    } else {
        for (std::size_t i = 0; i < counted; ++i)
            if (keep(i))
                out.inventoried.push_back(static_cast<std::uint32_t>(i));
        for (std::size_t i = counted; i < n; ++i)
            if (keep(i))
                out.notInventoried.push_back(static_cast<std::uint32_t>(i - counted));
    }
    // The search found every group: the same groups.
    if (out.inventoried.size() == counted && out.notInventoried.size() == n - counted) {
        out.groups = all_;
        return out;
    }
    auto groups = std::make_shared<InventoryGroups>();
    groups->inventoried.reserve(out.inventoried.size());
    for (const std::uint32_t i : out.inventoried)
        groups->inventoried.push_back(all_->inventoried[i]);
    groups->notInventoried.reserve(out.notInventoried.size());
    for (const std::uint32_t i : out.notInventoried)
        groups->notInventoried.push_back(all_->notInventoried[i]);
    out.groups = std::move(groups);
    return out;
}

// After "mil", "milk" can only match titles already found. The prefix test is case-sensitive, so
// "Mil" followed by "milk" searches everything again.
bool searchNarrows(const QString& previous, const QString& text)
{
    return !previous.trimmed().isEmpty() && text.startsWith(previous);
}

} // namespace olp::warehouseinventory
