/*
 * Shows a form over the edit copy held by the equipment bloc and takes it through a confirmation
 * step to the upload. Typing and picking go into the bloc, and its streams call showCopy, which
 * writes the copy back into the fields, the error lines and the location row. The price is the
 * exception: its text is set once at the start and then lives in its field. Next validates and
 * pushes the confirmation page; Apply uploads, puts the piece into the open maintenance entry and
 * closes the dialog. The callbacks hold the bloc by shared pointer, so a picker can deliver its
 * result without the form.
 */
#include "pages/maintenance/EditEquipmentDialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/maintenance/EquipmentBloc.h"
#include "blocs/maintenance/MaintenanceBloc.h"
#include "models/ProtoStrings.h"
#include "pages/maintenance/EditEquipmentRules.h"
#include "pages/maintenance/EquipmentConfirmationPage.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/pickers/LocationPicker.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/WarehousePicker.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

using Field = EquipmentBloc::TextField;

// One line of the form, from which the constructor builds the widgets and showCopy refreshes them.
// In this table only the price has no field, as its text goes to the bloc by a call of its own.
struct Row {
    const char* label;
    std::optional<Field> field; // none: the price or the date
    const char* error;
    // The error that makes this row's error line visible; without one the row gets no error label
    // at all.
    std::optional<EditEquipmentError> when;
};

// The order is the order on screen and also an index: fields_ gets one entry per row, errors_ one
// per row that has an error code. A new row therefore needs no other change here, but fields_ and
// errors_ must keep being filled in table order.
const Row kRows[] = {
    {"Description", Field::description, "Description is empty", EditEquipmentError::emptyDescription},
    {"VEQ Code", Field::code, "VEQ Code is empty", EditEquipmentError::emptyCode},
    {"Key Code", Field::keyCode, "", std::nullopt},
    {"Make", Field::make, "", std::nullopt},
    {"Model", Field::model, "", std::nullopt},
    {"Manufacturer", Field::manufacturer, "", std::nullopt},
    {"Serial Number", Field::serialNumber, "", std::nullopt},
    {"Purchase Price", std::nullopt, "Price is not valid", EditEquipmentError::wrongPrice},
    {"Purchase date", Field::purchaseDateNote, "", std::nullopt},
    {"Property Tax Number", Field::propertyTaxNumber, "", std::nullopt},
    {"3rd Party Asset Number", Field::assetNumber, "", std::nullopt},
};

} // namespace

EditEquipmentPage::EditEquipmentPage(std::shared_ptr<EquipmentBloc> equipment, bool edit, QWidget* parent)
    : QWidget(parent), equipment_(std::move(equipment))
{
    setObjectName(QStringLiteral("editEquipmentPage"));
    auto bloc = equipment_;
    // showCopy reads the errors the bloc currently holds, so those left from an earlier opening
    // would show up on the new form.
    bloc->clearEditingEquipmentErrors();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget(scroll);
    auto* col = new QVBoxLayout(holder);
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(4);

    auto* locationLine = new QHBoxLayout;
    auto* locationLabel = ZizidTheme::label(QStringLiteral("Location:"), ZizidTheme::bodyText(16, 500, QColor(ZizidTheme::kGrey)), holder);
    locationLabel->setFixedWidth(85);
    locationLine->addWidget(locationLabel, 0, Qt::AlignTop);
    // Stays empty here; showCopy fills it with either the add buttons or the chosen location.
    locationRow_ = new QVBoxLayout;
    locationLine->addLayout(locationRow_, 1);
    col->addLayout(locationLine);
    locationError_ = ZizidTheme::label(QStringLiteral("Pick POS location "), ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kBrand)), holder);
    locationError_->setObjectName(QStringLiteral("errorText"));
    col->addWidget(locationError_);

    // Becomes null when the page is destroyed, so a stream event arriving after that does nothing.
    QPointer<EditEquipmentPage> self(this);
    for (const auto& row : kRows) {
        auto* f = new QLineEdit(holder);
        const QString label = QString::fromLatin1(row.label);
        f->setPlaceholderText(label);
        f->setObjectName(label);
        f->setMinimumHeight(36);
        if (row.field) {
            const Field which = *row.field;
            if (which == Field::purchaseDateNote) {
                // The date cannot be typed: it changes through the picker, which opens from the
                // button or, by way of the event filter, from a click on the field.
                f->setReadOnly(true);
                f->installEventFilter(this);
                auto* pick = new QPushButton(QStringLiteral("Pick date"), holder);
                pick->setObjectName(QStringLiteral("pickPurchaseDate"));
                connect(pick, &QPushButton::clicked, this, &EditEquipmentPage::pickPurchaseDate);
                auto* line = new QHBoxLayout;
                line->addWidget(f, 1);
                line->addWidget(pick);
                col->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey)), holder));
                col->addLayout(line);
            } else {
                // textEdited fires for typing but not for setText, so showCopy can write into the
                // field without sending the text back to the bloc.
                connect(f, &QLineEdit::textEdited, this, [bloc, which](const QString& text) { bloc->changeText(which, text); });
                col->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey)), holder));
                col->addWidget(f);
            }
        } else {
            // The raw text goes to the bloc while the field keeps what was typed, so a half-typed
            // price such as "12." is not reformatted under the cursor.
            price_ = f;
            connect(f, &QLineEdit::textEdited, this, [bloc](const QString& text) { bloc->changePurchasePrice(text); });
            col->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey)), holder));
            col->addWidget(f);
        }
        // Runs for the price row too, so that fields_[i] belongs to kRows[i].
        fields_.emplace_back(label, f);
        if (row.when) {
            auto* e = ZizidTheme::label(QString::fromLatin1(row.error), ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kBrand)), holder);
            e->setObjectName(QStringLiteral("errorText"));
            // Sets the explicit hidden flag that errorTexts tests; showCopy turns the line on when
            // its error is present.
            e->setVisible(false);
            errors_.emplace_back(label, e);
            col->addWidget(e);
        }
    }
    col->addStretch();
    scroll->setWidget(holder);
    outer->addWidget(scroll);

    // The only place that fills the price from the piece, since showCopy skips that row: a cost of
    // 995 cents shows as "9.95". setText does not fire textEdited, so the bloc is not told of a
    // change.
    if (edit)
        if (const auto piece = bloc->returnCurrentEquipment())
            price_->setText(equipmentCentsText(piece->costPaid));
    bloc->editedEquipment().listen(this, [self](const UIEquipmentPtr&) {
        if (self)
            self->showCopy();
    });
    bloc->outEditingEquipmentErrors().listen(this, [self](const EditEquipmentErrors&) {
        if (self)
            self->showCopy();
    });
}

// Compares the whole label, case included: "Purchase date" finds the date field, "Purchase Date"
// finds nothing.
QLineEdit* EditEquipmentPage::field(const QString& label) const
{
    for (const auto& [name, f] : fields_)
        if (name == label)
            return f;
    return nullptr;
}

QStringList EditEquipmentPage::errorTexts() const
{
    QStringList out;
    // isHidden reports the label's own flag, so the answer is right even while the page itself is
    // not on screen, when isVisible would be false for every child.
    if (!locationError_->isHidden())
        out << locationError_->text();
    for (const auto& [name, e] : errors_)
        if (!e->isHidden())
            out << e->text();
    return out;
}

// Brings the form in line with the bloc's copy and errors. Both stream listeners call it, so it
// has to be cheap to repeat and must not disturb a field the user is typing in.
void EditEquipmentPage::showCopy()
{
    auto bloc = equipment_;
    const auto piece = bloc->returnCurrentEquipment();
    // Two kinds of absence are flattened into an empty list: a stream that has no value yet, and a
    // value that is nullopt.
    const auto errors = bloc->outEditingEquipmentErrors().valueOr(std::nullopt).value_or(std::vector<EditEquipmentError>{});
    const auto hasError = [&errors](EditEquipmentError e) { return std::find(errors.begin(), errors.end(), e) != errors.end(); };
    // Without a copy the form keeps what it last showed.
    if (!piece)
        return;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const auto& row = kRows[i];
        QLineEdit* f = fields_[i].second;
        if (row.field) {
            const QString text = equipmentFieldText(*piece, *row.field);
            // setText moves the cursor to the end. Typing "x" between "a" and "b" comes back here
            // as "axb", equal to the field, and is skipped, so the cursor stays after the "x".
            if (f->text() != text)
                f->setText(text);
        }
    }
    // i walks all rows while e advances only on rows with an error code, in step with how errors_
    // was filled. "Purchase Price" is row 7 but error label 2, after "Description" and "VEQ Code".
    for (std::size_t i = 0, e = 0; i < std::size(kRows); ++i)
        if (kRows[i].when)
            errors_[e++].second->setVisible(hasError(*kRows[i].when));
    locationError_->setVisible(hasError(EditEquipmentError::emptyLocation));

    // The location row is rebuilt from nothing on each refresh. deleteLater matters because the
    // refresh can start from a click on the remove button inside this row; deleting that button at
    // once would destroy it while it is still emitting its signal.
    while (QLayoutItem* item = locationRow_->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        // takeAt hands over the layout item, which does not own its widget, so the two are freed
        // separately.
        delete item;
    }
    QPointer<EditEquipmentPage> self(this);
    if (!piece->location) {
        auto* line = new QWidget(this);
        auto* buttons = new QHBoxLayout(line);
        buttons->setContentsMargins(0, 0, 0, 0);
        auto* pos = new QPushButton(QStringLiteral("+ Add POS"), line);
        pos->setObjectName(QStringLiteral("addPosLocation"));
        auto* warehouse = new QPushButton(QStringLiteral("+ Add Warehouse"), line);
        warehouse->setObjectName(QStringLiteral("addWarehouseLocation"));
        for (auto* b : {pos, warehouse})
            b->setStyleSheet(QStringLiteral("QPushButton { background: #DB2800; color: white; border-radius: 4px; padding: 6px 12px; }"));
        connect(pos, &QPushButton::clicked, this, &EditEquipmentPage::openLocationPicker);
        connect(warehouse, &QPushButton::clicked, this, &EditEquipmentPage::openWarehousePicker);
        buttons->addWidget(pos);
        buttons->addStretch();
        buttons->addWidget(warehouse);
        locationRow_->addWidget(line);
    } else {
        auto* line = new QWidget(this);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        auto* title = ZizidTheme::label(locationTitle(*piece->location), ZizidTheme::bodyText(16, 600, Qt::black), line);
        title->setObjectName(QStringLiteral("locationTitle"));
        // A long name with its code wraps beside the label: on one line it would hold the
        // whole form wider than its dialog.
        title->setWordWrap(true);
        row->addWidget(title, 1);
        auto* remove = new QPushButton(QStringLiteral("\u2715"), line);
        remove->setObjectName(QStringLiteral("removeLocation"));
        remove->setFlat(true);
        remove->setStyleSheet(QStringLiteral("QPushButton { color: #DB2800; font-size: 16px; border: none; }"));
        auto bloc2 = bloc;
        // Changes the copy only; the row goes back to the add buttons when the bloc reports the
        // change.
        connect(remove, &QPushButton::clicked, this, [bloc2]() { bloc2->clearLocation(); });
        row->addWidget(remove, 0, Qt::AlignTop);
        locationRow_->addWidget(line);
    }
}

// Opens the picker on release over the date field, and still passes the event on so that the field
// handles it as usual.
bool EditEquipmentPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == field(QStringLiteral("Purchase date")))
        pickPurchaseDate();
    return QWidget::eventFilter(watched, event);
}

void EditEquipmentPage::pickPurchaseDate()
{
    // The range reaches back 7300 days, which is 20 years of 365 days, and ends now.
    const QDateTime now = QDateTime::currentDateTime();
    auto bloc = equipment_;
    showDatePicker(this, now.addDays(-7300), now, now).then([bloc](const std::optional<QDateTime>& day) {
        // The date is stored as text, in the form "2024/05/09", from the day's UTC date. No day
        // leaves the copy untouched.
        if (day)
            bloc->changeText(Field::purchaseDateNote, day->toUTC().date().toString(QStringLiteral("yyyy/MM/dd")));
    });
}

void EditEquipmentPage::openLocationPicker()
{
    // The page must sit inside a navigator; outside one the button does nothing.
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    // The navigator may be gone by the time a location is picked, so it is checked again in the
    // callback. The choice is stored first and the picker popped after it.
    QPointer<Navigator> navigator(nav);
    auto bloc = equipment_;
    auto* picker = new LocationPicker(
        [bloc, navigator](const locations::Location& location) {
            bloc->changeLocation(location);
            if (navigator)
                navigator->pop();
        },
        pickerFeeds().equipment);
    // The picker is a page of its own, with its own back arrow.
    nav->push(picker);
}

void EditEquipmentPage::openWarehousePicker()
{
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    QPointer<Navigator> navigator(nav);
    auto bloc = equipment_;
    // Unlike the POS picker this one has to be asked for its back button, and it reads the vendors
    // feed. Both store their result through changeLocation, so a piece has one location of either
    // kind.
    WarehousePickerOptions options;
    options.backButton = true;
    options.feed = pickerFeeds().vendors;
    auto* picker = new WarehousePicker(
        [bloc, navigator](const locations::Location& location) {
            bloc->changeLocation(location);
            if (navigator)
                navigator->pop();
        },
        options);
    nav->push(picker);
}

namespace {

// The confirmation step: back, "Equipment Confirmation", "Apply".
QWidget* confirmationStep(const MaintenanceBlocs& blocs, std::shared_ptr<EditDialogHandle> handle, UIEquipmentPtr taken, std::function<void()> onDone)
{
    auto* page = new QWidget();
    page->setObjectName(QStringLiteral("equipmentConfirmationStep"));
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(8);
    AppBarOptions options = AppBarOptions::oldDesign();
    // The step's bar holds only its back arrow, its title and "Apply": the title needs the room.
    options.showPinsDashboard = false;
    options.title = ZizidTheme::label(QStringLiteral("Equipment Confirmation"), ZizidTheme::bodyText(20, 500, Qt::black));
    auto* back = new QPushButton(QStringLiteral("\u2190"));
    back->setObjectName(QStringLiteral("confirmationBack"));
    back->setFlat(true);
    // Buttons as wide as what they show, not the style's least width for text buttons.
    back->setFixedWidth(40);
    // Looked up at the click and not while building, because the page is pushed onto the navigator
    // only after this function returns.
    QObject::connect(back, &QPushButton::clicked, page, [page]() {
        if (Navigator* nav = Navigator::of(page))
            nav->pop();
    });
    options.leading = back;
    auto* apply = new QPushButton(QStringLiteral("Apply"));
    apply->setObjectName(QStringLiteral("applyEquipment"));
    apply->setFlat(true);
    apply->setFixedWidth(apply->fontMetrics().horizontalAdvance(apply->text()) + 24);
    options.notCombinedActions = {apply};
    // The upload may finish after the step has been closed and its button destroyed.
    QPointer<QPushButton> applyButton(apply);
    auto equipment = blocs.equipment;
    auto maintenance = blocs.maintenance;
    QObject::connect(apply, &QPushButton::clicked, page, [equipment, maintenance, handle, taken, onDone, applyButton]() {
        // Blocks a second upload while the first one runs. The button comes back on either
        // outcome, so a failed upload can be tried again from the same step.
        if (applyButton)
            applyButton->setEnabled(false);
        equipment->uploadEquipment().then([maintenance, handle, taken, onDone, applyButton](bool ok) {
            if (applyButton)
                applyButton->setEnabled(true);
            // A failure leaves the dialog, the copy and the maintenance entry as they are.
            if (!ok)
                return;
            // taken is the piece as returned when Next was pressed. The maintenance bloc is
            // optional here, while the equipment bloc is used unchecked and must be set.
            if (taken && maintenance)
                if (const auto current = maintenance->currentUiMaintenance()) {
                    // Entry and piece are copied and the new entry handed to the bloc, so whoever
                    // still holds the old pointer sees no change and later edits of the piece do
                    // not reach the entry.
                    auto next = std::make_shared<UIMaintenance>(*current);
                    next->equipment = std::make_shared<UIEquipment>(*taken);
                    maintenance->inCurrentUiMaintenance(next);
                }
            handle->close();
            if (onDone)
                onDone();
        });
    });
    col->addWidget(new ZizidAppBar(options, page));
    col->addWidget(new EquipmentConfirmationPage(equipment, page), 1);
    return page;
}

} // namespace

EditDialogHandle showEditEquipmentDialog(QWidget* from, const MaintenanceBlocs& blocs, const QString& title, std::function<void()> onDone, bool edit)
{
    // Created empty because onDone needs the handle before the dialog exists. The callbacks share
    // this one object, and the assignment below fills it for all of them.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    options.titleText = title;
    options.onDoneText = QStringLiteral("Next");
    options.onDone = [blocs, handle, onDone]() {
        auto bloc = blocs.equipment;
        // An invalid copy stops here and the form stays open, so the confirmation step is reached
        // only with a valid one.
        if (!bloc->validateEquipment().isValid)
            return;
        // Uses the dialog's own navigator, so the step replaces the form inside the dialog and its
        // back arrow returns to the form.
        if (Navigator* nav = handle->navigator())
            nav->push(confirmationStep(blocs, handle, bloc->returnCurrentEquipment(), onDone));
    };
    *handle = showEditDialog(new EditEquipmentPage(blocs.equipment, edit), from, std::move(options));
    return *handle;
}

} // namespace olp
