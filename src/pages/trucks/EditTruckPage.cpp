/*
 * Edits a truck through TrucksBloc: each form field passes its text to one of the bloc's change
 * methods, and the bloc later validates and uploads its edited truck. openTruckEditor() therefore
 * has to call editTruck() or createTruck() before it builds the form, whose constructor reads the
 * edited truck once for the opening texts. The same widget works as the content of an edit dialog,
 * which supplies Done itself, or as a page with its own header, callback and leave guard.
 */
#include "pages/trucks/EditTruckPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/trucks/TrucksBloc.h"
#include "models/UITruck.h"
#include "ui/EditDialog.h"
#include "ui/LeaveGuard.h"
#include "ui/ZizidAppBar.h"
#include "ui/inputs/AppTextField.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

EditTruckPage::EditTruckPage(std::shared_ptr<TrucksBloc> bloc, bool ownHeader, std::function<void()> onDone, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editTruckPage"));
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    if (ownHeader) {
        auto* header = new QWidget();
        header->setObjectName(QStringLiteral("editTruckHeader"));
        auto* row = new QHBoxLayout(header);
        row->setContentsMargins(4, 8, 8, 8);
        // The way back to the picker; typed values are kept by "Done" or dropped after asking.
        row->addWidget(ZizidAppBar::createBackButton(header));
        row->addWidget(ZizidTheme::label(QStringLiteral("Create Truck"), ZizidTheme::appText(18, Qt::black, 500)), 1);
        auto* done = new QPushButton(QStringLiteral("Done"));
        done->setObjectName(QStringLiteral("editTruckDone"));
        done->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
        // The page neither validates nor saves here; that is left to the callback, which may be
        // empty.
        connect(done, &QPushButton::clicked, this, [onDone]() {
            if (onDone)
                onDone();
        });
        row->addWidget(done);
        col->addWidget(header);
    }
    auto* form = new QWidget();
    auto* fields = new QVBoxLayout(form);
    fields->setContentsMargins(16, 16, 16, 16);
    fields->setSpacing(8);
    // The field callbacks hold the bloc weakly, so they do not prolong its life; once it is gone,
    // typed text is no longer passed on.
    std::weak_ptr<TrucksBloc> weak = bloc_;
    // Without an edited truck all fields open empty.
    const auto edited = bloc_->editedTruck().valueOr(nullptr);
    // Builds one field, ties it to its change method and records its opening text. A field added
    // without this helper would be overlooked by hasChanges().
    auto field = [&](const QString& label, void (TrucksBloc::*change)(const QString&), const QString& value, bool numeric) {
        AppTextFieldOptions options;
        options.labelText = label;
        if (numeric)
            options.keyboardType = AppKeyboardType::number;
        options.onChanged = [weak, change](const QString& text) {
            if (auto b = weak.lock())
                ((*b).*change)(text);
        };
        auto* f = new AppTextField(options);
        f->setText(value);
        fields->addWidget(f);
        fields_.push_back({f, value});
        return f;
    };
    name_ = field(QStringLiteral("Name"), &TrucksBloc::changeTruckName, edited ? edited->name : QString(), false);
    name_->setObjectName(QStringLiteral("truckName"));
    number_ = field(QStringLiteral("Number"), &TrucksBloc::changeTruckNumber, edited ? edited->code : QString(), false);
    number_->setObjectName(QStringLiteral("truckNumber"));
    field(QStringLiteral("License plate"), &TrucksBloc::changeTruckLicensePlate, edited ? edited->licensePlate : QString(), false)
        ->setObjectName(QStringLiteral("truckLicensePlate"));
    field(QStringLiteral("GVWR"), &TrucksBloc::changeTruckGvwr, edited ? edited->gvwr : QString(), true)->setObjectName(QStringLiteral("truckGvwr"));
    field(QStringLiteral("Notes"), &TrucksBloc::changeTruckNotes, edited ? edited->notes : QString(), false)->setObjectName(QStringLiteral("truckNotes"));
    fields->addStretch(1);
    col->addWidget(form, 1);
    // Any error in the list puts this one message under "Number"; a missing or empty list clears
    // it.
    bloc_->truckErrors().listen(this, [this](const std::optional<std::vector<EditTruckError>>& errors) {
        number_->setErrorText(errors && !errors->empty()
                                  ? std::optional<QString>(QStringLiteral("Truck number cannot be empty or duplicate existing"))
                                  : std::nullopt);
    });
    if (ownHeader) {
        // In the edit dialog its Cancel drops the edits; as a page of its own it asks first.
        QPointer<EditTruckPage> self(this);
        // The question may be asked when the page no longer exists; the QPointer is null then and
        // the answer is "no changes".
        setLeaveGuard(this, askIfUnsaved(this, [self]() { return self && self->hasChanges(); }));
    }
}

// Compares texts rather than noting edits, so typing something and restoring the old text counts
// as unchanged.
bool EditTruckPage::hasChanges() const
{
    for (const auto& [field, opening] : fields_)
        if (field->text() != opening)
            return true;
    return false;
}

void openTruckEditor(QWidget* from, std::shared_ptr<TrucksBloc> bloc, const std::shared_ptr<UITruck>& truck)
{
    // Must come before the form is created below, or the fields would open with whatever truck the
    // bloc held until then.
    if (truck)
        bloc->editTruck(*truck);
    else
        bloc->createTruck();
    // onDone has to capture the handle before the dialog exists. It therefore shares an empty one,
    // which is filled with the result of showEditDialog() at the end.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = truck ? 500 : 400;
    options.titleText = truck ? QStringLiteral("Edit Truck") : QStringLiteral("Create Truck");
    std::weak_ptr<TrucksBloc> weak = bloc;
    options.onDone = [weak, handle]() {
        auto b = weak.lock();
        // When validation fails nothing is uploaded and the dialog stays open with the typed
        // values.
        if (!b || !b->validateTruck())
            return;
        b->uploadTruck().then([handle](bool ok) {
            // A failed upload also leaves the dialog open, so Done can be pressed again.
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditTruckPage(bloc), from, std::move(options));
}

} // namespace olp
