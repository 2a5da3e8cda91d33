/*
 * Edits a vendor through the bloc's editor state instead of keeping a copy in the page.
 * openVendorEditor first puts a vendor or a blank one into that state, then shows the page in a
 * dialog. Each text change or method tap goes to the editor state, and the method checks and error
 * texts come back through listeners. Done validates, uploads and closes the dialog once the upload
 * reports success.
 */
#include "pages/vendors/EditVendorPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/vendors/VendorsBloc.h"
#include "models/UIVendor.h"
#include "ui/EditDialog.h"
#include "ui/inputs/AppTextField.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// A row of the methods checklist: the method and a red check when the vendor has it.
class MethodRow : public QWidget {
public:
    // The row only reports taps and never flips its own check. The tap changes the edited vendor,
    // and showMethods then sets the check from that vendor.
    MethodRow(const QString& method, std::function<void()> onTap, QWidget* parent = nullptr) : QWidget(parent), onTap_(std::move(onTap))
    {
        // Spaces are dropped from the object name, so "Web Portal" gives vendorMethod_WebPortal.
        setObjectName(QStringLiteral("vendorMethod_") + QString(method).remove(QLatin1Char(' ')));
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("background: white; border-bottom: 1px solid #e0e0e0;"));
        setFixedHeight(45);
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 0, 12, 0);
        auto* label = ZizidTheme::label(method, ZizidTheme::bodyText(18, 400, Qt::black));
        // The row's style sheet has no selector, so its bottom border would also be drawn on the
        // child labels. Both labels switch it off.
        label->setStyleSheet(QStringLiteral("border: none;"));
        row->addWidget(label, 1);
        check_ = ZizidTheme::label(QStringLiteral("✓"), ZizidTheme::bodyText(18, 700, QColor(0xDB, 0x28, 0x00)));
        check_->setStyleSheet(QStringLiteral("border: none;"));
        check_->setObjectName(QStringLiteral("vendorMethodCheck"));
        row->addWidget(check_);
    }
    void setChecked(bool checked) { check_->setVisible(checked); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QWidget::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
    QLabel* check_ = nullptr;
};

} // namespace

// The order matters beyond display: methodChecks_ is filled in this order, and showMethods pairs
// the two by index. The same strings are passed to changeVendorMethod and looked up in the
// vendor's method list, so changing a text here affects both.
const QStringList& EditVendorPage::methods()
{
    static const QStringList list{QStringLiteral("Web Portal"), QStringLiteral("Email"), QStringLiteral("Fax"), QStringLiteral("Phone")};
    return list;
}

EditVendorPage::EditVendorPage(std::shared_ptr<VendorsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editVendorPage"));
    setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* form = new QWidget();
    auto* fields = new QVBoxLayout(form);
    fields->setContentsMargins(8, 8, 8, 8);
    fields->setSpacing(16);
    // The field texts are read here once, so the editor state must already hold the vendor when
    // the page is constructed.
    const auto edited = bloc_->vendorEditor().editingVendor().valueOr(nullptr);
    // The field and row callbacks hold the bloc weakly, so they don't prolong its life, and a
    // change arriving after it is gone is dropped.
    std::weak_ptr<VendorsBloc> weak = bloc_;
    // Creates one labelled field, fills it and appends it to the form. The change argument is a
    // pointer to the VendorEditorState method that receives the text, so a new field needs only
    // one more call with its setter.
    auto field = [&](const QString& name, const QString& label, void (VendorEditorState::*change)(const QString&),
                     const std::optional<QString>& value) {
        AppTextFieldOptions options;
        options.labelText = label;
        options.onChanged = [weak, change](const QString& text) {
            if (auto b = weak.lock())
                (b->vendorEditor().*change)(text);
        };
        auto* f = new AppTextField(options);
        f->setObjectName(name);
        f->setText(value.value_or(QString()));
        fields->addWidget(f);
        return f;
    };
    // Without an edited vendor the fields read from this default one. The reference v stays valid
    // through the constructor because edited holds the shared pointer.
    const UIVendor none;
    const UIVendor& v = edited ? *edited : none;
    code_ = field(QStringLiteral("vendorCode"), QStringLiteral("Code"), &VendorEditorState::changeVendorCode, v.code);
    title_ = field(QStringLiteral("vendorTitle"), QStringLiteral("Title"), &VendorEditorState::changeVendorTitle, v.title);
    field(QStringLiteral("vendorAddress"), QStringLiteral("Address"), &VendorEditorState::changeVendorAddress, v.address);
    field(QStringLiteral("vendorPhone"), QStringLiteral("Phone"), &VendorEditorState::changeVendorPhone, v.phone);
    field(QStringLiteral("vendorEmail"), QStringLiteral("Email"), &VendorEditorState::changeVendorEmail, v.email);
    field(QStringLiteral("vendorContactPerson"), QStringLiteral("Contact Person"), &VendorEditorState::changeVendorContactPerson, v.contactPersonName);
    field(QStringLiteral("vendorAccountNumber"), QStringLiteral("Account Number"), &VendorEditorState::changeVendorAccountNumber, v.accountNumber);
    field(QStringLiteral("vendorCustomerNumber"), QStringLiteral("Customer number"), &VendorEditorState::changeVendorCustomerNumber, v.customerNumber);
    field(QStringLiteral("vendorOrderFrequency"), QStringLiteral("Order Frequency"), &VendorEditorState::changeVendorOrderFrequency, v.orderFrequency);
    field(QStringLiteral("vendorDelivery"), QStringLiteral("Delivery"), &VendorEditorState::changeVendorDelivery, v.delivery);
    field(QStringLiteral("vendorNotes"), QStringLiteral("Notes"), &VendorEditorState::changeVendorNotes, v.notes);

    auto* methodsBox = new QWidget();
    auto* methodsCol = new QVBoxLayout(methodsBox);
    methodsCol->setContentsMargins(0, 0, 0, 0);
    methodsCol->setSpacing(0);
    for (const auto& method : methods()) {
        auto* row = new MethodRow(method, [weak, method]() {
            if (auto b = weak.lock())
                b->vendorEditor().changeVendorMethod(method);
        });
        // Rows are stored in the order of methods(), which showMethods relies on.
        methodChecks_.push_back(row);
        methodsCol->addWidget(row);
    }
    fields->addWidget(methodsBox);
    fields->addStretch(1);
    scroll->setWidget(form);
    outer->addWidget(scroll);

    // Only the checks follow later changes of the edited vendor. The text fields are not written
    // back, so typing is not disturbed by the update it causes.
    bloc_->vendorEditor().editingVendor().listen(this, [this](const std::shared_ptr<UIVendor>&) { showMethods(); });
    // Each report sets both fields: an error that is no longer in the list becomes nullopt, which
    // clears its text.
    bloc_->vendorEditor().editingVendorErrors().listen(this, [this](const std::vector<EditingVendorError>& errors) {
        const auto has = [&errors](EditingVendorError e) { return std::find(errors.begin(), errors.end(), e) != errors.end(); };
        code_->setErrorText(has(EditingVendorError::emptyCode) ? std::optional<QString>(vendorrules::vendorErrorText(EditingVendorError::emptyCode))
                                                               : std::nullopt);
        title_->setErrorText(has(EditingVendorError::emptyTitle)
                                 ? std::optional<QString>(vendorrules::vendorErrorText(EditingVendorError::emptyTitle))
                                 : std::nullopt);
    });
    showMethods();
}

// Row i stands for methods()[i]. If the vendor's method list holds "Email" and "Phone", rows 1 and
// 3 are checked. With no edited vendor, every check is hidden.
void EditVendorPage::showMethods()
{
    const auto v = bloc_->vendorEditor().editingVendor().valueOr(nullptr);
    for (std::size_t i = 0; i < methodChecks_.size(); ++i)
        static_cast<MethodRow*>(methodChecks_[i])->setChecked(v && v->method.contains(methods()[static_cast<int>(i)]));
}

void openVendorEditor(QWidget* from, const std::shared_ptr<VendorsBloc>& bloc, const std::shared_ptr<UIVendor>& vendor)
{
    if (!bloc)
        return;
    // The editor state is set before EditVendorPage is constructed below, since its constructor
    // takes the field texts from there.
    if (vendor)
        bloc->vendorEditor().editVendor(*vendor);
    else
        bloc->vendorEditor().createVendor();
    // onDone needs the dialog's handle, but the handle exists only after showEditDialog returns.
    // The shared object is captured empty and assigned at the end.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 400;
    options.titleText = vendor ? QStringLiteral("Edit Vendor") : QStringLiteral("Add Vendor");
    std::weak_ptr<VendorsBloc> weak = bloc;
    // A failed validation returns before any upload and leaves the dialog open, with the errors
    // reaching the page through its error listener.
    options.onDone = [weak, handle]() {
        auto b = weak.lock();
        if (!b || !b->vendorEditor().validateVendor())
            return;
        // A refused save keeps the dialog open with what was typed.
        b->vendorEditor().uploadVendor().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditVendorPage(bloc), from, std::move(options));
}

} // namespace olp
