/*
 * Matches item texts against search queries and builds the filter and sort categories offered
 * beside a search. Queries and texts are compared in a prepared form, lower-cased and with certain
 * quote-like characters removed; plain ASCII takes a shorter way with the same result. The
 * prepared query is cached per thread, so testing many items against one query prepares it once.
 */
#include "models/CategorySearchable.h"

#include <algorithm>

namespace olp {

QString toString(DefaultCategoryType type)
{
    switch (type) {
    case DefaultCategoryType::FILTER:
        return QStringLiteral("DefaultCategoryType.FILTER");
    case DefaultCategoryType::SORT:
        return QStringLiteral("DefaultCategoryType.SORT");
    }
    // Reached only by a value that is not one of the enumerators.
    return {};
}

DefaultCategory DefaultCategory::archived()
{
    DefaultCategory c;
    c.name = QStringLiteral("Archived");
    c.type = DefaultCategoryType::FILTER;
    // The filter keeps inactive items, and showHidden is set along with it.
    c.filter = [](const CategorySearchable& item) { return !item.isActive(); };
    c.showHidden = true;
    return c;
}

bool DefaultCategory::keeps(const CategorySearchable& item) const
{
    // A sort category, or a filter category without a function, lets all items through.
    if (type != DefaultCategoryType::FILTER || !filter)
        return true;
    return filter(item);
}

int DefaultCategory::compare(const CategorySearchable& a, const CategorySearchable& b) const
{
    // A result of 0 ranks the two items as equal, so a filter category does not affect the order.
    if (type != DefaultCategoryType::SORT || !sort)
        return 0;
    return sort(a, b);
}

std::shared_ptr<SearchCategory> SearchCategory::textChip(QString name, QString text, int numberOfHits)
{
    auto chip = std::make_shared<SearchCategory>();
    chip->name = std::move(name);
    chip->text = std::move(text);
    chip->numberOfHits = numberOfHits;
    return chip;
}

std::shared_ptr<SearchCategory> SearchCategory::fromDefault(const DefaultCategory& category)
{
    auto chip = std::make_shared<SearchCategory>();
    chip->name = category.name;
    chip->isDefault = true;
    chip->defaultCategoryType = category.type;
    chip->filter = category.filter;
    chip->sort = category.sort;
    chip->showHidden = category.showHidden;
    return chip;
}

namespace {

QString prepared(const QString& text)
{
    static constexpr char16_t removed[] = {u'\u0060', u'\u2018', u'\u00B4', u'\u0022', u'\u201C', u'\u201D'};
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        bool drop = false;
        for (char16_t r : removed)
            if (c.unicode() == r) {
                drop = true;
                break;
            }
        if (!drop)
            out.append(c);
    }
    return out.toLower();
}

// ASCII without the removed characters: preparing such a text only lower-cases it, so a
// case-blind search finds the same as the prepared texts would, without copying.
bool isPlainAscii(QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // These two are the only removed characters below 0x80. An ASCII character added to that
        // list has to be added here and in isContainUtf8 too, or the short way would stop ignoring
        // it.
        if (u >= 0x80 || u == u'\u0060' || u == u'\u0022')
            return false;
    }
    return true;
}

// A search asks every item with the same text: its prepared form is kept for the next call.
const QString& preparedSearchQuery(const QString& query)
{
    // Being thread-local, the cache needs no lock. The returned reference shows the new text after
    // the next call on the same thread with another query, so it must not be kept.
    thread_local QString lastQuery;
    thread_local QString lastPrepared;
    thread_local bool known = false;
    if (!known || lastQuery != query) {
        lastQuery = query;
        lastPrepared = prepared(query);
        known = true;
    }
    return lastPrepared;
}

} // namespace

const QString& lowerSearchQuery(const QString& query)
{
    // The reference returned from this cache also changes with the next different query on the
    // thread.
    thread_local QString lastQuery;
    thread_local QString lastLower;
    thread_local bool known = false;
    if (!known || lastQuery != query) {
        lastQuery = query;
        lastLower = query.toLower();
        known = true;
    }
    return lastLower;
}

bool isContain(const QString& text, const QString& query)
{
    const QString& q = preparedSearchQuery(query);
    // Both sides must qualify: the text a"b has to lose its quote before the query ab can be found
    // in it.
    if (isPlainAscii(q) && isPlainAscii(text))
        return QStringView(text).contains(QStringView(q), Qt::CaseInsensitive);
    return prepared(text).contains(q);
}

QString preparedSearchText(const QString& text)
{
    return prepared(text);
}

// Expects a text that has already been through preparedSearchText; only the query is prepared
// here.
bool isContainPrepared(const QString& preparedText, const QString& query)
{
    return preparedText.contains(preparedSearchQuery(query));
}

bool isContain(const std::optional<QString>& text, const std::optional<QString>& query)
{
    // A missing text or query matches nothing.
    if (!text || !query)
        return false;
    return isContain(*text, *query);
}

bool isContainUtf8(const std::string& text, const QString& query)
{
    const QString& q = preparedSearchQuery(query);
    // Plain ASCII without the removed characters needs no conversion.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test without
        // the cast.
        return static_cast<unsigned char>(c) < 0x80 && c != '`' && c != '"';
    });
    // ASCII bytes mean the same in Latin-1, so the bytes can be searched in place.
    if (plain && isPlainAscii(q))
        return QLatin1StringView(text.data(), static_cast<qsizetype>(text.size())).contains(QStringView(q), Qt::CaseInsensitive);
    return prepared(QString::fromStdString(text)).contains(q);
}

bool isListContain(const std::optional<QStringList>& texts, const std::optional<QString>& query)
{
    if (!texts || !query)
        return false;
    for (const QString& t : *texts)
        if (isContain(t, query))
            return true;
    return false;
}

// Ignores case only: unlike isContain, quotes count here, so ab is not found in a"b.
bool containsIgnoringCase(const std::optional<QString>& text, const QString& query)
{
    if (!text)
        return false;
    // Plain ASCII compares the same without the two lower-cased copies.
    const auto ascii = [](QStringView t) { return std::all_of(t.begin(), t.end(), [](QChar c) { return c.unicode() < 0x80; }); };
    if (ascii(query) && ascii(*text))
        return QStringView(*text).contains(QStringView(query), Qt::CaseInsensitive);
    return text->toLower().contains(query.toLower());
}

} // namespace olp
