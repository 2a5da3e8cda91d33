/*
 * Keeps the state of the planogram builder and saves it. The saved planogram is derived from the
 * current location and point of sale; editing works on a separate copy, and a single slot is
 * edited on a temporary item that is written into that copy only once it passes its checks. Saving
 * sends the copy to the backend and, on success, updates the current location and point of sale,
 * from which the saved planogram is derived anew. The editing copy and the temporary item are
 * shared objects changed in place, then added to their stream again so that listeners notice.
 */
#include "blocs/pos/PlanogramBloc.h"

#include "clients/Ridozudo.h"
#include "models/UIProduct.h"
#include "models/UIVisit.h"
#include "utils/Logger.h"

namespace olp {

PlanogramData visitPlanogramData(const UIVisit& visit)
{
    PlanogramData data;
    data.type = visit.items.empty() ? PlanogramType::empty : PlanogramType::configured;
    data.skuLocationId = visit.skuLocationId;
    // Keeps an empty planogram apart from a missing one: the field is filled when the visit says
    // it has one, even with no rows.
    if (visit.hasActualPlanogram || !visit.actualPlanogram.empty())
        data.planogram = visit.actualPlanogram;
    std::vector<locations::InventoryV2> lines;
    lines.reserve(visit.items.size());
    for (const auto& item : visit.items) {
        locations::InventoryV2 line;
        line.set_amount(item.current);
        line.set_add(item.add);
        // An item without a SKU leaves the field unset, which reads as 0.
        if (item.skuId)
            line.set_sku_id(*item.skuId);
        line.set_position(item.position.toStdString());
        line.set_par(item.par);
        line.set_capacity(item.capacity);
        lines.push_back(std::move(line));
    }
    data.inventory = std::move(lines);
    return data;
}

PlanogramBackend PlanogramBackend::ridozudo()
{
    PlanogramBackend b;
    b.upsertInventory = [](const PlanogramData& data) { return Ridozudo::instance().upsertInventory(data); };
    // The answer is dropped on purpose, so nothing waits for this refresh. reloadLocation is not
    // set here, and savePlanogram skips it while it is empty.
    b.loadSkuLocations = []() { (void)Ridozudo::instance().loadSkuLocations(); };
    return b;
}

PlanogramBloc::PlanogramBloc(QObject* parent) : QObject(parent)
{
    wire();
}

PlanogramBloc::PlanogramBloc(PlanogramBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    wire();
}

void PlanogramBloc::wire()
{
    subscriptions_ += rx::combineLatest(currentLocationInfo_, currentPos_, &savedPlanogramOf)
                          .listen([this](const std::optional<PlanogramData>& saved) { savedPlanogram_.add(saved); });
    // A chosen copy source replaces the editing copy once, then stops applying.
    subscriptions_ += rx::combineLatest(copyLocationInfo_, posForCopy_, currentPos_, &copiedPlanogramOf)
                          .listen([this](const std::optional<PlanogramData>& copy) {
                              if (!copy)
                                  return;
                              // Cleared before the copy is published. Otherwise a later change of
                              // the current point of sale or the copy location could copy again
                              // over the user's edits.
                              posForCopy_.add(nullptr);
                              auto data = std::make_shared<PlanogramData>(*copy);
                              data->baselineGrid.reset();
                              // Set before the planogram is published, so a listener of the
                              // editing copy already reads it as true.
                              copyLoaded_.add(true);
                              editingPlanogram_.add(data);
                          });
}

PlanogramBloc::~PlanogramBloc() = default;

void PlanogramBloc::selectVisit(const UIVisit& visit)
{
    visitPlanogram_.add(visitPlanogramData(visit));
}

void PlanogramBloc::editPlanogram()
{
    const auto saved = savedPlanogram_.valueOr(std::nullopt);
    if (!saved)
        return;
    // A fresh object replaces the editing copy, so unsaved edits in the previous one are left
    // behind.
    editingPlanogram_.add(std::make_shared<PlanogramData>(editingCopyOf(*saved)));
}

rx::Future<bool> PlanogramBloc::editPlanogramOf(int skuLocationId)
{
    rx::Promise<bool> done;
    auto editing = editingPlanogram_;
    // Waits for the saved planogram of this very location: when asked for id 7, one for id 5 is
    // passed over. Only the first match is taken, so later updates do not overwrite the edits. The
    // future never gives false; it stays open until a match arrives.
    savedPlanogram_.where([skuLocationId](const std::optional<PlanogramData>& saved) { return saved && saved->skuLocationId == skuLocationId; })
        .take(1)
        .listen(this, [editing, done](const std::optional<PlanogramData>& saved) mutable {
            editing.add(std::make_shared<PlanogramData>(editingCopyOf(*saved)));
            done.resolve(true);
        });
    return done.future();
}

void PlanogramBloc::setupEmptyPlanogram()
{
    // Holds only until the current location or point of sale changes, as either derives the saved
    // planogram again. The editing copy is not touched.
    savedPlanogram_.add(std::nullopt);
    editingPlanogramItem_.add(nullptr);
}

// The shared path of the row and slot edits: applies the change to the editing copy in place and
// announces it. Whoever holds the pointer from an earlier emission sees the change too. Without an
// editing copy nothing happens.
void PlanogramBloc::changeEditing(const std::function<void(PlanogramData&)>& change)
{
    const auto data = editingPlanogram_.valueOr(nullptr);
    if (!data)
        return;
    change(*data);
    editingPlanogram_.add(data);
}

void PlanogramBloc::addPlanogramRow()
{
    changeEditing([](PlanogramData& d) { addRow(d); });
}

void PlanogramBloc::addSlot(int row)
{
    // The free function needs its namespace here, as the method of the same name would hide it.
    changeEditing([row](PlanogramData& d) { olp::addSlot(d, row); });
}

void PlanogramBloc::removeSlot(int row)
{
    changeEditing([row](PlanogramData& d) { removeLastSlot(d, row); });
}

void PlanogramBloc::removePlanogramRow(int row)
{
    changeEditing([row](PlanogramData& d) { removeRow(d, row); });
}

void PlanogramBloc::replacePlanogramItem(int oldIndex, int newIndex, int row)
{
    changeEditing([=](PlanogramData& d) { moveSlot(d, oldIndex, newIndex, row); });
}

void PlanogramBloc::selectPosForCopy(const UIPosPtr& pos)
{
    // The mark must be reset before the source is written: if the write delivers the copy at once,
    // the listener sets the mark to true, and the other order would overwrite that with false.
    copyLoaded_.add(false);
    posForCopy_.add(pos);
}

void PlanogramBloc::clearCopySource()
{
    posForCopy_.add(nullptr);
}

// Gives false both when nothing was sent and when the backend refused; true comes only after a
// successful answer.
rx::Future<bool> PlanogramBloc::savePlanogram()
{
    const auto data = editingPlanogram_.valueOr(nullptr);
    // The answer's handler reads both current values, so they must exist before anything is sent.
    if (!data || !currentLocationInfo_.hasValue() || !currentPos_.hasValue())
        return rx::Future<bool>::ready(false);
    auto toSave = planogramToSave(*data);
    // A slot with a number the backend refuses is shown on the builder; nothing is sent.
    if (!toSave || !positionsWithRefusedNumbers(*data).isEmpty())
        return rx::Future<bool>::ready(false);
    // The editing copy takes over the prepared lines before the request leaves, so it keeps them
    // even if the save fails. Its stream is not notified.
    if (data->inventory)
        data->inventory = toSave->inventory;
    if (!backend_.upsertInventory)
        return rx::Future<bool>::ready(false);
    return backend_.upsertInventory(*toSave).map([this, toSave](const UpsertResponse<NoData>& response) {
        if (!response.success)
            return false;
        // The sent lines are shown at once, and only then is the location reloaded, so the page
        // need not wait for the reload to see them.
        if (toSave->inventory) {
            auto info = currentLocationInfo_.value();
            info.inventory = *toSave->inventory;
            currentLocationInfo_.add(info);
            if (backend_.reloadLocation)
                backend_.reloadLocation(info.skuLocationId());
        }
        // An empty planogram is not written to the point of sale, which then keeps the one it had.
        if (toSave->planogram && !toSave->planogram->empty()) {
            if (const auto pos = currentPos_.value()) {
                pos->planogram = *toSave->planogram;
                currentPos_.add(pos);
            }
        }
        if (backend_.loadSkuLocations)
            backend_.loadSkuLocations();
        return true;
    });
}

void PlanogramBloc::editPlanogramItem(const planogram::PlanogramItem& item)
{
    // Two separate objects: the temporary item takes the typed changes while the editing item
    // keeps the original position. When a slot is renamed from A1 to B2, savePlanogramItem still
    // finds A1 there and passes it on as the place to write to.
    tempPlanogramItem_.add(std::make_shared<planogram::PlanogramItem>(startEditing(item)));
    editingPlanogramItem_.add(std::make_shared<planogram::PlanogramItem>(item));
}

void PlanogramBloc::createNewPlanogramItem(int indexInRow, int rowIndex, const std::optional<QString>& position)
{
    // Here both streams share one object, as a new item has no earlier state to keep. A typed
    // position therefore shows up in the editing item as well.
    auto item = std::make_shared<planogram::PlanogramItem>(startNewItem(indexInRow, rowIndex, position));
    tempPlanogramItem_.add(item);
    editingPlanogramItem_.add(item);
}

void PlanogramBloc::resetEditingItem(const planogram::PlanogramItem& item)
{
    // The null in between lets listeners see the item go and come back. The temporary item keeps
    // what was typed.
    editingPlanogramItem_.add(nullptr);
    editingPlanogramItem_.add(std::make_shared<planogram::PlanogramItem>(item));
    editingPlanogramItemErrors_.add(std::nullopt);
}

// Checks the temporary item and writes it into the editing copy only if there are no errors;
// nothing goes to the backend until savePlanogram.
bool PlanogramBloc::savePlanogramItem()
{
    const auto data = editingPlanogram_.valueOr(nullptr);
    const auto temp = tempPlanogramItem_.valueOr(nullptr);
    if (!data || !temp)
        return false;
    editingPlanogramItemErrors_.add(std::nullopt);
    auto errors = planogramItemErrors(*temp, *data);
    // After a passed check this holds an empty list, which differs from the none that stands for
    // no check.
    editingPlanogramItemErrors_.add(errors);
    if (!errors.empty())
        return false;
    const auto editing = editingPlanogramItem_.valueOr(nullptr);
    // Without an editing item, the temporary item's own position serves as the old one.
    writeItemBack(*data, *temp, editing ? editing->position : temp->position);
    editingPlanogram_.add(data);
    return true;
}

void PlanogramBloc::deletePlanogramItem()
{
    const auto editing = editingPlanogramItem_.valueOr(nullptr);
    if (!editing)
        return;
    // Takes the position from the editing item, so a new position typed but not yet saved does not
    // change which label is deleted. Both item streams stay as they are.
    const QString position = editing->position;
    changeEditing([&position](PlanogramData& d) { deleteLabel(d, position); });
}

void PlanogramBloc::changeTemp(const std::function<void(planogram::PlanogramItem&, locations::InventoryV2&)>& change)
{
    const auto temp = tempPlanogramItem_.valueOr(nullptr);
    if (!temp)
        return;
    // Gives an item without a stock line an empty one, so every change can write to the line
    // without checking.
    if (!temp->inventoryItem)
        temp->inventoryItem = std::make_shared<locations::InventoryV2>();
    change(*temp, *temp->inventoryItem);
    tempPlanogramItem_.add(temp);
}

void PlanogramBloc::toggleRemoveBeforeReplacement(bool on)
{
    changeTemp([on](planogram::PlanogramItem&, locations::InventoryV2& line) { line.set_replace_stock(on); });
    // Old errors are cleared because they were found under the other setting. The other field
    // changes leave them standing until the next save or reset.
    editingPlanogramItemErrors_.add(std::nullopt);
}

void PlanogramBloc::changePosition(const QString& text)
{
    // The position is stored in both the item and its stock line, and the two must stay equal.
    changeTemp([&text](planogram::PlanogramItem& item, locations::InventoryV2& line) {
        item.position = text;
        line.set_position(text.toStdString());
    });
}

void PlanogramBloc::changePrice(const QString& text)
{
    const auto cents = typedCents(text);
    // Text that gives no price leaves the old one in place: a line at 150 stays at 150 and nothing
    // is announced.
    if (!cents)
        return;
    changeTemp([cents](planogram::PlanogramItem&, locations::InventoryV2& line) { line.set_price(*cents); });
}

void PlanogramBloc::changePar(const QString& text)
{
    // The current par is the fallback, so text that is no whole number keeps it.
    changeTemp([&text](planogram::PlanogramItem&, locations::InventoryV2& line) { line.set_par(wholeNumberOr(text, line.par())); });
}

void PlanogramBloc::changeCap(const QString& text)
{
    changeTemp([&text](planogram::PlanogramItem&, locations::InventoryV2& line) {
        line.set_capacity(wholeNumberOr(text, line.capacity()));
    });
}

void PlanogramBloc::changeRestock(const QString& text)
{
    changeTemp([&text](planogram::PlanogramItem&, locations::InventoryV2& line) {
        // An unset restock level counts as 0. mutable_restock creates the field, so the line has a
        // restock level after this call whatever was typed.
        const int old = line.has_restock() ? line.restock().value() : 0;
        line.mutable_restock()->set_value(wholeNumberOr(text, old));
    });
}

void PlanogramBloc::replaceProduct(const std::shared_ptr<UIProduct>& product, std::optional<int> skuId)
{
    changeTemp([&product, skuId](planogram::PlanogramItem& item, locations::InventoryV2& line) {
        item.product = product;
        // Without a SKU id the line keeps its previous one, even though the product is new.
        if (skuId)
            line.set_sku_id(*skuId);
    });
}

rx::Stream<std::optional<planogram::PlanogramItem>> PlanogramBloc::adjacent(bool next) const
{
    // Worked out again whenever the temporary item, the editing copy or the products change, and
    // silent until each has had a value.
    return rx::combineLatest(tempPlanogramItem_, editingPlanogram_, productsBySkuId_,
                             [next](const planogram::PlanogramItemPtr& temp, const PlanogramDataPtr& data,
                                    const UIProductsBySkuId& products) -> std::optional<planogram::PlanogramItem> {
                                 if (!temp || !data)
                                     return std::nullopt;
                                 return adjacentItem(*data, *temp, products, next);
                             });
}

} // namespace olp
