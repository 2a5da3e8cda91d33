#include "pages/settings/ReasonCodesPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "models/UICustomer.h"
#include "pages/settings/SettingsFrame.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/inputs/AppTextField.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

QString locationTypeText(std::optional<LocationType> type)
{
    if (!type)
        return u"None"_s;
    switch (*type) {
    case LocationType::pointOfSale: return u"Point of Sale"_s;
    case LocationType::warehouse: return u"Warehouse"_s;
    case LocationType::truck: return u"Truck"_s;
    }
    return u"None"_s;
}

QString reasonCodeRowText(const UIReasonCode& code)
{
    return code.name + u"  ("_s + code.kind + u")"_s;
}

} // namespace

QString ReasonCodesList::typeLabel(const UIReasonCode& code)
{
    if (code.locationType == LocationType::pointOfSale)
        return code.posType ? posTypeLabel(code.posType) : QString();
    return locationTypeText(code.locationType);
}

ReasonCodesList::ReasonCodesList(std::shared_ptr<SettingsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(u"reasonCodes"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget();
    rows_ = new QVBoxLayout(list);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    rows_->addStretch(1);
    scroll->setWidget(list);
    col->addWidget(scroll);
    subscriptions_ += bloc_->reasonCodeEditor().reasonCodes().listen([this](const std::vector<UIReasonCode>& codes) {
        while (rows_->count() > 1) {
            QLayoutItem* item = rows_->takeAt(0);
            if (QWidget* w = item->widget())
                w->deleteLater();
            delete item;
        }
        texts_.clear();
        for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
            const auto& code = codes[static_cast<std::size_t>(i)];
            auto* row = new QWidget();
            row->setObjectName(u"reasonCodeItem"_s);
            row->setAttribute(Qt::WA_StyledBackground);
            const bool first = i == 0;
            const bool last = i + 1 == static_cast<int>(codes.size());
            row->setStyleSheet(u"#reasonCodeItem { background: white; border-bottom: 1px solid #EEEEEE; %1 %2 }"_s.arg(
                first ? u"border-top-left-radius: 8px; border-top-right-radius: 8px;"_s : QString(),
                last ? u"border-bottom-left-radius: 8px; border-bottom-right-radius: 8px;"_s : QString()));
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(12, 10, 12, 10);
            auto* text = new QLabel(u"<b>"_s + reasonCodeRowText(code).toHtmlEscaped() + u"</b>"_s);
            line->addWidget(text, 1);
            texts_ << reasonCodeRowText(code);
            const QString label = typeLabel(code);
            if (!label.isEmpty()) {
                const auto colour = code.locationType == LocationType::pointOfSale ? UIPosType::posTypeToUiColor(code.posType) : std::nullopt;
                auto* tag = new QLabel(label);
                tag->setStyleSheet(u"QLabel { color: white; padding: 2px 8px; border-radius: 4px; background: %1; }"_s.arg(
                    colour ? QColor::fromRgba(*colour).name() : u"grey"_s));
                line->addWidget(tag);
            }
            auto* del = new QPushButton(u"Delete"_s);
            del->setCursor(Qt::PointingHandCursor);
            del->setStyleSheet(ZizidTheme::themed(u"QPushButton { border: none; color: white; background: $brand; padding: 4px 10px; border-radius: 4px; }"_s));
            connect(del, &QPushButton::clicked, this, [this, i]() { askDelete(i); });
            line->addWidget(del);
            rows_->insertWidget(i, row);
        }
    });
}

QStringList ReasonCodesList::rowTexts() const
{
    return texts_;
}

void ReasonCodesList::askDelete(int row)
{
    if (row < 0 || row >= texts_.size())
        return;
    auto bloc = bloc_;
    showErrorDialogWithActions(u"Delete the reason code "_s + texts_[row] + u"?"_s, this, {}, [bloc, row]() { bloc->reasonCodeEditor().deleteReasonCode(row); },
                               u"Delete"_s);
}

EditReasonCodePage::EditReasonCodePage(std::shared_ptr<SettingsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(u"editReasonCodePage"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 8, 16, 8);
    col->setSpacing(12);
    const UIReasonCode start = bloc_->reasonCodeEditor().editedReasonCode().valueOr(UIReasonCode());
    auto target = bloc_;
    AppTextFieldOptions nameOptions;
    nameOptions.labelText = u"Name"_s;
    nameOptions.onChanged = [target](const QString& text) { target->reasonCodeEditor().changeReasonCodeName(text); };
    name_ = new AppTextField(nameOptions);
    name_->setText(start.name);
    col->addWidget(name_);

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
    kind_->setCurrentText(start.kind);
    connect(kind_, &QComboBox::currentTextChanged, this, [target](const QString& kind) { target->reasonCodeEditor().changeReasonCodeKind(kind); });
    row(u"Kind"_s, kind_);

    locationType_ = new QComboBox();
    locationType_->addItem(u"None"_s);
    for (const auto type : {LocationType::pointOfSale, LocationType::warehouse, LocationType::truck})
        locationType_->addItem(locationTypeText(type), static_cast<int>(type));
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

    subscriptions_ += bloc_->reasonCodeEditor().editedReasonCode().listen([this](const UIReasonCode& code) {
        posRow_->setVisible(code.locationType == LocationType::pointOfSale);
        if (code.locationType != LocationType::pointOfSale) {
            const QSignalBlocker blocker(posType_);
            posType_->setCurrentIndex(0);
        }
    });
    subscriptions_ += bloc_->reasonCodeEditor().reasonCodeErrors().listen([this](const std::vector<ReasonCodeErrors>& errors) {
        auto has = [&errors](ReasonCodeErrors e) { return std::find(errors.begin(), errors.end(), e) != errors.end(); };
        name_->setErrorText(has(ReasonCodeErrors::nameIsEmpty) ? std::optional<QString>(u"Wrong name"_s) : std::nullopt);
        locationError_->setVisible(has(ReasonCodeErrors::emptyLocationType));
        posError_->setVisible(has(ReasonCodeErrors::emptyPosType));
    });
}

void openReasonCodeEditor(QWidget* from)
{
    auto bloc = blocProvider().settings();
    bloc->reasonCodeEditor().createReasonCode();
    auto editor = std::make_shared<EditDialogHandle>();
    auto busy = std::make_shared<bool>(false);
    EditDialogOptions options;
    options.width = 460;
    options.onDone = [bloc, editor, busy]() {
        if (*busy)
            return;
        *busy = true;
        bloc->reasonCodeEditor().saveReasonCode().then([editor, busy](bool ok) {
            *busy = false;
            if (ok)
                editor->close();
        });
    };
    *editor = showEditDialog(new EditReasonCodePage(bloc), from, std::move(options));
}

QWidget* makeReasonCodesPage()
{
    auto* add = settingsBarAction(u"Add"_s, {});
    auto* page = settingsPage(u"Reason codes"_s, new ReasonCodesList(blocProvider().settings()), add);
    QObject::connect(add, &QPushButton::clicked, page, [page]() { openReasonCodeEditor(page); });
    return page;
}

} // namespace olp
