#pragma once

// The settings area's state: the operator account and the copy under edit, the account's
// tag categories by the kind of record they tag (and the per-kind lists the other blocs
// read), the tags editor's changes, the reason codes, the limits and barcode-type choice
// and the two images being prepared for upload.
//
// The cached account is never changed: every save sends a changed copy and the account is
// loaded again so the pages show what the backend holds (the tags editor's changes stay
// until the backend has taken them or the user discards them).

#include <functional>
#include <optional>
#include <vector>

#include <QObject>
#include <QStringList>

#include "accounts.pb.h"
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
#include "models/UIReasonCode.h"
#include "products.pb.h"
#include "routes.pb.h"

namespace olp {

// The option shown on the limits and barcode-type page.
enum class SelectType { limits, barcode };

enum class ImageErrors { emptyImage, titleIsEmpty };
QString imageErrorText(ImageErrors error);

enum class ReasonCodeErrors { nameIsEmpty, emptyPosType, emptyLocationType };

// Deleted tag values not yet saved: model, then category, then the values.
using DeletedTags = OrderedMap<QString, OrderedMap<QString, QStringList>>;

// What the settings bloc needs of the backend.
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

    // ---- inputs (pipes) -----------------------------------------------------------------
    void inPoses(const UIPosList& poses);
    void inCustomers(const UICustomerList& customers);

    // ---- tag categories -----------------------------------------------------------------
    // Every model's categories: the account's of that kind (without case), the highest id
    // first, of several of one name the highest id only.
    rx::ValueStream<modeltags::TagsByModel> tagsByModel() const { return tagsByModel_; }
    rx::ValueStream<QStringList> models() const { return models_; }
    // The lists under "Points of sale", "Routes", "Customers", "Products", "Product families".
    rx::ValueStream<std::vector<accounts::Tag>> pointOfSaleTags() const { return pointOfSaleTags_; }
    rx::ValueStream<std::vector<accounts::Tag>> routeTags() const { return routeTags_; }
    rx::ValueStream<std::vector<accounts::Tag>> customerTags() const { return customerTags_; }
    rx::ValueStream<std::vector<accounts::Tag>> productTags() const { return productTags_; }
    rx::ValueStream<std::vector<accounts::Tag>> productFamilyTags() const { return productFamilyTags_; }
    // The model (or report table) whose categories the tags pages and pickers show.
    void selectModel(const QString& model);
    rx::ValueStream<QString> selectedModel() const { return selectedModel_; }
    // The selected model's categories ("product_families" finds "Product families").
    rx::Stream<std::optional<std::vector<accounts::Tag>>> currentModelTags() const;
    // The selected model's categories as the tag pickers offer them; none when the model
    // has no entry.
    rx::Stream<std::optional<modeltags::CategoryTags>> combinedModelTags() const;

    // ---- tags editor --------------------------------------------------------------------
    void changeNewTag(const QString& text);
    void changeNewTagCategory(const QString& text);
    // A new category (no id yet) of the typed name in the selected model.
    void addNewCategory();
    // The typed value appended to the selected model's category of that name.
    void addNewTag(const QString& category);
    void deleteTag(const QString& category, const QString& value);
    rx::ValueStream<DeletedTags> deletedTags() const { return deletedTags_; }
    // The values deleted from the selected model's categories and still held by records
    // (customers and points of sale), as "category: value" lines; empty when a save
    // removes nothing in use.
    QStringList valuesInUseToRemove() const;
    // Saves the definitions (products, product families and routes pages): the account's
    // categories become the edited ones, each once; customers lose the values and
    // categories no longer defined. True when every write succeeded.
    rx::Future<bool> saveTags();
    // saveTags, then the points of sale, or the customers, lose what is no longer defined.
    // A refused account write keeps the editor's changes and loads nothing; once the
    // account took them they are cleared and the account is loaded again.
    rx::Future<bool> savePOSTags();
    rx::Future<bool> saveCustomerTags();
    // The editor holds added or deleted values or categories that no save has kept.
    bool hasTagEdits() const;
    // Drops those changes: the categories are the account's again.
    void discardTagEdits();
    rx::ValueStream<bool> isSaving() const { return isSaving_; }
    // "Assign Tags": the chosen values (by category) are added to copies of the chosen
    // records, which are sent with one write; nothing is removed from a record, and the
    // shown records change only when the caches bring the saved ones. True on success;
    // nothing is sent without a value or a record.
    using ChosenTags = OrderedMap<QString, QStringList>;
    rx::Future<bool> upsertProductTags(const ChosenTags& chosen, const UIProductList& products);
    rx::Future<bool> upsertProductFamilyTags(const ChosenTags& chosen, const std::vector<products::ProductFamily>& families);
    rx::Future<bool> upsertPOSTags(const ChosenTags& chosen, const UIPosList& poses);
    rx::Future<bool> upsertCustomerTags(const ChosenTags& chosen, const UICustomerList& customers);
    rx::Future<bool> upsertRouteTags(const ChosenTags& chosen, const UIRouteList& routes);

    // ---- account ------------------------------------------------------------------------
    // The account as the backend holds it; nothing until it arrives.
    rx::ValueStream<Shared<accounts::Account>> account() const { return account_; }
    rx::ValueStream<Shared<accounts::Account>> editingAccount() const { return editingAccount_; }
    bool hasAccount() const { return account_.hasValue() && account_.value(); }
    // A copy of the account into the editor; false (nothing done) before the account.
    bool editAccount();
    void changeTitle(const QString& text);
    void changePhone(const QString& text);
    void changeFax(const QString& text);
    void changeEmail(const QString& text);
    void changeAddress(const QString& text);
    void changeInvoiceNote(const QString& text);
    void changeStatementNote(const QString& text);
    // Saves the edited copy; true on success. The edit stays in the editor after a
    // failure, and the account is loaded again either way.
    rx::Future<bool> completeEditAccount();

    // ---- limits and barcode type --------------------------------------------------------
    void selectType(SelectType type);
    rx::ValueStream<SelectType> currentSelectType() const { return selectType_; }
    rx::ValueStream<bool> check() const { return check_; }
    void setCheck(bool value);
    // The stored value of the shown type into the check.
    void isSelectValue();
    // Saves a copy of the account with the checked value; true on success.
    rx::Future<bool> updateSelect();

    // ---- reason codes -------------------------------------------------------------------
    rx::ValueStream<std::vector<UIReasonCode>> reasonCodes() const { return reasonCodes_; }
    rx::ValueStream<UIReasonCode> editedReasonCode() const { return editedReasonCode_; }
    rx::ValueStream<std::vector<ReasonCodeErrors>> reasonCodeErrors() const { return reasonCodeErrors_; }
    void createReasonCode();
    void changeReasonCodeName(const QString& name);
    void changeReasonCodeKind(const QString& kind);
    void changeReasonCodeLocationType(std::optional<LocationType> type);
    void changeReasonCodePosType(std::optional<PosType> type);
    // Validates the new code and sends the whole list with it; true on success.
    rx::Future<bool> saveReasonCode();
    rx::Future<bool> deleteReasonCode(int index);
    // The checks of a new code, in the order the editor shows them.
    static std::vector<ReasonCodeErrors> reasonCodeChecks(const UIReasonCode& code);

    // ---- images -------------------------------------------------------------------------
    rx::ValueStream<UIProductImage> productImage() const { return productImage_; }
    rx::ValueStream<UIAccountImage> accountImage() const { return accountImage_; }
    rx::ValueStream<std::vector<ImageErrors>> productImageErrors() const { return productImageErrors_; }
    rx::ValueStream<std::vector<ImageErrors>> accountImageErrors() const { return accountImageErrors_; }
    // The image pages start afresh when they open.
    void resetProductImage();
    void resetAccountImage();
    void changeImageTitle(const QString& title);
    void changeProductImageFile(const QString& file);
    void changeAccountImageFile(const QString& file);
    bool validateImageData();
    bool validateAccountImageData();
    rx::Future<bool> uploadImageData();
    // On success the page returns to a new empty image; the account is loaded again.
    rx::Future<bool> uploadAccountImageData();

    // The categories of one kind, in the account's order.
    static std::vector<accounts::Tag> tagsOfKind(const accounts::Account& account, const QString& kind);
    static std::vector<ImageErrors> imageChecks(const std::optional<QString>& file, const std::optional<QString>& name);

private:
    void onAccount(const Shared<accounts::Account>& account);
    void publishTags(const modeltags::TagsByModel& map);
    template <class F>
    void changeEditing(F change);
    // Sends a copy of the account and reloads the account, whatever the answer.
    rx::Future<bool> saveAccount(const accounts::Account& copy);
    rx::Future<bool> upsertTags();
    // Runs one assignment's write with the saving flag around it.
    rx::Future<bool> assignmentWrite(const QString& errorText, const std::function<rx::Future<bool>()>& write);
    std::vector<accounts::Tag>* selectedList(modeltags::TagsByModel& map) const;

    SettingsBackend backend_;
    bool tagEdits_ = false;
    rx::SubscriptionBag subscriptions_;
    // In the order of their creation.
    rx::BehaviorSubject<modeltags::TagsByModel> tagsByModel_;
    rx::BehaviorSubject<DeletedTags> deletedTags_;
    rx::BehaviorSubject<std::vector<UIReasonCode>> reasonCodes_;
    rx::BehaviorSubject<UIReasonCode> editedReasonCode_;
    rx::BehaviorSubject<std::vector<ReasonCodeErrors>> reasonCodeErrors_;
    rx::BehaviorSubject<Shared<accounts::Account>> account_;
    rx::BehaviorSubject<QStringList> models_;
    rx::BehaviorSubject<QString> selectedModel_;
    rx::BehaviorSubject<QString> newTag_;
    rx::BehaviorSubject<QString> newTagCategory_;
    rx::BehaviorSubject<bool> isSaving_;
    rx::BehaviorSubject<SelectType> selectType_;
    rx::BehaviorSubject<bool> check_;
    rx::BehaviorSubject<UIProductImage> productImage_;
    rx::BehaviorSubject<UIAccountImage> accountImage_;
    rx::BehaviorSubject<std::vector<ImageErrors>> productImageErrors_;
    rx::BehaviorSubject<UICustomerList> customers_;
    rx::BehaviorSubject<UIPosList> poses_;
    rx::BehaviorSubject<std::vector<ImageErrors>> accountImageErrors_;
    rx::BehaviorSubject<Shared<accounts::Account>> editingAccount_;
    // The per-kind lists, made from tagsByModel.
    rx::BehaviorSubject<std::vector<accounts::Tag>> pointOfSaleTags_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> routeTags_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> customerTags_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> productTags_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> productFamilyTags_;
};

} // namespace olp
