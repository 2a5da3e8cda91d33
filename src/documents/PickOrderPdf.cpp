/*
 * Prints pick orders as landscape A4 tables, either one order with product pictures or several
 * orders in one document without them. The single order loads its pictures one after another into
 * a shared map and builds the table only when all have answered. The report needs no pictures, so
 * it builds its sections directly, one per order. Both share the cell and heading helpers, and
 * both blank the balance, original amount, telemetry and ADS columns for deliveries.
 */
#include "documents/PickOrderPdf.h"

#include <map>

#include "documents/DocumentCommon.h"
#include "documents/DocumentImages.h"
#include "documents/DocumentSave.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UIEnums.h"
#include "models/UIPickOrder.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "utils/DateText.h"
#include "utils/Logger.h"

namespace olp {

namespace pickorderpdf {

using namespace olp::pdf;

// The order date, or the creation time when there is none; empty when both are unset, which
// callers must handle.
std::optional<QDateTime> orderDay(const UIPickOrder& o)
{
    return o.orderDate ? o.orderDate : o.createdAt;
}

// Without a day the text is empty and the file name simply ends after its last underscore.
QString orderFileDate(const UIPickOrder& o)
{
    const auto d = orderDay(o);
    return d ? fileNameDate(*d) : QString();
}

PageFormat pickFormat()
{
    return PageFormat::a4().withMarginBottom(cm(1.5)).landscape();
}

// `_headerCell` and `_dataCell`.
BlockPtr headerCell(const DocumentTheme& t, const QString& value)
{
    return box(BoxSpec().withHeight(25).withPadding(EdgeInsets::only(2, 0, 2, 0)).withAlignment(Alignment::bottomLeft()),
               text(value, t.base.withSize(10).withUnderline(), TextOptions{TextAlign::left, 2}));
}

// The height is fixed at 25, the same as the picture box and the title box of the single order, so
// the cells of a row line up.
BlockPtr dataCell(const DocumentTheme& t, const QString& value, bool centred = false)
{
    return box(BoxSpec().withHeight(25).withPadding(EdgeInsets::only(2, 0, 2, 0)).withAlignment(centred ? Alignment::center() : Alignment::centerLeft()),
               text(value, t.base.withSize(8), TextOptions{centred ? TextAlign::center : TextAlign::left, 1}));
}

// Lines without a value are kept as empty ones, so the heading has six lines, or seven with the
// route, whatever the order lacks.
BlockPtr headerBlock(const DocumentTheme& t, const UIPickOrder& o, bool withRoute)
{
    const UIPos* pos = o.pos.get();
    const QString customer = pos && pos->customer ? qs(pos->customer->title()) : QString();
    const QString location = pos && pos->customerLocation ? qs(pos->customerLocation->title()) : QString();
    const auto day = orderDay(o);
    QStringList lines{customer, location, pos ? pos->code : QString(), pos ? pos->title : QString(),
                      day ? formatDatePattern(*day, QStringLiteral("MMMM dd yyyy")) : QString(), o.status};
    if (withRoute)
        lines.append(QStringLiteral("Route ") + (o.route ? o.route->code : QString()));
    std::vector<BlockPtr> blocks;
    for (const QString& l : lines)
        blocks.push_back(padding(EdgeInsets::only(0, 0, 0, 4), text(l, t.base)));
    return headingFrame(std::move(blocks));
}

// The unit and its factor, such as "case - 24" for the unit "case" and factor 24. A missing
// product or an unmatched SKU gives an empty cell, whereas an invoice fails on the same gap.
QString unitText(const UIPickOrderItem& item)
{
    if (!item.product)
        return {};
    for (const auto& sku : item.product->skus)
        if (sku && sku->id() == item.productsSkuId)
            return qs(sku->unit_of_measure()) + QStringLiteral(" - ") + QString::number(sku->conversion_factor());
    return {};
}

// The number is taken as a percentage already and is not multiplied: 15.0 prints as "15%".
QString adjustmentText(double adjustment)
{
    return fixedText(adjustment, 0) + QLatin1Char('%');
}

// The picture of a line: 20 pt high in a 20 x 20 box; empty without one.
rx::Future<BlockPtr> pictureCell(const std::optional<QString>& address)
{
    if (!address || address->isEmpty())
        return rx::Future<BlockPtr>::ready(emptyBox());
    const QString a = *address;
    return getImage(a).map([a](const std::optional<QByteArray>& bytes) -> BlockPtr {
        // No bytes and bytes that are not a picture are treated alike: the address is logged and
        // the cell stays empty, so one bad picture does not stop the order from printing.
        auto picture = bytes ? decodeImage(*bytes) : nullptr;
        if (!picture) {
            consolePrint(QStringLiteral("_imageCell ") + QStringLiteral("no picture at ") + a);
            return emptyBox();
        }
        return image(picture, ImageSpec{20.0, 20.0, ImageFit::fitHeight});
    });
}

// The address of the small picture: the prefix goes before the path, so url "u" and path "p.png"
// give "u/small-p.png".
std::optional<QString> pictureAddress(const UIPickOrderItem& item)
{
    if (!item.product || !item.product->image)
        return std::nullopt;
    return qs(item.product->image->url()) + QStringLiteral("/small-") + qs(item.product->image->path());
}

} // namespace pickorderpdf

// Here the caller passes the kind of POS; the report of several orders reads it from each order
// instead. Without a kind the order prints all its figures.
rx::Future<rx::Unit> createPickOrderPdf(const UIPickOrder& order, std::optional<PosType> posType)
{
    using namespace pickorderpdf;
    // The copy is held by the steps below, which still run after this call has returned.
    auto copy = std::make_shared<UIPickOrder>(order);
    const bool delivery = posType == PosType::delivery;
    const QString fileName = QStringLiteral("pick_order_") + underscoredDashes(copy->pos ? copy->pos->code : QString()) + QLatin1Char('_')
                             + orderFileDate(*copy);
    // Filled by the steps and read when the table is built. The key is the item's uuid, so items
    // sharing one would show the picture loaded last.
    auto pictures = std::make_shared<std::map<QString, BlockPtr>>();
    std::vector<std::function<rx::Future<rx::Unit>()>> steps;
    // Pictures are loaded for items of any amount, also for those the table later leaves out.
    for (const auto& item : copy->items) {
        if (!item)
            continue;
        steps.push_back([item, pictures]() {
            return pictureCell(pictureAddress(*item)).map([item, pictures](const BlockPtr& cell) {
                (*pictures)[item->uuid] = cell;
                return rx::Unit{};
            });
        });
    }
    return sequentially(std::move(steps)).map([copy, delivery, fileName, pictures](const std::vector<rx::Unit>&) {
        const DocumentTheme t = DocumentTheme::standard();
        TableRow head;
        for (const char* h : {"Code", "Product", "Estimated Balance", "UOM", "Original Amount", "Telemetry Sales", "ADS", "Adjustment",
                              "Final amount", "Price"})
            head.cells.push_back(headerCell(t, QString::fromLatin1(h)));
        std::vector<TableRow> rows{head};
        for (const auto& item : copy->items) {
            // Only what has to be picked is listed: items with an amount of 0 or less get no row.
            if (!item || item->amount <= 0)
                continue;
            std::vector<BlockPtr> product;
            if (auto it = pictures->find(item->uuid); it != pictures->end())
                product.push_back(box(BoxSpec().withWidth(25).withHeight(25).withAlignment(Alignment::centerLeft()), it->second));
            // The title takes the width that the picture box of 25 leaves in the cell.
            product.push_back(flexible(box(BoxSpec().withHeight(25).withAlignment(Alignment::centerLeft()),
                                           text(item->product ? item->product->title : QString(), t.base.withSize(8), TextOptions{TextAlign::left, 1}))));
            TableRow r;
            // Ten cells in the order of the titles above; a change has to be made in the titles,
            // here and in the column shares together.
            r.cells = {dataCell(t, item->position),
                       padding(EdgeInsets::only(2, 0, 2, 0), row(std::move(product), FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::center})),
                       dataCell(t, delivery ? QString() : QString::number(item->estimatedBalance)),
                       dataCell(t, unitText(*item)),
                       dataCell(t, delivery ? QString() : QString::number(item->originalAmount)),
                       dataCell(t, delivery ? QString() : QString::number(item->telemetrySales)),
                       dataCell(t, delivery ? QString() : fixedText(item->ads, 2)),
                       dataCell(t, adjustmentText(item->adjustment)),
                       dataCell(t, QString::number(item->amount)),
                       dataCell(t, QStringLiteral("$") + fixedText(item->price, 2))};
            rows.push_back(std::move(r));
        }
        // A last row with a single empty cell leaves 35 of space at the foot of the table.
        TableRow closing;
        closing.cells = {vspace(35)};
        rows.push_back(std::move(closing));
        TableSpec spec;
        // The shares add up to 18, so the product column with 3 takes a sixth of the width.
        for (double share : {2, 3, 2, 1, 2, 2, 1, 2, 2, 1})
            spec.columns.push_back(ColumnWidth::flex(share));
        auto doc = std::make_shared<PdfDocument>();
        doc->addSection(Section{pickFormat(), {headerBlock(t, *copy, true), vspace(40), table(std::move(rows), spec), vspace(40)},
                                pageNumberFooter(t)});
        return invoicefile::writeNewData(fileName, *doc).map([doc](const SaveOutcome&) { return rx::Unit{}; });
    });
}

// Builds everything before returning; the catch turns an exception thrown on the way into a failed
// future, so callers have one place to handle errors.
rx::Future<rx::Unit> createPickOrdersPdf(const std::vector<std::shared_ptr<UIPickOrder>>& orders)
{
    using namespace pickorderpdf;
    try {
        // The file is named after the day of the first order alone; with no orders, or a null
        // first one, the day is left empty.
        const UIPickOrder* first = orders.empty() ? nullptr : orders.front().get();
        const QString fileName = QStringLiteral("pick_orders_report_") + (first ? orderFileDate(*first) : QString());
        PdfDocument doc;
        for (const auto& order : orders) {
            if (!order)
                continue;
            const DocumentTheme t = DocumentTheme::standard();
            const std::optional<PosType> type = order->pos ? order->pos->posType : std::nullopt;
            const bool delivery = type == PosType::delivery;
            // Only a micromarket drops the items with nothing to pick; other kinds list them with
            // their 0.
            const bool onlyPositive = type == PosType::micromarket;
            TableRow head;
            for (const char* h : {"Code", "Product", "Estimated Balance", "Original Amount", "Telemetry Sales", "ADS", "Adjustment", "Final amount",
                                  "Price"})
                head.cells.push_back(headerCell(t, QString::fromLatin1(h)));
            std::vector<TableRow> rows{head};
            for (const auto& item : order->items) {
                if (!item || (onlyPositive && item->amount <= 0))
                    continue;
                TableRow r;
                // Nine cells, without the unit column of the single order, and with the figures
                // centred.
                r.cells = {dataCell(t, item->position),
                           dataCell(t, item->product ? item->product->title : QString()),
                           dataCell(t, delivery ? QString() : QString::number(item->estimatedBalance), true),
                           dataCell(t, delivery ? QString() : QString::number(item->originalAmount), true),
                           dataCell(t, delivery ? QString() : QString::number(item->telemetrySales), true),
                           dataCell(t, delivery ? QString() : fixedText(item->ads, 2), true),
                           dataCell(t, adjustmentText(item->adjustment), true),
                           dataCell(t, QString::number(item->amount), true),
                           dataCell(t, QStringLiteral("$") + fixedText(item->price, 2), true)};
                rows.push_back(std::move(r));
            }
            TableSpec spec;
            // One share for each of the nine columns, 17 in all.
            for (double share : {2, 3, 2, 2, 2, 1, 2, 2, 1})
                spec.columns.push_back(ColumnWidth::flex(share));
            // Each order gets its own section and heading, here without the route line.
            doc.addSection(Section{pickFormat(), {headerBlock(t, *order, false), vspace(40), table(std::move(rows), spec), vspace(40)},
                                   pageNumberFooter(t)});
        }
        return invoicefile::writeNewData(fileName, doc).map([](const SaveOutcome&) { return rx::Unit{}; });
    } catch (...) {
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

} // namespace olp
