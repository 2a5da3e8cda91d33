/*
 * Shows the form of a new reason code and saves it from a dialog. Each field writes its change
 * straight to the bloc's reason code editor, and the edited code and its errors come back through
 * two listeners that show or hide the POS row and the error texts. The page itself holds no copy
 * of the code; Done asks the bloc to save what it has gathered. The bloc must hold the new code
 * before the page is built, because the constructor takes the starting name and kind from it.
 */
#include "pages/settings/EditReasonCodePage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "models/UICustomer.h"
#include "pages/settings/ReasonCodesRules.h"
#include "ui/EditDialog.h"
#include "ui/inputs/AppTextField.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

using namespace Qt::StringLiterals;

EditReasonCodePage::EditReasonCodePage(std::shared_ptr<SettingsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(u"editReasonCodePage"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 8, 16, 8);
    col->setSpacing(12);
    const UIReasonCode start = bloc_->reasonCodeEditor().editedReasonCode().valueOr(UIReasonCode());
    // The field callbacks hold their own share of the bloc, so it stays alive as long as they do.
    auto target = bloc_;
    AppTextFieldOptions nameOptions;
    nameOptions.labelText = u"Name"_s;
    nameOptions.onChanged = [target](const QString& text) { target->reasonCodeEditor().changeReasonCodeName(text); };
    name_ = new AppTextField(nameOptions);
    name_->setText(start.name);
    col->addWidget(name_);

    // Adds a label and its box at equal widths to the end of the column, so the order of the calls
    // is the order on screen. The returned widget lets a caller hide the two together.
    auto row = [col](const QString& label, QComboBox* box) {
        auto* w = new QWidget();
        auto* line = new QHBoxLayout(w);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(new QLabel(label), 1);
        line->addWidget(box, 1);
        col->addWidget(w);
        return w;
    };
    kind_ = new QComboBox();
    kind_->addItems({u"Add"_s, u"Remove"_s});
    // The starting kind is set before the signal is connected, so it is not written back as a
    // change by the user.
    kind_->setCurrentText(start.kind);
    connect(kind_, &QComboBox::currentTextChanged, this, [target](const QString& kind) { target->reasonCodeEditor().changeReasonCodeKind(kind); });
    row(u"Kind"_s, kind_);

    locationType_ = new QComboBox();
    locationType_->addItem(u"None"_s);
    for (const auto type : {LocationType::pointOfSale, LocationType::warehouse, LocationType::truck})
        locationType_->addItem(reasonCodeLocationTypeText(type), static_cast<int>(type));
    // "None" at index 0 and Qt's -1 for no selection both become no type. The other items carry
    // their enum value as data: index 2 is the warehouse, so its stored number is cast back to
    // LocationType::warehouse.
    connect(locationType_, &QComboBox::currentIndexChanged, this, [this, target](int index) {
        target->reasonCodeEditor().changeReasonCodeLocationType(index <= 0 ? std::nullopt
                                                        : std::optional<LocationType>(static_cast<LocationType>(locationType_->itemData(index).toInt())));
    });
    row(u"Location Type"_s, locationType_);
    locationError_ = new QLabel(u"Location Type must not be empty"_s);
    locationError_->setStyleSheet(ZizidTheme::themed(u"color: $brand; font-size: 13px;"_s));
    locationError_->hide();
    col->addWidget(locationError_);

    posType_ = new QComboBox();
    posType_->addItem(u"None"_s);
    for (const auto type : allPosTypes())
        posType_->addItem(posTypeLabel(type), static_cast<int>(type));
    connect(posType_, &QComboBox::currentIndexChanged, this, [this, target](int index) {
        target->reasonCodeEditor().changeReasonCodePosType(index <= 0 ? std::nullopt : std::optional<PosType>(static_cast<PosType>(posType_->itemData(index).toInt())));
    });
    posRow_ = row(u"POS Type"_s, posType_);
    posError_ = new QLabel(u"POS Type must not be empty"_s);
    posError_->setStyleSheet(ZizidTheme::themed(u"color: $brand; font-size: 13px;"_s));
    posError_->hide();
    col->addWidget(posError_);
    col->addStretch(1);

    bloc_->reasonCodeEditor().editedReasonCode().listen(this, [this](const UIReasonCode& code) {
        posRow_->setVisible(code.locationType == LocationType::pointOfSale);
        if (code.locationType != LocationType::pointOfSale) {
            // Without the blocker, going back to "None" would run the handler above and change the
            // code while its latest value is still being delivered.
            const QSignalBlocker blocker(posType_);
            posType_->setCurrentIndex(0);
        }
    });
    bloc_->reasonCodeEditor().reasonCodeErrors().listen(this, [this](const std::vector<ReasonCodeErrors>& errors) {
        // The list holds all errors that apply now, so every text is set or cleared on each
        // delivery, and an empty list clears the three of them.
        auto has = [&errors](ReasonCodeErrors e) { return std::find(errors.begin(), errors.end(), e) != errors.end(); };
        name_->setErrorText(has(ReasonCodeErrors::nameIsEmpty) ? std::optional<QString>(u"Wrong name"_s) : std::nullopt);
        locationError_->setVisible(has(ReasonCodeErrors::emptyLocationType));
        posError_->setVisible(has(ReasonCodeErrors::emptyPosType));
    });
}

void openReasonCodeEditor(QWidget* from, const std::shared_ptr<SettingsBloc>& bloc)
{
    bloc->reasonCodeEditor().createReasonCode();
    // Done needs the dialog's handle, which exists only after showEditDialog returns. The shared
    // handle is therefore made empty here and filled by the last statement.
    auto editor = std::make_shared<EditDialogHandle>();
    auto busy = std::make_shared<bool>(false);
    EditDialogOptions options;
    options.width = 460;
    options.onDone = [bloc, editor, busy]() {
        // A second click on Done while a save is running is ignored, so a code is not sent twice.
        if (*busy)
            return;
        *busy = true;
        bloc->reasonCodeEditor().saveReasonCode().then([editor, busy](bool ok) {
            *busy = false;
            // A refused save leaves the dialog open with the errors in view; busy is already false
            // again, so Done can be tried once more.
            if (ok)
                editor->close();
        });
    };
    *editor = showEditDialog(new EditReasonCodePage(bloc), from, std::move(options));
}

} // namespace olp
