/*
 * Keeps one product family under edit as a shared object in a subject and publishes it again after
 * each change, so the form and the tag choices follow. Selecting or creating a family starts an
 * edit and empties the errors; changes then go through one helper. Checking and saving are
 * separate steps: saving does not run the check, so the caller validates first. The calls to the
 * server and the list of shown families come in through the backend, whose functions may be empty.
 */
#include "blocs/products/ProductFamilyEditingState.h"

#include "core/rx/Stream.h"
#include "models/UIProductFamily.h"

namespace olp {

ProductFamilyEditingState::ProductFamilyEditingState(ProductFamilyEditingBackend backend) : backend_(std::move(backend)) {}

// Changes the current object in place and adds the same pointer again, which is what tells the
// listeners. With no family being edited the change is dropped and the errors stay as they are.
template <class F>
void ProductFamilyEditingState::editFamily(F change, bool clearErrors)
{
    auto family = editedProductFamily_.valueOr(nullptr);
    if (!family)
        return;
    change(*family);
    editedProductFamily_.add(family);
    if (clearErrors)
        productFamilyErrors_.add({});
}

rx::Stream<OfferedTagChoices> ProductFamilyEditingState::allProductFamilyUITags() const
{
    // Recomputed when the settings' tags or the edited family change; with no family the rule gets
    // no tag map at all rather than an empty one.
    return rx::combineLatest(productFamilyTags_.stream(), editedProductFamily_.stream(),
                             [](const TagMessageList& tags, const std::shared_ptr<UIProductFamily>& family) {
                                 return productrules::offeredTags(tags, family ? std::optional<TagMap>(family->tags) : std::nullopt);
                             });
}

void ProductFamilyEditingState::newProductFamily()
{
    editedProductFamily_.add(std::make_shared<UIProductFamily>());
    productFamilyErrors_.add({});
}

void ProductFamilyEditingState::selectProductFamilyToEdit(const UIProductFamily& family)
{
    // The form edits this copy, so typing does not alter the family object the caller passed in.
    auto copy = std::make_shared<UIProductFamily>(family);
    editedProductFamily_.add(copy);
    productFamilyErrors_.add({});
}

void ProductFamilyEditingState::changeProductFamilyName(const QString& text)
{
    // Capturing the text by reference is fine here because editFamily runs the change before it
    // returns.
    editFamily([&text](UIProductFamily& f) { f.name = text; }, true);
}

void ProductFamilyEditingState::changeProductFamilyCode(const QString& text)
{
    editFamily([&text](UIProductFamily& f) { f.code = text; }, true);
}

void ProductFamilyEditingState::changeProductFamilyRoundAmount(const std::optional<QString>& text)
{
    editFamily([&text](UIProductFamily& f) { f.roundAmount = producteditrules::readRoundAmount(text); }, true);
}

void ProductFamilyEditingState::changeProductFamilyTags(const TagMap& tags)
{
    editFamily([&tags](UIProductFamily& f) { f.tags = tags; }, false);
}

bool ProductFamilyEditingState::validateProductFamily()
{
    auto family = editedProductFamily_.valueOr(nullptr);
    if (!family)
        return false;
    const auto errors = producteditrules::validateFamily(*family);
    if (errors.empty())
        return true;
    // Errors are published only when there are some; a passing check leaves the published list
    // untouched.
    productFamilyErrors_.add(errors);
    return false;
}

rx::Future<bool> ProductFamilyEditingState::uploadProductFamily()
{
    auto family = editedProductFamily_.valueOr(nullptr);
    if (!family || !backend_.upsertProductFamilies)
        return rx::Future<bool>::ready(false);
    // The answer comes later: self keeps this state alive until then, and the captured family
    // stays the one that was sent even if another is selected meanwhile.
    auto self = shared_from_this();
    return backend_.upsertProductFamilies({family->toGrpc()}).map([self, family](const UpsertResponse<NoData>& answer) {
        if (answer.success) {
            // Works on a copy of the shown list and hands the whole list back. With ids 3, 5, 8
            // shown, saving 5 gives 3, 8, 5; saving a family of id 0 removes nothing and appends
            // it.
            auto list = self->backend_.currentProductFamilies.valueOr({});
            // A new family has no id yet: it is not taken for another new one.
            std::erase_if(list, [&family](const auto& f) { return family->id != 0 && f->id == family->id; });
            list.push_back(family);
            if (self->backend_.showProductFamilies)
                self->backend_.showProductFamilies(list);
        }
        return answer.success;
    });
}

rx::Future<rx::Unit> ProductFamilyEditingState::archiveProductFamily(int familyId)
{
    if (!backend_.archiveProductFamilys)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    auto self = shared_from_this();
    // The inner future is passed on, so the caller's future completes after the reload, not right
    // after the archive call.
    return backend_.archiveProductFamilys({familyId}).map([self](const UpsertResponse<NoData>&) {
        if (!self->backend_.loadProductsFamilies)
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        return self->backend_.loadProductsFamilies();
    });
}

} // namespace olp
