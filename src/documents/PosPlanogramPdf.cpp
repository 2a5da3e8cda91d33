/*
 * Turns a planogram into an A4 PDF in two phases. The first walks the rows of slot labels, finds
 * each label's inventory item and product, and collects one picture address per label; a missing
 * product stops the work here, before a download starts. The second runs once the pictures are in:
 * it looks everything up again by label, draws a box per slot and a table per row, and hands the
 * document over for saving. The label is the key that ties slot, item and picture together, and
 * "-" marks a slot without an item.
 */
#include "documents/PosPlanogramPdf.h"

#include <stdexcept>

#include "documents/DocumentCommon.h"
#include "documents/DocumentImages.h"
#include "documents/DocumentSave.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace pogpages {

using namespace olp::pdf;

// The picture of a slot, under its label; empty when not even the placeholder could be had.
struct ImageWithPosition {
    QString position;
    std::shared_ptr<const QImage> image;
};

// Linear search in which the first item at the position wins. The result points into the
// planogram's own inventory, so it must not outlive `p`; null stands both for no inventory and for
// no match.
const locations::InventoryV2* itemAt(const PlanogramData& p, const QString& label)
{
    if (!p.inventory)
        return nullptr;
    for (const auto& item : *p.inventory)
        if (qs(item.position()) == label)
            return &item;
    return nullptr;
}

// `_imageCell`: the small picture, or the placeholder; never fails.
rx::Future<ImageWithPosition> slotImage(const QString& address, const QString& position)
{
    // Captures the position by value because it may run after slotImage has returned. When the
    // placeholder cannot be read, the result has an empty position, which the picture search in
    // createPOGPages skips, so the slot is drawn without a picture area.
    auto withPlaceholder = [position]() {
        auto placeholder = placeholderImage();
        if (!placeholder) {
            consolePrint(QStringLiteral("_imageCell ") + QStringLiteral("the placeholder picture cannot be read"));
            return ImageWithPosition{};
        }
        return ImageWithPosition{position, placeholder};
    };
    if (address.isEmpty())
        return rx::Future<ImageWithPosition>::ready(withPlaceholder());
    // The copy is needed because replace() edits in place. An address ending in "static/cola.png"
    // becomes one ending in "static/small-cola.png"; an address without "static/" is requested
    // unchanged.
    QString small = address;
    small.replace(QStringLiteral("static/"), QStringLiteral("static/small-"));
    return getImage(small).map([withPlaceholder, position](const std::optional<QByteArray>& bytes) {
        // A download without bytes and bytes that do not decode end the same way, with the
        // placeholder, so one bad picture does not cost the whole document.
        auto picture = bytes ? decodeImage(*bytes) : nullptr;
        return picture ? ImageWithPosition{position, picture} : withPlaceholder();
    });
}

BlockPtr slotBox(const DocumentTheme& t, const QString& label, const locations::InventoryV2* item, const UIProduct* product,
                 const ImageWithPosition* picture, double imageHeight)
{
    BoxSpec spec = BoxSpec()
                       .withHeight(90)
                       .withMargin(EdgeInsets::all(2))
                       .withPadding(EdgeInsets::all(4))
                       .withBorder(Border::all(0.5, QColor(0xD3, 0xD3, 0xD3)))
                       .withRadius(6)
                       .withAlignment(Alignment::center());
    // A slot without an item keeps the same frame and height as the others, with its label in the
    // middle, so the row stays even.
    if (label == QStringLiteral("-") || !item)
        return box(spec, text(label, t.base));
    std::vector<BlockPtr> parts{row({text(label, t.base.withSize(8).withBold()),
                                     text(QString::number(item->par()) + QLatin1Char('/') + QString::number(item->capacity()), t.base.withSize(7))},
                                    FlexSpec{MainAxisAlignment::spaceBetween, CrossAxisAlignment::center})};
    if (picture) {
        // The 4 taken off make up for the padding of 2 above and below: a height of 37.5 leaves
        // 33.5 for the picture.
        BlockPtr img = picture->image ? image(picture->image, ImageSpec{std::nullopt, imageHeight - 4, ImageFit::fitHeight}) : emptyBox();
        parts.push_back(box(BoxSpec().withHeight(imageHeight).withPadding(EdgeInsets::all(2)).withAlignment(Alignment::center()), img));
    }
    parts.push_back(padding(EdgeInsets::all(2), center(text(product ? product->title : QString(), t.base.withSize(7).withBold(),
                                                            TextOptions{TextAlign::center, 3}))));
    // Takes up the free height, so price and sales sit at the bottom edge however long the title
    // is.
    parts.push_back(spacer());
    // The price is held in hundredths: 175 is printed as the amount 1.75.
    parts.push_back(row({text(currencyText(item->price() / 100.0), t.base.withSize(5)),
                         text(QStringLiteral("ADS:") + fixedText(item->ads(), 2), t.base.withSize(5))},
                        FlexSpec{MainAxisAlignment::spaceBetween, CrossAxisAlignment::center}));
    return box(spec.withAlignment(Alignment::topLeft()),
               column(std::move(parts), FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::stretch, MainAxisSize::max}));
}

} // namespace pogpages

QString getCustomerTitle(const UIPos& pos)
{
    // A missing customer counts as an empty title, so the location's title then stands without a
    // leading comma.
    QString title = pos.customer ? qs(pos.customer->title()) : QString();
    if (pos.customerLocation) {
        const QString location = qs(pos.customerLocation->title());
        title = title.isEmpty() ? location : title + QStringLiteral(", ") + location;
    }
    return title;
}

rx::Future<rx::Unit> createPOGPages(const std::map<int, std::shared_ptr<UIProduct>>& products, const PlanogramData& planogram,
                                    const dex::Dex*, const UIPos& pos)
{
    using namespace pogpages;
    try {
        const QString fileName = QStringLiteral("pog_") + underscoredDashes(pos.code) + QLatin1Char('_') + fileNameDate(platform().clock().now());
        const PlanogramRows rows = planogram.planogram.value_or(PlanogramRows{});
        // A null entry in the map counts as a missing product. The exception leaves the address
        // loop and becomes the failed future in the catch below.
        auto productOf = [&products](const locations::InventoryV2& item) -> std::shared_ptr<UIProduct> {
            auto it = products.find(item.sku_id());
            if (it == products.end() || !it->second)
                throw std::runtime_error("No product has the SKU " + std::to_string(item.sku_id()) + " of the planogram");
            return it->second;
        };
        // The addresses by label, each label once.
        std::vector<std::pair<QString, QString>> addresses;
        for (const auto& r : rows)
            for (const QString& label : r) {
                if (label == QStringLiteral("-"))
                    continue;
                const auto* item = itemAt(planogram, label);
                if (!item)
                    continue;
                const auto product = productOf(*item);
                // The slash makes the address non-empty for every product that has an image, so
                // slotImage goes straight to the placeholder only for products without one.
                const QString address = product->image ? qs(product->image->url()) + QLatin1Char('/') + qs(product->image->path()) : QString();
                bool known = false;
                // A label that occurs again updates its entry, so each label is downloaded once
                // and all its slots share the picture.
                for (auto& [l, a] : addresses)
                    if (l == label) {
                        a = address;
                        known = true;
                    }
                if (!known)
                    addresses.emplace_back(label, address);
            }
        std::vector<rx::Future<ImageWithPosition>> downloads;
        for (const auto& [label, address] : addresses)
            downloads.push_back(slotImage(address, label));
        struct Inputs {
            std::map<int, std::shared_ptr<UIProduct>> products;
            PlanogramData planogram;
            UIPos pos;
        };
        // The arguments are references that may be gone when the downloads complete, so the
        // continuation works on copies it owns.
        auto in = std::make_shared<Inputs>(Inputs{products, planogram, pos});
        return rx::whenAll(std::move(downloads)).map([in, rows, fileName](const std::vector<ImageWithPosition>& images) {
            consolePrint(QStringLiteral("All the futures has completed"));
            const DocumentTheme t = DocumentTheme::standard();
            const UIPos& p = in->pos;
            const QString addr1 = p.customer ? qs(p.customer->addr_1()) : QString();
            std::vector<BlockPtr> body{headingFrame(
                {center(text(getCustomerTitle(p), t.base.withSize(20).withBold(), TextOptions{TextAlign::center})),
                 center(text(p.title + QStringLiteral(" - ") + p.code, t.base.withSize(18).withBold(), TextOptions{TextAlign::center})), vspace(2),
                 padding(EdgeInsets::only(0, 2, 0, 0), text(addr1, t.base.withSize(9).withBold())), vspace(10)})};
            if (rows.empty()) {
                body.push_back(center(text(QStringLiteral("No inventory for this POS"), t.base.withSize(24), TextOptions{TextAlign::center})));
            } else {
                for (const QStringList& r : rows) {
                    // Rows of up to eight slots get the taller picture: 730 / 8 is 91.25, while
                    // 730 / 9 is about 81 and gives 90 / 3.4, about 26.5. The empty test comes
                    // first and keeps a size of zero out of the division.
                    const double height = r.isEmpty() || 730.0 / r.size() >= 90 ? 37.5 : 90 / 3.4;
                    TableRow slots;
                    TableSpec spec;
                    for (const QString& label : r) {
                        const auto* item = label == QStringLiteral("-") ? nullptr : itemAt(in->planogram, label);
                        std::shared_ptr<UIProduct> product;
                        if (item)
                            if (auto it = in->products.find(item->sku_id()); it != in->products.end())
                                product = it->second;
                        const ImageWithPosition* picture = nullptr;
                        // Matched by label and not by index, because the list has one entry per
                        // distinct label while the rows may hold "-", unknown and repeated labels.
                        for (const auto& im : images)
                            if (!im.position.isEmpty() && im.position == label)
                                picture = &im;
                        slots.cells.push_back(slotBox(t, label, item, product.get(), picture, height));
                        spec.columns.push_back(ColumnWidth::flex(1));
                    }
                    // Each row is a table of its own with equal columns, so rows with different
                    // numbers of slots do not have to share column widths.
                    body.push_back(center(table({slots}, spec)));
                }
            }
            body.push_back(vspace(20));
            PdfDocument doc;
            doc.addSection(Section{PageFormat::a4(), body, leftPageNumberFooter(t)});
            return visitsreport::writeNewData(fileName, doc);
        });
    } catch (...) {
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

} // namespace olp
