#include "blocs/settings/SettingsBloc.h"

#include "blocs/settings/JpegFiles.h"
#include "clients/Ridozudo.h"
#include "clients/calls/CallFrame.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

QString imageErrorText(ImageErrors error)
{
    return error == ImageErrors::emptyImage ? u"ImageErrors.emptyImage"_s : u"ImageErrors.title_is_empty"_s;
}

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
        if (!routes.hasValue() || !routes.value())
            return std::nullopt;
        const auto stored = routes.value()->value(id);
        return stored ? std::optional<routes::Route>(*stored) : std::nullopt;
    };
    return b;
}

SettingsBloc::SettingsBloc(SettingsBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    models_.add(modeltags::modelNames());
    if (backend_.reasonCodes)
        subscriptions_ += backend_.reasonCodes->listen([this](const SharedList<accounts::ReasonCode>& list) {
            std::vector<UIReasonCode> out;
            if (list)
                for (const auto& code : *list)
                    out.push_back(UIReasonCode::fromGrpc(*code));
            reasonCodes_.add(out);
        });
    if (backend_.account)
        subscriptions_ += backend_.account->listen([this](const Shared<accounts::Account>& a) { onAccount(a); });
    productImage_.add(UIProductImage());
}

SettingsBloc::~SettingsBloc() = default;

void SettingsBloc::inPoses(const UIPosList& poses)
{
    poses_.add(poses);
}

void SettingsBloc::inCustomers(const UICustomerList& customers)
{
    customers_.add(customers);
}

void SettingsBloc::onAccount(const Shared<accounts::Account>& account)
{
    account_.add(account);
    // An account loaded while the tags editor holds unsaved changes does not replace them.
    if (!tagEdits_)
        publishTags(account ? modeltags::tagsByModel(*account) : modeltags::TagsByModel());
}

void SettingsBloc::publishTags(const modeltags::TagsByModel& map)
{
    tagsByModel_.add(map);
    auto listOf = [&map](const QString& model) { return map.value(model); };
    productTags_.add(listOf(u"Products"_s));
    productFamilyTags_.add(listOf(u"Product families"_s));
    pointOfSaleTags_.add(listOf(u"Points of sale"_s));
    customerTags_.add(listOf(u"Customers"_s));
    routeTags_.add(listOf(u"Routes"_s));
}

std::vector<accounts::Tag> SettingsBloc::tagsOfKind(const accounts::Account& account, const QString& kind)
{
    std::vector<accounts::Tag> out;
    for (const auto& tag : account.tags())
        if (qs(tag.kind()).compare(kind, Qt::CaseInsensitive) == 0)
            out.push_back(tag);
    return out;
}

// ---- account ---------------------------------------------------------------------------

rx::Future<bool> SettingsBloc::saveAccount(const accounts::Account& copy)
{
    if (!backend_.upsertAccount)
        return rx::Future<bool>::ready(false);
    isSaving_.add(true);
    rx::Promise<bool> done;
    auto reload = backend_.getAccount;
    backend_.upsertAccount(copy).then(
        [this, done, reload](bool ok) {
            isSaving_.add(false);
            if (reload)
                reload();
            done.resolve(ok);
        },
        [this, done, reload](const rx::Error& e) {
            isSaving_.add(false);
            consolePrint(u"error updateAccount : "_s + frame::failureText(e));
            if (reload)
                reload();
            done.resolve(false);
        });
    return done.future();
}

bool SettingsBloc::editAccount()
{
    if (!hasAccount())
        return false;
    editingAccount_.add(std::make_shared<const accounts::Account>(*account_.value()));
    return true;
}

template <class F>
void SettingsBloc::changeEditing(F change)
{
    if (!editingAccount_.hasValue() || !editingAccount_.value())
        return;
    auto copy = std::make_shared<accounts::Account>(*editingAccount_.value());
    change(*copy);
    editingAccount_.add(copy);
}

void SettingsBloc::changeTitle(const QString& text)
{
    changeEditing([&text](accounts::Account& a) { a.set_title(ss(text)); });
}

void SettingsBloc::changePhone(const QString& text)
{
    changeEditing([&text](accounts::Account& a) { a.mutable_contacts()->set_phone(ss(text)); });
}

void SettingsBloc::changeFax(const QString& text)
{
    changeEditing([&text](accounts::Account& a) { a.mutable_contacts()->set_fax(ss(text)); });
}

void SettingsBloc::changeEmail(const QString& text)
{
    changeEditing([&text](accounts::Account& a) { a.mutable_contacts()->set_email(ss(text)); });
}

void SettingsBloc::changeAddress(const QString& text)
{
    changeEditing([&text](accounts::Account& a) { a.mutable_contacts()->set_address(ss(text)); });
}

void SettingsBloc::changeInvoiceNote(const QString& text)
{
    changeEditing([&text](accounts::Account& a) { a.set_invoice_permanent_note(ss(text)); });
}

void SettingsBloc::changeStatementNote(const QString& text)
{
    changeEditing([&text](accounts::Account& a) { a.set_statement_email_body(ss(text)); });
}

rx::Future<bool> SettingsBloc::completeEditAccount()
{
    if (!hasAccount() || !editingAccount_.hasValue() || !editingAccount_.value())
        return rx::Future<bool>::ready(false);
    // The edited fields go onto the account as it is now, so a logo stored meanwhile stays.
    accounts::Account copy = *account_.value();
    const auto& edited = *editingAccount_.value();
    copy.set_title(edited.title());
    copy.set_invoice_permanent_note(edited.invoice_permanent_note());
    copy.set_statement_email_body(edited.statement_email_body());
    auto* contacts = copy.mutable_contacts();
    contacts->set_phone(edited.contacts().phone());
    contacts->set_fax(edited.contacts().fax());
    contacts->set_email(edited.contacts().email());
    contacts->set_address(edited.contacts().address());
    return saveAccount(copy).map([](bool ok) {
        consolePrint(ok ? u"updateAccount"_s : u"error updateAccount : the account was not saved"_s);
        return ok;
    });
}

// ---- limits and barcode type -----------------------------------------------------------

void SettingsBloc::selectType(SelectType type)
{
    selectType_.add(type);
}

void SettingsBloc::setCheck(bool value)
{
    check_.add(value);
}

void SettingsBloc::isSelectValue()
{
    if (!hasAccount() || !selectType_.hasValue())
        return;
    const auto& a = *account_.value();
    check_.add(selectType_.value() == SelectType::barcode ? a.barcode_field() == enums::POS : a.limit_to_par());
}

rx::Future<bool> SettingsBloc::updateSelect()
{
    if (!hasAccount() || !selectType_.hasValue() || !check_.hasValue())
        return rx::Future<bool>::ready(false);
    accounts::Account copy = *account_.value();
    if (selectType_.value() == SelectType::barcode)
        copy.set_barcode_field(check_.value() ? enums::POS : enums::VEQ);
    else
        copy.set_limit_to_par(check_.value());
    return saveAccount(copy).map([](bool ok) {
        consolePrint(ok ? u"par linits upload"_s : u"error par limits : the account was not saved"_s);
        return ok;
    });
}

// ---- reason codes ----------------------------------------------------------------------

std::vector<ReasonCodeErrors> SettingsBloc::reasonCodeChecks(const UIReasonCode& code)
{
    std::vector<ReasonCodeErrors> out;
    if (code.name.isEmpty())
        out.push_back(ReasonCodeErrors::nameIsEmpty);
    if (!code.locationType)
        out.push_back(ReasonCodeErrors::emptyLocationType);
    else if (*code.locationType == LocationType::pointOfSale && !code.posType)
        out.push_back(ReasonCodeErrors::emptyPosType);
    return out;
}

void SettingsBloc::createReasonCode()
{
    editedReasonCode_.add(UIReasonCode());
    reasonCodeErrors_.add({});
}

namespace {
template <class F>
void changeCode(const rx::BehaviorSubject<UIReasonCode>& subject, const rx::BehaviorSubject<std::vector<ReasonCodeErrors>>& errors, F change)
{
    UIReasonCode code = subject.valueOr(UIReasonCode());
    change(code);
    subject.add(code);
    errors.add({});
}
} // namespace

void SettingsBloc::changeReasonCodeName(const QString& name)
{
    changeCode(editedReasonCode_, reasonCodeErrors_, [&name](UIReasonCode& c) { c.name = name; });
}

void SettingsBloc::changeReasonCodeKind(const QString& kind)
{
    changeCode(editedReasonCode_, reasonCodeErrors_, [&kind](UIReasonCode& c) { c.kind = kind; });
}

void SettingsBloc::changeReasonCodeLocationType(std::optional<LocationType> type)
{
    changeCode(editedReasonCode_, reasonCodeErrors_, [type](UIReasonCode& c) {
        c.locationType = type;
        if (type != LocationType::pointOfSale)
            c.posType.reset();
    });
}

void SettingsBloc::changeReasonCodePosType(std::optional<PosType> type)
{
    changeCode(editedReasonCode_, reasonCodeErrors_, [type](UIReasonCode& c) { c.posType = type; });
}

rx::Future<bool> SettingsBloc::saveReasonCode()
{
    const UIReasonCode code = editedReasonCode_.valueOr(UIReasonCode());
    const auto errors = reasonCodeChecks(code);
    if (!errors.empty()) {
        reasonCodeErrors_.add(errors);
        return rx::Future<bool>::ready(false);
    }
    auto list = reasonCodes_.valueOr({});
    list.push_back(code);
    std::vector<accounts::ReasonCode> out;
    for (const auto& c : list)
        out.push_back(c.toGrpc());
    if (!backend_.upsertReasonCodes)
        return rx::Future<bool>::ready(false);
    // The list shows the new code once the backend holds it (the reload after the save).
    return backend_.upsertReasonCodes(out);
}

rx::Future<bool> SettingsBloc::deleteReasonCode(int index)
{
    auto list = reasonCodes_.valueOr({});
    if (index < 0 || index >= static_cast<int>(list.size()) || !backend_.upsertReasonCodes)
        return rx::Future<bool>::ready(false);
    list.erase(list.begin() + index);
    std::vector<accounts::ReasonCode> out;
    for (const auto& c : list)
        out.push_back(c.toGrpc());
    return backend_.upsertReasonCodes(out);
}

// ---- images ----------------------------------------------------------------------------

std::vector<ImageErrors> SettingsBloc::imageChecks(const std::optional<QString>& file, const std::optional<QString>& name)
{
    std::vector<ImageErrors> out;
    if (!file || file->isEmpty())
        out.push_back(ImageErrors::emptyImage);
    if (!name || name->isEmpty())
        out.push_back(ImageErrors::titleIsEmpty);
    return out;
}

void SettingsBloc::resetProductImage()
{
    productImage_.add(UIProductImage());
    productImageErrors_.add({});
}

void SettingsBloc::resetAccountImage()
{
    accountImage_.add(UIAccountImage::newUpload());
    accountImageErrors_.add({});
}

void SettingsBloc::changeImageTitle(const QString& title)
{
    UIProductImage image = productImage_.valueOr(UIProductImage());
    image.title = title;
    productImage_.add(image);
    productImageErrors_.add({});
}

void SettingsBloc::changeProductImageFile(const QString& file)
{
    UIProductImage image = productImage_.valueOr(UIProductImage());
    image.file = file;
    productImage_.add(image);
    productImageErrors_.add({});
}

void SettingsBloc::changeAccountImageFile(const QString& file)
{
    UIAccountImage image = accountImage_.valueOr(UIAccountImage::newUpload());
    image.file = file;
    accountImage_.add(image);
    accountImageErrors_.add({});
}

bool SettingsBloc::validateImageData()
{
    const auto image = productImage_.valueOrNull();
    const auto errors = imageChecks(image ? image->file : std::nullopt, image ? image->title : std::nullopt);
    if (errors.empty())
        return true;
    productImageErrors_.add(errors);
    return false;
}

bool SettingsBloc::validateAccountImageData()
{
    const auto image = accountImage_.valueOrNull();
    const auto errors = imageChecks(image ? image->file : std::nullopt, image ? std::optional<QString>(image->name) : std::nullopt);
    if (errors.empty())
        return true;
    accountImageErrors_.add(errors);
    return false;
}

rx::Future<bool> SettingsBloc::uploadImageData()
{
    if (!backend_.uploadImage || !productImage_.hasValue())
        return rx::Future<bool>::ready(false);
    UIProductImage image = productImage_.value();
    // The upload is declared as JPEG: a PNG or BMP goes as a JPEG copy.
    const auto jpeg = image.file ? jpegfiles::uploadableJpeg(*image.file) : std::nullopt;
    if (!jpeg) {
        consolePrint(u"Uploading image stream exception: the file is no image"_s);
        return rx::Future<bool>::ready(false);
    }
    image.file = jpeg;
    return backend_.uploadImage(image);
}

rx::Future<bool> SettingsBloc::uploadAccountImageData()
{
    if (!backend_.uploadAccountImage || !accountImage_.hasValue())
        return rx::Future<bool>::ready(false);
    UIAccountImage image = accountImage_.value();
    const auto jpeg = image.file ? jpegfiles::uploadableJpeg(*image.file) : std::nullopt;
    if (!jpeg) {
        consolePrint(u"Uploading image stream exception: the file is no image"_s);
        return rx::Future<bool>::ready(false);
    }
    image.file = jpeg;
    auto reload = backend_.getAccount;
    return backend_.uploadAccountImage(image).map([this, reload](bool ok) {
        if (ok)
            accountImage_.add(UIAccountImage::newUpload());
        if (reload)
            reload();
        return ok;
    });
}

} // namespace olp
