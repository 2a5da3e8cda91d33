/*
 * Turns the backend's merge candidates and the product catalogue into groups of a main product
 * with its duplicates, and works out which duplicates of one group are chosen. mergeGroups builds
 * the groups and selectedMergeProducts later reads one of them, with the id list that toggled
 * maintains. Groups point at the catalogue's own product objects, whereas the selection hands out
 * copies. The functions keep nothing between calls.
 */
#include "blocs/products/ProductMergeRules.h"

#include <algorithm>
#include <unordered_map>

#include "blocs/products/ProductEditingRules.h"
#include "models/UIProduct.h"

namespace olp {

QStringList UIMergeProduct::returnCategories(const QString& text, bool) const
{
    // The unnamed flag has no effect: only the main product is searched, not its duplicates.
    QStringList out;
    if (text.isEmpty() || !product)
        return out;
    const QString query = text.toLower();
    if (product->code.toLower().contains(query))
        out << QStringLiteral("Product code");
    if (product->title.toLower().contains(query))
        out << QStringLiteral("Name");
    for (const auto& sku : product->skus) {
        if (!sku)
            continue;
        for (const auto& barcode : sku->barcodes())
            if (QString::fromStdString(barcode).toLower().contains(query))
                out << QStringLiteral("Barcode");
    }
    return out;
}

std::vector<DefaultCategory> UIMergeProduct::defaultCategories() const
{
    // A group without a product counts as archived too, since isActive is false for it.
    return {DefaultCategory::makeFilter<UIMergeProduct>(
        QStringLiteral("Archived"), [](const UIMergeProduct& group) { return !group.isActive(); }, true)};
}

bool UIMergeProduct::isActive() const
{
    return product && product->active;
}

namespace mergerules {

UIMergeProductList mergeGroups(const std::vector<products::MergeCandidate>& candidates,
                               const std::vector<std::shared_ptr<UIProduct>>& catalogue)
{
    // Should two catalogue entries share an id, the later one wins.
    std::unordered_map<int, std::shared_ptr<UIProduct>> byId;
    for (const auto& p : catalogue)
        if (p)
            byId[p->id] = p;
    UIMergeProductList out;
    for (const auto& candidate : candidates) {
        auto main = byId.find(candidate.product_id());
        if (main == byId.end())
            continue;
        main->second->isMain = true;
        auto group = std::make_shared<UIMergeProduct>();
        group->product = main->second;
        // A main product listed among its own duplicates is dropped. With main 5, duplicate ids 5,
        // 8, 9 and a catalogue of 5 and 8, the group holds just 8.
        for (int id : candidate.duplicate_ids())
            if (auto d = byId.find(id); d != byId.end() && id != candidate.product_id())
                group->duplicates.push_back(d->second);
        if (!group->duplicates.empty())
            out.push_back(std::move(group));
    }
    return out;
}

std::vector<int> toggled(std::vector<int> ids, int id)
{
    if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end())
        ids.erase(it);
    else
        ids.push_back(id);
    return ids;
}

std::optional<std::vector<std::shared_ptr<UIProduct>>> selectedMergeProducts(const std::optional<UIMergeProductList>& groups,
                                                                              std::optional<int> mainId,
                                                                              const std::optional<std::vector<int>>& chosen)
{
    if (!groups || !mainId)
        return std::nullopt;
    std::vector<std::shared_ptr<UIProduct>> out;
    for (const auto& group : *groups) {
        if (!group || !group->product || group->product->id != *mainId)
            continue;
        for (const auto& d : group->duplicates) {
            // The flag goes on a copy because the duplicate is shared with the catalogue and would
            // otherwise look chosen wherever else it is shown.
            auto copy = std::make_shared<UIProduct>(*d);
            copy->isDuplicate = chosen && std::find(chosen->begin(), chosen->end(), d->id) != chosen->end();
            out.push_back(std::move(copy));
        }
        break;
    }
    return out;
}

QString mergeFailureText(const QString& errorText)
{
    QString message = producteditrules::backendMessage(errorText).trimmed();
    // Cutting the comma comes before the empty check, so a message of a lone comma falls back to
    // the whole error text.
    if (message.endsWith(QLatin1Char(',')))
        message.chop(1);
    if (message.isEmpty())
        message = errorText.trimmed();
    if (message.isEmpty())
        message = QStringLiteral("no reason given");
    return QStringLiteral("The products were not merged: ") + message;
}

} // namespace mergerules
} // namespace olp
