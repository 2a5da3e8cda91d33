#include "pages/settings/AccountDetailsPage.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "documents/DocumentCommon.h"
#include "models/ProtoStrings.h"
#include "pages/settings/SettingsFrame.h"
#include "ui/EditDialog.h"
#include "ui/inputs/AppTextField.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

constexpr int kStatementNoteLimit = 1000;

QWidget* loadingBox()
{
    auto* box = new QWidget();
    auto* col = new QVBoxLayout(box);
    auto* bar = new QProgressBar();
    bar->setObjectName(u"settingsLoading"_s);
    bar->setRange(0, 0);
    bar->setMaximumWidth(160);
    bar->setTextVisible(false);
    col->addStretch(1);
    col->addWidget(bar, 0, Qt::AlignCenter);
    col->addStretch(1);
    return box;
}

} // namespace

AccountDetailsPanel::AccountDetailsPanel(std::shared_ptr<SettingsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(u"accountDetailsPanel"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    stack_ = new QStackedWidget();
    stack_->addWidget(loadingBox());

    auto* details = new QWidget();
    auto* detailsColumn = new QVBoxLayout(details);
    detailsColumn->setContentsMargins(16, 16, 16, 16);
    detailsColumn->setSpacing(12);
    logo_ = new QLabel();
    logo_->setObjectName(u"accountLogo"_s);
    logo_->setFixedSize(100, 100);
    logo_->setScaledContents(false);
    logo_->setAlignment(Qt::AlignCenter);
    auto* logoCard = new ZizidCard(logo_);
    detailsColumn->addWidget(logoCard, 0, Qt::AlignHCenter);

    auto* table = new QWidget();
    auto* grid = new QVBoxLayout(table);
    grid->setContentsMargins(16, 8, 16, 8);
    grid->setSpacing(0);
    const QStringList labels{u"Title"_s, u"Phone"_s, u"Fax"_s, u"Email"_s, u"Address"_s, u"Time Zone"_s};
    for (int i = 0; i < labels.size(); ++i) {
        auto* row = new QWidget();
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 12, 0, 12);
        auto* name = new QLabel(labels[i]);
        name->setStyleSheet(u"font-size: 15px;"_s);
        auto* value = new QLabel();
        value->setObjectName(u"accountValue"_s);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setStyleSheet(u"color: grey; font-size: 15px;"_s);
        line->addWidget(name, 2);
        line->addWidget(value, 5);
        grid->addWidget(row);
        if (i + 1 < labels.size()) {
            auto* divider = new QWidget();
            divider->setFixedHeight(1);
            divider->setStyleSheet(u"background: #E0E0E0;"_s);
            grid->addWidget(divider);
        }
        rows_.push_back({labels[i], value});
    }
    grid->addStretch(1);
    detailsColumn->addWidget(new ZizidCard(table), 1);
    stack_->addWidget(details);
    col->addWidget(stack_);

    subscriptions_ += bloc_->accountEditor().account().listen([this](const Shared<accounts::Account>& account) {
        if (account)
            showAccount(*account);
    });
}

bool AccountDetailsPanel::isLoading() const
{
    return stack_->currentIndex() == 0;
}

QString AccountDetailsPanel::value(const QString& label) const
{
    for (const auto& [name, l] : rows_)
        if (name == label)
            return l->text();
    return QString();
}

void AccountDetailsPanel::showAccount(const accounts::Account& account)
{
    const auto& c = account.contacts();
    const QStringList values{qs(account.title()), qs(c.phone()), qs(c.fax()), qs(c.email()), qs(c.address()),
                             qs(account.time_zone()).replace(u'_', u' ')};
    for (int i = 0; i < rows_.size(); ++i)
        rows_[i].second->setText(values[i]);
    const QString logo = qs(c.logo());
    networkimage::showOn(logo_, logo.isEmpty() ? QString() : storedImageAddress(logo));
    stack_->setCurrentIndex(1);
}

QString AccountDetailsEditor::statementNoteError(const QString& note)
{
    return note.size() > kStatementNoteLimit ? u"Statement not cannot exceed 1000 characters"_s : QString();
}

AccountDetailsEditor::AccountDetailsEditor(std::shared_ptr<SettingsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(u"editAddressDetailsPage"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget();
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(16, 8, 16, 8);
    col->setSpacing(16);
    const Shared<accounts::Account> start = bloc_->accountEditor().editingAccount().valueOr(nullptr);
    const accounts::Account a = start ? *start : accounts::Account();
    struct Spec {
        QString label;
        QString text;
        std::optional<int> lines;
        void (AccountEditorState::*change)(const QString&);
    };
    const Spec specs[] = {
        {u"Title"_s, qs(a.title()), 3, &AccountEditorState::changeTitle},
        {u"Phone"_s, qs(a.contacts().phone()), 1, &AccountEditorState::changePhone},
        {u"Fax"_s, qs(a.contacts().fax()), 1, &AccountEditorState::changeFax},
        {u"Email"_s, qs(a.contacts().email()), 1, &AccountEditorState::changeEmail},
        {u"Address"_s, qs(a.contacts().address()), 7, &AccountEditorState::changeAddress},
        {u"Invoice Note"_s, qs(a.invoice_permanent_note()), 7, &AccountEditorState::changeInvoiceNote},
        {u"Statement Note"_s, qs(a.statement_email_body()), 7, &AccountEditorState::changeStatementNote},
    };
    for (const auto& spec : specs) {
        AppTextFieldOptions options;
        options.labelText = spec.label;
        options.maxLines = spec.lines;
        auto change = spec.change;
        auto target = bloc_;
        options.onChanged = [target, change](const QString& text) { (target->accountEditor().*change)(text); };
        auto* field = new AppTextField(options);
        field->setText(spec.text);
        col->addWidget(field);
        fields_.push_back({spec.label, field});
    }
    col->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll);

    subscriptions_ += bloc_->accountEditor().editingAccount().listen([this](const Shared<accounts::Account>& copy) {
        if (!copy)
            return;
        const QString error = statementNoteError(qs(copy->statement_email_body()));
        field(u"Statement Note"_s)->setErrorText(error.isEmpty() ? std::nullopt : std::optional<QString>(error));
    });
}

AppTextField* AccountDetailsEditor::field(const QString& label) const
{
    for (const auto& [name, f] : fields_)
        if (name == label)
            return f;
    return nullptr;
}

void openAccountEditor(QWidget* from, const QString& title)
{
    auto bloc = blocProvider().settings();
    if (!bloc || !bloc->accountEditor().editAccount())
        return;
    auto editor = std::make_shared<EditDialogHandle>();
    auto busy = std::make_shared<bool>(false);
    EditDialogOptions options;
    options.width = 500;
    options.titleText = title;
    options.onDone = [bloc, editor, busy]() {
        if (*busy)
            return;
        *busy = true;
        bloc->accountEditor().completeEditAccount().then([editor, busy](bool ok) {
            *busy = false;
            if (ok)
                editor->close();
        });
    };
    *editor = showEditDialog(new AccountDetailsEditor(bloc), from, std::move(options));
}

QWidget* makeAccountDetailsPage()
{
    auto* edit = settingsBarAction(u"Edit"_s, {});
    auto* frame = settingsPage(u"Account Details"_s, new AccountDetailsPanel(blocProvider().settings()), edit);
    QObject::connect(edit, &QPushButton::clicked, frame, [frame]() { openAccountEditor(frame, u"Edit Account Details"_s); });
    return frame;
}

} // namespace olp
