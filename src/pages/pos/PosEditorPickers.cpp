/*
 * Builds the sub-views of the point-of-sale editor and ties them to the shared bloc or to a
 * callback. The trigger page and the product type picker hold no edited value of their own: input
 * goes to the bloc, and what they show of its state comes back through a listener. The customer
 * picker leaves the bloc alone and hands its two-step result to the caller. Callbacks that touch a
 * widget go through a QPointer, since they may run after the widget is gone.
 */
#include "pages/pos/PosEditorPickers.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "models/UICustomer.h"
#include "pages/pos/PosEditorRules.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/CustomerLocationPicker.h"
#include "ui/pickers/CustomerPicker.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// No error list and a list without this error both mean that the trigger is fine.
bool holdsTriggerError(const std::optional<std::vector<EditingPosError>>& errors)
{
    return errors && std::find(errors->begin(), errors->end(), EditingPosError::wrongPickOrderTrigger) != errors->end();
}

// The check mark is part of the button's text, so rowTexts() returns it too, and the object name
// is what rowTexts() searches for. Every row but the first draws a top border, which puts lines
// only between rows.
QPushButton* choiceRow(const QString& text, bool chosen, bool first, QWidget* parent)
{
    auto* row = new QPushButton(text + (chosen ? QStringLiteral("  \u2713") : QString()), parent);
    row->setObjectName(QStringLiteral("choiceRow"));
    row->setProperty("chosen", chosen);
    row->setFixedHeight(45);
    row->setStyleSheet(ZizidTheme::themed(QStringLiteral("text-align:left; padding-left:12px; font-size:18px; background:white; border:none;") +
                                          (first ? QString() : QStringLiteral("border-top:1px solid $grey200;")) +
                                          (chosen ? QStringLiteral("color:$brand;") : QStringLiteral("color:black;"))));
    return row;
}

} // namespace

PickOrderTriggerPage::PickOrderTriggerPage(std::optional<QString> text, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pickOrderTriggerPage"));
    auto poses = blocProvider().poses();
    auto* outer = new QVBoxLayout(this);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    panel->body()->addWidget(new PickerBackButton(panel), 0, Qt::AlignLeft);
    AppTextFieldOptions o;
    o.labelText = QStringLiteral("Pick Order Trigger");
    o.keyboardType = AppKeyboardType::number;
    o.onChanged = [poses](const QString& t) { poses->changePickOrderTrigger(t); };
    field_ = new AppTextField(o, panel);
    field_->setObjectName(QStringLiteral("fieldPickOrderTrigger"));
    // A point of sale without a trigger starts at "0", the value the editor's row shows as "None".
    field_->setText(text.value_or(QStringLiteral("0")));
    panel->body()->addWidget(field_);
    auto* help = ZizidTheme::label(QStringLiteral("Trigger percent causes Zizid Olp to skip product pick until the column has sold at "
                                                  "least this percentage of the par value"),
                                   ZizidTheme::bodyText(14), panel);
    help->setWordWrap(true);
    panel->body()->addWidget(help);
    panel->body()->addStretch();

    QPointer<AppTextField> shown(field_);
    // Runs for each new error state, so the message also goes away once the list no longer holds
    // the trigger error, whatever other errors remain.
    poses->editingPosErrors().listen(this, [shown](const std::optional<std::vector<EditingPosError>>& errors) {
        if (shown)
            shown->setErrorText(holdsTriggerError(errors) ? std::optional<QString>(QStringLiteral("Value shoud be between 0 and 100"))
                                                          : std::nullopt);
    });
}

// Creates only the frame and an empty row container; the rows come from rebuild(), which the
// listener on the edited copy calls. The container must exist before listening starts, because
// rebuild() uses its layout at once.
PosProductTypePicker::PosProductTypePicker(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("posProductTypePicker"));
    auto* outer = new QVBoxLayout(this);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    panel->body()->addWidget(new PickerBackButton(panel), 0, Qt::AlignLeft);
    panel->body()->addSpacing(16);
    rows_ = new QWidget(panel);
    auto* rows = new QVBoxLayout(rows_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    panel->body()->addWidget(rows_);
    panel->body()->addStretch();
    QPointer<PosProductTypePicker> self(this);
    blocProvider().poses()->editingPos().listen(this, [self](const UIPosPtr&) {
        if (self)
            self->rebuild();
    });
}

QStringList PosProductTypePicker::rowTexts() const
{
    QStringList out;
    // Rows replaced by rebuild() stay children of the container until the event loop deletes them.
    // They are hidden, and skipping them keeps each product type from being listed twice.
    for (auto* row : rows_->findChildren<QPushButton*>(QStringLiteral("choiceRow")))
        if (!row->isHidden())
            out << row->text();
    return out;
}

// Throws away all rows and makes new ones from the bloc's current copy. With only Snack chosen
// this gives "Drink", "Snack" with its check mark and "Other". Without a copy the list stays
// empty.
void PosProductTypePicker::rebuild()
{
    // takeAt() hands over the layout item but not its widget, so the two are disposed of
    // separately. The widget goes through deleteLater() because it can be the very row whose click
    // led here.
    while (auto* item = rows_->layout()->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    auto poses = blocProvider().poses();
    const auto copy = poses->editingPos().valueOr(nullptr);
    if (!copy)
        return;
    bool first = true;
    for (auto type : {locations::Drink, locations::Snack, locations::Other}) {
        const bool chosen = std::find(copy->productTypes.begin(), copy->productTypes.end(), type) != copy->productTypes.end();
        auto* row = choiceRow(posProductTypeName(type), chosen, first, rows_);
        first = false;
        // The change rebuilds the rows; this one goes later.
        connect(row, &QPushButton::clicked, this, [poses, type]() { poses->changePosProductTypes(type); });
        rows_->layout()->addWidget(row);
    }
}

CustomerLocationPickerPage::CustomerLocationPickerPage(OnPicked onPicked, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked))
{
    setObjectName(QStringLiteral("customerLocationPickerPage"));
    auto* outer = new QVBoxLayout(this);
    QPointer<CustomerLocationPickerPage> self(this);
    outer->addWidget(new CustomerPicker([self](const std::shared_ptr<UICustomer>& customer) {
        if (self && customer)
            self->pickCustomer(customer);
    }));
}

// Works only inside a Navigator; without one, or without a customer, nothing happens. The first
// step stays underneath the pushed picker.
void CustomerLocationPickerPage::pickCustomer(const std::shared_ptr<UICustomer>& customer)
{
    Navigator* nav = Navigator::of(this);
    if (!nav || !customer)
        return;
    std::vector<customers::Location> locations;
    // Groups without a location are left out. A customer with none at all still opens the second
    // step, with an empty list.
    for (const auto& group : customer->posGroups())
        if (group.location)
            locations.push_back(*group.location);
    // The callback is copied and the customer shared into the lambda, so the second step does not
    // depend on this page still being alive.
    auto onPicked = onPicked_;
    nav->push(new CustomerLocationPicker(std::move(locations), [onPicked, customer](const customers::Location& l) {
        if (onPicked)
            onPicked(customer, l);
    }));
}

} // namespace olp
