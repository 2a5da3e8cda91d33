/*
 * Builds the account form and sends each change straight to the editor bloc, so the page keeps no
 * draft of its own. The text fields are filled once from the customer being edited, while the
 * payment values, tags and field errors follow the bloc through listeners. Email rows and the tags
 * editor sit in layouts of their own and are rebuilt in place. The fields map, keyed by label
 * text, links the fields to the error listener.
 */
#include "pages/accounts/EditCustomerPage.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/accounts/CustomersBloc.h"
#include "models/Receivables.h"
#include "pages/accounts/EditorFieldRows.h"
#include "pages/accounts/PaymentPeriodPicker.h"
#include "pages/accounts/PaymentTypePicker.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/TagsEditor.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// The form's white sheet. It paints its background rather than filling it, and the scroll
// area's viewport fills none, so neither counts as opaque and scrolling repaints the form
// instead of copying its pixels: a copy carried the dialog's rounded bottom corners (cut
// out of the panel) up into the form's left and right edges.
class EditorSheet : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Covers the whole sheet on every paint, since the automatic background filling is switched
    // off for it below.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
    }
};

} // namespace

EditCustomerPage::EditCustomerPage(std::shared_ptr<CustomersBloc> bloc, std::function<void()> onArchived, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editCustomerPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new EditorSheet();
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(16, 12, 16, 16);
    column_->setSpacing(8);
    scroll->setWidget(content);
    // After setWidget, which turns the content's background filling on.
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    outer->addWidget(scroll);

    const auto edited = bloc_->editor().customerToEdit().valueOr(nullptr);
    // A copy taken at opening: it gives the fields their first text and decides on the archive
    // button. Later edits do not reach it, so whatever must be current asks the bloc again.
    // Without an edited customer the form starts from a default one.
    const UICustomer c = edited ? *edited : UICustomer();
    // The callbacks below capture this shared pointer by value, which keeps the bloc alive for
    // them without going through the page.
    auto b = bloc_;
    // The label is also the field's key in fields_: the error listener at the end looks up "Title"
    // and "Code" by these exact texts.
    addField(QStringLiteral("Title"), c.title, [b](const QString& v) { b->editor().changeCustomerTitle(v); });
    addField(QStringLiteral("Code"), c.code, [b](const QString& v) { b->editor().changeCustomerCode(v); });
    addField(QStringLiteral("Customer Phone Number"), c.phoneNumber, [b](const QString& v) { b->editor().changeCustomerPhoneNumber(v); });
    addField(QStringLiteral("Contact Name"), c.contactName, [b](const QString& v) { b->editor().changeCustomerContactName(v); });
    // The email rows get a box of their own so that rebuilding them leaves their place between the
    // contact name and the button unchanged.
    auto* emailsBox = new QWidget(content);
    emails_ = new QVBoxLayout(emailsBox);
    emails_->setContentsMargins(0, 0, 0, 0);
    emails_->setSpacing(8);
    column_->addWidget(emailsBox);
    rebuildEmails();
    auto* addEmail = new QPushButton(QStringLiteral("Add Email"), content);
    addEmail->setObjectName(QStringLiteral("addEmail"));
    addEmail->setCursor(Qt::PointingHandCursor);
    addEmail->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { color: $brand; border: none; font-size: 14px; text-align: left; }")));
    connect(addEmail, &QPushButton::clicked, this, [this]() {
        // The bloc gets the new address first, because rebuildEmails draws its rows from the
        // edited customer and would otherwise not see it.
        bloc_->editor().addCustomerEmail();
        rebuildEmails();
    });
    column_->addWidget(addEmail, 0, Qt::AlignLeft);
    addField(QStringLiteral("Web"), c.web, [b](const QString& v) { b->editor().changeCustomerWeb(v); });
    addField(QStringLiteral("Customer Address"), c.address1, [b](const QString& v) { b->editor().changeCustomerAddress1(v); });
    addField(QStringLiteral("Billing Address"), c.address2, [b](const QString& v) { b->editor().changeCustomerAddress2(v); });
    addField(QStringLiteral("Address 3"), c.address3, [b](const QString& v) { b->editor().changeCustomerAddress3(v); });
    addField(QStringLiteral("City"), c.city, [b](const QString& v) { b->editor().changeCustomerCity(v); });
    addField(QStringLiteral("Province"), c.province, [b](const QString& v) { b->editor().changeCustomerProvince(v); });
    addField(QStringLiteral("State"), c.state, [b](const QString& v) { b->editor().changeCustomerState(v); });
    addField(QStringLiteral("Zip code"), c.zipCode, [b](const QString& v) { b->editor().changeCustomerZip(v); });
    // The payment terms open their pickers in the editor's own navigator.
    // A framed row: its label at the left, the current value and an arrow at the right.
    auto addChoiceRow = [this, content](const QString& name, const QString& label, std::function<QWidget*()> makePicker) {
        auto* row = new QPushButton(content);
        row->setObjectName(name);
        row->setCursor(Qt::PointingHandCursor);
        row->setMinimumHeight(44);
        // The object name is put into the selector, so the frame applies to this button alone;
        // each row therefore needs a name of its own.
        row->setStyleSheet(ZizidTheme::themed(QStringLiteral(
            "QPushButton#%1 { padding: 10px; border: 1px solid $grey300; border-radius: 8px; background: white; }").arg(name)));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(10, 6, 10, 6);
        line->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(15, 400, Qt::black), row));
        line->addStretch(1);
        auto* value = ZizidTheme::label(QString(), ZizidTheme::bodyText(15, 400, Qt::black), row);
        value->setObjectName(name + QStringLiteral("Value"));
        line->addWidget(value);
        line->addWidget(ZizidTheme::label(QStringLiteral("\u203A"), ZizidTheme::bodyText(18, 400, QColor(ZizidTheme::kGrey)), row));
        // Mouse events pass through the labels, so the whole row acts as one button. This has to
        // come after the last label is added, as findChildren sees only those that exist by now.
        for (auto* child : row->findChildren<QLabel*>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(row, &QPushButton::clicked, this, [this, makePicker]() {
            // Outside a navigator a click does nothing, and no picker is created that would be
            // left without an owner.
            if (Navigator* nav = Navigator::of(this))
                nav->push(makePicker());
        });
        column_->addWidget(row);
        choiceValues_.insert(label, value);
        return value;
    };
    auto* period = addChoiceRow(QStringLiteral("paymentPeriod"), QStringLiteral("Payment Period"), [b]() -> QWidget* {
        // Asks the bloc at the time of the click rather than using the copy c, so a second opening
        // starts from the period picked before.
        const auto edited = b->editor().customerToEdit().valueOr(nullptr);
        return new PaymentPeriodPicker(edited ? edited->paymentPeriod : std::nullopt,
                                       [b](const QString& v) { b->editor().changeCustomerPaymentPeriod(v); });
    });
    auto* type = addChoiceRow(QStringLiteral("paymentType"), QStringLiteral("Payment Type"), [b]() -> QWidget* {
        const auto edited = b->editor().customerToEdit().valueOr(nullptr);
        return new PaymentTypePicker(edited ? edited->paymentType : std::nullopt,
                                     [b](enums::PaymentType v) { b->editor().changeCustomerPaymentType(v); });
    });
    // These pointers turn null when the labels are deleted, so a customer value that arrives
    // afterwards is ignored instead of written to a dead label.
    QPointer<QLabel> periodValue = period;
    QPointer<QLabel> typeValue = type;
    bloc_->editor().customerToEdit().listen(this, [periodValue, typeValue](const std::shared_ptr<UICustomer>& c) {
        // No value at all reads "None"; an empty period stays an empty value.
        if (periodValue)
            periodValue->setText(c && c->paymentPeriod ? *c->paymentPeriod : QStringLiteral("None"));
        if (typeValue)
            typeValue->setText(c && c->paymentType ? UIPayment::paymentTypeToString(*c->paymentType) : QStringLiteral("None"));
    });
    // Tags, in a framed row under the payment terms.
    auto* tagsCard = new QWidget(content);
    tagsCard->setObjectName(QStringLiteral("tagsRow"));
    tagsCard->setAttribute(Qt::WA_StyledBackground, true);
    tagsCard->setStyleSheet(ZizidTheme::themed(QStringLiteral("#tagsRow { border: 1px solid $grey300; border-radius: 8px; background: white; }")));
    auto* tagsRow = new QHBoxLayout(tagsCard);
    tagsRow->setContentsMargins(10, 6, 10, 6);
    tagsRow->addWidget(ZizidTheme::label(QStringLiteral("Tags: "), ZizidTheme::bodyText(15, 400, Qt::black), tagsCard), 0, Qt::AlignTop);
    tags_ = new QVBoxLayout();
    tags_->setContentsMargins(0, 0, 0, 0);
    // The editor widget itself is put in here by showTags; the stretch factor gives it the width
    // left beside the caption.
    tagsRow->addLayout(tags_, 1);
    column_->addWidget(tagsCard);
    // A new set of offered tags calls showTags, which reads the chosen ones from the edited
    // customer itself.
    bloc_->editor().allTags().listen(this, [this](const CustomerTagsByCategory& offered) { showTags(offered); });

    // The button needs both a callback and a customer with an id other than 0, so an account that
    // is not stored yet offers no archiving.
    if (onArchived && c.id != 0) {
        auto* archive = new QPushButton(QStringLiteral("Archive Account"), content);
        archive->setObjectName(QStringLiteral("archiveAccount"));
        archive->setCursor(Qt::PointingHandCursor);
        archive->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { color: $brand; border: none; font-size: 15px; padding: 8px; }")));
        // The handler works on its own copies of the bloc and the callback and uses no member of
        // the page. The archiving is requested before the callback runs, so the edited customer is
        // still the one on the form.
        connect(archive, &QPushButton::clicked, this, [b, onArchived]() {
            b->editor().archiveEditedCustomer();
            onArchived();
        });
        column_->addWidget(archive, 0, Qt::AlignHCenter);
    }
    column_->addStretch();

    // Each value sets both fields, to a text or to nothing, so an error that is no longer in the
    // list disappears. No list at all counts as no errors. fields_.value gives null for an unknown
    // label, so these two fields must exist before this listener is attached.
    bloc_->editor().customerErrors().listen(this, [this](const std::optional<std::vector<CustomerErrors>>& errors) {
        auto has = [&errors](CustomerErrors e) { return errors && std::find(errors->begin(), errors->end(), e) != errors->end(); };
        fields_.value(QStringLiteral("Title"))->setErrorText(has(CustomerErrors::wrongTitle) ? std::optional(errorText(CustomerErrors::wrongTitle)) : std::nullopt);
        fields_.value(QStringLiteral("Code"))->setErrorText(has(CustomerErrors::wrongCode) ? std::optional(errorText(CustomerErrors::wrongCode)) : std::nullopt);
    });
}

void EditCustomerPage::addField(const QString& label, const QString& value, std::function<void(const QString&)> onChanged)
{
    AppTextFieldOptions options;
    options.labelText = label;
    options.onChanged = std::move(onChanged);
    // The parent is the widget that column_ is installed on, the white sheet, so the field scrolls
    // with the form.
    auto* field = new AppTextField(options, column_->parentWidget());
    field->setText(value);
    column_->addWidget(field);
    // A second field with the same label would replace the first in the map, so labels must be
    // unique across the form, email rows included.
    fields_.insert(label, field);
}

void EditCustomerPage::rebuildEmails()
{
    // Runs before the new rows are made, because they enter fields_ again under the same "Email
    // 1", "Email 2" labels.
    clearFieldRows(emails_, fields_);
    const auto edited = bloc_->editor().customerToEdit().valueOr(nullptr);
    QStringList emails = edited ? edited->emails : QStringList();
    // A customer without addresses still gets one blank row to type in. The blank is added to the
    // local list only; the customer is not changed here.
    if (emails.isEmpty())
        emails << QString();
    for (int i = 0; i < emails.size(); ++i) {
        AppTextFieldOptions options;
        options.labelText = QStringLiteral("Email ") + QString::number(i + 1);
        options.keyboardType = AppKeyboardType::emailAddress;
        auto b = bloc_;
        // The index is the row's place in the email list and is captured by value: the row
        // labelled "Email 2" reports index 1. The rows stay matched to the list because they are
        // rebuilt after an address is added.
        options.onChanged = [b, i](const QString& v) { b->editor().changeCustomerEmail(v, i); };
        auto* field = new AppTextField(options, emails_->parentWidget());
        field->setText(emails[i]);
        emails_->addWidget(field);
        fields_.insert(options.labelText, field);
    }
}

void EditCustomerPage::showTags(const CustomerTagsByCategory& offered)
{
    // Rebuilt only when the chosen values or the offered ones change, not on every keystroke.
    const auto edited = bloc_->editor().customerToEdit().valueOr(nullptr);
    // No edited customer gives no map at all, which is kept apart from a customer whose map is
    // empty.
    std::optional<TagMap> chosen = edited ? std::optional<TagMap>(edited->tags) : std::nullopt;
    QStringList offer;
    for (const auto& [category, values] : offered)
        for (const UITag& tag : values)
            offer << category + QLatin1Char(':') + tag.name;
    const QStringList chosenTexts = tagsEditorChipTexts(chosen);
    // The count check makes the first call build the editor even when nothing is offered or
    // chosen, where both comparisons would already be equal. Afterwards the chosen tags are
    // compared by their chip texts, so a change that leaves these alone keeps the present editor.
    if (tags_->count() > 0 && offer == shownOffer_ && chosenTexts == tagsEditorChipTexts(shownTags_))
        return;
    // Remembers what the new editor is built from, for the comparison in the next call.
    shownTags_ = chosen;
    shownOffer_ = offer;
    // The old editor may be the one whose pick runs now: it goes once the pick is done.
    while (auto* item = tags_->takeAt(0)) {
        if (item->widget()) {
            // deleteLater leaves the old editor in place until control returns to the event loop;
            // hiding it at once keeps it from showing together with the new one.
            item->widget()->hide();
            item->widget()->deleteLater();
        }
        delete item;
    }
    auto b = bloc_;
    // A pick goes to the bloc only. shownTags_ keeps the tags from the last build, so the next
    // call sees the picked ones as a change and rebuilds the editor.
    tagsEditor_ = new TagsEditor(chosen, offered, [b](const TagMap& tags) { b->editor().changeCustomerTags(tags); }, false, this);
    tags_->addWidget(tagsEditor_);
}

} // namespace olp
