#pragma once

// The vendor editor of the vendors bloc: the edited copy of a vendor (or a new one) with its
// errors, its save and the archive of a vendor.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "blocs/vendors/VendorRules.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "models/UIVendor.h"
#include "vendors.pb.h"

namespace olp {

struct VendorEditorBackend {
    std::function<rx::Future<rx::Unit>()> loadVendors;
    std::function<rx::Future<bool>(const vendors::Vendor&)> upsertVendor;
    std::function<rx::Future<bool>(int vendorId)> archiveVendor;
};

class VendorEditorState {
public:
    explicit VendorEditorState(VendorEditorBackend backend);
    VendorEditorState(const VendorEditorState&) = delete;
    VendorEditorState& operator=(const VendorEditorState&) = delete;

    rx::ValueStream<std::shared_ptr<UIVendor>> editingVendor() const { return editingVendor_; }
    rx::ValueStream<std::vector<EditingVendorError>> editingVendorErrors() const { return editingVendorErrors_; }
    // A new active vendor with no texts; the errors of an earlier edit are cleared.
    void createVendor();
    // A copy of the vendor to edit; the errors of an earlier edit are cleared.
    void editVendor(const UIVendor& vendor);
    void changeVendorTitle(const QString& text);
    void changeVendorCode(const QString& text);
    void changeVendorAddress(const QString& text);
    void changeVendorPhone(const QString& text);
    void changeVendorEmail(const QString& text);
    void changeVendorContactPerson(const QString& text);
    void changeVendorAccountNumber(const QString& text);
    void changeVendorCustomerNumber(const QString& text);
    void changeVendorOrderFrequency(const QString& text);
    void changeVendorDelivery(const QString& text);
    void changeVendorNotes(const QString& text);
    // Adds the method, or removes it when the vendor has it.
    void changeVendorMethod(const QString& method);
    // Publishes the errors when there are any; true without errors.
    bool validateVendor();
    // Saves the edited vendor; true on success (the edit is kept on failure).
    rx::Future<bool> uploadVendor();
    // Archives, then reloads the vendors whatever the archive gave.
    rx::Future<rx::Unit> archiveVendor(int vendorId);

private:
    void changeVendorText(std::optional<QString> UIVendor::*field, const QString& text);

    VendorEditorBackend backend_;
    rx::BehaviorSubject<std::shared_ptr<UIVendor>> editingVendor_;
    rx::BehaviorSubject<std::vector<EditingVendorError>> editingVendorErrors_;
};

} // namespace olp
