#include "pages/products/PlacementWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/Money.h"
#include "models/UIProduct.h"
#include "pages/products/ProductCardRules.h"
#include "ui/pickers/PosTypePicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

QWidget* placementProductHeader(const std::shared_ptr<UIProduct>& product, QWidget* parent)
{
    auto* header = new QWidget(parent);
    header->setObjectName(QStringLiteral("placementProductHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* picture = new QLabel(header);
    picture->setObjectName(QStringLiteral("placementPicture"));
    picture->setFixedSize(70, 93);
    picture->setScaledContents(true);
    networkimage::showOn(picture, product && product->image ? productcard::thumbnailAddress(*product->image) : QString());
    row->addWidget(picture);
    auto* facts = new QVBoxLayout();
    const auto labelStyle = ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey700));
    const auto valueStyle = ZizidTheme::bodyText(15, 500, Qt::black);
    facts->addWidget(ZizidTheme::label(QStringLiteral("Product Code"), labelStyle));
    facts->addWidget(ZizidTheme::label(product ? product->code : QString(), valueStyle));
    facts->addWidget(ZizidTheme::label(QStringLiteral("Default Price"), labelStyle));
    facts->addWidget(ZizidTheme::label(currencyTextFromCents(product ? product->price : 0), valueStyle));
    facts->addStretch(1);
    row->addLayout(facts);
    return header;
}

PosTypeFilterChip::PosTypeFilterChip(std::shared_ptr<ProductsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    chip_ = new QPushButton(QStringLiteral("POS Type"), this);
    chip_->setObjectName(QStringLiteral("posTypeChip"));
    chip_->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #BDBDBD; border-radius: 14px; padding: 4px 12px; }"));
    row->addWidget(chip_);
    clear_ = new QPushButton(QStringLiteral("✕"), this);
    clear_->setObjectName(QStringLiteral("posTypeChipClear"));
    clear_->setFlat(true);
    clear_->setFixedSize(28, 28);
    row->addWidget(clear_);
    connect(clear_, &QPushButton::clicked, this, [this]() { bloc_->placements().changePlacementsPosTypes(std::nullopt); });
    connect(chip_, &QPushButton::clicked, this, [this]() {
        auto chosen = std::make_shared<std::vector<PosType>>(
            bloc_->placements().selectedPlacementsPosTypes().valueOr(std::nullopt).value_or(std::vector<PosType>{}));
        auto* picker = new PosTypePicker(*chosen, [chosen](const std::vector<PosType>& types) { *chosen = types; });
        EditDialogOptions options;
        options.width = 460;
        auto bloc = bloc_;
        auto handle = std::make_shared<EditDialogHandle>();
        options.onDone = [bloc, chosen, handle]() {
            bloc->placements().changePlacementsPosTypes(*chosen);
            handle->close();
        };
        *handle = showEditDialog(picker, this, std::move(options));
        dialog_ = *handle;
    });
    bloc_->placements().selectedPlacementsPosTypes().listen(this, [this](const std::optional<std::vector<PosType>>& types) {
        QStringList names;
        for (PosType t : types.value_or(std::vector<PosType>{}))
            names << PosTypePicker::label(t);
        chip_->setText(names.isEmpty() ? QStringLiteral("POS Type") : names.join(QStringLiteral(", ")));
        clear_->setVisible(!names.isEmpty());
    });
}

PosTypeFilterChip::~PosTypeFilterChip()
{
    dialog_.close();
}

} // namespace olp
