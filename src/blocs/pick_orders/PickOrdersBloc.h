#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "blocs/PickerFeeds.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/UIPickOrder.h"
#include "pick_orders.pb.h"

namespace olp {

class UIVisit;

// What the pick-orders bloc needs of the backend and of the catalogue. The application's
// comes from the backend client; tests give their own answers.
struct PickOrdersBackend {
    std::function<rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>(const std::vector<int>& ids)> loadFullPickOrders;
    std::function<rx::Future<UpsertResponse<pick_orders::PickOrder>>(const pick_orders::PickOrder& order)> upsertPickOrder;
    // The product one of whose SKUs has the id (none when no product has it).
    std::function<std::shared_ptr<UIProduct>(int skuId)> productBySkuId;

    static PickOrdersBackend ridozudo();
};

// The pick order of one visit as the visit pages show and edit it: the one being edited
// and the one selected.
class PickOrdersBloc : public QObject {
    Q_OBJECT
public:
    explicit PickOrdersBloc(PickOrdersBackend backend = PickOrdersBackend::ridozudo(), QObject* parent = nullptr);
    ~PickOrdersBloc() override;

    // The points of sale the orders are shown with (the registry pipes them in).
    void inUiPoses(const UIPosList& poses);

    rx::Stream<UIPickOrderPtr> editingPickOrder() const { return editingPickOrder_; }
    UIPickOrderPtr currentEditingPickOrder() const { return editingPickOrder_.valueOr(nullptr); }
    // No value until a pick order is selected.
    rx::Stream<UIPickOrderPtr> selectedPickOrder() const { return selectedPickOrder_; }
    UIPickOrderPtr currentSelectedPickOrder() const { return selectedPickOrder_.valueOr(nullptr); }
    // True while a complete pick order loads; false again after the load, failed or not.
    rx::Stream<bool> isPickOrderLoading() const { return isPickOrderLoading_; }

    // The visit's pick order, loaded when the visit has one, else a new empty one for the
    // visit's point of sale, route and planned day. Published as both the edited and the
    // selected order; a failed load publishes nothing. When another visit's pick order is
    // asked for meanwhile, the earlier answer is dropped. Completes once published (or
    // dropped).
    rx::Future<rx::Unit> getPickOrderForVisit(const UIVisit& visit);

    // Sets the note of the edited pick order and publishes it again.
    void changePickOrderNotes(const QString& text);

    // Publishes the edited order as the selected one and saves it: true once saved (its id
    // and uuid taken from the answer and the order published again), false when the backend
    // refused it, none when no request could be built from it.
    rx::Future<std::optional<bool>> uploadPickOrder();

    // The point of sale of the id among those piped in (none when it is not there).
    std::shared_ptr<UIPos> posById(int id) const;

private:
    // The lines of a loaded order with their products, sorted by product title ignoring case
    // unless the point of sale is a vending machine.
    std::vector<UIPickOrderItemPtr> linesOf(const pick_orders::PickOrder& order, bool vending) const;

    PickOrdersBackend backend_;
    UIPosList poses_;
    rx::BehaviorSubject<UIPickOrderPtr> editingPickOrder_;
    rx::BehaviorSubject<UIPickOrderPtr> selectedPickOrder_;
    rx::BehaviorSubject<bool> isPickOrderLoading_ = rx::BehaviorSubject<bool>::seeded(false);
    // Counts the visits asked for, so that only the latest answer is published.
    int request_ = 0;
};

} // namespace olp
