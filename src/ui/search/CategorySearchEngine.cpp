/*
 * Filters the items by chips and text, working on indexes into data_ rather than on copies of the
 * items. Each input updates its part of the state and picks a list of candidates, scanBase_, which
 * scanSlice() walks with scanNext_ as its cursor. Matches go to filtered_, and those not hidden
 * also to shown_. A finished scan is stored in memo_, from which later texts are answered or
 * narrowed. A scan that stops early is resumed by continueSearch(), and the listener is told by
 * change bits what to read again.
 */
#include "ui/search/CategorySearchEngine.h"

#include <algorithm>

#include <QElapsedTimer>

namespace olp {

void CategorySearchEngine::init(std::vector<Item> data)
{
    data_ = std::move(data);
    memo_.clear();
    hiddenKnown_ = false;
    text_.clear();
    selected_.clear();
    suggested_.clear();
    hasData_ = hasText_ = hasChips_ = true;
    updateShowHidden();
    recompute(TextChanged | SelectedChanged | SuggestedChanged);
}

// The text and chips stay, but memo_ has to go: its results are indexes into the old data.
void CategorySearchEngine::reload(std::vector<Item> data)
{
    data_ = std::move(data);
    memo_.clear();
    hiddenKnown_ = false;
    hasData_ = true;
    recompute(0);
}

// memo_ is kept here, because a new text changes neither the items nor the chips its results
// depend on.
void CategorySearchEngine::setText(const QString& text)
{
    text_ = text;
    hasText_ = true;
    recomputeForText();
}

void CategorySearchEngine::setSelectedCategories(SearchCategories chips)
{
    selected_ = std::move(chips);
    // Remembered results were narrowed by the old chips, and the hidden flags depend on the chips
    // too.
    memo_.clear();
    hiddenKnown_ = false;
    hasChips_ = true;
    updateShowHidden();
    recompute(SelectedChanged);
}

void CategorySearchEngine::setSuggestedCategories(SearchCategories chips)
{
    suggested_ = std::move(chips);
    // Stops the count, or later slices of a running search would add their hits to the chips given
    // here.
    countingSuggestions_ = false;
    notify(SuggestedChanged);
}

void CategorySearchEngine::selectCategory(const SearchCategoryPtr& chip)
{
    if (!chip)
        return;
    selected_.push_back(chip);
    memo_.clear();
    hiddenKnown_ = false;
    hasChips_ = true;
    suggested_.clear();
    updateShowHidden();
    recompute(SelectedChanged | SuggestedChanged);
}

void CategorySearchEngine::deleteCategory(const SearchCategoryPtr& chip)
{
    // The defaults come from the list as the removed chip had narrowed it.
    const int firstFiltered = isReady() && !filtered_.empty() ? filtered_.front() : -1;
    // Taken before searchAll() below replaces filtered_; it stays empty when nothing was filtered.
    const Item snapshot = firstFiltered >= 0 ? data_[static_cast<std::size_t>(firstFiltered)] : Item();

    const auto it = std::find(selected_.begin(), selected_.end(), chip);
    if (it != selected_.end())
        selected_.erase(it);
    memo_.clear();
    hiddenKnown_ = false;
    updateShowHidden();
    int changes = SelectedChanged;
    if (isReady()) {
        searchAll();
        changes |= FilteredChanged | ShownChanged | SuggestedChanged;
    }
    // With the last chip gone the default categories replace the suggestions the search has just
    // counted, and counting stops so that later slices do not mix hits into them.
    if (selected_.empty() && snapshot) {
        suggested_.clear();
        countingSuggestions_ = false;
        for (const DefaultCategory& category : snapshot->defaultCategories())
            suggested_.push_back(SearchCategory::fromDefault(category));
        changes |= SuggestedChanged;
    }
    notify(changes);
}

void CategorySearchEngine::onTextFieldTap()
{
    const bool neverSet = !hasText_ && !hasChips_;
    if (neverSet || (text_.isEmpty() && selected_.empty()))
        suggestDefaults(isReady() && !filtered_.empty() ? filtered_.front() : -1);
}

void CategorySearchEngine::suggestDefaults(int firstFilteredIndex)
{
    if (firstFilteredIndex < 0)
        return;
    const Item& first = data_[static_cast<std::size_t>(firstFilteredIndex)];
    // The first filtered item can be null: with no chips and an empty text, null items pass into
    // filtered_ and are only kept out of shown_.
    if (!first)
        return;
    suggested_.clear();
    countingSuggestions_ = false;
    for (const DefaultCategory& category : first->defaultCategories())
        suggested_.push_back(SearchCategory::fromDefault(category));
    notify(SuggestedChanged);
}

void CategorySearchEngine::updateShowHidden()
{
    // The chosen chips decide together: inactive items show while any of them asks.
    showHidden_ = std::any_of(selected_.begin(), selected_.end(), [](const SearchCategoryPtr& c) { return c && c->showHidden; });
}

void CategorySearchEngine::recompute(int changes)
{
    if (isReady()) {
        searchAll();
        changes |= FilteredChanged | ShownChanged | SuggestedChanged;
    }
    notify(changes);
}

// Tries the cheapest source of candidates first: a remembered result of the same text, the rest of
// an unfinished search, a remembered result of a shorter piece, and last the whole data.
void CategorySearchEngine::recomputeForText()
{
    // An empty text under nested marking resets every item's marks: a whole search.
    if (!isReady() || (subCategories_ && text_.isEmpty())) {
        recompute(TextChanged);
        return;
    }
    const int changes = TextChanged | FilteredChanged | ShownChanged | SuggestedChanged;
    for (const TextResult& seen : memo_) {
        if (seen.text == text_) {
            if (subCategories_) {
                // The marks are the items' own: the items this text found mark themselves
                // again, and only they are asked.
                scanBase_.assign(seen.filtered.begin(), seen.filtered.end());
                // The candidates are copied out first because a finished scan changes memo_ in
                // remember(), after which `seen` must not be read.
                startScan();
                notify(changes);
                return;
            }
            // Drops what an unfinished scan had left, so no later slice adds to the restored
            // lists.
            scanBase_.clear();
            scanNext_ = 0;
            countingSuggestions_ = false;
            filtered_ = seen.filtered;
            shown_ = seen.shown;
            suggested_ = seen.suggested;
            notify(changes);
            return;
        }
    }
    // An item that matches the new text matches every piece of it. A search of such a
    // piece that has not finished yet holds every candidate too: what it found, then what
    // it has not looked at.
    if (isSearching() && !lastScanText_.isEmpty() && text_.contains(lastScanText_)) {
        // With scanBase_ {0,1,2,3,4}, scanNext_ 2 and filtered_ {1}, the new candidates are
        // {1,2,3,4}: item 0 was already ruled out, and the order is kept. This has to happen
        // before startScan() clears filtered_.
        nextBase_.assign(filtered_.begin(), filtered_.end());
        nextBase_.insert(nextBase_.end(), scanBase_.begin() + static_cast<std::ptrdiff_t>(scanNext_), scanBase_.end());
        scanBase_.swap(nextBase_);
        startScan();
        notify(changes);
        return;
    }
    // Otherwise the latest finished result of such a piece.
    if (!text_.isEmpty()) {
        // Newest first: with "co" and then "col" remembered, "cola" scans only what "col" found.
        for (auto it = memo_.rbegin(); it != memo_.rend(); ++it) {
            if (!it->text.isEmpty() && text_.contains(it->text)) {
                scanBase_.assign(it->filtered.begin(), it->filtered.end());
                startScan();
                notify(changes);
                return;
            }
        }
    }
    searchAll();
    notify(changes);
}

void CategorySearchEngine::searchAll()
{
    scanBase_.clear();
    if (selected_.empty()) {
        if (text_.isEmpty() && subCategories_)
            for (const Item& item : data_)
                if (item)
                    item->reset();
        scanBase_.resize(data_.size());
        for (std::size_t i = 0; i < data_.size(); ++i)
            scanBase_[i] = static_cast<int>(i);
    } else {
        // The chips' text stage may ask for the current text: a new stamp first.
        ++stamp_;
        narrowByChips(scanBase_);
        // Keeps the stamp, so categories the chips already asked for with the current text are
        // reused by the scan.
        startScan(false);
        return;
    }
    startScan();
}

void CategorySearchEngine::startScan(bool newStamp)
{
    if (newStamp)
        ++stamp_;
    ensureCaches();
    refreshHidden();
    lastScanText_ = text_;
    scanNext_ = 0;
    filtered_.clear();
    shown_.clear();
    suggested_.clear();
    countingSuggestions_ = !text_.isEmpty();
    scanSlice(true);
}

// Entries survive when the item count is unchanged, even after a reload; the new stamp of the next
// search is what makes them stale.
void CategorySearchEngine::ensureCaches()
{
    if (textCategories_.size() == data_.size())
        return;
    textCategories_.assign(data_.size(), QStringList());
    textCategoriesStamp_.assign(data_.size(), 0);
}

bool CategorySearchEngine::continueSearch()
{
    if (!isSearching())
        return false;
    scanSlice(false);
    // Holds only during the listener call, where it tells the reader that items were added at the
    // end and none were changed or removed.
    onlyGrew_ = true;
    notify(FilteredChanged | ShownChanged | (countingSuggestions_ ? SuggestedChanged : 0));
    onlyGrew_ = false;
    return true;
}

void CategorySearchEngine::scanSlice(bool first)
{
    // Only a text search is worth slicing: without one every item passes.
    const bool sliced = slicing_ && !subCategories_ && !text_.isEmpty();
    QElapsedTimer clock;
    if (sliced)
        clock.start();
    const qint64 budget = first ? firstSliceNs_ : sliceNs_;
    const std::size_t end = scanBase_.size();
    while (scanNext_ < end) {
        const int i = scanBase_[scanNext_++];
        if (text_.isEmpty() || !categoriesFor(i).isEmpty()) {
            filtered_.push_back(i);
            if (!hidden_[static_cast<std::size_t>(i)]) {
                shown_.push_back(i);
                if (countingSuggestions_)
                    countSuggestions(i);
            }
        }
        // The limits are checked after every 64 candidates, which keeps clock reads rare. The
        // first slice may thus show more than firstRows_ before it stops.
        if (sliced && scanNext_ % 64 == 0 && ((first && shown_.size() >= firstRows_) || clock.nsecsElapsed() >= budget))
            break;
    }
    // Only a complete scan is remembered, as narrowing from a partial one would lose matches. It
    // is tested after the loop because the break can fall on the last candidate.
    if (scanNext_ >= end)
        remember();
}

void CategorySearchEngine::remember()
{
    if (memo_.size() >= kRememberedTexts)
        memo_.erase(memo_.begin());
    memo_.push_back(TextResult{text_, filtered_, shown_, suggested_});
}

void CategorySearchEngine::notify(int changes)
{
    if (changes != 0 && listener_)
        listener_(changes);
}

// Asks an item at most once per stamp, so the scan and countSuggestions() share one answer.
// ensureCaches() must have run for the current data.
const QStringList& CategorySearchEngine::categoriesFor(int index)
{
    const auto i = static_cast<std::size_t>(index);
    if (textCategoriesStamp_[i] != stamp_) {
        textCategoriesStamp_[i] = stamp_;
        const Item& item = data_[i];
        textCategories_[i] = item ? item->returnCategories(text_, subCategories_) : QStringList();
    }
    return textCategories_[i];
}

// The flags do not depend on the text, so typing reuses them until the data or chips change. One
// chip that skips an item is enough to hide it.
void CategorySearchEngine::refreshHidden()
{
    if (hiddenKnown_ && hidden_.size() == data_.size())
        return;
    hiddenKnown_ = true;
    hidden_.assign(data_.size(), 0);
    static const QString noChip;
    for (std::size_t i = 0; i < data_.size(); ++i) {
        const Item& item = data_[i];
        bool hide = !item;
        if (item) {
            if (selected_.empty()) {
                hide = item->skipByCategory(noChip);
            } else {
                for (const SearchCategoryPtr& chip : selected_)
                    if (chip && item->skipByCategory(chip->name)) {
                        hide = true;
                        break;
                    }
            }
            hide = hide || (!showHidden_ && !item->isActive());
        }
        hidden_[i] = hide ? 1 : 0;
    }
}

// Each chip narrows what the previous ones left, so an item must satisfy them all. The partition
// reorders selected_ itself, not a copy.
void CategorySearchEngine::narrowByChips(Indexes& list)
{
    // SORT chips act last, so that they order what the other chips kept.
    std::stable_partition(selected_.begin(), selected_.end(), [](const SearchCategoryPtr& c) {
        return !(c && c->isDefault && c->defaultCategoryType == DefaultCategoryType::SORT);
    });
    ensureCaches();

    const int count = static_cast<int>(data_.size());
    list.reserve(data_.size());
    for (int i = 0; i < count; ++i)
        if (data_[static_cast<std::size_t>(i)])
            list.push_back(i);
    auto itemAt = [this](int i) -> CategorySearchable& { return *data_[static_cast<std::size_t>(i)]; };

    for (const SearchCategoryPtr& chip : selected_) {
        if (!chip)
            continue;
        if (!chip->isDefault) {
            Indexes kept;
            kept.reserve(list.size());
            for (int i : list) {
                // The cache holds categories for the current text only; a chip made from another
                // text asks the item directly.
                const bool matches = chip->text == text_ ? categoriesFor(i).contains(chip->name)
                                                         : itemAt(i).returnCategories(chip->text, subCategories_).contains(chip->name);
                if (matches)
                    kept.push_back(i);
            }
            list.swap(kept);
        } else if (chip->defaultCategoryType == DefaultCategoryType::FILTER) {
            if (!chip->filter)
                continue;
            std::erase_if(list, [&](int i) { return !chip->filter(itemAt(i)); });
        } else if (chip->defaultCategoryType == DefaultCategoryType::SORT) {
            if (!chip->sort)
                continue;
            // Being stable, the last sort chip decides and earlier ones break ties: name, then
            // price, gives price order with equal prices by name.
            std::stable_sort(list.begin(), list.end(), [&](int a, int b) { return chip->sort(itemAt(a), itemAt(b)) < 0; });
        }
    }
}

// Called only for shown items. If two are found under one name and one of them also under a
// second, the chips read 2 and 1.
void CategorySearchEngine::countSuggestions(int index)
{
    // In the order the names first appear; there are only a few names.
    for (const QString& name : categoriesFor(index)) {
        bool counted = false;
        for (const SearchCategoryPtr& chip : suggested_) {
            if (chip->name == name) {
                ++chip->numberOfHits;
                counted = true;
                break;
            }
        }
        if (!counted)
            suggested_.push_back(SearchCategory::textChip(name, text_, 1));
    }
}

} // namespace olp
