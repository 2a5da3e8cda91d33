/*
 * Builds the widgets that product pages put together and returns pointers to the parts a page has
 * to fill or watch. Most pieces start without a parent and get one when the page adds them to its
 * layouts, so a piece that is built has to be added. The type chip holds no filter of its own: its
 * buttons write to the bloc, and its text follows the bloc's stream.
 */
#include "pages/products/PlacementWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/Money.h"
#include "models/UIProduct.h"
#include "pages/products/ProductCardRules.h"
#include "ui/pickers/PosTypePicker.h"
#include "ui/table/AppTable.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

// Installs the page's layout, so it must run once, on a page that has none yet; Qt refuses a
// second one.
QVBoxLayout* whitePlacementsColumn(QWidget* page)
{
    // Without this the page would not paint the Window colour set below.
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, Qt::white);
    page->setPalette(pal);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

QLabel* placementsBarTitle(const std::shared_ptr<UIProduct>& product, const QString& what, const QString& objectName)
{
    // Without a product the title is a space followed by `what`.
    auto* title = new QLabel((product ? product->title : QString()) + QLatin1Char(' ') + what);
    title->setObjectName(objectName);
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    return title;
}

QPushButton* placementsBackButton(const QString& objectName, QObject* context, std::function<void()> back)
{
    auto* backButton = new QPushButton(QStringLiteral("←"));
    backButton->setObjectName(objectName);
    backButton->setFlat(true);
    backButton->setFixedSize(40, 40);
    // `context` bounds the connection: once it is destroyed `back` is no longer called, so `back`
    // may capture the page passed here.
    QObject::connect(backButton, &QPushButton::clicked, context, std::move(back));
    return backButton;
}

PlacementsFilters placementsFilters(const std::shared_ptr<ProductsBloc>& bloc, const QString& searchName, QObject* context,
                                    std::function<void(const QString&)> changed)
{
    PlacementsFilters filters;
    filters.row = new QHBoxLayout();
    filters.row->setContentsMargins(16, 4, 16, 8);
    filters.row->addStretch(1);
    auto* chip = new PosTypeFilterChip(bloc);
    filters.posTypeChip = chip->chip();
    filters.row->addWidget(chip);
    auto* search = new QLineEdit();
    filters.search = search;
    search->setObjectName(searchName);
    search->setPlaceholderText(QStringLiteral("Search"));
    search->setClearButtonEnabled(true);
    search->setFixedWidth(300);
    // Runs for every change of the text, also one set from code. The caller hears of the change
    // first, then an emptied field gives up the focus. The captured pointer is the signal's own
    // sender, so it exists whenever this runs.
    QObject::connect(search, &QLineEdit::textChanged, context, [search, changed = std::move(changed)](const QString& text) {
        changed(text);
        if (text.isEmpty())
            search->clearFocus();
    });
    filters.row->addWidget(search);
    return filters;
}

PlacementsBody placementsBody(const QString& tableName)
{
    PlacementsBody body;
    body.stack = new QStackedLayout();
    auto* progressHolder = new QWidget();
    auto* progressLayout = new QVBoxLayout(progressHolder);
    progressLayout->addWidget(new CircularProgressIndicator(), 0, Qt::AlignCenter);
    // The order of the two addWidget calls fixes the page numbers: progress is 0 and the table's
    // card is 1. Pages switch by these numbers, so a page added in front would break them.
    body.stack->addWidget(progressHolder);
    AppTableOptions tableOptions;
    tableOptions.fillHeight = true;
    body.table = new AppTable({}, {}, tableOptions);
    body.table->setObjectName(tableName);
    auto* cardHolder = new QWidget();
    auto* cardLayout = new QVBoxLayout(cardHolder);
    cardLayout->setContentsMargins(12, 0, 12, 12);
    cardLayout->addWidget(new ZizidCard(body.table, true));
    body.stack->addWidget(cardHolder);
    return body;
}

QWidget* placementProductHeader(const std::shared_ptr<UIProduct>& product, QWidget* parent)
{
    // A missing product still gives a complete header: no picture address, an empty code and a
    // price of 0.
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
    // The product's price is in whole cents, so 125 stands for 1.25.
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
        // The picker writes its choice into this shared vector and Done reads it from there. Until
        // Done the bloc keeps its old filter, so closing the dialog another way changes nothing.
        auto chosen = std::make_shared<std::vector<PosType>>(
            bloc_->placements().selectedPlacementsPosTypes().valueOr(std::nullopt).value_or(std::vector<PosType>{}));
        auto* picker = new PosTypePicker(*chosen, [chosen](const std::vector<PosType>& types) { *chosen = types; });
        EditDialogOptions options;
        options.width = 460;
        auto bloc = bloc_;
        // Done has to close the dialog, but its handle is known only after showEditDialog returns.
        // The callback therefore shares an empty handle that is filled in afterwards.
        auto handle = std::make_shared<EditDialogHandle>();
        options.onDone = [bloc, chosen, handle]() {
            // Done with no type chosen sends an empty list, where the cross sends nullopt; the
            // listener below shows both as "POS Type" without the cross.
            bloc->placements().changePlacementsPosTypes(*chosen);
            handle->close();
        };
        *handle = showEditDialog(picker, this, std::move(options));
        // Kept so that the destructor can reach the dialog.
        dialog_ = *handle;
    });
    // The one place that changes the chip's look. Both buttons go through the bloc, so a filter
    // set by another page sharing the bloc shows here too.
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
    // A picker still open closes together with the chip that opened it.
    dialog_.close();
}

} // namespace olp
