#include "blocs/warehouses/WarehouseInventoryRules.h"

#include <algorithm>
#include <cmath>
#include <climits>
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

const UIWarehouseInventoryStockItem* firstFigures(const std::vector<const UIWarehouseInventoryStockItem*>& figures)
{
    return figures.empty() ? nullptr : figures.front();
}

QString joinedNamesKey(const QStringList& names)
{
    return names.join(QString()).trimmed().toLower();
}

template <class Group, class Key>
void sortByKey(std::vector<Group>& groups, bool ascending, Key key)
{
    std::stable_sort(groups.begin(), groups.end(), [&](const Group& a, const Group& b) {
        return ascending ? key(a) < key(b) : key(b) < key(a);
    });
}

const QString& titleOf(const std::shared_ptr<UIProduct>& product)
{
    static const QString none;
    return product ? product->title : none;
}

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

    std::vector<int> order;
    std::unordered_map<int, std::vector<UIWarehouseInventoryItemPtr>> linesByProduct;
    std::unordered_map<int, std::vector<const UIWarehouseInventoryStockItem*>> figuresByProduct;
    for (const auto& line : count->items) {
        if (!line)
            continue;
        auto& lines = linesByProduct[line->productId];
        if (lines.empty())
            order.push_back(line->productId);
        lines.push_back(line);
    }
    for (const auto& figures : count->stockItems) {
        auto& list = figuresByProduct[figures.productId];
        if (list.empty() && !linesByProduct.count(figures.productId))
            order.push_back(figures.productId);
        list.push_back(&figures);
    }

    for (const int productId : order) {
        const auto found = productsById->find(productId);
        if (found == productsById->end() || !found->second) {
            Logger::instance().addToLog(QStringLiteral("_processInventoryData product %1 is not in the catalogue").arg(productId));
            break;
        }
        const auto& product = found->second;
        const auto figuresIt = figuresByProduct.find(productId);
        const UIWarehouseInventoryStockItem* figures = figuresIt == figuresByProduct.end() ? nullptr : firstFigures(figuresIt->second);
        const auto linesIt = linesByProduct.find(productId);
        if (linesIt == linesByProduct.end()) {
            NotInventoriedGroup g;
            g.product = product;
            g.quantity = figures ? figures->amount : 0;
            g.bringbacks = figures ? figures->bringbacks : 0;
            g.cost = figures ? figures->cost : product->cost;
            g.cog = g.quantity * g.cost;
            if (figuresIt != figuresByProduct.end())
                for (const auto* f : figuresIt->second)
                    if (f->inventoryItem) {
                        g.itemToRemove = f->inventoryItem;
                        break;
                    }
            out.notInventoried.push_back(std::move(g));
            continue;
        }
        InventoriedGroup g;
        g.product = product;
        g.items = linesIt->second;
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

    const auto byTitle = [](const auto& a, const auto& b) { return titleOf(a.product) < titleOf(b.product); };
    std::stable_sort(out.inventoried.begin(), out.inventoried.end(), byTitle);
    std::stable_sort(out.notInventoried.begin(), out.notInventoried.end(), byTitle);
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
    const auto matches = [&needle](const std::shared_ptr<UIProduct>& product) {
        return product && product->title.contains(needle, Qt::CaseInsensitive);
    };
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
