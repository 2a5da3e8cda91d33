/*
 * Takes a stock list from loaded to edited to saved. A location that has settled gives the current
 * list, editInventory copies it into the editing list, and one line at a time is copied out of
 * that, changed, and merged back by a save. The place of the edited line travels beside it: none
 * for a new line, -1 for one not found in the list, else its index. Whatever replaces or shortens
 * the list therefore resets that place. Sending the list makes it the current one only once the
 * backend accepts it.
 */
#include "blocs/pos/InventoryBloc.h"

#include <algorithm>

#include "clients/Ridozudo.h"
#include "models/UIProduct.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// Compares all fields through the serialized bytes, so two lines that differ only in price are not
// the same.
bool sameLine(const locations::InventoryV2& a, const locations::InventoryV2& b)
{
    return a.SerializeAsString() == b.SerializeAsString();
}

} // namespace

InventoryBackend InventoryBackend::ridozudo()
{
    InventoryBackend b;
    b.upsertInventory = [](const InventoryData& data) { return Ridozudo::instance().upsertInventory(data); };
    return b;
}

InventoryBloc::InventoryBloc(InventoryBackend backend, InventorySteps steps, QObject* parent)
    : QObject(parent), backend_(std::move(backend)), steps_(std::move(steps))
{
    // Seeded so that both streams have a value from the start; the lists and the edited line have
    // none until something sets them.
    selectedItems_.add({});
    deliveryMode_.add(false);

    // The shown location, once it has settled.
    subscriptions_ += currentLocationInfo_.debounce(500).listen([this](const LocationInfo& info) {
        // Checked after the debounce, so a burst is judged by its last value: loading, then loaded
        // 200 ms later, gives one new list. While a location is still loading, the former list
        // stays current.
        if (info.isLoading)
            return;
        consolePrint(QStringLiteral("new location info ") + QString::number(info.skuLocationId()));
        auto data = std::make_shared<InventoryData>();
        // Without a location the id stays unset, and saveInventory refuses a list that has none.
        if (info.location)
            data->skuLocationId = info.location->sku_location_id();
        data->inventory = info.inventory;
        currentInventoryData_.add(data);
    });

    // An import source replaces the editing list once, under the current location.
    subscriptions_ += copyLocationInfo_.listen([this](const std::optional<LocationInfo>& source) {
        // Only the location chosen as the source passes; a load of another one leaves the choice
        // waiting.
        if (!source || !source->location || !importSourceId_ || *importSourceId_ != source->skuLocationId())
            return;
        // Returns before the choice is cleared, so it remains for a later load once delivery mode
        // is off.
        if (deliveryMode_.valueOr(false))
            return;
        const auto current = currentInventoryData_.valueOr(nullptr);
        if (!current)
            return;
        // Cleared before publishing, so that loading the source again does not overwrite edits
        // made since. With location 5 shown and 12 chosen, the editing list gets the lines of 12
        // under the id of 5.
        importSourceId_.reset();
        auto data = std::make_shared<InventoryData>();
        data->skuLocationId = current->skuLocationId;
        data->inventory = source->inventory;
        // The edited place and the selection are indexes into the replaced list and would point at
        // unrelated lines.
        editingItemIndex_.reset();
        selectedItems_.add({});
        editingInventory_.add(data);
    });
}

InventoryBloc::~InventoryBloc() = default;

bool InventoryBloc::editInventory()
{
    const auto current = currentInventoryData_.valueOr(nullptr);
    if (!current)
        return false;
    // A separate object, so that edits do not reach the current list before they are saved.
    auto data = std::make_shared<InventoryData>();
    data->skuLocationId = current->skuLocationId;
    data->inventory = current->inventory;
    errors_.add(std::vector<EditingInventoryItemError>());
    editingInventory_.add(data);
    consolePrint(QStringLiteral("Start edit inventory for ") + QString::number(data->skuLocationId.value_or(0)));
    return true;
}

void InventoryBloc::editInventoryItem(const locations::InventoryV2& item)
{
    // Stays -1 when the line is not in the editing list, which differs from none, the mark of a
    // new line. Of several identical lines the first is taken.
    editingItemIndex_ = -1;
    if (const auto data = editingInventory_.valueOr(nullptr); data && data->inventory) {
        const auto& list = *data->inventory;
        const auto it = std::find_if(list.begin(), list.end(), [&item](const locations::InventoryV2& l) { return sameLine(l, item); });
        if (it != list.end())
            editingItemIndex_ = static_cast<int>(it - list.begin());
    }
    // The edit works on a copy; the list keeps the old line until a save merges it.
    editingItem_.add(std::make_shared<locations::InventoryV2>(item));
}

void InventoryBloc::editInventoryItemAt(int index)
{
    const auto data = editingInventory_.valueOr(nullptr);
    // An index out of range leaves the edit in progress as it was.
    if (!data || !data->inventory || index < 0 || index >= static_cast<int>(data->inventory->size()))
        return;
    editingItemIndex_ = index;
    editingItem_.add(std::make_shared<locations::InventoryV2>((*data->inventory)[static_cast<std::size_t>(index)]));
}

void InventoryBloc::addInventoryItem()
{
    editingItemIndex_.reset();
    editingItem_.add(std::make_shared<locations::InventoryV2>());
    errors_.add(std::vector<EditingInventoryItemError>());
}

// The shared way for the field actions to alter the edited line: it changes the line in place,
// publishes it again and withdraws errors shown for its former state. Without an edited line it
// does nothing.
void InventoryBloc::changeItem(const std::function<void(locations::InventoryV2&)>& change)
{
    const auto item = editingItem_.valueOr(nullptr);
    if (!item)
        return;
    change(*item);
    editingItem_.add(item);
    errors_.add(std::nullopt);
}

void InventoryBloc::inventoryItemProductChanged(const UIProduct& product, const products::ProductSku& sku, std::optional<PosType> kind)
{
    // Only whether a kind was given reaches the price rule, not which kind.
    const int price = inventoryPriceOf(product, sku, kind.has_value());
    changeItem([&sku, price](locations::InventoryV2& l) {
        l.set_sku_id(sku.id());
        l.set_price(price);
    });
}

void InventoryBloc::productForInventoryRemoved()
{
    // SKU 0 is what the save takes for a missing product, so the line cannot be saved until
    // another is chosen.
    changeItem([](locations::InventoryV2& l) {
        l.set_sku_id(0);
        l.set_price(0);
    });
}

void InventoryBloc::inventoryItemPriceChanged(const QString& text)
{
    changeItem([&text](locations::InventoryV2& l) { l.set_price(inventoryCentsOf(text)); });
}

void InventoryBloc::inventoryItemParChanged(const QString& text)
{
    changeItem([&text](locations::InventoryV2& l) { l.set_par(inventoryWholeNumberOf(text)); });
}

void InventoryBloc::inventoryItemCapChanged(const QString& text)
{
    changeItem([&text](locations::InventoryV2& l) { l.set_capacity(inventoryWholeNumberOf(text)); });
}

void InventoryBloc::inventoryItemQuantityChanged(const QString& text)
{
    // One quantity serves as both par and capacity: typing 8 sets each to 8.
    changeItem([&text](locations::InventoryV2& l) {
        l.set_par(inventoryWholeNumberOf(text));
        l.set_capacity(inventoryWholeNumberOf(text));
    });
}

void InventoryBloc::inventoryItemRestockChanged(const QString& text)
{
    // Asking for the mutable field creates it, so the restock counts as set from here on, even
    // with the value 0.
    changeItem([&text](locations::InventoryV2& l) { l.mutable_restock()->set_value(inventoryWholeNumberOf(text)); });
}

void InventoryBloc::toggleRemoveBeforeReplacement(bool on)
{
    changeItem([on](locations::InventoryV2& l) { l.set_replace_stock(on); });
}

bool InventoryBloc::saveEditingInventoryItem(bool replaceOld)
{
    const auto item = editingItem_.valueOr(nullptr);
    if (!item || item->sku_id() == 0) {
        errors_.add(std::vector<EditingInventoryItemError>{EditingInventoryItemError::emptyProduct});
        return false;
    }
    // With no edit started, the line begins a new list under the current location.
    auto data = editingInventory_.valueOr(nullptr);
    if (!data) {
        data = std::make_shared<InventoryData>();
        if (const auto current = currentInventoryData_.valueOr(nullptr))
            data->skuLocationId = current->skuLocationId;
    }
    // The merge may put the line at another place than the edited one, so the index and line it
    // returns are used from here on.
    const auto merged = mergeInventoryItem(data->inventory.value_or(std::vector<locations::InventoryV2>()), editingItemIndex_, *item,
                                           replaceOld);
    const auto& line = merged.list[static_cast<std::size_t>(merged.index)];
    consolePrint((editingItemIndex_ && *editingItemIndex_ == merged.index ? QStringLiteral("Updated Item: ") : QStringLiteral("Added New Item: ")) +
                 QString::number(line.sku_id()) + QStringLiteral(", Par: ") + QString::number(line.par()) +
                 QStringLiteral(", Capacity: ") + QString::number(line.capacity()));
    // Copied rather than moved, because line still refers into merged.list and is read again
    // below.
    data->inventory = merged.list;
    // The edit now stands at its merged place: Done again replaces it there.
    editingItemIndex_ = merged.index;
    *item = line;
    editingInventory_.add(data);
    return true;
}

bool InventoryBloc::saveEditingSlotItem()
{
    const auto item = editingItem_.valueOr(nullptr);
    const auto data = editingInventory_.valueOr(nullptr);
    // Replaces the slot's line directly, so a changed product stays in its slot. This needs a
    // product, a position and a valid place; anything else goes through the ordinary merge, which
    // also reports a missing product.
    if (item && item->sku_id() != 0 && !item->position().empty() && data && data->inventory && editingItemIndex_ &&
        *editingItemIndex_ >= 0 && *editingItemIndex_ < static_cast<int>(data->inventory->size())) {
        (*data->inventory)[static_cast<std::size_t>(*editingItemIndex_)] = *item;
        consolePrint(QStringLiteral("Updated Item: ") + QString::number(item->sku_id()) + QStringLiteral(", Par: ") +
                     QString::number(item->par()) + QStringLiteral(", Capacity: ") + QString::number(item->capacity()));
        editingInventory_.add(data);
        return true;
    }
    return saveEditingInventoryItem(false);
}

void InventoryBloc::removeInventoryItem()
{
    const auto data = editingInventory_.valueOr(nullptr);
    const auto item = editingItem_.valueOr(nullptr);
    if (!data || !data->inventory || !item)
        return;
    // The index comes first because it names exactly one line. Without it every line at the edited
    // position goes, and with neither nothing is removed.
    if (editingItemIndex_ && *editingItemIndex_ >= 0) {
        data->inventory = withoutLine(*data->inventory, *editingItemIndex_);
    } else if (!item->position().empty()) {
        auto& list = *data->inventory;
        const std::string position = item->position();
        list.erase(std::remove_if(list.begin(), list.end(), [&position](const locations::InventoryV2& l) { return l.position() == position; }),
                   list.end());
    } else {
        return;
    }
    editingItemIndex_.reset();
    editingInventory_.add(data);
}

void InventoryBloc::selectItem(int index, const locations::InventoryV2& item)
{
    auto selected = selectedItems_.valueOr({});
    // Choosing the same place a second time takes it out of the selection.
    if (selected.count(index))
        selected.erase(index);
    else
        selected.emplace(index, item);
    selectedItems_.add(selected);
}

void InventoryBloc::deleteSelectedItems()
{
    const auto data = editingInventory_.valueOr(nullptr);
    const auto selected = selectedItems_.valueOr({});
    if (data && data->inventory) {
        auto& list = *data->inventory;
        // Goes from the highest place down, so that each removal leaves the places still to come
        // unmoved. For 1 and 3 it removes 3, then 1; the other way round, the line at 3 would
        // already have slid to 2. Places outside the list are skipped.
        for (auto it = selected.rbegin(); it != selected.rend(); ++it)
            if (it->first >= 0 && it->first < static_cast<int>(list.size()))
                list.erase(list.begin() + it->first);
        editingItemIndex_.reset();
        editingInventory_.add(data);
    }
    selectedItems_.add({});
}

rx::Future<bool> InventoryBloc::saveInventory()
{
    const auto data = editingInventory_.valueOr(nullptr);
    if (!data || !data->skuLocationId || !backend_.upsertInventory)
        return rx::Future<bool>::ready(false);
    QStringList skuIds;
    for (const auto& line : data->inventory.value_or(std::vector<locations::InventoryV2>()))
        skuIds << QString::number(line.sku_id());
    consolePrint(QStringLiteral("Saving Inventory: [") + skuIds.join(QStringLiteral(", ")) + QStringLiteral("]"));
    // A copy of its own, so edits made while the call runs do not alter what becomes current. A
    // missing list is sent as an empty one.
    auto sent = std::make_shared<InventoryData>();
    sent->skuLocationId = data->skuLocationId;
    sent->inventory = data->inventory.value_or(std::vector<locations::InventoryV2>());
    // The answer's callback holds copies of these instead of the bloc, so it does not depend on
    // the bloc still being there.
    auto steps = steps_;
    auto current = currentInventoryData_;
    return backend_.upsertInventory(*sent).map([steps, sent, current](const UpsertResponse<NoData>& response) mutable {
        if (!response.success) {
            consolePrint(QStringLiteral("Backend Response Error: ") + response.error.value_or(QString()));
            return false;
        }
        current.add(sent);
        // Calling an empty std::function throws, so each step is tested before it runs.
        if (steps.reloadLocation)
            steps.reloadLocation();
        if (steps.changeProductInventory)
            steps.changeProductInventory(*sent);
        return true;
    });
}

} // namespace olp
