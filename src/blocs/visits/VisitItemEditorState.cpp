/*
 * Keeps the working copy of one visit line and its errors while the line is corrected, then sends
 * it. An edit starts with setUIVisitItemToEdit, and each field change drops that field's error and
 * publishes a new copy. upsertEditedVisit validates the last copy, builds the request and reports
 * the outcome as a bool, a failed request included.
 */
#include "blocs/visits/VisitItemEditorState.h"

namespace olp {

VisitItemEditorState::VisitItemEditorState(VisitItemEditorBackend backend) : backend_(std::move(backend)) {}

VisitItemToEdit VisitItemEditorState::setUIVisitItemToEdit(const UIVisitItem& item, std::optional<PosType> posType)
{
    // Decided once per line: validation and the request both read this flag, so a field that is
    // not shown is neither checked nor sent.
    soldAndPriceShown_ = visitItemSoldAndPriceShown(posType);
    VisitItemToEdit copy = VisitItemToEdit::from(item);
    edited_.add(copy);
    // Validation appends to the current errors, so one left from the line before would block the
    // save of this one.
    errors_.add({});
    return copy;
}

void VisitItemEditorState::change(VisitItemToEditError error, const std::function<void(VisitItemToEdit&)>& store)
{
    // Only this field's error goes. Typing "12a" into Current clears noCurrent and leaves the
    // count absent, so the next validation adds the error again.
    errors_.add(withoutVisitItemError(currentErrors(), error));
    VisitItemToEdit copy = edited_.valueOr(VisitItemToEdit{});
    store(copy);
    edited_.add(copy);
}

void VisitItemEditorState::changeVisitItemToEditCurrent(const QString& text)
{
    change(VisitItemToEditError::noCurrent, [&text](VisitItemToEdit& c) { c.currentActual = parseWholeNumber(text); });
}

void VisitItemEditorState::changeVisitItemToEditAdd(const QString& text)
{
    change(VisitItemToEditError::noAdd, [&text](VisitItemToEdit& c) { c.addActual = parseWholeNumber(text); });
}

void VisitItemEditorState::changeVisitItemToEditSpoiled(const QString& text)
{
    change(VisitItemToEditError::noSpoil, [&text](VisitItemToEdit& c) { c.spoiled = parseWholeNumber(text); });
}

void VisitItemEditorState::changeVisitItemToEditRemoved(const QString& text)
{
    change(VisitItemToEditError::noRemove, [&text](VisitItemToEdit& c) { c.removed = parseWholeNumber(text); });
}

void VisitItemEditorState::changeVisitItemToEditSold(const QString& text)
{
    change(VisitItemToEditError::noSold, [&text](VisitItemToEdit& c) { c.qtySold = parseWholeNumber(text); });
}

void VisitItemEditorState::changeVisitItemToEditPrice(const QString& text)
{
    change(VisitItemToEditError::noPrice, [&text](VisitItemToEdit& c) { c.price = parseDollarsToCents(text); });
}

bool VisitItemEditorState::validateVisitItemToEdit()
{
    const auto copy = edited_.valueOrNull();
    if (!copy)
        return false;
    // The olp:: is needed, as the member of the same name hides the free function here.
    const auto errors = olp::validateVisitItemToEdit(currentErrors(), *copy, soldAndPriceShown_);
    errors_.add(errors);
    return errors.empty();
}

rx::Future<bool> VisitItemEditorState::upsertEditedVisit()
{
    if (saving_ || !validateVisitItemToEdit())
        return rx::Future<bool>::ready(false);
    const auto visitId = backend_.currentFullVisitId ? backend_.currentFullVisitId() : std::nullopt;
    if (!visitId)
        return rx::Future<bool>::ready(false);
    // The copy exists at this point, because validation returns false without one.
    const auto request = buildUpdateVisitItemsRequest(*visitId, *edited_.valueOrNull(), soldAndPriceShown_);
    saving_ = true;
    rx::Promise<bool> done;
    // The reply may come after this state is gone; the promise is resolved even then, but no
    // member is touched.
    const auto self = guard_.watch(this);
    backend_.updateVisitItems(request).then(
        [self, done](const UpsertResponse<visits::Visit>& response) {
            if (self) {
                self->saving_ = false;
                if (response.success && self->backend_.visitChanged)
                    self->backend_.visitChanged();
            }
            done.resolve(response.success);
        },
        [self, done](const rx::Error&) {
            if (self)
                self->saving_ = false;
            done.resolve(false);
        });
    return done.future();
}

} // namespace olp
