/*
 * Binds the settings area to the client and wires its helpers together. The ridozudo factory wraps
 * client calls as functions that mostly reduce a response to its success flag, and the constructor
 * hands each helper the functions it needs. Helpers reach each other through streams and callbacks
 * given here, so the order of construction matters. The loaded account enters through one
 * listener, which passes it to the account editor and then to the tags editor.
 */
#include "blocs/settings/SettingsBloc.h"

#include "clients/Ridozudo.h"

namespace olp {

SettingsBackend SettingsBackend::ridozudo()
{
    SettingsBackend b;
    auto& client = Ridozudo::instance();
    b.account = client.account.stream();
    b.reasonCodes = client.reasonCodes.stream();
    b.upsertAccount = [](const accounts::Account& account) {
        return Ridozudo::instance().upsertAccount(account).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.getAccount = []() { return Ridozudo::instance().getAccount(); };
    b.upsertCustomers = [](const std::vector<customers::Customer>& list) {
        return Ridozudo::instance().upsertCustomers(list).map([](const UpsertResponse<std::vector<customers::Customer>>& r) { return r.success; });
    };
    b.upsertPoses = [](const std::vector<locations::PointOfSale>& list) {
        return Ridozudo::instance().upsertPoses(list).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.upsertReasonCodes = [](const std::vector<accounts::ReasonCode>& list) {
        return Ridozudo::instance().upsertReasonCodes(list).map([](const UpsertResponse<NoData>& r) {
            // The reload brings the saved codes back through the reasonCodes stream, the only way
            // ReasonCodeEditorState gets a new list. A failed save skips it.
            if (r.success)
                Ridozudo::instance().loadReasonCodes();
            return r.success;
        });
    };
    b.uploadImage = [](const UIProductImage& image) { return Ridozudo::instance().uploadImage(image); };
    b.uploadAccountImage = [](const UIAccountImage& image) { return Ridozudo::instance().uploadAccountImage(image); };
    b.upsertProducts = [](const std::vector<products::Product>& list) {
        return Ridozudo::instance().upsertProducts(list).map([](const UpsertResponse<std::vector<products::Product>>& r) { return r.success; });
    };
    b.upsertProductFamilies = [](const std::vector<products::ProductFamily>& list) {
        return Ridozudo::instance().upsertProductFamilies(list).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.updateRoutes = [](const std::vector<routes::Route>& list) { return Ridozudo::instance().updateRoutes(list); };
    b.storedRoute = [](int id) -> std::optional<routes::Route> {
        const auto& routes = Ridozudo::instance().routes;
        // Routes not loaded yet, a null cache value and an unknown id all give nullopt.
        if (!routes.hasValue() || !routes.value())
            return std::nullopt;
        const auto stored = routes.value()->value(id);
        // The route is copied out, so the caller can change its tags without touching the cached
        // one.
        return stored ? std::optional<routes::Route>(*stored) : std::nullopt;
    };
    return b;
}

SettingsBloc::SettingsBloc(SettingsBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    auto setSaving = [this](bool on) { isSaving_.add(on); };
    // Comes before the tags editor, whose backend takes this helper's streams by calling it right
    // away.
    tagCategories_ = std::make_unique<TagCategoriesState>();
    reasonCodeEditor_ = std::make_unique<ReasonCodeEditorState>(ReasonCodeEditorBackend{backend_.reasonCodes, backend_.upsertReasonCodes});

    TagEditorBackend editing;
    editing.upsertAccount = backend_.upsertAccount;
    editing.getAccount = backend_.getAccount;
    editing.upsertCustomers = backend_.upsertCustomers;
    editing.upsertPoses = backend_.upsertPoses;
    editing.tagsByModel = tagCategories_->tagsByModel();
    editing.selectedModel = tagCategories_->selectedModel();
    editing.showCategories = [this](const modeltags::TagsByModel& map) { tagCategories_->showCategories(map); };
    // accountEditor_ is still null here. The lambda looks it up when called, so nothing may call
    // it before the account editor is made below.
    editing.account = [this]() { return accountEditor_->account().valueOr(nullptr); };
    editing.setSaving = setSaving;
    tagEditor_ = std::make_unique<TagEditorState>(std::move(editing));

    TagAssignmentBackend assignment;
    assignment.upsertProducts = backend_.upsertProducts;
    assignment.upsertProductFamilies = backend_.upsertProductFamilies;
    assignment.upsertPoses = backend_.upsertPoses;
    assignment.upsertCustomers = backend_.upsertCustomers;
    assignment.updateRoutes = backend_.updateRoutes;
    assignment.storedRoute = backend_.storedRoute;
    assignment.setSaving = setSaving;
    tagAssignment_ = std::make_unique<TagAssignmentState>(std::move(assignment));

    // Has to exist before the limits helper, which asks it for the account stream at once.
    accountEditor_ = std::make_unique<AccountEditorState>(AccountEditorBackend{backend_.upsertAccount, backend_.getAccount, setSaving});
    limitsAndBarcode_ = std::make_unique<LimitsAndBarcodeState>(LimitsAndBarcodeBackend{
        accountEditor_->account(), [this](const accounts::Account& copy) { return accountEditor_->saveAccount(copy); }});

    // The account as the backend holds it, then its categories (unless the tags editor
    // holds changes).
    if (backend_.account)
        subscriptions_ += backend_.account->listen([this](const Shared<accounts::Account>& a) {
            // The tags editor reads the account through editing.account, which accountEditor_
            // answers, so the new account goes there first. Swapped, accountLoaded could still
            // meet the previous account.
            accountEditor_->inAccount(a);
            tagEditor_->accountLoaded(a);
        });
    imageUpload_ = std::make_unique<ImageUploadState>(ImageUploadBackend{backend_.uploadImage, backend_.uploadAccountImage, backend_.getAccount});
}

// Members go in reverse order of declaration: subscriptions_ first, then the helpers, with
// limitsAndBarcode_ before the accountEditor_ it calls.
SettingsBloc::~SettingsBloc() = default;

} // namespace olp
