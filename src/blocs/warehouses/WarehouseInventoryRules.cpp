#include "blocs/warehouses/WarehouseInventoryRules.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <type_traits>
#include <unordered_map>

#include <QDateTime>
#include <QLocale>

#include "models/UIProduct.h"
#include "models/UIUser.h"
#include "models/Money.h"
#include "utils/Logger.h"
#include "utils/TextUtils.h"

namespace olp::warehouseinventory {

namespace {

// What a product of a count has: its lines, its first figures and the first zeroing line of
// its figures.
struct CountProductSlot {
    int productId = 0;
    std::vector<UIWarehouseInventoryItemPtr> lines;
    const UIWarehouseInventoryStockItem* figures = nullptr;
    UIWarehouseInventoryItemPtr itemToRemove;
};

// Reorders the list by the permutation (each index once): list[i] becomes old[order[i]].
template <class T>
void permuteInto(std::vector<T>& list, const std::vector<std::size_t>& order)
{
    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (const std::size_t i : order)
        sorted.push_back(std::move(list[i]));
    list = std::move(sorted);
}

QString joinedNamesKey(const QStringList& names)
{
    return names.join(QString()).trimmed().toLower();
}

// Each key is made once; the groups move once, into their sorted places.
template <class Group, class Key>
void sortByKey(std::vector<Group>& groups, bool ascending, Key key)
{
    using K = std::decay_t<decltype(key(groups.front()))>;
    if (groups.size() < 2)
        return;
    std::vector<K> keys;
    keys.reserve(groups.size());
    for (const auto& g : groups)
        keys.push_back(key(g));
    std::vector<std::size_t> order(groups.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&keys, ascending](std::size_t a, std::size_t b) {
        return ascending ? keys[a] < keys[b] : keys[b] < keys[a];
    });
    permuteInto(groups, order);
}

const QString& titleOf(const std::shared_ptr<UIProduct>& product)
{
    static const QString none;
    return product ? product->title : none;
}

// A product title compared without a copy.
struct TitleKey {
    const QString* title;
    bool operator<(const TitleKey& other) const { return *title < *other.title; }
};

} // namespace

bool isRunning(const UIWarehouseInventory& count)
{
    return count.status.toLower() == QStringLiteral("inprogress");
}

bool isCompleted(const UIWarehouseInventory& count)
{
    return count.status.toLower() == QStringLiteral("completed");
}

int lineBaseQuantity(const UIWarehouseInventoryItem& line)
{
    const int factor = line.sku ? line.sku->conversion_factor() : 1;
    return factor * (line.amountOverride ? *line.amountOverride : line.amount.value_or(0));
}

InventoryGroups processInventoryData(const UIWarehouseInventory* count, const std::map<int, std::shared_ptr<UIProduct>>* productsById,
                                     bool stockHeld)
{
    InventoryGroups out;
    if (!count || !productsById || !stockHeld)
        return out;

    // The products in the order they first appear, lines first, then figures.
    std::vector<CountProductSlot> slots;
    slots.reserve(count->stockItems.size() + count->items.size() / 2 + 1);
    std::unordered_map<int, std::size_t> slotOf;
    slotOf.reserve(slots.capacity());
    const auto slotFor = [&slots, &slotOf](int productId) -> CountProductSlot& {
        const auto [it, added] = slotOf.try_emplace(productId, slots.size());
        if (added) {
            slots.emplace_back();
            slots.back().productId = productId;
        }
        return slots[it->second];
    };
    for (const auto& line : count->items)
        if (line)
            slotFor(line->productId).lines.push_back(line);
    for (const auto& figures : count->stockItems) {
        auto& slot = slotFor(figures.productId);
        if (!slot.figures)
            slot.figures = &figures;
        if (!slot.itemToRemove && figures.inventoryItem)
            slot.itemToRemove = figures.inventoryItem;
    }

    out.inventoried.reserve(slots.size());
    for (auto& slot : slots) {
        const int productId = slot.productId;
        const auto found = productsById->find(productId);
        if (found == productsById->end() || !found->second) {
            Logger::instance().addToLog(QStringLiteral("_processInventoryData product %1 is not in the catalogue").arg(productId));
            break;
        }
        const auto& product = found->second;
        const UIWarehouseInventoryStockItem* figures = slot.figures;
        if (slot.lines.empty()) {
            NotInventoriedGroup g;
            g.product = product;
            g.quantity = figures ? figures->amount : 0;
            g.bringbacks = figures ? figures->bringbacks : 0;
            g.cost = figures ? figures->cost : product->cost;
            g.cog = g.quantity * g.cost;
            g.itemToRemove = std::move(slot.itemToRemove);
            out.notInventoried.push_back(std::move(g));
            continue;
        }
        InventoriedGroup g;
        g.product = product;
        g.items = std::move(slot.lines);
        for (const auto& line : g.items) {
            g.quantity += lineBaseQuantity(*line);
            if (line->user && line->user->name)
                g.userNames << *line->user->name;
        }
        g.onHand = figures ? figures->finalAmount : 0;
        g.bringbacks = figures ? figures->bringbacks : 0;
        g.cost = figures ? figures->cost : product->cost;
        g.cog = g.onHand * g.cost;
        g.invariance = figures ? figures->invariance : 0;
        g.expected = figures ? figures->amount : 0;
        const bool zeroed = std::any_of(g.items.begin(), g.items.end(), [](const UIWarehouseInventoryItemPtr& l) { return l->isZeroingLine(); });
        g.type = zeroed ? UIWarehouseInventoryItemType::zeroed : g.items.front()->type.value_or(UIWarehouseInventoryItemType::notSet);
        out.inventoried.push_back(std::move(g));
    }

    sortByKey(out.inventoried, true, [](const InventoriedGroup& g) { return TitleKey{&titleOf(g.product)}; });
    sortByKey(out.notInventoried, true, [](const NotInventoriedGroup& g) { return TitleKey{&titleOf(g.product)}; });
    out.notInventoried.erase(std::remove_if(out.notInventoried.begin(), out.notInventoried.end(),
                                            [](const NotInventoriedGroup& g) { return !g.product->active; }),
                             out.notInventoried.end());
    return out;
}

UIWarehouseInventoryPtr filteredCount(const UIWarehouseInventoryPtr& count, const std::optional<QString>& text)
{
    if (!count || !text)
        return nullptr;
    if (text->trimmed().isEmpty())
        return count;
    auto out = std::make_shared<UIWarehouseInventory>();
    out->id = count->id;
    out->uuid = count->uuid;
    out->startedAt = count->startedAt;
    out->skuLocationId = count->skuLocationId;
    out->status = count->status;
    out->notes = count->notes;
    out->createdAt = count->createdAt;
    out->countedPositions = count->countedPositions;
    out->totalPositions = count->totalPositions;
    const QString& needle = *text;
    // Lines and figures share their products: each title is searched once.
    std::unordered_map<const UIProduct*, bool> found;
    found.reserve(count->stockItems.size() + 1);
    const auto matches = [&needle, &found](const std::shared_ptr<UIProduct>& product) {
        if (!product)
            return false;
        const auto [it, added] = found.try_emplace(product.get(), false);
        if (added)
            it->second = product->title.contains(needle, Qt::CaseInsensitive);
        return it->second;
    };
    out->items.reserve(count->items.size());
    for (const auto& line : count->items)
        if (line && matches(line->product))
            out->items.push_back(line);
    for (const auto& figures : count->stockItems)
        if (matches(figures.product))
            out->stockItems.push_back(figures);
    return out;
}

void dropZeroingLines(UIWarehouseInventory& count)
{
    count.items.erase(std::remove_if(count.items.begin(), count.items.end(),
                                     [](const UIWarehouseInventoryItemPtr& l) { return !l || l->isZeroingLine(); }),
                      count.items.end());
}

bool shouldHighlight(int invariance, int expected)
{
    const double ratio = static_cast<double>(invariance) / static_cast<double>(expected);
    return !std::isnan(ratio) && std::abs(ratio) > 0.2;
}

double averageShortageRate(const std::vector<InventoriedGroup>& groups)
{
    double sum = 0.0;
    int n = 0;
    for (const auto& g : groups) {
        if (g.type == UIWarehouseInventoryItemType::zeroed)
            continue;
        ++n;
        if (g.onHand > 0 && g.expected > 0 && g.onHand <= g.expected)
            sum += 1.0 - static_cast<double>(g.onHand) / g.expected;
    }
    return n == 0 ? 0.0 : sum / n * 100.0;
}

double totalCog(const std::vector<InventoriedGroup>& groups)
{
    double sum = 0.0;
    for (const auto& g : groups)
        sum += g.cog;
    return sum;
}

QStringList distinctNames(const QStringList& names)
{
    QStringList out;
    for (const auto& n : names)
        if (!out.contains(n))
            out << n;
    return out;
}

QString usersCellText(const QStringList& names)
{
    const QStringList distinct = distinctNames(names);
    if (distinct.size() <= 2)
        return distinct.join(QLatin1Char('\n'));
    return distinct.front() + QStringLiteral("\n...");
}

UIWarehouseInventoryItemPtr zeroCountLine(const UIProduct& product)
{
    auto line = std::make_shared<UIWarehouseInventoryItem>();
    line->uuid = newUuid();
    line->type = UIWarehouseInventoryItemType::current;
    line->amount = 0;
    line->amountOverride = 0;
    line->productId = product.id;
    for (const auto& sku : product.skus)
        if (sku && (!line->sku || sku->conversion_factor() <= line->sku->conversion_factor()))
            line->sku = sku;
    if (line->sku)
        line->skuId = line->sku->id();
    return line;
}

void sortInventoried(std::vector<InventoriedGroup>& groups, int index, bool ascending)
{
    switch (index) {
    case 0: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return titleOf(g.product); }); break;
    case 1: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return joinedNamesKey(g.userNames); }); break;
    case 2: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return g.bringbacks; }); break;
    case 3: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return g.cog; }); break;
    case 5: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return g.expected; }); break;
    case 6: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return g.quantity; }); break;
    case 7: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return g.invariance; }); break;
    default: break;
    }
}

void sortNotInventoried(std::vector<NotInventoriedGroup>& groups, int index, bool ascending)
{
    switch (index) {
    case 0: sortByKey(groups, ascending, [](const NotInventoriedGroup& g) { return titleOf(g.product); }); break;
    case 1: sortByKey(groups, ascending, [](const NotInventoriedGroup& g) { return g.quantity; }); break;
    case 2: sortByKey(groups, ascending, [](const NotInventoriedGroup& g) { return g.bringbacks; }); break;
    case 3: sortByKey(groups, ascending, [](const NotInventoriedGroup& g) { return g.cog; }); break;
    case 4: sortByKey(groups, ascending, [](const NotInventoriedGroup& g) { return g.itemToRemove != nullptr; }); break;
    default: break;
    }
}

void sortCounts(std::vector<UIWarehouseInventoryPtr>& counts, int index, bool ascending)
{
    switch (index) {
    case 0: sortByKey(counts, ascending, [](const UIWarehouseInventoryPtr& c) { return c->createdAt; }); break;
    case 1: sortByKey(counts, ascending, [](const UIWarehouseInventoryPtr& c) { return c->countedPositions.value_or(0); }); break;
    case 2: sortByKey(counts, ascending, [](const UIWarehouseInventoryPtr& c) { return c->status; }); break;
    case 3: sortByKey(counts, ascending, [](const UIWarehouseInventoryPtr& c) { return c->notes; }); break;
    default: break;
    }
}

QString countDateText(const QDateTime& date)
{
    return QLocale(QLocale::English).toString(date.toLocalTime(), QStringLiteral("MMM dd, yy"));
}

std::optional<std::vector<UIWarehouseInventoryItemPtr>> editedLines(const std::vector<UIWarehouseInventoryItemPtr>& copies,
                                                                    const std::vector<QString>& texts)
{
    if (texts.size() != copies.size())
        return std::nullopt;
    std::vector<std::optional<int>> overrides(copies.size());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (!copies[i]->amount)
            continue; // a canceled count is not edited
        bool ok = false;
        const int value = texts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        overrides[i] = value;
    }
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (overrides[i] && (copies[i]->amountOverride || *overrides[i] != *copies[i]->amount))
            copies[i]->amountOverride = overrides[i];
    return copies;
}

std::vector<UIWarehouseInventoryItemPtr> copyLines(const std::vector<UIWarehouseInventoryItemPtr>& lines)
{
    std::vector<UIWarehouseInventoryItemPtr> out;
    out.reserve(lines.size());
    for (const auto& l : lines)
        if (l)
            out.push_back(std::make_shared<UIWarehouseInventoryItem>(*l));
    return out;
}

QString lineUserLabel(const UIWarehouseInventoryItem& line)
{
    const QString counter = line.user && line.user->name ? *line.user->name : QString();
    if (!line.amountOverride)
        return counter;
    const QString reviewer = line.supervisor && line.supervisor->name ? *line.supervisor->name : QString();
    return reviewer + QStringLiteral("(") + counter + QStringLiteral(")");
}

QString quantityText(const std::shared_ptr<UIProduct>& product, int quantity)
{
    std::optional<SkuUnit> unit;
    if (product && product->defaultStorageSku)
        unit = SkuUnit::of(*product->defaultStorageSku);
    return showFormattedQuantityAccordingToDefault(quantity, unit);
}

QString lineCountText(const UIWarehouseInventoryItem& line)
{
    if (!line.amount)
        return QStringLiteral("Canceled Count");
    std::optional<SkuUnit> unit;
    if (line.sku)
        unit = SkuUnit::of(*line.sku);
    return showFormattedQuantity(line.amountOverride ? line.amountOverride : line.amount, unit);
}

std::vector<UIWarehouseInventoryItemPtr> linesByUser(const InventoriedGroup& group)
{
    auto lines = group.items;
    std::stable_sort(lines.begin(), lines.end(), [](const UIWarehouseInventoryItemPtr& a, const UIWarehouseInventoryItemPtr& b) {
        return (a->user ? a->user->id : INT_MAX) < (b->user ? b->user->id : INT_MAX);
    });
    return lines;
}

DetailTexts detailTexts(const InventoriedGroup& group)
{
    DetailTexts t;
    if (group.product && group.product->family)
        t.family = QString::fromStdString(group.product->family->code());
    const QString quantity = quantityText(group.product, group.quantity);
    if (group.type == UIWarehouseInventoryItemType::spoiled)
        t.spoiled = quantity;
    if (group.type == UIWarehouseInventoryItemType::current)
        t.counted = quantity;
    t.expected = quantityText(group.product, group.expected);
    t.variance = quantityText(group.product, group.quantity - group.expected);
    return t;
}

void sortDetail(std::vector<InventoriedGroup>& groups, int view, int index, bool ascending)
{
    const auto familyCode = [](const InventoriedGroup& g) {
        return g.product && g.product->family ? QString::fromStdString(g.product->family->code()) : QString();
    };
    switch (index) {
    case 0: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return titleOf(g.product); }); break;
    case 1:
        if (view == 0)
            sortByKey(groups, ascending, familyCode);
        else
            std::stable_sort(groups.begin(), groups.end(), [](const InventoriedGroup& a, const InventoriedGroup& b) {
                return (a.type != UIWarehouseInventoryItemType::zeroed) && (b.type == UIWarehouseInventoryItemType::zeroed);
            });
        break;
    case 2: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return joinedNamesKey(g.userNames); }); break;
    case 3:
    case 4: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return g.quantity; }); break;
    case 5: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return g.cog; }); break;
    case 6: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return g.expected; }); break;
    case 7: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return g.expected * g.cost; }); break;
    case 8:
    case 9: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return g.invariance; }); break;
    default: break;
    }
}

const QStringList& exportTitles()
{
    static const QStringList titles{QStringLiteral("Product"),  QStringLiteral("Product Family"), QStringLiteral("Users"),
                                    QStringLiteral("Counted"),  QStringLiteral("Counted/COG"),    QStringLiteral("Expected"),
                                    QStringLiteral("Expected/COG"), QStringLiteral("Variance"),   QStringLiteral("Variance/COG")};
    return titles;
}

QStringList exportCells(const InventoriedGroup& g)
{
    const QString unit = currencyText(g.cost);
    return {titleOf(g.product),
            g.product && g.product->family ? QString::fromStdString(g.product->family->code()) : QString(),
            distinctNames(g.userNames).join(QLatin1Char('\n')),
            quantityText(g.product, g.quantity),
            currencyText(g.cog) + QStringLiteral(" / ") + unit,
            quantityText(g.product, g.expected),
            currencyText((g.quantity - g.invariance) * g.cost) + QStringLiteral(" / ") + unit,
            quantityText(g.product, g.quantity - g.expected),
            currencyText((g.quantity - g.expected) * g.cost) + QStringLiteral("/ ") + unit};
}

QString exportFileName(const QString& fileTitle, const QDate& today)
{
    QString title = fileTitle;
    for (const QChar c : {QLatin1Char('-'), QLatin1Char(' '), QLatin1Char('('), QLatin1Char(')')})
        title.replace(c, QLatin1Char('_'));
    return QStringLiteral("report_") + title + QStringLiteral("_") + today.toString(QStringLiteral("yyyy_MM_d"));
}

} // namespace olp::warehouseinventory
