/*
 * Builds the form for one point of sale and keeps it in step with the copy held by the bloc. The
 * text fields are created once and send their changes to the bloc, while the sections, rows and
 * switches are torn down and built anew whenever the bloc emits a copy or errors. Many edits
 * change the shared copy in place and republish it, and the form then redraws from that emission.
 * Pickers are pushed on the navigator above the form, and their callbacks guard against the page
 * being gone before they touch it.
 */
#include "pages/pos/EditPosPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/maintenance/EquipmentBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "models/ProtoStrings.h"
#include "models/UICommissionSubsidy.h"
#include "models/UICustomer.h"
#include "models/UIEquipment.h"
#include "models/UIRoute.h"
#include "models/UITax.h"
#include "models/UIWarehouse.h"
#include "pages/pos/CustomerLocationPickerPage.h"
#include "pages/pos/PickOrderTriggerPage.h"
#include "pages/pos/PosEditorRules.h"
#include "pages/pos/PosProductTypePicker.h"
#include "pages/pos/PosTypeSinglePicker.h"
#include "ui/Navigator.h"
#include "ui/ZizidNotification.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/CustomersPicker.h"
#include "ui/pickers/EquipmentPicker.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/pickers/TagsEditor.h"
#include "ui/pickers/UITaxAreaPicker.h"
#include "ui/pickers/WarehousePicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

bool hasError(const std::optional<std::vector<EditingPosError>>& errors, EditingPosError e)
{
    // An absent error list reads the same as an empty one: nothing is marked.
    return errors && std::find(errors->begin(), errors->end(), e) != errors->end();
}

std::optional<QString> errorIf(const std::optional<std::vector<EditingPosError>>& errors, EditingPosError e, const QString& text)
{
    // Returns nullopt when the error is not in the list, so passing the result to a field also
    // removes the text of a mistake that has since been corrected.
    return hasError(errors, e) ? std::optional<QString>(text) : std::nullopt;
}

QString taxLevelText(TaxType t)
{
    // There is no default case, which lets a compiler warn when a new tax level is added without a
    // text; a value outside the three ends up as an empty string.
    switch (t) {
    case TaxType::state: return QStringLiteral("State");
    case TaxType::city: return QStringLiteral("City");
    case TaxType::county: return QStringLiteral("County");
    }
    return QString();
}

void clearLayout(QLayout* layout)
{
    // Used on boxes that hold plain widgets. A widget is hidden at once but deleted later, because
    // the rebuild may have been started by a click on that very widget, whose handler is still
    // running. Without the hide, the old row could stay visible beside its replacement until the
    // event loop deletes it, and shownErrors would still count old error labels.
    while (auto* item = layout->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

} // namespace

// The sections, rows and switches of the form, added in order to one column.
struct EditPosPage::SectionBuilder {
    EditPosPage* page;
    // Must already have a layout, since every method adds to it through box() without a check.
    QWidget* column;

    QLayout* box() const { return column->layout(); }

    // A heading over either the add card or the value with its red clear icon.
    void section(const QString& heading, const QString& value, std::function<void()> onAdd, std::function<void()> onClear) const
    {
        box()->addWidget(ZizidTheme::label(heading, ZizidTheme::bodyText(16, 600), column));
        auto* card = new QWidget(column);
        // The heading is copied because remove() edits in place. "Tax Area" gives
        // "sectionTaxArea", a name without spaces that the style sheet below can use as its id
        // selector.
        card->setObjectName(QStringLiteral("section") + QString(heading).remove(QLatin1Char(' ')));
        card->setAttribute(Qt::WA_StyledBackground);
        // Selecting by id keeps the background and the rounded corners on the card itself; a bare
        // rule would pass down to the label and buttons inside.
        card->setStyleSheet(ZizidTheme::themed(QStringLiteral("#%1 { background: $grey200; border-radius: 10px; }").arg(card->objectName())));
        card->setMinimumHeight(48);
        auto* line = new QHBoxLayout(card);
        // Empty text is the only sign of an unset value, so a caller has to pass some text for a
        // value that is set. That is why a commission rule without a name arrives here as
        // "Commission".
        if (value.isEmpty()) {
            auto* add = new QPushButton(QStringLiteral("+  Add"), card);
            add->setObjectName(QStringLiteral("add"));
            add->setFlat(true);
            // An empty onAdd is allowed and leaves the button visible but disabled.
            add->setEnabled(static_cast<bool>(onAdd));
            QObject::connect(add, &QPushButton::clicked, card, [onAdd]() {
                if (onAdd)
                    onAdd();
            });
            line->addWidget(add, 0, Qt::AlignLeft);
        } else {
            auto* shown = ZizidTheme::label(value, ZizidTheme::bodyText(15), card);
            shown->setObjectName(QStringLiteral("value"));
            line->addWidget(shown, 1);
            auto* clear = new QPushButton(QStringLiteral("\u2715"), card);
            clear->setObjectName(QStringLiteral("clear"));
            clear->setStyleSheet(ZizidTheme::themed(QStringLiteral("color:$brand; border:none;")));
            // Unlike onAdd, onClear is called without a check, and calling an empty std::function
            // throws, so every section that can show a value must supply one.
            QObject::connect(clear, &QPushButton::clicked, card, [onClear]() { onClear(); });
            line->addWidget(clear);
        }
        box()->addWidget(card);
    }

    // A label, the value and a right arrow; a tap opens the value's picker.
    void row(const QString& label, const QString& value, std::function<void()> onTap) const
    {
        auto* button = new QPushButton(column);
        button->setObjectName(QStringLiteral("row") + QString(label).remove(QLatin1Char(' ')));
        button->setFlat(true);
        // The bare value, without the arrow that the visible label appends, so it can be read from
        // the button directly.
        button->setProperty("value", value);
        auto* line = new QHBoxLayout(button);
        line->setContentsMargins(4, 0, 4, 0);
        line->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(16), button), 1);
        line->addWidget(ZizidTheme::label(value + QStringLiteral("  \u203A"), ZizidTheme::bodyText(16), button));
        // A push button takes its size hint from its own text, which is empty here, and not from
        // the layout inside it. The minimum height keeps the two labels from being squashed.
        button->setMinimumHeight(44);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        QObject::connect(button, &QPushButton::clicked, button, [onTap]() { onTap(); });
        box()->addWidget(button);
    }

    void toggle(const QString& label, bool on, std::function<void(bool)> changed) const
    {
        auto* c = new QCheckBox(label, column);
        c->setObjectName(QStringLiteral("switch") + QString(label).remove(QLatin1Char(' ')));
        // Set before the signal is connected. The other way round, building a switch that is on
        // would report a change to the bloc in the middle of a rebuild, and an answer from the
        // bloc could start yet another rebuild.
        c->setChecked(on);
        QObject::connect(c, &QCheckBox::toggled, c, [changed](bool v) { changed(v); });
        box()->addWidget(c);
    }

    void error(const QString& text) const
    {
        auto* l = ZizidTheme::label(text, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kBrand)), column);
        l->setObjectName(QStringLiteral("sectionError"));
        box()->addWidget(l);
    }
};

EditPosPage::EditPosPage(std::shared_ptr<PointOfSalesBloc> poses, std::shared_ptr<EquipmentBloc> equipment, UIPosPtr pos, QWidget* parent)
    : QWidget(parent), poses_(poses), equipment_(std::move(equipment)), creating_(!pos)
{
    setObjectName(QStringLiteral("editPosPage"));
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* form = new QWidget(scroll);
    column_ = new QVBoxLayout(form);
    scroll->setWidget(form);
    outer->addWidget(scroll);

    // Makes one labelled text field that reports its text to the given callback; the object name
    // follows the label, so "POS Code" becomes "fieldPOSCode".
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
    // These callbacks hold the bloc itself and not the page. The parameter is still usable here
    // because it was copied into poses_, while equipment was moved and can only be reached through
    // its member.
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

    // The VDI market id is read-only; a tap copies it.
    AppTextFieldOptions vdi;
    vdi.labelText = QStringLiteral("VDI Market Id");
    vdi.suffixText = QStringLiteral("Copy");
    vdi.readOnly = true;
    QPointer<EditPosPage> self(this);
    vdi.onTap = [self]() {
        if (self)
            self->copyVdiMarketId();
    };
    vdiMarketId_ = new AppTextField(vdi, form);
    vdiMarketId_->setObjectName(QStringLiteral("fieldVDIMarketId"));
    column_->addWidget(vdiMarketId_);

    // Makes an empty box for rebuilt content. Two are needed because the provider id field stands
    // between them: it belongs to the lasting fields and must not be destroyed by a rebuild while
    // the user types in it.
    auto section = [form]() {
        auto* w = new QWidget(form);
        auto* box = new QVBoxLayout(w);
        box->setContentsMargins(0, 0, 0, 0);
        return w;
    };
    sections_ = section();
    column_->addWidget(sections_);
    column_->addWidget(vdiProvider_);
    lowerSections_ = section();
    column_->addWidget(lowerSections_);
    column_->addStretch();

    // Listened to first, so each rebuild sees the marks of the copy it shows.
    poses->allTags().listen(this, [self](const UITagsByCategory& tags) {
        if (self)
            self->allTags_ = tags;
    });
    poses->editingPos().listen(this, [self](const UIPosPtr&) {
        if (self)
            self->rebuildSections();
    });
    // Errors can change while the copy stays the same, so they cause a rebuild of their own.
    poses->editingPosErrors().listen(this, [self](const auto&) {
        if (self)
            self->rebuildSections();
    });
}

void EditPosPage::copyVdiMarketId()
{
    const QString text = vdiMarketId_->text();
    platform().clipboard().setText(text);
    // Static, so the notification object outlives this call; all instances of the page share it.
    static ZizidNotification notification;
    notification.show(
        [](QWidget*) {
            auto* label = new QLabel(QStringLiteral("VDI Market Id is Copied"));
            label->setObjectName(QStringLiteral("vdiCopiedNotice"));
            label->setAlignment(Qt::AlignCenter);
            ZizidTheme::textStyle(16, QColor(Qt::black), 600).applyTo(label);
            return label;
        },
        window(), 3);
}

QStringList EditPosPage::shownErrors() const
{
    QStringList out;
    // Only these three fields are ever given an error text by rebuildSections.
    for (auto* f : {code_, title_, telemeter_})
        if (f->errorText())
            out << *f->errorText();
    // Labels from an earlier rebuild can still be children while they wait for deletion, and they
    // are hidden by then. isHidden is asked instead of isVisible because it also gives the right
    // answer while the page itself is not on screen.
    for (auto* l : sections_->findChildren<QLabel*>(QStringLiteral("sectionError")))
        if (!l->isHidden())
            out << l->text();
    return out;
}

void EditPosPage::rebuildSections()
{
    auto poses = poses_;
    // Everything below is drawn from this one copy. It is a shared pointer to the object being
    // edited, so the callbacks that alter it change what the bloc holds and then republish.
    const auto copy = poses->editingPos().valueOr(nullptr);
    const auto errors = poses->editingPosErrors().valueOr(std::nullopt);
    code_->setErrorText(errorIf(errors, EditingPosError::existingCode, QStringLiteral("Code already exist")));
    title_->setErrorText(errorIf(errors, EditingPosError::emptyTitle, QStringLiteral("Title cannot be blank")));
    telemeter_->setErrorText(
        errorIf(errors, EditingPosError::existingTelemeterIdentifier, QStringLiteral("Telemeter Identifier already exist")));
    // Field errors and the old sections are dealt with before the null check, so without a copy
    // the form keeps its text fields but shows no stale sections.
    clearLayout(sections_->layout());
    clearLayout(lowerSections_->layout());
    if (!copy)
        return;
    // A missing type counts as a machine here, so the telemeter field is there from the start and
    // only a chosen type other than vending or food hides it.
    const bool machine = !copy->posType || copy->posType == PosType::vending || copy->posType == PosType::food;
    telemeter_->setVisible(machine);
    vdiMarketId_->setText(copy->vdiMarketId.value_or(QString()));

    SectionBuilder upper{this, sections_};
    QPointer<EditPosPage> self(this);
    // Pushes a view on top of the form, inside the dialog.
    auto push = [self](QWidget* view) {
        // Takes ownership of the view: the navigator receives it, or it is deleted when the page
        // or its navigator is gone. The lambda is copied into each tap handler, since those run
        // long after this function has returned.
        Navigator* nav = self ? Navigator::of(self) : nullptr;
        if (nav)
            nav->push(view);
        else
            delete view;
    };

    // The title stands on the first line, then address, city and zip joined by commas. The line
    // break alone makes the text non-empty, so a location with blank fields still shows as set and
    // can be cleared.
    QString location;
    if (copy->customerLocation)
        location = qs(copy->customerLocation->title()) + QStringLiteral("\n") +
                   QStringList{qs(copy->customerLocation->address()), qs(copy->customerLocation->city()), qs(copy->customerLocation->zip())}.join(
                       QStringLiteral(", "));
    upper.section(
        QStringLiteral("Location"), location,
        [self, poses, push]() {
            push(new CustomerLocationPickerPage([self, poses](const std::shared_ptr<UICustomer>&, const customers::Location& l) {
                // The copy is fetched again when the pick arrives, because the one drawn may have
                // been replaced or dropped in the meantime. Without a copy the pick is ignored,
                // yet both pages still close.
                if (auto p = poses->editingPos().valueOr(nullptr)) {
                    p->customerLocation = l;
                    poses->republishEditingPos(true);
                }
                // The location list, then the customer list.
                if (Navigator* nav = self ? Navigator::of(self) : nullptr) {
                    nav->pop();
                    nav->pop();
                }
            }));
        },
        [poses]() { poses->clearCustomerLocation(); });
    if (hasError(errors, EditingPosError::emptyLocation))
        upper.error(QStringLiteral("Pick POS location "));

    // A city area with the code "A1" reads "A1 (City)", and with a blank code "Tax Code (City)".
    // Without an area the text is empty and the section offers Add.
    const QString tax = copy->taxArea ? (copy->taxArea->code.isEmpty() ? QStringLiteral("Tax Code") : copy->taxArea->code) +
                                            QStringLiteral(" (") + taxLevelText(copy->taxArea->taxType) + QStringLiteral(")")
                                      : QString();
    upper.section(
        QStringLiteral("Tax Area"), tax,
        [self, poses, push]() {
            push(new UITaxAreaPicker([self, poses](const UITaxAreaPtr& area) {
                if (auto p = poses->editingPos().valueOr(nullptr)) {
                    p->taxArea = area;
                    poses->republishEditingPos(true);
                }
                if (Navigator* nav = self ? Navigator::of(self) : nullptr)
                    nav->pop();
            }));
        },
        [poses]() {
            if (auto p = poses->editingPos().valueOr(nullptr)) {
                p->taxArea.reset();
                poses->republishEditingPos(true);
            }
        });
    if (hasError(errors, EditingPosError::emptyTaxArea))
        upper.error(QStringLiteral("Pick Tax Area "));

    // The rule picker comes with the commissions pages; until then the add card is inert.
    const QString commission =
        copy->commissionSubsidyId ? (copy->commissionSubsidyId->name.isEmpty() ? QStringLiteral("Commission") : copy->commissionSubsidyId->name)
                                  : QString();
    std::function<void()> addCommission;
    if (pageOpeners().pickCommissionRule)
        addCommission = [self, poses]() {
            // The opener is looked up again at the tap, because the check above only tells whether
            // it was set when the form was drawn.
            if (!self || !pageOpeners().pickCommissionRule)
                return;
            pageOpeners().pickCommissionRule(self, [poses](const std::shared_ptr<UICommissionSubsidy>& rule) {
                if (auto p = poses->editingPos().valueOr(nullptr)) {
                    p->commissionSubsidyId = rule;
                    poses->republishEditingPos(true);
                }
            });
        };
    upper.section(QStringLiteral("Commission"), commission, addCommission, [poses]() {
        if (auto p = poses->editingPos().valueOr(nullptr)) {
            p->commissionSubsidyId.reset();
            poses->republishEditingPos(true);
        }
    });

    // A new point of sale may take a piece from a warehouse or truck; an edited one's
    // equipment is managed on its own page.
    if (creating_) {
        QString piece;
        // Only the first piece is shown, its code above its model. The equipment list may be
        // absent as well as empty, so both are tested before front().
        if (copy->equipment && !copy->equipment->empty())
            piece = qs(copy->equipment->front().code()) + QStringLiteral("\n") + qs(copy->equipment->front().model());
        const auto& equipment = equipment_;
        // Add stays disabled when there is no equipment bloc, or when its warehouse list is empty
        // or has not arrived yet.
        const bool offered = equipment && !equipment->equipmentAtWarehouses().valueOr({}).empty();
        std::function<void()> addPiece;
        if (offered)
            addPiece = [poses, push, self]() {
                EquipmentPickerOptions o;
                o.showAppBar = true;
                push(new EquipmentPicker(
                    [poses, self](const UIEquipmentPtr& picked) {
                        // A null pick adds nothing but still closes the picker.
                        if (picked)
                            poses->addEquipment(*picked);
                        if (Navigator* nav = self ? Navigator::of(self) : nullptr)
                            nav->pop();
                    },
                    o));
            };
        upper.section(QStringLiteral("Equipment"), piece, addPiece, [poses]() { poses->clearEquipment(); });
    }

    upper.row(QStringLiteral("POS Type"), copy->posType ? posTypeLabel(copy->posType) : QStringLiteral("None"), [poses, push, copy, self]() {
        push(new PosTypeSinglePicker(copy->posType, [poses, self](PosType t) {
            poses->changePosType(t);
            if (Navigator* nav = self ? Navigator::of(self) : nullptr)
                nav->pop();
        }));
    });
    if (hasError(errors, EditingPosError::emptyType))
        upper.error(QStringLiteral("Type must not be empty"));

    // Here a missing type counts as no, unlike in the telemeter test above: a new point of sale
    // without a type shows the telemeter field, but gets Has DEX and Pick Order Trigger only once
    // vending or food is chosen.
    const bool vendingOrFood = copy->posType == PosType::vending || copy->posType == PosType::food;
    if (vendingOrFood)
        upper.toggle(QStringLiteral("Has DEX"), copy->hasDex, [poses](bool v) { poses->changePosDexAvailability(v); });
    // This picker is handed only the bloc and no callback, so its result does not pass through
    // this page.
    upper.row(QStringLiteral("Product Type"), posProductTypesText(copy->productTypes), [poses, push]() { push(new PosProductTypePicker(poses)); });
    upper.toggle(QStringLiteral("Prekit"), copy->hasPrekit, [poses](bool v) { poses->hasPrekit(v); });
    upper.toggle(QStringLiteral("Active"), copy->posActive, [poses](bool v) { poses->changePosActivity(v); });
    upper.toggle(QStringLiteral("Fully Cashless"), copy->cashlessOnly, [poses](bool v) { poses->changeFullyCashless(v); });
    upper.toggle(QStringLiteral("Use Round Picks"), copy->usePickRounding, [poses](bool v) { poses->toggleDoRounding(v); });
    if (vendingOrFood) {
        // Turned into text at the rebuild, so the page opens with the same number that the row was
        // drawn from.
        const QString trigger = QString::number(copy->pickOrderTrigger);
        upper.row(QStringLiteral("Pick Order Trigger"), pickOrderTriggerRowText(copy->pickOrderTrigger),
                  [poses, push, trigger]() { push(new PickOrderTriggerPage(poses, trigger)); });
    }
    upper.row(QStringLiteral("Warehouse"), copy->warehouse ? copy->warehouse->code : QStringLiteral("None"), [poses, push]() {
        WarehousePickerOptions o;
        o.backButton = true;
        // The picker closes itself after a pick.
        push(new WarehousePicker(
            [poses](const locations::Location& l) {
                if (auto p = poses->editingPos().valueOr(nullptr)) {
                    p->warehouse = std::make_shared<UIWarehouse>(UIWarehouse::fromGrpc(l));
                    poses->republishEditingPos(false);
                }
            },
            o));
    });
    upper.row(QStringLiteral("Default Route"), copy->defaultRoute ? copy->defaultRoute->code : QStringLiteral("None"), [poses, push, self]() {
        push(RoutesPicker::single(
            [poses, self](const std::shared_ptr<UIRoute>& route) {
                if (auto p = poses->editingPos().valueOr(nullptr)) {
                    p->defaultRoute = route;
                    poses->republishEditingPos(false);
                }
                // Closing is left to the callback here. In the warehouse and customer callbacks,
                // whose pickers close themselves, a pop like this would take away one page too
                // many.
                if (Navigator* nav = self ? Navigator::of(self) : nullptr)
                    nav->pop();
            },
            true));
    });
    upper.section(
        QStringLiteral("Pay To Customer"), copy->payToCustomer ? copy->payToCustomer->code : QString(),
        [poses, push]() {
            CustomersPickerOptions o;
            o.showAppBar = true;
            o.multiple = false;
            // The picker closes itself after a pick.
            push(new CustomersPicker(
                {},
                [poses](const UICustomerList& picked) {
                    auto p = poses->editingPos().valueOr(nullptr);
                    // The picker hands back a list even in single mode, so the first entry is the
                    // choice; an empty list leaves the present customer in place.
                    if (p && !picked.empty()) {
                        p->payToCustomer = picked.front();
                        poses->republishEditingPos(false);
                    }
                },
                o));
        },
        [poses]() {
            if (auto p = poses->editingPos().valueOr(nullptr)) {
                p->payToCustomer.reset();
                poses->republishEditingPos(false);
            }
        });

    // The open days, Sunday first; a black cross marks a closed day.
    if (copy->workDays.size() == 7) {
        auto* days = new QWidget(sections_);
        days->setObjectName(QStringLiteral("workDays"));
        auto* row = new QHBoxLayout(days);
        // Indexed like workDays, from Monday at 0 to Sunday at 6. The loop goes by
        // workDaysRowOrder, so a row that starts with Sunday begins at index 6, and i stays the
        // storage index whatever the place on screen.
        static const char* const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        for (int i : workDaysRowOrder()) {
            const bool open = copy->workDays[static_cast<std::size_t>(i)];
            // The day's name in dark type above a small white card; the card's cross is
            // black on a closed day and white, so unseen, on an open one.
            auto* cell = new QWidget(days);
            auto* stack = new QVBoxLayout(cell);
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(4);
            auto* name = new QLabel(QString::fromLatin1(names[i]), cell);
            name->setObjectName(QStringLiteral("dayName"));
            name->setAlignment(Qt::AlignCenter);
            name->setStyleSheet(QStringLiteral("color: black;"));
            auto* day = new QPushButton(QStringLiteral("\u2715"), cell);
            day->setObjectName(QStringLiteral("workDay") + QString::fromLatin1(names[i]));
            day->setAccessibleName(QString::fromLatin1(names[i]));
            // The cross is present on open and closed days alike and differs only in colour, so
            // the state is also kept as a property that can be read.
            day->setProperty("open", open);
            day->setStyleSheet(QStringLiteral("QPushButton { background: white; border: 1px solid #e0e0e0; border-radius: 6px; padding: 4px; color: %1; }")
                                   .arg(open ? QStringLiteral("white") : QStringLiteral("black")));
            stack->addWidget(name);
            stack->addWidget(day);
            connect(day, &QPushButton::clicked, this, [poses, i]() {
                // The size is tested again because the copy may have been replaced since the row
                // was drawn; it keeps the index i in range.
                if (auto p = poses->editingPos().valueOr(nullptr); p && p->workDays.size() == 7) {
                    // Flips the value in the current copy, not the one captured when drawing. If
                    // Saturday, index 5, is open, a tap makes it false, and the rebuild after the
                    // republish draws its cross in black.
                    p->workDays[static_cast<std::size_t>(i)] = !p->workDays[static_cast<std::size_t>(i)];
                    poses->republishEditingPos(false);
                }
            });
            row->addWidget(cell);
        }
        sections_->layout()->addWidget(days);
    }

    // Tags, below the provider id.
    auto* tagsCard = new QWidget(lowerSections_);
    tagsCard->setObjectName(QStringLiteral("tagsCard"));
    auto* tagsRow = new QHBoxLayout(tagsCard);
    tagsRow->addWidget(ZizidTheme::label(QStringLiteral("Tags "), ZizidTheme::bodyText(16, 600), tagsCard));
    // The editor starts from the copy's tags and the offered ones, which are still unset if the
    // tag stream has not emitted. Its callback delivers a whole map that replaces the copy's tags
    // and is not merged into them.
    tagsRow->addWidget(new TagsEditor(copy->tags, allTags_, [poses](const TagMap& tags) {
        if (auto p = poses->editingPos().valueOr(nullptr)) {
            p->tags = tags;
            poses->republishEditingPos(true);
        }
    }),
                       1);
    lowerSections_->layout()->addWidget(tagsCard);
    // The form's height follows the new sections at once, so the scroll area never squeezes them.
    sections_->layout()->activate();
    lowerSections_->layout()->activate();
    // The column comes last, because its height is worked out from the two boxes laid out just
    // before.
    column_->activate();
}

} // namespace olp
