/*
 * Holds one vendor being edited as a shared object that the change methods alter in place and
 * publish again. An edit starts with createVendor or editVendor; before that the changes do
 * nothing and validation and upload give false. Validation and upload are separate steps, and the
 * upload does not run the checks itself.
 */
#include "blocs/vendors/VendorEditorState.h"

namespace olp {

VendorEditorState::VendorEditorState(VendorEditorBackend backend) : backend_(std::move(backend)) {}

void VendorEditorState::createVendor()
{
    auto vendor = std::make_shared<UIVendor>();
    vendor->active = true;
    editingVendorErrors_.add({});
    editingVendor_.add(vendor);
}

void VendorEditorState::editVendor(const UIVendor& vendor)
{
    editingVendorErrors_.add({});
    // Editing works on a copy, so unsaved changes do not reach the caller's vendor.
    editingVendor_.add(std::make_shared<UIVendor>(vendor));
}

// The member pointer picks the field, which lets one body serve all the text setters. An emptied
// text is stored as a present empty string, not as nullopt.
void VendorEditorState::changeVendorText(std::optional<QString> UIVendor::*field, const QString& text)
{
    auto v = editingVendor_.valueOr(nullptr);
    if (!v)
        return;
    (*v).*field = text;
    // The pointer is the same as before, so this add is what tells listeners that a field changed.
    editingVendor_.add(v);
}

void VendorEditorState::changeVendorTitle(const QString& text) { changeVendorText(&UIVendor::title, text); }
void VendorEditorState::changeVendorCode(const QString& text) { changeVendorText(&UIVendor::code, text); }
void VendorEditorState::changeVendorAddress(const QString& text) { changeVendorText(&UIVendor::address, text); }
void VendorEditorState::changeVendorPhone(const QString& text) { changeVendorText(&UIVendor::phone, text); }
void VendorEditorState::changeVendorEmail(const QString& text) { changeVendorText(&UIVendor::email, text); }
void VendorEditorState::changeVendorContactPerson(const QString& text) { changeVendorText(&UIVendor::contactPersonName, text); }
void VendorEditorState::changeVendorAccountNumber(const QString& text) { changeVendorText(&UIVendor::accountNumber, text); }
void VendorEditorState::changeVendorCustomerNumber(const QString& text) { changeVendorText(&UIVendor::customerNumber, text); }
void VendorEditorState::changeVendorOrderFrequency(const QString& text) { changeVendorText(&UIVendor::orderFrequency, text); }
void VendorEditorState::changeVendorDelivery(const QString& text) { changeVendorText(&UIVendor::delivery, text); }
void VendorEditorState::changeVendorNotes(const QString& text) { changeVendorText(&UIVendor::notes, text); }

void VendorEditorState::changeVendorMethod(const QString& method)
{
    auto v = editingVendor_.valueOr(nullptr);
    if (!v)
        return;
    // A method switched off and on again moves to the end: A, B becomes B, then B, A.
    if (v->method.contains(method))
        v->method.removeAll(method);
    else
        v->method.append(method);
    editingVendor_.add(v);
}

bool VendorEditorState::validateVendor()
{
    auto v = editingVendor_.valueOr(nullptr);
    if (!v)
        return false;
    auto errors = vendorrules::vendorErrors(*v);
    if (errors.empty())
        return true;
    editingVendorErrors_.add(errors);
    return false;
}

rx::Future<bool> VendorEditorState::uploadVendor()
{
    auto v = editingVendor_.valueOr(nullptr);
    if (!v)
        return rx::Future<bool>::ready(false);
    return backend_.upsertVendor(v->toGprc());
}

rx::Future<rx::Unit> VendorEditorState::archiveVendor(int vendorId)
{
    // The callback holds its own copy of the loader rather than this object, so the reload does
    // not depend on the editor still existing.
    auto loadVendors = backend_.loadVendors;
    return backend_.archiveVendor(vendorId).map([loadVendors](bool) { return loadVendors(); });
}

} // namespace olp
