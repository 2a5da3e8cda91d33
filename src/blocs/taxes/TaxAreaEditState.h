#pragma once

// The editing copy of one tax area: its code, description, place names and level, the taxes
// it holds, the product families added to its taxes while it is edited, its validation and
// its save (which reloads the taxes whatever the outcome).

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "blocs/taxes/TaxRules.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "products.pb.h"

namespace olp {

struct TaxAreaEditBackend {
    // True on success.
    std::function<rx::Future<bool>(const std::vector<taxes::TaxArea>&)> upsertTaxes;
    // Refills the area cache and the unassigned taxes.
    std::function<rx::Future<rx::Unit>()> loadTaxes;
    // What it reads of its bloc and of the tax editor: the listed areas (an area is edited
    // as a copy of one of them), the tax being edited (put into the area), and the selected
    // area, which a save updates in place and has republished.
    rx::ValueStream<UITaxAreaList> taxAreas;
    rx::ValueStream<UITaxPtr> taxToEdit;
    std::function<UITaxAreaPtr()> selectedTaxArea;
    std::function<void()> selectedTaxAreaChanged;
};

class TaxAreaEditState {
public:
    explicit TaxAreaEditState(TaxAreaEditBackend backend);
    TaxAreaEditState(const TaxAreaEditState&) = delete;
    TaxAreaEditState& operator=(const TaxAreaEditState&) = delete;

    rx::ValueStream<UITaxAreaPtr> taxAreaToEdit() const { return taxAreaToEdit_; }
    rx::ValueStream<std::optional<TaxAreaErrorList>> taxAreaErrors() const { return taxAreaErrors_; }
    rx::ValueStream<std::vector<products::ProductFamily>> addedProductFamilies() const { return addedProductFamilies_; }

    // Each of these starts an area's edit: the added families are forgotten.
    void createNewTaxArea();
    // Nothing when no listed area has the id.
    void selectTaxAreaByIdToEdit(int areaId);
    // Each change clears the errors.
    void changeTaxAreaState(const QString& text);
    void changeTaxAreaCounty(const QString& text);
    void changeTaxAreaCity(const QString& text);
    void changeTaxAreaCode(const QString& text);
    void changeTaxAreaDescription(const QString& text);
    void changeTaxAreaTaxType(TaxType level);
    // The tax being edited replaces the area's tax of its uuid, or is appended.
    void addTaxToTaxArea();
    void addExitingTaxToTaxArea(const UITaxPtr& tax);
    void deleteTaxFromTaxArea(const UITaxPtr& tax);
    // A family is added once.
    void addNewProductFamily(const products::ProductFamily& family);
    // False (and the errors published) when the area is not valid, or without an area.
    bool validateTaxArea();
    // Saves the edited area, then reloads the taxes whatever the outcome; true on success.
    rx::Future<bool> uploadTaxArea();

private:
    void republishArea();
    void editArea(const std::function<void(UITaxArea&)>& change);

    TaxAreaEditBackend backend_;
    rx::BehaviorSubject<UITaxAreaPtr> taxAreaToEdit_;
    rx::BehaviorSubject<std::optional<TaxAreaErrorList>> taxAreaErrors_;
    rx::BehaviorSubject<std::vector<products::ProductFamily>> addedProductFamilies_;
};

} // namespace olp
