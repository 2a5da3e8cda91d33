#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

namespace olp {

class CategorySearchable;

// The kind of a predefined chip: FILTER keeps the items its predicate holds for, SORT
// orders the list with its comparator.
enum class DefaultCategoryType { FILTER, SORT };

// "DefaultCategoryType.FILTER", "DefaultCategoryType.SORT".
QString toString(DefaultCategoryType type);

// A predefined chip of a list model.
//
// The predicate and the comparator take the items as CategorySearchable; the makers below
// wrap a function over the model's own type (an item of another type is never kept by a
// filter and compares as equal in a sort).
struct DefaultCategory {
    using Filter = std::function<bool(const CategorySearchable&)>;
    using Sort = std::function<int(const CategorySearchable&, const CategorySearchable&)>;

    QString name;
    DefaultCategoryType type = DefaultCategoryType::FILTER;
    Filter filter; // set for FILTER chips
    Sort sort;     // set for SORT chips: negative, zero or positive
    // Choosing the chip also lets the items through that are not active.
    bool showHidden = false;

    template <class T>
    static DefaultCategory makeFilter(QString name, std::function<bool(const T&)> keep, bool showHidden = false)
    {
        DefaultCategory c;
        c.name = std::move(name);
        c.type = DefaultCategoryType::FILTER;
        c.filter = [keep = std::move(keep)](const CategorySearchable& item) {
            const T* typed = dynamic_cast<const T*>(&item);
            return typed != nullptr && keep(*typed);
        };
        c.showHidden = showHidden;
        return c;
    }

    template <class T>
    static DefaultCategory makeSort(QString name, std::function<int(const T&, const T&)> compare, bool showHidden = false)
    {
        DefaultCategory c;
        c.name = std::move(name);
        c.type = DefaultCategoryType::SORT;
        c.sort = [compare = std::move(compare)](const CategorySearchable& a, const CategorySearchable& b) {
            const T* ta = dynamic_cast<const T*>(&a);
            const T* tb = dynamic_cast<const T*>(&b);
            return ta != nullptr && tb != nullptr ? compare(*ta, *tb) : 0;
        };
        c.showHidden = showHidden;
        return c;
    }

    // The common "Archived" chip: keeps the items that are not active, and shows them.
    static DefaultCategory archived();

    // Applies the chip to one item (FILTER; a SORT chip keeps every item).
    bool keeps(const CategorySearchable& item) const;
    // Compares two items (SORT; 0 for a FILTER chip).
    int compare(const CategorySearchable& a, const CategorySearchable& b) const;
};

// A chip of the category search, suggested or chosen: a text chip (`isDefault` false: the
// items whose category `name` matches its own `text`) or one made from a model's
// DefaultCategory. Chips have no value equality: the search holds them by pointer and
// removes a chosen one by identity. `numberOfHits` is counted up in place while the
// suggestions are built.
struct SearchCategory {
    QString name;
    QString text;
    int numberOfHits = 0;
    bool isDefault = false;
    std::optional<DefaultCategoryType> defaultCategoryType;
    DefaultCategory::Filter filter;
    DefaultCategory::Sort sort;
    bool showHidden = false;

    // A text chip suggested for the text.
    static std::shared_ptr<SearchCategory> textChip(QString name, QString text, int numberOfHits = 0);
    // A chip made from a model's predefined chip (no text, no hits).
    static std::shared_ptr<SearchCategory> fromDefault(const DefaultCategory& category);
};

using SearchCategoryPtr = std::shared_ptr<SearchCategory>;
using SearchCategories = std::vector<SearchCategoryPtr>;

// The interface of every list model that a category search shows.
//
// The search asks `defaultCategories()` of the first item of the list (so it is an
// instance operation here; a model's chips do not depend on the item). Before it filters
// again it calls `reset()` on every item; then it keeps the items for which
// `skipByCategory` answers false (asked with "" when no chip is chosen, otherwise with
// each chosen chip's name) and, unless a chosen chip has the show-hidden flag, only the
// items whose `isActive()` is true.
class CategorySearchable {
public:
    virtual ~CategorySearchable() = default;

    // The names of the chips whose fields contain the text, in the model's fixed order;
    // an empty text gives an empty list. A name may repeat (one hit per matching value).
    // `searchSubItems` asks a model with nested rows to mark which of them match.
    // The answer depends only on the item's fields and the text, and it is a substring
    // rule: an item that matches a text also matches every piece of that text. The search
    // relies on both (it narrows the last result while the text grows and reuses the
    // results of texts it has seen, until the data or the chips change). In the same way
    // it asks `skipByCategory` and `isActive` once per data and chips, not per text.
    virtual QStringList returnCategories(const QString& text, bool searchSubItems) const = 0;

    // The model's predefined chips, in the order they are offered; none by default.
    virtual std::vector<DefaultCategory> defaultCategories() const { return {}; }

    // True hides the item while a chip of that name is chosen ("" when none is chosen).
    virtual bool skipByCategory(const QString& category) const
    {
        Q_UNUSED(category);
        return false;
    }

    // False for an archived or inactive record.
    virtual bool isActive() const { return true; }

    // Clears the search marks of nested rows (models with nested rows override it).
    virtual void reset() {}
};

// Whether the text contains the query after both lose the characters ` ‘ ´ " “ ” and are
// lower-cased (independently of the locale). False when either is absent; an empty query
// is contained in every text.
bool isContain(const std::optional<QString>& text, const std::optional<QString>& query);
// The same for present texts (no copies), and for a UTF-8 text of a message.
bool isContain(const QString& text, const QString& query);
bool isContainUtf8(const std::string& text, const QString& query);

// A text as isContain compares it (the characters above removed, lower-cased), and the
// comparison of such a prepared text, kept by a model, with a query: the same answer as
// isContain on the original text.
QString preparedSearchText(const QString& text);
bool isContainPrepared(const QString& preparedText, const QString& query);

// The query lower-cased, kept for the next call with the same text (a search asks every
// item with one text), for the models' plain comparisons.
const QString& lowerSearchQuery(const QString& query);

// True when isContain holds for at least one element; false for an absent list or query.
bool isListContain(const std::optional<QStringList>& texts, const std::optional<QString>& query);

// The plain comparison some models use instead of isContain: both lower-cased, no
// characters removed; an absent text never matches.
bool containsIgnoringCase(const std::optional<QString>& text, const QString& query);

} // namespace olp
