#pragma once

// The settings area's state, held by the helpers it owns and wires, each in
// blocs/settings/: the account's tag categories by the kind of record they tag and the
// per-kind lists the other blocs read (TagCategoriesState), the tags editor's changes and
// saves (TagEditorState), "Assign Tags" (TagAssignmentState), the operator account and the
// copy under edit (AccountEditorState), the limits and barcode-type choice
// (LimitsAndBarcodeState), the reason codes (ReasonCodeEditorState) and the two images
// being prepared for upload (ImageUploadState).
//
// The cached account is never changed: every save sends a changed copy and the account is
// loaded again so the pages show what the backend holds (the tags editor's changes stay
// until the backend has taken them or the user discards them). Every save of the area
// shows on one saving flag.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "accounts.pb.h"
#include "blocs/settings/AccountEditorState.h"
#include "blocs/settings/ImageUploadState.h"
#include "blocs/settings/LimitsAndBarcodeState.h"
#include "blocs/settings/ReasonCodeEditorState.h"
#include "blocs/settings/TagAssignmentState.h"
#include "blocs/settings/TagCategoriesState.h"
#include "blocs/settings/TagEditorState.h"
#include "clients/Caches.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "customers.pb.h"
#include "locations.pb.h"
#include "models/ModelLists.h"
#include "models/ModelTags.h"
#include "models/UIAccountImage.h"
#include "models/UIProductImage.h"
#include "products.pb.h"
#include "routes.pb.h"

namespace olp {

// What the settings bloc needs of the backend. The bloc hands each helper its part.
struct SettingsBackend {
    // Either may be left out (nothing is followed then).
    std::optional<rx::Stream<Shared<accounts::Account>>> account;
    std::optional<rx::Stream<SharedList<accounts::ReasonCode>>> reasonCodes;
    // Each true on success; a failure is reported on the client's error stream.
    std::function<rx::Future<bool>(const accounts::Account&)> upsertAccount;
    std::function<rx::Future<rx::Unit>()> getAccount;
    std::function<rx::Future<bool>(const std::vector<customers::Customer>&)> upsertCustomers;
    std::function<rx::Future<bool>(const std::vector<locations::PointOfSale>&)> upsertPoses;
    std::function<rx::Future<bool>(const std::vector<accounts::ReasonCode>&)> upsertReasonCodes;
    std::function<rx::Future<bool>(const UIProductImage&)> uploadImage;
    std::function<rx::Future<bool>(const UIAccountImage&)> uploadAccountImage;
    // The writes of a tags assignment.
    std::function<rx::Future<bool>(const std::vector<products::Product>&)> upsertProducts;
    std::function<rx::Future<bool>(const std::vector<products::ProductFamily>&)> upsertProductFamilies;
    // Without a schedule update.
    std::function<rx::Future<bool>(const std::vector<routes::Route>&)> updateRoutes;
    // The route as the client last loaded it (nullopt when unknown), so that a tags write
    // changes its tags only.
    std::function<std::optional<routes::Route>(int id)> storedRoute;

    static SettingsBackend ridozudo();
};

class SettingsBloc : public QObject {
    Q_OBJECT
public:
    explicit SettingsBloc(SettingsBackend backend, QObject* parent = nullptr);
    ~SettingsBloc() override;

    TagCategoriesState& tagCategories() { return *tagCategories_; }
    const TagCategoriesState& tagCategories() const { return *tagCategories_; }
    TagEditorState& tagEditor() { return *tagEditor_; }
    const TagEditorState& tagEditor() const { return *tagEditor_; }
    TagAssignmentState& tagAssignment() { return *tagAssignment_; }
    const TagAssignmentState& tagAssignment() const { return *tagAssignment_; }
    AccountEditorState& accountEditor() { return *accountEditor_; }
    const AccountEditorState& accountEditor() const { return *accountEditor_; }
    LimitsAndBarcodeState& limitsAndBarcode() { return *limitsAndBarcode_; }
    const LimitsAndBarcodeState& limitsAndBarcode() const { return *limitsAndBarcode_; }
    ReasonCodeEditorState& reasonCodeEditor() { return *reasonCodeEditor_; }
    const ReasonCodeEditorState& reasonCodeEditor() const { return *reasonCodeEditor_; }
    ImageUploadState& imageUpload() { return *imageUpload_; }
    const ImageUploadState& imageUpload() const { return *imageUpload_; }

    // On while any save of the settings area runs (an account, tags, an assignment).
    rx::ValueStream<bool> isSaving() const { return isSaving_; }

private:
    SettingsBackend backend_;
    rx::BehaviorSubject<bool> isSaving_;
    std::unique_ptr<TagCategoriesState> tagCategories_;
    std::unique_ptr<ReasonCodeEditorState> reasonCodeEditor_;
    std::unique_ptr<TagEditorState> tagEditor_;
    std::unique_ptr<TagAssignmentState> tagAssignment_;
    std::unique_ptr<AccountEditorState> accountEditor_;
    std::unique_ptr<LimitsAndBarcodeState> limitsAndBarcode_;
    std::unique_ptr<ImageUploadState> imageUpload_;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
