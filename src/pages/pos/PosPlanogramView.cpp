/*
 * Shows the saved planogram of one point of sale as rows of slot cells. Four streams feed it: the
 * products, the saved planogram, the load failure and the last remote DEX read; their callbacks
 * store the value in a member and call rebuild, which draws everything again from those members.
 * Tapping a stocked cell opens an item editor on the inventory bloc, whose Done saves and asks for
 * a reload of the location. The export passes the same members to the PDF builder.
 */
#include "pages/pos/PosPlanogramView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/pos/InventoryBloc.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/pos/PlanogramBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "documents/PosPlanogramPdf.h"
#include "models/UIProduct.h"
#include "pages/pos/PosPlanogramItemEditor.h"
#include "pages/pos/PosPlanogramViewRules.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/product_card/AppProductCard.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/LoadFailedView.h"
#include "utils/Logger.h"

namespace olp {

PosPlanogramView::PosPlanogramView(PosPageBlocs blocs, UIPosPtr pos, QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), pos_(std::move(pos))
{
    setObjectName(QStringLiteral("posPlanogramView"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    QPointer<PosPlanogramView> self(this);
    blocs_.planogram->productsBySkuId().listen(this, [self](const UIProductsBySkuId& p) {
        if (self) {
            self->products_ = p;
            self->rebuild();
        }
    });
    blocs_.planogram->savedPlanogram().listen(this, [self](const std::optional<PlanogramData>& saved) {
        if (self) {
            self->saved_ = saved;
            self->rebuild();
        }
    });
    blocs_.locationInfo->loadFailed().listen(this, [self](bool failed) {
        // Only a change of the flag redraws; a repeated equal value would rebuild the cells for
        // nothing.
        if (self && failed != self->loadFailed_) {
            self->loadFailed_ = failed;
            self->rebuild();
        }
    });
    // The read is parsed once per read, not per drawing.
    blocs_.poses->lastRemoteDex().listen(this, [self](const Shared<dex::Dex>& d) {
        if (self) {
            self->dex_ = d;
            self->dexColumns_ = dexColumnsOf(d.get());
            self->rebuild();
        }
    });
    rebuild();
}

// Draws the first state that applies: load failed, still waiting, no planogram, rows. Failure
// comes first, so it also hides rows from an earlier load.
void PosPlanogramView::rebuild()
{
    if (content_) {
        // Hidden at once, since deleteLater acts only from the event loop and the old content
        // would otherwise show beside the new one until then.
        content_->hide();
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(content_);
    rows_ = 0;
    if (loadFailed_) {
        // No answer for this point of sale: neither "no data" nor a load still running.
        content_->setMinimumHeight(300);
        auto locationInfo = blocs_.locationInfo;
        column->addWidget(new LoadFailedView(QStringLiteral("the point of sale"), [locationInfo]() { locationInfo->reloadSkuLocation(); }, content_));
        return;
    }
    // The outer optional tells whether the stream has delivered; the inner one, checked next,
    // whether there was anything saved. Treating them as one would show "No Data" while the load
    // is still running.
    if (!products_ || !saved_) {
        content_->setMinimumHeight(300);
        column->addWidget(new CircularProgressIndicator(content_), 0, Qt::AlignCenter);
        return;
    }
    const auto& saved = *saved_;
    if (!saved || !saved->planogram) {
        column->addWidget(ZizidTheme::label(QStringLiteral("No Data for this POS"), ZizidTheme::bodyText(16), content_), 0,
                          Qt::AlignCenter);
        return;
    }
    const bool phone = isMobile(this);
    const QScreen* screen = this->screen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1280;
    const int screenHeight = screen ? screen->availableGeometry().height() : 800;
    const int frameWidth = planogramFrameWidth(*saved->planogram, phone);
    // The longer side counts, so turning the device does not swap the measure. With the fallback
    // of 1280 by 800 the unit is 180: a row of 5 slots is 234 high, one of 10 slots 180, one of 12
    // slots 144.
    const double unit = std::max(screenWidth, screenHeight) / 8.0 + 20;

    auto* frame = new QWidget(content_);
    frame->setObjectName(QStringLiteral("planogramFrame"));
    frame->setAttribute(Qt::WA_StyledBackground, true);
    frame->setStyleSheet(ZizidTheme::themed(QStringLiteral("#planogramFrame { border:1px solid $grey200; border-radius:32px; background:white; }")));
    frame->setMinimumWidth(std::min(frameWidth, 4000));
    auto* rows = new QVBoxLayout(frame);
    auto* exportButton = new QPushButton(QStringLiteral("Export to PDF"), frame);
    exportButton->setObjectName(QStringLiteral("exportToPdf"));
    exportButton->setFlat(true);
    exportButton->setStyleSheet(ZizidTheme::themed(QStringLiteral("color:$brand; font-size:18px; font-weight:500; border:none;")));
    connect(exportButton, &QPushButton::clicked, this, &PosPlanogramView::exportToPdf);
    rows->addWidget(exportButton, 0, Qt::AlignRight);

    // A planogram without stock gives an empty list, so its slots are drawn as bare cells.
    const auto& lines = saved->inventory ? *saved->inventory : std::vector<locations::InventoryV2>();
    const bool afterVisit = remoteDexAfterVisit(dex_.get(), pos_ ? pos_->lastVisitDate : std::nullopt);
    QPointer<PosPlanogramView> self(this);
    for (const auto& labels : *saved->planogram) {
        auto* line = new QWidget(frame);
        auto* cells = new QHBoxLayout(line);
        cells->setContentsMargins(0, 0, 0, 0);
        line->setFixedHeight(static_cast<int>(unit * planogramRowFactor(static_cast<int>(labels.size()))));
        for (const QString& label : labels) {
            PlanogramItem::Inputs in;
            in.posType = pos_ ? pos_->posType : std::nullopt;
            in.positionLabel = label;
            // A "-" label is not looked up in the stock. It and a slot without a line get a cell
            // with only the type and the label: no product, no sales, no tap.
            const auto* item = label == QStringLiteral("-") ? nullptr : firstLineOfLabel(lines, label);
            if (item) {
                in.inventoryItem = *item;
                if (*products_)
                    in.product = (*products_)->value(item->sku_id());
                in.itemDex = slotDexRecord(label, dexColumns_);
                in.remoteDexAfterVisit = afterVisit;
                in.hightlightMissmatch = true;
                in.hightlightStockouts = true;
                in.canModify = true;
                in.onTap = [self](const locations::InventoryV2& l) {
                    if (self)
                        self->openItem(l);
                };
            }
            cells->addWidget(AppProductCard::planogramItem(std::move(in), line), 1);
        }
        rows->addWidget(line);
        ++rows_;
    }
    auto* scroll = new QScrollArea(content_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(frame);
    // The area is made as tall as the whole frame, which is why the vertical bar can be off; only
    // wide rows scroll, sideways.
    scroll->setMinimumHeight(frame->sizeHint().height() + 20);
    column->addWidget(scroll);
}

// editInventory has to succeed first, then the line becomes the bloc's editing line, and only then
// is the editor built, because its constructor draws from that line.
void PosPlanogramView::openItem(const locations::InventoryV2& line)
{
    auto inventory = blocs_.inventory;
    if (!inventory->editInventory())
        return;
    inventory->editInventoryItem(line);
    auto* editor = new PosPlanogramItemEditor(blocs_, pos_ ? pos_->posType : std::nullopt, line, {});
    EditDialogOptions options;
    options.width = 450;
    auto locationInfo = blocs_.locationInfo;
    QPointer<PosPlanogramView> self(this);
    options.onDone = [self, inventory, locationInfo]() {
        // A product change replaces the slot's line (a slot holds one line); a line without a
        // slot is appended.
        if (!inventory->saveEditingSlotItem())
            return;
        inventory->saveInventory().then([self, inventory, locationInfo](bool ok) {
            if (!ok)
                return;
            inventory->removeAllItem();
            locationInfo->reloadSkuLocation();
            // The dialog's handle is a member of the view, so without the view the save and the
            // reload still run but nothing is closed from here.
            if (self)
                self->itemEditor_.close();
        });
    };
    itemEditor_ = showEditDialog(editor, this, std::move(options));
}

void PosPlanogramView::exportToPdf()
{
    // Without saved data or a point of sale nothing happens; missing products only leave the map
    // below empty.
    if (!saved_ || !*saved_ || !pos_)
        return;
    std::map<int, std::shared_ptr<UIProduct>> products;
    if (products_ && *products_)
        for (const auto& [sku, product] : **products_)
            products.emplace(sku, product);
    auto overlay = showOverlayProgressDialog(this);
    QPointer<PosPlanogramView> self(this);
    // Both outcomes close the overlay through their own copy of its handle, even if the view is
    // gone; the error dialog needs the view as its parent and is then left out.
    createPOGPages(products, **saved_, dex_.get(), *pos_)
        .then([overlay](const rx::Unit&) { overlay.close(); },
              [overlay, self](const rx::Error& e) {
                  overlay.close();
                  consolePrint(QStringLiteral("createPOGPages error ") + rx::errorMessage(e));
                  if (self)
                      (void)showPdfErrorDialog(self, QStringLiteral("PDF File creating error"));
              });
}

} // namespace olp
