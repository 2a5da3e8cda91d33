#pragma once

// The taxes bloc: the active tax areas with their taxes and rules, the taxes no area
// holds, the selected area with its points of sale, the taxes search, and archiving. It
// owns and wires the helpers of the editing pages, each in blocs/taxes/: the areas grid's
// place filter (TaxAreaFilterState), the editing copies of one area (TaxAreaEditState), one
// tax (TaxEditState) and one rule (TaxItemEditState), and the points of sale assigned to an
// area (TaxAreaPosesState). Its state is private: pages read the streams and call the
// named actions.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "blocs/products/ProductCatalogueRules.h"
#include "blocs/taxes/TaxAreaEditState.h"
#include "blocs/taxes/TaxAreaFilterState.h"
#include "blocs/taxes/TaxAreaPosesState.h"
#include "blocs/taxes/TaxEditState.h"
#include "blocs/taxes/TaxItemEditState.h"
#include "blocs/taxes/TaxRules.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "locations.pb.h"
#include "models/ModelLists.h"

namespace olp {

// What the bloc reads of the backend: the application's client, or a stand-in in tests.
struct TaxesBackend {
    rx::Stream<SharedIdMap<taxes::TaxArea>> taxAreas;
    rx::Stream<SharedList<taxes::Tax>> unassignedTaxes;
    // True on success.
    std::function<rx::Future<bool>(const std::vector<taxes::TaxArea>&)> upsertTaxes;
    std::function<rx::Future<bool>(const std::vector<int>& areaIds, const std::vector<int>& taxIds)> archiveTaxes;
    // Refills the area cache and the unassigned taxes.
    std::function<rx::Future<rx::Unit>()> loadTaxes;
    std::function<rx::Future<bool>(const std::vector<locations::PointOfSale>&)> upsertPoses;

    static TaxesBackend ridozudo();
};

class TaxesBloc : public QObject {
    Q_OBJECT
public:
    explicit TaxesBloc(TaxesBackend backend, QObject* parent = nullptr);
    ~TaxesBloc() override;

    // ---- outputs ------------------------------------------------------------------------
    // The active areas in the backend's order.
    rx::ValueStream<UITaxAreaList> uiTaxAreas() const { return taxAreas_; }
    // The fresh copy of the selected area; none when it is no longer listed.
    rx::Stream<UITaxAreaPtr> selectedUITaxArea() const;
    rx::Stream<UIPosList> selectedUITaxAreaPoses() const;
    rx::ValueStream<UITaxList> unassignedUITaxes() const { return unassignedUITaxes_; }
    rx::Stream<UITaxList> uiTaxes() const;
    rx::Stream<std::vector<UITaxItemPtr>> uiTaxItems() const;
    rx::ValueStream<UITaxPtr> selectedUnassignedUITax() const { return selectedUnassignedUITax_; }
    // The listed area that holds the tax of that id.
    UITaxAreaPtr getUiTaxAreaById(int taxId) const;

    // ---- inputs the registry pipes in ---------------------------------------------------
    void inProductsById(const UIProductsById& products) { products_.add(products); }
    void inProductFamilies(const SharedIdMap<products::ProductFamily>& families) { families_.add(families); }
    void inPoses(const UIPosList& poses) { poses_.add(poses); }

    // ---- actions ------------------------------------------------------------------------
    void selectTaxArea(const UITaxAreaPtr& area) { selectedTaxArea_.add(area); }
    void changeTaxesSearchTerm(const QString& text) { searchTerm_.add(text); }
    void selectUnassignedTax(const UITaxPtr& tax) { selectedUnassignedUITax_.add(tax); }
    // Archive, then reload (the archive's outcome reaches the error alert).
    rx::Future<rx::Unit> archiveTaxArea(int areaId);
    rx::Future<rx::Unit> archiveTax(int taxId);

    // ---- the helpers the editing pages act on --------------------------------------------
    TaxAreaFilterState& areaFilter() { return *areaFilter_; }
    const TaxAreaFilterState& areaFilter() const { return *areaFilter_; }
    TaxAreaEditState& areaEdit() { return *areaEdit_; }
    const TaxAreaEditState& areaEdit() const { return *areaEdit_; }
    TaxEditState& taxEdit() { return *taxEdit_; }
    const TaxEditState& taxEdit() const { return *taxEdit_; }
    TaxItemEditState& itemEdit() { return *itemEdit_; }
    const TaxItemEditState& itemEdit() const { return *itemEdit_; }
    TaxAreaPosesState& areaPoses() { return *areaPoses_; }
    const TaxAreaPosesState& areaPoses() const { return *areaPoses_; }

private:
    void connectHelpers();

    TaxesBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<SharedIdMap<taxes::TaxArea>> areaMessages_;
    rx::BehaviorSubject<SharedList<taxes::Tax>> unassignedMessages_;
    rx::BehaviorSubject<UIProductsById> products_;
    rx::BehaviorSubject<SharedIdMap<products::ProductFamily>> families_;
    rx::BehaviorSubject<UIPosList> poses_;
    rx::BehaviorSubject<UITaxAreaList> taxAreas_;
    rx::BehaviorSubject<UITaxList> unassignedUITaxes_;
    rx::BehaviorSubject<UITaxAreaPtr> selectedTaxArea_;
    rx::BehaviorSubject<QString> searchTerm_;
    rx::BehaviorSubject<UITaxPtr> selectedUnassignedUITax_;

    std::unique_ptr<TaxEditState> taxEdit_;
    std::unique_ptr<TaxItemEditState> itemEdit_;
    std::unique_ptr<TaxAreaEditState> areaEdit_;
    std::unique_ptr<TaxAreaPosesState> areaPoses_;
    std::unique_ptr<TaxAreaFilterState> areaFilter_;
};

} // namespace olp
