#pragma once

// The taxes bloc: the active tax areas with their taxes and rules, the taxes no area
// holds, the editing copies of one area, one tax and one rule with their validation, the
// area's save and archive, and the points of sale assigned to an area. Its state is
// private: pages read the streams and call the named actions.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "blocs/products/ProductCatalogueRules.h"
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
    // The areas of the picked state, county and city.
    rx::Stream<UITaxAreaList> filteredUITaxAreas() const;
    // The fresh copy of the selected area; none when it is no longer listed.
    rx::Stream<UITaxAreaPtr> selectedUITaxArea() const;
    rx::Stream<UIPosList> selectedUITaxAreaPoses() const;
    rx::ValueStream<UITaxList> unassignedUITaxes() const { return unassignedUITaxes_; }
    rx::Stream<UITaxList> uiTaxes() const;
    rx::Stream<std::vector<UITaxItemPtr>> uiTaxItems() const;
    rx::ValueStream<UITaxAreaPtr> taxAreaToEdit() const { return taxAreaToEdit_; }
    rx::ValueStream<std::optional<TaxAreaErrorList>> taxAreaErrors() const { return taxAreaErrors_; }
    rx::ValueStream<UITaxPtr> taxToEdit() const { return taxToEdit_; }
    rx::ValueStream<std::optional<TaxErrorList>> taxErrors() const { return taxErrors_; }
    rx::ValueStream<UITaxItemPtr> selectedUITaxItem() const { return selectedUITaxItem_; }
    rx::ValueStream<std::optional<TaxItemErrorList>> taxItemErrors() const { return taxItemErrors_; }
    rx::ValueStream<std::vector<products::ProductFamily>> addedProductFamilies() const { return addedProductFamilies_; }
    rx::ValueStream<std::optional<QString>> pickedState() const { return pickedState_; }
    rx::ValueStream<std::optional<QString>> pickedCounty() const { return pickedCounty_; }
    rx::ValueStream<std::optional<QString>> pickedCity() const { return pickedCity_; }
    rx::ValueStream<UITaxPtr> selectedUnassignedUITax() const { return selectedUnassignedUITax_; }
    rx::ValueStream<UIPosList> posesToAssign() const { return posesToAssign_; }

    // ---- inputs the registry pipes in ---------------------------------------------------
    void inProductsById(const UIProductsById& products) const { products_.add(products); }
    void inProductFamilies(const SharedIdMap<products::ProductFamily>& families) const { families_.add(families); }
    void inPoses(const UIPosList& poses) const { poses_.add(poses); }
    // None or "" turns the filter off.
    void inPickedState(const std::optional<QString>& v) const { pickedState_.add(v); }
    void inPickedCounty(const std::optional<QString>& v) const { pickedCounty_.add(v); }
    void inPickedCity(const std::optional<QString>& v) const { pickedCity_.add(v); }

    // ---- actions ------------------------------------------------------------------------
    // The listed area that holds the tax of that id.
    UITaxAreaPtr getUiTaxAreaById(int taxId) const;
    void selectTaxArea(const UITaxAreaPtr& area) const { selectedTaxArea_.add(area); }
    void changeTaxesSearchTerm(const QString& text) const { searchTerm_.add(text); }
    void selectUnassignedTax(const UITaxPtr& tax) const { selectedUnassignedUITax_.add(tax); }

    void createNewTaxArea() const;
    void selectTaxAreaByIdToEdit(int areaId) const;
    void changeTaxAreaState(const QString& text) const;
    void changeTaxAreaCounty(const QString& text) const;
    void changeTaxAreaCity(const QString& text) const;
    void changeTaxAreaCode(const QString& text) const;
    void changeTaxAreaDescription(const QString& text) const;
    void changeTaxAreaTaxType(TaxType level) const;
    bool validateTaxArea() const;
    // Saves the edited area, then reloads the taxes whatever the outcome; true on success.
    rx::Future<bool> uploadTaxArea() const;
    // Archive, then reload (the archive's outcome reaches the error alert).
    rx::Future<rx::Unit> archiveTaxArea(int areaId) const;
    rx::Future<rx::Unit> archiveTax(int taxId) const;

    void addTaxToTaxArea() const;
    void addExitingTaxToTaxArea(const UITaxPtr& tax) const;
    void deleteTaxFromTaxArea(const UITaxPtr& tax) const;

    void createNewTax() const;
    void selectTaxToEdit(const UITax& tax) const;
    void changeTaxCode(const QString& text) const;
    void changeTaxDescription(const QString& text) const;
    void changePriceIncludesTax(bool value) const;
    bool validateTax() const;

    void createNewTaxItem() const;
    void selectUiTaxItem(const UITaxItem& item) const;
    void changeSelectedTaxItemRate(const QString& text) const;
    void changeSelectedTaxItemRuleType(const QString& text) const;
    void changeSelectedTaxItemSaleType(const QString& text) const;
    void setSelectedTaxItemItemTypeToAll() const;
    void setSelectedTaxItemProductFamily(const products::ProductFamily& family) const;
    // Item type "Product" with that product (its id; the product when it is loaded), no family.
    void setSelectedTaxItemProduct(int productId, const UIProductPtr& product) const;
    void addNewProductFamily(const products::ProductFamily& family) const;
    bool saveTaxItem() const;

    // The points of sale the area is to have.
    void assignPosesToTaxArea(const UIPosList& poses) const { posesToAssign_.add(poses); }
    // Gives the points of sale to assign the selected area and those of `deselected` no
    // area, in one upsert; true on success.
    rx::Future<bool> uploadPoses(const UIPosList& deselected = {}) const;

private:
    void republishArea() const;
    void editArea(const std::function<void(UITaxArea&)>& change) const;
    void republishTax() const;
    void republishItem() const;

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
    rx::BehaviorSubject<UITaxAreaPtr> taxAreaToEdit_;
    rx::BehaviorSubject<std::optional<TaxAreaErrorList>> taxAreaErrors_;
    rx::BehaviorSubject<UITaxPtr> taxToEdit_;
    rx::BehaviorSubject<std::optional<TaxErrorList>> taxErrors_;
    rx::BehaviorSubject<UITaxItemPtr> selectedUITaxItem_;
    rx::BehaviorSubject<std::optional<TaxItemErrorList>> taxItemErrors_;
    rx::BehaviorSubject<std::vector<products::ProductFamily>> addedProductFamilies_;
    rx::BehaviorSubject<UIPosList> posesToAssign_;
    rx::BehaviorSubject<QString> searchTerm_;
    rx::BehaviorSubject<std::optional<QString>> pickedState_;
    rx::BehaviorSubject<std::optional<QString>> pickedCounty_;
    rx::BehaviorSubject<std::optional<QString>> pickedCity_;
    rx::BehaviorSubject<UITaxPtr> selectedUnassignedUITax_;
};

} // namespace olp
