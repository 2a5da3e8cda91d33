#include "ui/search/CategorySearchEngine.h"

#include <algorithm>

#include <QHash>

namespace olp {

void CategorySearchEngine::init(std::vector<Item> data)
{
    data_ = std::move(data);
    memo_.clear();
    text_.clear();
    selected_.clear();
    suggested_.clear();
    hasData_ = hasText_ = hasChips_ = true;
    updateShowHidden();
    recompute(TextChanged | SelectedChanged | SuggestedChanged);
}

void CategorySearchEngine::reload(std::vector<Item> data)
{
    data_ = std::move(data);
    memo_.clear();
    hasData_ = true;
    recompute(0);
}

void CategorySearchEngine::setText(const QString& text)
{
    text_ = text;
    hasText_ = true;
    recomputeForText();
}

void CategorySearchEngine::setSelectedCategories(SearchCategories chips)
{
    selected_ = std::move(chips);
    memo_.clear();
    hasChips_ = true;
    updateShowHidden();
    recompute(SelectedChanged);
}

void CategorySearchEngine::setSuggestedCategories(SearchCategories chips)
{
    suggested_ = std::move(chips);
    notify(SuggestedChanged);
}

void CategorySearchEngine::selectCategory(const SearchCategoryPtr& chip)
{
    if (!chip)
        return;
    selected_.push_back(chip);
    memo_.clear();
    hasChips_ = true;
    suggested_.clear();
    updateShowHidden();
    recompute(SelectedChanged | SuggestedChanged);
}

void CategorySearchEngine::deleteCategory(const SearchCategoryPtr& chip)
{
    // The defaults come from the list as the removed chip had narrowed it.
    const int firstFiltered = isReady() && !filtered_.empty() ? filtered_.front() : -1;
    const Item snapshot = firstFiltered >= 0 ? data_[static_cast<std::size_t>(firstFiltered)] : Item();

    const auto it = std::find(selected_.begin(), selected_.end(), chip);
    if (it != selected_.end())
        selected_.erase(it);
    memo_.clear();
    updateShowHidden();
    int changes = SelectedChanged;
    if (isReady()) {
        runStages();
        changes |= FilteredChanged | ShownChanged | SuggestedChanged;
    }
    if (selected_.empty() && snapshot) {
        suggested_.clear();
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
    if (!first)
        return;
    suggested_.clear();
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
        runStages();
        changes |= FilteredChanged | ShownChanged | SuggestedChanged;
    }
    notify(changes);
}

void CategorySearchEngine::recomputeForText()
{
    if (!isReady() || subCategories_) {
        recompute(TextChanged);
        return;
    }
    const int changes = TextChanged | FilteredChanged | ShownChanged | SuggestedChanged;
    for (const TextResult& seen : memo_) {
        if (seen.text == text_) {
            filtered_ = seen.filtered;
            shown_ = seen.shown;
            suggested_ = seen.suggested;
            notify(changes);
            return;
        }
    }
    // An item that matches the new text matches every piece of it: the latest result of
    // such a piece holds every candidate, in order.
    const Indexes* candidates = nullptr;
    if (!text_.isEmpty()) {
        for (auto it = memo_.rbegin(); it != memo_.rend(); ++it) {
            if (!it->text.isEmpty() && text_.contains(it->text)) {
                candidates = &it->filtered;
                break;
            }
        }
    }
    runStages(candidates);
    notify(changes);
}

void CategorySearchEngine::runStages(const Indexes* candidates)
{
    runFilter(candidates);
    runHiding();
    runSuggestions();
    remember();
}

void CategorySearchEngine::remember()
{
    if (subCategories_)
        return;
    if (memo_.size() >= kRememberedTexts)
        memo_.erase(memo_.begin());
    memo_.push_back(TextResult{text_, filtered_, shown_, suggested_});
}

void CategorySearchEngine::notify(int changes)
{
    if (changes != 0 && listener_)
        listener_(changes);
}

const QStringList& CategorySearchEngine::categoriesFor(int index)
{
    const auto i = static_cast<std::size_t>(index);
    if (!textCategoriesKnown_[i]) {
        textCategoriesKnown_[i] = 1;
        if (const Item& item = data_[i])
            textCategories_[i] = item->returnCategories(text_, subCategories_);
    }
    return textCategories_[i];
}

void CategorySearchEngine::runFilter(const Indexes* candidates)
{
    // The categories for the current text are asked once per item in one recompute; the
    // suggestions reuse them.
    textCategories_.assign(data_.size(), QStringList());
    textCategoriesKnown_.assign(data_.size(), 0);

    const int count = static_cast<int>(data_.size());
    if (candidates) {
        // The chips have already acted on the candidates; only the text narrows them.
        Indexes kept;
        kept.reserve(candidates->size());
        for (int i : *candidates)
            if (!categoriesFor(i).isEmpty())
                kept.push_back(i);
        filtered_ = std::move(kept);
        return;
    }
    filtered_.clear();
    filtered_.reserve(data_.size());

    if (selected_.empty()) {
        if (text_.isEmpty()) {
            if (subCategories_)
                for (const Item& item : data_)
                    if (item)
                        item->reset();
            for (int i = 0; i < count; ++i)
                filtered_.push_back(i);
        } else {
            for (int i = 0; i < count; ++i)
                if (!categoriesFor(i).isEmpty())
                    filtered_.push_back(i);
        }
        return;
    }

    // SORT chips act last, so that they order what the other chips kept.
    std::stable_partition(selected_.begin(), selected_.end(), [](const SearchCategoryPtr& c) {
        return !(c && c->isDefault && c->defaultCategoryType == DefaultCategoryType::SORT);
    });

    Indexes list;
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
            std::stable_sort(list.begin(), list.end(), [&](int a, int b) { return chip->sort(itemAt(a), itemAt(b)) < 0; });
        }
    }
    if (!text_.isEmpty())
        std::erase_if(list, [&](int i) { return categoriesFor(i).isEmpty(); });
    filtered_ = std::move(list);
}

void CategorySearchEngine::runHiding()
{
    shown_.clear();
    shown_.reserve(filtered_.size());
    static const QString noChip;
    for (int i : filtered_) {
        const Item& item = data_[static_cast<std::size_t>(i)];
        if (!item)
            continue;
        bool skip = false;
        if (selected_.empty()) {
            skip = item->skipByCategory(noChip);
        } else {
            for (const SearchCategoryPtr& chip : selected_)
                if (chip && item->skipByCategory(chip->name)) {
                    skip = true;
                    break;
                }
        }
        if (skip || (!showHidden_ && !item->isActive()))
            continue;
        shown_.push_back(i);
    }
}

void CategorySearchEngine::runSuggestions()
{
    suggested_.clear();
    if (text_.isEmpty())
        return;
    QHash<QString, int> byName;
    for (int i : shown_) {
        for (const QString& name : categoriesFor(i)) {
            const auto found = byName.constFind(name);
            if (found != byName.constEnd()) {
                ++suggested_[static_cast<std::size_t>(*found)]->numberOfHits;
                continue;
            }
            byName.insert(name, static_cast<int>(suggested_.size()));
            suggested_.push_back(SearchCategory::textChip(name, text_, 1));
        }
    }
}

} // namespace olp
