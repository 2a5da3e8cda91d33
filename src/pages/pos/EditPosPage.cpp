#include "pages/pos/EditPosPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UITax.h"
#include "pages/pos/PosTypeSinglePicker.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/CustomerLocationPicker.h"
#include "ui/pickers/CustomerPicker.h"
#include "ui/pickers/UITaxAreaPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

bool hasError(const std::optional<std::vector<EditingPosError>>& errors, EditingPosError e)
{
    return errors && std::find(errors->begin(), errors->end(), e) != errors->end();
}

std::optional<QString> errorIf(const std::optional<std::vector<EditingPosError>>& errors, EditingPosError e, const QString& text)
{
    return hasError(errors, e) ? std::optional<QString>(text) : std::nullopt;
}

QString taxLevelText(TaxType t)
{
    switch (t) {
    case TaxType::state: return QStringLiteral("State");
    case TaxType::city: return QStringLiteral("City");
    case TaxType::county: return QStringLiteral("County");
    }
    return QString();
}

} // namespace

EditPosPage::EditPosPage(UIPosPtr pos, QWidget* parent) : QWidget(parent), creating_(!pos)
{
    setObjectName(QStringLiteral("editPosPage"));
    auto poses = blocProvider().poses();
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* form = new QWidget(scroll);
    column_ = new QVBoxLayout(form);
    scroll->setWidget(form);
    outer->addWidget(scroll);

    auto field = [form](const QString& label, std::function<void(const QString&)> changed, bool number = false) {
        AppTextFieldOptions o;
        o.labelText = label;
        o.onChanged = std::move(changed);
        if (number)
            o.keyboardType = AppKeyboardType::number;
        auto* f = new AppTextField(o, form);
        f->setObjectName(QStringLiteral("field") + QString(label).remove(QLatin1Char(' ')));
        return f;
    };
    code_ = field(QStringLiteral("POS Code"), [poses](const QString& t) { poses->changePosCode(t); });
    title_ = field(QStringLiteral("POS Title"), [poses](const QString& t) { poses->changePosTitle(t); });
    telemeter_ = field(QStringLiteral("Telemeter Identifier"), [poses](const QString& t) { poses->changeTelemeterIdentifier(t); });
    canteen_ = field(QStringLiteral("Canteen One ID"), [poses](const QString& t) { poses->changeCanteenOneId(t); });
    vdiProvider_ = field(QStringLiteral("VDI MMS Provider Id"), [poses](const QString& t) { poses->changeVdiMmsProviderId(t); }, true);
    // The fields are filled once; what the user types stays.
    if (pos) {
        code_->setText(pos->code);
        title_->setText(pos->title);
        telemeter_->setText(pos->telemeterIdentifier.value_or(QString()));
        canteen_->setText(pos->canteenOneMgmtId.value_or(QString()));
        vdiProvider_->setText(QString::number(pos->vdiMmsProviderId));
    }
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(code_, 1);
    codeRow->addWidget(title_, 2);
    column_->addLayout(codeRow);
    column_->addWidget(telemeter_);
    column_->addWidget(canteen_);
    sections_ = new QWidget(form);
    sections_->setLayout(new QVBoxLayout);
    sections_->layout()->setContentsMargins(0, 0, 0, 0);
    column_->addWidget(sections_);
    column_->addWidget(vdiProvider_);
    column_->addStretch();

    QPointer<EditPosPage> self(this);
    poses->editingPos().listen(this, [self](const UIPosPtr&) {
        if (self)
            self->rebuildSections();
    });
    poses->editingPosErrors().listen(this, [self](const auto&) {
        if (self)
            self->rebuildSections();
    });
}

QStringList EditPosPage::shownErrors() const
{
    QStringList out;
    for (auto* f : {code_, title_, telemeter_})
        if (f->errorText())
            out << *f->errorText();
    for (auto* l : sections_->findChildren<QLabel*>(QStringLiteral("sectionError")))
        out << l->text();
    return out;
}

void EditPosPage::rebuildSections()
{
    auto poses = blocProvider().poses();
    const auto copy = poses->editingPos().valueOr(nullptr);
    const auto errors = poses->editingPosErrors().valueOr(std::nullopt);
    code_->setErrorText(errorIf(errors, EditingPosError::existingCode, QStringLiteral("Code already exist")));
    title_->setErrorText(errorIf(errors, EditingPosError::emptyTitle, QStringLiteral("Title cannot be blank")));
    telemeter_->setErrorText(
        errorIf(errors, EditingPosError::existingTelemeterIdentifier, QStringLiteral("Telemeter Identifier already exist")));
    while (auto* item = sections_->layout()->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    if (!copy)
        return;
    const bool machine = !copy->posType || copy->posType == PosType::vending || copy->posType == PosType::food;
    telemeter_->setVisible(machine);
    auto* box = sections_->layout();
    QPointer<EditPosPage> self(this);
    auto errorLabel = [this](const QString& text) {
        auto* l = ZizidTheme::label(text, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kBrand)), sections_);
        l->setObjectName(QStringLiteral("sectionError"));
        return l;
    };
    auto section = [this, box](const QString& heading, const QString& value, std::function<void()> onAdd, std::function<void()> onClear) {
        box->addWidget(ZizidTheme::label(heading, ZizidTheme::bodyText(16, 600), sections_));
        auto* row = new QWidget(sections_);
        row->setObjectName(QStringLiteral("section") + QString(heading).remove(QLatin1Char(' ')));
        auto* line = new QHBoxLayout(row);
        if (value.isEmpty()) {
            auto* add = new QPushButton(QStringLiteral("+  Add"), row);
            add->setEnabled(static_cast<bool>(onAdd));
            connect(add, &QPushButton::clicked, row, [onAdd]() {
                if (onAdd)
                    onAdd();
            });
            line->addWidget(add);
        } else {
            line->addWidget(ZizidTheme::label(value, ZizidTheme::bodyText(15), row), 1);
            auto* clear = new QPushButton(QStringLiteral("\u2715"), row);
            clear->setObjectName(QStringLiteral("clear"));
            clear->setStyleSheet(ZizidTheme::themed(QStringLiteral("color:$brand; border:none;")));
            connect(clear, &QPushButton::clicked, row, [onClear]() { onClear(); });
            line->addWidget(clear);
        }
        box->addWidget(row);
    };
    // VDI market id: read-only, a tap copies it.
    auto* vdi = new QPushButton(QStringLiteral("VDI Market Id: ") + copy->vdiMarketId.value_or(QString()) + QStringLiteral("   Copy"), sections_);
    vdi->setObjectName(QStringLiteral("vdiMarketId"));
    vdi->setFlat(true);
    const QString marketId = copy->vdiMarketId.value_or(QString());
    connect(vdi, &QPushButton::clicked, this, [marketId]() { platform().clipboard().setText(marketId); });
    box->addWidget(vdi);

    QString location;
    if (copy->customerLocation)
        location = qs(copy->customerLocation->title()) + QStringLiteral("\n") +
                   QStringList{qs(copy->customerLocation->address()), qs(copy->customerLocation->city()), qs(copy->customerLocation->zip())}.join(
                       QStringLiteral(", "));
    section(QStringLiteral("Location"), location,
            [self, poses]() {
                if (!self)
                    return;
                Navigator* nav = Navigator::of(self);
                if (!nav)
                    return;
                QPointer<Navigator> navigator(nav);
                nav->push(new CustomerPicker([navigator, poses](const std::shared_ptr<UICustomer>& customer) {
                    if (!navigator || !customer)
                        return;
                    std::vector<customers::Location> locations;
                    for (const auto& group : customer->posGroups())
                        if (group.location)
                            locations.push_back(*group.location);
                    navigator->push(new CustomerLocationPicker(locations, [navigator, poses, customer](const customers::Location& l) {
                        if (auto p = poses->editingPos().valueOr(nullptr)) {
                            p->customerLocation = l;
                            poses->republishEditingPos(true);
                        }
                        if (navigator) {
                            navigator->pop();
                            navigator->pop();
                        }
                    }));
                }));
            },
            [poses]() { poses->clearCustomerLocation(); });
    if (hasError(errors, EditingPosError::emptyLocation))
        box->addWidget(errorLabel(QStringLiteral("Pick POS location ")));

    const QString tax = copy->taxArea ? (copy->taxArea->code.isEmpty() ? QStringLiteral("Tax Code") : copy->taxArea->code) +
                                            QStringLiteral(" (") + taxLevelText(copy->taxArea->taxType) + QStringLiteral(")")
                                      : QString();
    section(QStringLiteral("Tax Area"), tax,
            [self, poses]() {
                if (!self)
                    return;
                Navigator* nav = Navigator::of(self);
                if (!nav)
                    return;
                QPointer<Navigator> navigator(nav);
                nav->push(new UITaxAreaPicker([navigator, poses](const UITaxAreaPtr& area) {
                    if (auto p = poses->editingPos().valueOr(nullptr)) {
                        p->taxArea = area;
                        poses->republishEditingPos(true);
                    }
                    if (navigator)
                        navigator->pop();
                }));
            },
            [poses]() {
                if (auto p = poses->editingPos().valueOr(nullptr)) {
                    p->taxArea.reset();
                    poses->republishEditingPos(true);
                }
            });
    if (hasError(errors, EditingPosError::emptyTaxArea))
        box->addWidget(errorLabel(QStringLiteral("Pick Tax Area ")));

    // The kind.
    auto* typeRow = new QPushButton(QStringLiteral("POS Type    ") + (copy->posType ? posTypeLabel(copy->posType) : QStringLiteral("None")) +
                                        QStringLiteral("  \u203A"),
                                    sections_);
    typeRow->setObjectName(QStringLiteral("posTypeRow"));
    typeRow->setFlat(true);
    const auto current = copy->posType;
    connect(typeRow, &QPushButton::clicked, this, [self, poses, current]() {
        if (!self)
            return;
        if (Navigator* nav = Navigator::of(self)) {
            QPointer<Navigator> navigator(nav);
            nav->push(new PosTypeSinglePicker(current, [navigator, poses](PosType t) {
                poses->changePosType(t);
                if (navigator)
                    navigator->pop();
            }));
        }
    });
    box->addWidget(typeRow);
    if (hasError(errors, EditingPosError::emptyType))
        box->addWidget(errorLabel(QStringLiteral("Type must not be empty")));

    auto toggle = [this, box](const QString& label, bool on, std::function<void(bool)> changed) {
        auto* c = new QCheckBox(label, sections_);
        c->setObjectName(QStringLiteral("switch") + QString(label).remove(QLatin1Char(' ')));
        c->setChecked(on);
        connect(c, &QCheckBox::toggled, this, [changed](bool v) { changed(v); });
        box->addWidget(c);
    };
    if (copy->posType == PosType::vending || copy->posType == PosType::food)
        toggle(QStringLiteral("Has DEX"), copy->hasDex, [poses](bool v) { poses->changePosDexAvailability(v); });
    toggle(QStringLiteral("Prekit"), copy->hasPrekit, [poses](bool v) { poses->hasPrekit(v); });
    toggle(QStringLiteral("Active"), copy->posActive, [poses](bool v) { poses->changePosActivity(v); });
    toggle(QStringLiteral("Fully Cashless"), copy->cashlessOnly, [poses](bool v) { poses->changeFullyCashless(v); });
    toggle(QStringLiteral("Use Round Picks"), copy->usePickRounding, [poses](bool v) { poses->toggleDoRounding(v); });
    if (copy->posType == PosType::vending || copy->posType == PosType::food) {
        AppTextFieldOptions o;
        o.labelText = QStringLiteral("Pick Order Trigger");
        o.keyboardType = AppKeyboardType::number;
        o.onChanged = [poses](const QString& t) { poses->changePickOrderTrigger(t); };
        auto* trigger = new AppTextField(o, sections_);
        trigger->setObjectName(QStringLiteral("fieldPickOrderTrigger"));
        trigger->setText(QString::number(copy->pickOrderTrigger));
        if (hasError(errors, EditingPosError::wrongPickOrderTrigger))
            trigger->setErrorText(QStringLiteral("Value shoud be between 0 and 100"));
        box->addWidget(trigger);
    }

    // The open days, Sunday first.
    if (copy->workDays.size() == 7) {
        auto* days = new QWidget(sections_);
        days->setObjectName(QStringLiteral("workDays"));
        auto* row = new QHBoxLayout(days);
        static const char* const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        for (int i : {6, 0, 1, 2, 3, 4, 5}) {
            auto* day = new QCheckBox(QString::fromLatin1(names[i]), days);
            day->setChecked(copy->workDays[static_cast<std::size_t>(i)]);
            connect(day, &QCheckBox::toggled, this, [poses, i](bool open) {
                if (auto p = poses->editingPos().valueOr(nullptr)) {
                    p->workDays[static_cast<std::size_t>(i)] = open;
                    poses->republishEditingPos(false);
                }
            });
            row->addWidget(day);
        }
        box->addWidget(days);
    }
}

} // namespace olp
