/*
 * Holds one tax area while it is edited, as a shared object altered in place and then emitted
 * again. Field and tax changes go through editArea, which does nothing without an area. Starting
 * an edit fills the subject, validateTaxArea reports errors, and uploadTaxArea converts the area,
 * copies it into the selected one and sends it.
 */
#include "blocs/taxes/TaxAreaEditState.h"

#include "utils/Logger.h"

namespace olp {

TaxAreaEditState::TaxAreaEditState(TaxAreaEditBackend backend) : backend_(std::move(backend))
{
    // Seeded so that listeners have an empty list from the start; the area itself has no value
    // until an edit begins.
    addedProductFamilies_.add({});
}

void TaxAreaEditState::republishArea()
{
    // The subject holds a pointer, so a changed field reaches listeners only when the same pointer
    // is emitted again.
    taxAreaToEdit_.refresh();
    taxAreaErrors_.add(std::nullopt);
}

void TaxAreaEditState::createNewTaxArea()
{
    addedProductFamilies_.add({});
    taxAreaToEdit_.add(std::make_shared<UITaxArea>());
}

void TaxAreaEditState::selectTaxAreaByIdToEdit(int areaId)
{
    const auto area = taxrules::areaById(backend_.taxAreas.valueOr({}), areaId);
    if (!area)
        return;
    addedProductFamilies_.add({});
    taxAreaToEdit_.add(taxrules::editingCopyOf(*area));
}

void TaxAreaEditState::editArea(const std::function<void(UITaxArea&)>& change)
{
    if (auto area = taxAreaToEdit_.valueOr(nullptr)) {
        change(*area);
        republishArea();
    }
}

void TaxAreaEditState::changeTaxAreaState(const QString& text)
{
    editArea([&text](UITaxArea& a) { a.state = text; });
}

void TaxAreaEditState::changeTaxAreaCounty(const QString& text)
{
    editArea([&text](UITaxArea& a) { a.county = text; });
}

void TaxAreaEditState::changeTaxAreaCity(const QString& text)
{
    editArea([&text](UITaxArea& a) { a.city = text; });
}

void TaxAreaEditState::changeTaxAreaCode(const QString& text)
{
    editArea([&text](UITaxArea& a) { a.code = text; });
}

void TaxAreaEditState::changeTaxAreaDescription(const QString& text)
{
    editArea([&text](UITaxArea& a) { a.description = text; });
}

void TaxAreaEditState::changeTaxAreaTaxType(TaxType level)
{
    editArea([level](UITaxArea& a) { taxrules::changeLevel(a, level); });
}

void TaxAreaEditState::addExitingTaxToTaxArea(const UITaxPtr& tax)
{
    // Appends without looking at the uuid, unlike addTaxToTaxArea.
    editArea([&tax](UITaxArea& a) { a.taxes.push_back(tax); });
}

void TaxAreaEditState::deleteTaxFromTaxArea(const UITaxPtr& tax)
{
    // Compares pointers: another copy of the tax, even with the same uuid, is not removed.
    editArea([&tax](UITaxArea& a) { std::erase(a.taxes, tax); });
}

void TaxAreaEditState::addTaxToTaxArea()
{
    if (const auto tax = backend_.taxToEdit.valueOr(nullptr))
        editArea([&tax](UITaxArea& a) { taxrules::putTax(a, tax); });
}

void TaxAreaEditState::addNewProductFamily(const products::ProductFamily& family)
{
    auto families = addedProductFamilies_.valueOr({});
    // Compares the whole serialized content, so two families with one id but different names both
    // stay.
    for (const auto& f : families)
        if (f.SerializeAsString() == family.SerializeAsString())
            return;
    families.push_back(family);
    addedProductFamilies_.add(families);
}

bool TaxAreaEditState::validateTaxArea()
{
    const auto area = taxAreaToEdit_.valueOr(nullptr);
    if (!area)
        return false;
    const auto errors = taxrules::validateTaxArea(*area);
    if (errors.empty())
        return true;
    taxAreaErrors_.add(errors);
    return false;
}

rx::Future<bool> TaxAreaEditState::uploadTaxArea()
{
    const auto edited = taxAreaToEdit_.valueOr(nullptr);
    if (!edited)
        return rx::Future<bool>::ready(false);
    taxes::TaxArea message;
    try {
        // Converted before the selected area is touched: when a rate cannot be read, nothing is
        // changed or sent.
        message = edited->toGrpc();
    } catch (const InvalidTaxRate& e) {
        Logger::instance().addToLog(QString::fromStdString(e.what()));
        return rx::Future<bool>::ready(false);
    }
    if (const auto selected = backend_.selectedTaxArea ? backend_.selectedTaxArea() : nullptr) {
        // Written into the existing object, so holders of its pointer see the new values; its id
        // is left alone.
        selected->name = edited->name;
        selected->code = edited->code;
        selected->state = edited->state;
        selected->county = edited->county;
        selected->city = edited->city;
        selected->description = edited->description;
        selected->notes = edited->notes;
        selected->taxType = edited->taxType;
        selected->taxes.clear();
        for (const auto& tax : edited->taxes)
            if (tax->active)
                selected->taxes.push_back(tax);
        if (backend_.selectedTaxAreaChanged)
            backend_.selectedTaxAreaChanged();
    }
    auto load = backend_.loadTaxes;
    // The reload also follows a failed upsert, and the upsert's result is what comes out: false,
    // then a reload, still gives false. The lambda keeps its own copy of loadTaxes and does not
    // use this object.
    return backend_.upsertTaxes({message}).map([load](bool ok) { return load().map([ok](const rx::Unit&) { return ok; }); });
}

} // namespace olp
