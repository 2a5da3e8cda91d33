#pragma once

// The category search over one list of items: a search text and chosen chips narrow and
// order the list, the inactive and skipped items are hidden, and the text chips that
// match the text are suggested with their hits. Plain class, QtCore only; the scaffold's
// CategorySearchBloc wraps it with change signals, and CategorySearch<T> gives it back
// the page's own item type.
//
//     CategorySearchEngine engine;
//     CategorySearch<UIProduct> search(engine);
//     search.init(products);                 // first load; reload() keeps text and chips
//     engine.setText(QStringLiteral("cola"));
//     for (const auto& product : search.filteredData()) ...
//     engine.selectCategory(engine.suggestedCategories().front());
//
// Every action recomputes what it changes: the chips narrow and order the list, the text
// narrows it further (filtered), the hidden items leave it (shown), and the text chips of
// the shown items are counted (suggestions). Whether an item is hidden does not depend on
// the text: it is asked once per data and chips. While the data and the chips stay, a
// growing text narrows the last result instead of the whole list, and a text searched
// before (typing back) gives its result again; with nested marking the items of that
// result are asked again, and only they, so that they mark their rows for the text.
//
// With slicing on, a text search works only until it has found the first screenful of
// items to show, and continueSearch() goes on in later slices, the lists growing at their
// end; a further keystroke in between narrows what was found and what was not looked at
// yet. Off (the default), every action finishes at once.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "models/CategorySearchable.h"

namespace olp {

class CategorySearchEngine {
public:
    using Item = std::shared_ptr<CategorySearchable>;
    using Indexes = std::vector<int>;

    // What an action changed, as a mask of these flags.
    enum Change {
        FilteredChanged = 1,
        ShownChanged = 2,
        SelectedChanged = 4,
        SuggestedChanged = 8,
        TextChanged = 16,
    };
    using Listener = std::function<void(int changes)>;

    CategorySearchEngine() = default;
    CategorySearchEngine(const CategorySearchEngine&) = delete;
    CategorySearchEngine& operator=(const CategorySearchEngine&) = delete;

    // Called after every action that changed something.
    void setListener(Listener listener) { listener_ = std::move(listener); }

    // Asks models with nested rows to mark the matching ones (set before the first data).
    // Such a search always finishes at once.
    void setHasSubCategoriesSearchOption(bool value)
    {
        subCategories_ = value;
        memo_.clear();
    }

    // Searches in slices: the first stops once `firstRows` items are shown or after
    // `firstSliceMs`, each later one after `sliceMs`.
    void setSlicing(bool on, int firstRows = kFirstRows, int firstSliceMs = kFirstSliceMs, int sliceMs = kSliceMs)
    {
        slicing_ = on;
        firstRows_ = static_cast<std::size_t>(std::max(1, firstRows));
        firstSliceNs_ = static_cast<qint64>(firstSliceMs) * 1'000'000;
        sliceNs_ = static_cast<qint64>(sliceMs) * 1'000'000;
    }
    // True while a sliced search has items left to look at: the lists are still growing.
    bool isSearching() const { return scanNext_ < scanBase_.size(); }
    // True while the listener hears of a slice that went on with the search: the lists
    // only grew at their end.
    bool changeOnlyGrew() const { return onlyGrew_; }
    // Goes on with the search for one slice and tells the listener; false when nothing was left.
    bool continueSearch();

    // More than a screen shows; what one slice may take.
    static constexpr int kFirstRows = 120;
    static constexpr int kFirstSliceMs = 4;
    static constexpr int kSliceMs = 2;
    bool hasSubCategoriesSearchOption() const { return subCategories_; }

    // The first load: the data, an empty text, no chips, no suggestions.
    void init(std::vector<Item> data);
    // A later load: the data only; the text and the chips stay.
    void reload(std::vector<Item> data);
    // The search text (the field sends the whole text after every edit).
    void setText(const QString& text);
    // Replaces the chosen chips.
    void setSelectedCategories(SearchCategories chips);
    // Replaces the suggested chips.
    void setSuggestedCategories(SearchCategories chips);
    // Appends the chip to the chosen ones (no duplicate check) and clears the suggestions.
    void selectCategory(const SearchCategoryPtr& chip);
    // Removes that chip (by identity); after the last one goes, suggests the default chips
    // of the list that the chip had narrowed.
    void deleteCategory(const SearchCategoryPtr& chip);
    // The user tapped into the field: with no text and no chip, suggest the default chips.
    void onTextFieldTap();

    // True once init has run: the derived lists have values from then on.
    bool isReady() const { return hasData_ && hasText_ && hasChips_; }
    const std::vector<Item>& data() const { return data_; }
    // Indexes into data(): narrowed by the chips and the text, in their order (as far as
    // a sliced search has come).
    const Indexes& filtered() const { return filtered_; }
    // Indexes into data(): the filtered ones without the skipped and hidden items.
    const Indexes& shown() const { return shown_; }
    const SearchCategories& selectedCategories() const { return selected_; }
    const SearchCategories& suggestedCategories() const { return suggested_; }
    const QString& text() const { return text_; }
    // Whether inactive items are shown: true while a chosen chip asks for it.
    bool showHidden() const { return showHidden_; }

    // How many texts' results are kept while the data and chips stay.
    static constexpr std::size_t kRememberedTexts = 16;

private:
    struct TextResult {
        QString text;
        Indexes filtered;
        Indexes shown;
        SearchCategories suggested;
    };

    // Searches again after a change of the inputs and tells the listener.
    void recompute(int changes);
    // The same after a change of the text only.
    void recomputeForText();
    // Searches the whole list (through the chips) for the current text.
    void searchAll();
    // Searches scanBase_, already filled, for the current text (under a new stamp unless
    // the caller has just taken one).
    void startScan(bool newStamp = true);
    void ensureCaches();
    // Looks at the next items of scanBase_; the first slice stops at a screenful.
    void scanSlice(bool first);
    void remember();
    void narrowByChips(Indexes& list);
    void refreshHidden();
    void countSuggestions(int index);
    void updateShowHidden();
    void suggestDefaults(int firstFilteredIndex);
    void notify(int changes);

    // The categories of an item for the current text, asked once per text.
    const QStringList& categoriesFor(int index);

    std::vector<Item> data_;
    Indexes filtered_;
    Indexes shown_;
    SearchCategories selected_;
    SearchCategories suggested_;
    QString text_;
    bool showHidden_ = false;
    bool subCategories_ = false;
    bool hasData_ = false;
    bool hasText_ = false;
    bool hasChips_ = false;
    Listener listener_;

    // Results by text for the current data and chips. With nested marking a result names
    // only the items to ask again, since every search must set their marks anew.
    std::vector<TextResult> memo_;

    // Per item: its categories for the text of the search with that stamp.
    std::vector<QStringList> textCategories_;
    std::vector<std::uint32_t> textCategoriesStamp_;
    std::uint32_t stamp_ = 0;
    // Per item, for the current data and chips: hidden (skipped, inactive or absent).
    std::vector<char> hidden_;
    bool hiddenKnown_ = false;

    // The items the current text is checked against, in order, and how far it has come.
    Indexes scanBase_;
    std::size_t scanNext_ = 0;
    Indexes nextBase_;
    QString lastScanText_;
    // Whether the search counts the suggestions (not once they were set from outside).
    bool countingSuggestions_ = false;
    bool slicing_ = false;
    bool onlyGrew_ = false;
    std::size_t firstRows_ = kFirstRows;
    qint64 firstSliceNs_ = qint64(kFirstSliceMs) * 1'000'000;
    qint64 sliceNs_ = qint64(kSliceMs) * 1'000'000;
};

// The engine seen with the page's item type: the items it was given, in the engine's
// orders. T implements CategorySearchable.
template <class T>
class CategorySearch {
public:
    using Ptr = std::shared_ptr<T>;
    using List = std::vector<Ptr>;

    explicit CategorySearch(CategorySearchEngine& engine) : engine_(engine) {}

    void init(List items)
    {
        items_ = std::move(items);
        engine_.init(upcast(items_));
    }
    void reload(List items)
    {
        items_ = std::move(items);
        engine_.reload(upcast(items_));
    }

    // The list to show.
    List filteredData() const { return pick(engine_.shown()); }
    // The same without copying it.
    std::size_t shownCount() const { return engine_.shown().size(); }
    const Ptr& shownAt(std::size_t index) const { return items_[static_cast<std::size_t>(engine_.shown()[index])]; }
    // The list narrowed by text and chips, before hiding.
    List combinedFilteredData() const { return pick(engine_.filtered()); }
    const List& data() const { return items_; }
    CategorySearchEngine& engine() const { return engine_; }

private:
    static std::vector<CategorySearchEngine::Item> upcast(const List& items)
    {
        std::vector<CategorySearchEngine::Item> out;
        out.reserve(items.size());
        for (const auto& item : items)
            out.push_back(item);
        return out;
    }
    List pick(const CategorySearchEngine::Indexes& indexes) const
    {
        List out;
        out.reserve(indexes.size());
        for (int i : indexes)
            out.push_back(items_[static_cast<std::size_t>(i)]);
        return out;
    }

    CategorySearchEngine& engine_;
    List items_;
};

} // namespace olp
