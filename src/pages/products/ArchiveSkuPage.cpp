/*
 * Shows one SKU with the points of sale that hold it, and archives it once the archive button is
 * confirmed. The placements are not fetched here: a listener on the bloc's sorted placements
 * refills their area on each emission, keeping only the rows of this SKU. Archiving runs
 * asynchronously, and the edited product and the page change only after it reports success.
 */
#include "pages/products/ArchiveSkuPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductSkuEditingState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

// The page keeps its own copy of the SKU. Clearing the sort origin acts on the shared bloc, so it
// affects whatever else reads the same placements state.
ArchiveSkuPage::ArchiveSkuPage(std::shared_ptr<ProductsBloc> bloc, products::ProductSku sku, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), sku_(std::move(sku))
{
    setObjectName(QStringLiteral("archiveSkuPage"));
    setAutoFillBackground(true);
    // The placements come in the order the bloc holds them.
    bloc_->placements().setProductPlacementSortOrigin(std::nullopt);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* back = new QPushButton(QStringLiteral("‹  Back"));
    back->setFlat(true);
    connect(back, &QPushButton::clicked, this, [this]() {
        if (auto* nav = Navigator::of(this))
            nav->pop();
    });
    outer->addWidget(back, 0, Qt::AlignLeft);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* panel = new QWidget();
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(12);

    const auto head = ZizidTheme::bodyText(13, 600, QColor(ZizidTheme::kGrey700));
    const auto cell = ZizidTheme::bodyText(14, 400, Qt::black);
    auto* header = new QHBoxLayout();
    auto* row = new QHBoxLayout();
    header->addWidget(ZizidTheme::label(QStringLiteral("Unit of Measure"), head), 1);
    header->addWidget(ZizidTheme::label(QStringLiteral("Conversion Factor"), head), 1);
    header->addWidget(ZizidTheme::label(QStringLiteral("Barcodes"), head), 1);
    row->addWidget(ZizidTheme::label(qs(sku_.unit_of_measure()), cell), 1);
    row->addWidget(ZizidTheme::label(QString::number(sku_.conversion_factor()), cell), 1);
    // Only the first barcode is shown, even when the SKU has several.
    row->addWidget(ZizidTheme::label(sku_.barcodes_size() > 0 ? qs(sku_.barcodes(0)) : QStringLiteral("No barcode"), cell), 1);
    col->addLayout(header);
    col->addLayout(row);

    placements_ = new QWidget();
    placementsLayout_ = new QVBoxLayout(placements_);
    placementsLayout_->setContentsMargins(0, 0, 0, 0);
    // This text stands until the placements stream first emits; the listener then replaces it.
    placementsLayout_->addWidget(ZizidTheme::label(QStringLiteral("There are no Placements"), cell));
    col->addWidget(placements_);

    ArchiveButton::Inputs inputs;
    inputs.title = QStringLiteral("SKU ") + qs(sku_.unit_of_measure());
    QPointer<ArchiveSkuPage> self(this);
    inputs.onConfirm = [self]() {
        if (self)
            self->archive();
    };
    archive_ = new ArchiveButton(inputs);
    archive_->setObjectName(QStringLiteral("archiveSkuButton"));
    col->addWidget(archive_, 0, Qt::AlignLeft);
    col->addWidget(ZizidTheme::label(QStringLiteral("Archive Product SKU operation can cause wrong pick orders, sales, reports"),
                                     ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kBrand))));
    col->addStretch(1);
    scroll->setWidget(panel);
    outer->addWidget(scroll, 1);

    const int skuId = sku_.id();
    // A missing list shows the "no placements" text, a list without a row for this SKU leaves the
    // area empty, and otherwise a heading and the titles appear. For SKU 7, rows with SKU ids 7, 9
    // and 7 give two titles.
    bloc_->placements().sortedPlacementProducts().listen(this, [this, skuId, cell](const std::optional<SortedPlacementProducts>& sorted) {
        while (auto* item = placementsLayout_->takeAt(0)) {
            if (auto* w = item->widget()) {
                // Detaching the label takes it out of placements_ at once, so placementTexts()
                // cannot find it while its deletion is still pending.
                w->setParent(nullptr);
                w->deleteLater();
            }
            delete item;
        }
        if (!sorted) {
            placementsLayout_->addWidget(ZizidTheme::label(QStringLiteral("There are no Placements"), cell));
            return;
        }
        QStringList titles;
        for (const auto& r : sorted->rows)
            if (r.skuId == skuId && r.pos)
                titles << r.pos->title;
        if (titles.isEmpty())
            return;
        placementsLayout_->addWidget(ZizidTheme::label(QStringLiteral("Placements"), ZizidTheme::bodyText(15, 600, Qt::black)));
        for (const auto& t : titles)
            placementsLayout_->addWidget(ZizidTheme::label(t, cell));
    });
}

QStringList ArchiveSkuPage::placementTexts() const
{
    QStringList out;
    for (auto* l : placements_->findChildren<QLabel*>())
        out << l->text();
    return out;
}

// The button's confirmation ends here, but calling this method directly archives without asking.
void ArchiveSkuPage::archive()
{
    QPointer<ArchiveSkuPage> self(this);
    // The bloc and the SKU are copied into the continuation so that it can finish its work even if
    // the page is destroyed before the answer comes.
    auto bloc = bloc_;
    const auto sku = sku_;
    bloc_->skuEditing().deleteSkuItem(sku_).then([self, bloc, sku](bool ok) {
        // On failure nothing changes: the SKU stays in the edited product and the page stays open.
        if (!ok)
            return;
        // The edited product is updated whether or not the page still exists; only the closing
        // below depends on the page.
        bloc->skuEditing().removeSkuFromEditedProduct(sku);
        if (self)
            if (auto* nav = Navigator::of(self))
                nav->pop();
    });
}

} // namespace olp
