/*
 * Draws the planogram of a visit on one landscape letter page, a heading with stockout and
 * mismatch shares above a grid of product pictures. Each label of the planogram is resolved to a
 * Slot and one picture is requested for it, in row order. The page is laid out once the pictures
 * have arrived, and it pairs slots and pictures by that order alone. The shares are counted from
 * the visit's own labels, the grid is built from the planogram data.
 */
#include "documents/VisitPlanogramPdf.h"

#include "documents/DocumentCommon.h"
#include "documents/DocumentImages.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIVisit.h"
#include "utils/DateText.h"

namespace olp {

namespace visitplanogram {

using namespace olp::pdf;

struct Slot {
    QString position;
    QString status;
    // Points into the inventory the slot was looked up in, which has to outlive the slot. Null
    // means that the cell shows a dash.
    const locations::InventoryV2* item = nullptr;
    std::shared_ptr<UIProduct> product;
};

// The position is what stands before the first colon, the status what follows the last:
// "A3:12:stockout" gives "A3" and "stockout". A label without a colon serves as both.
Slot slotOf(const QString& label, const PlanogramData& p, const std::map<int, std::shared_ptr<UIProduct>>& products)
{
    Slot s;
    const qsizetype first = label.indexOf(QLatin1Char(':'));
    s.position = first < 0 ? label : label.left(first);
    const qsizetype last = label.lastIndexOf(QLatin1Char(':'));
    s.status = last < 0 ? label : label.mid(last + 1);
    // "-" marks a place without an item, so nothing is looked up for it.
    if (s.position == QStringLiteral("-") || !p.inventory)
        return s;
    // The first inventory item at the position wins.
    for (const auto& item : *p.inventory)
        if (qs(item.position()) == s.position) {
            s.item = &item;
            break;
        }
    // An item whose product is not in the map keeps a null product; its cell then shows the
    // placeholder, not a dash.
    if (s.item)
        if (auto it = products.find(s.item->sku_id()); it != products.end())
            s.product = it->second;
    return s;
}

// `_image`: the small picture of the product, or the placeholder.
rx::Future<std::shared_ptr<const QImage>> pictureOf(const Slot& s)
{
    // Even a slot without a product yields a picture, because the page expects exactly one per
    // slot.
    if (!s.product || !s.product->image)
        return rx::Future<std::shared_ptr<const QImage>>::ready(placeholderImage());
    const QString address = qs(s.product->image->url()) + QStringLiteral("/small-") + qs(s.product->image->path());
    return getImage(address).map([](const std::optional<QByteArray>& bytes) {
        // Missing bytes and bytes that do not decode both end in the placeholder.
        auto picture = bytes ? decodeImage(*bytes) : nullptr;
        return picture ? picture : placeholderImage();
    });
}

// `_planogramCell`.
BlockPtr slotBlock(const TextStyle& base, const Slot& s, const std::shared_ptr<const QImage>& picture, bool stockouts, bool mismatches)
{
    // The whole status has to match, in any letter case, and its highlight has to be switched on;
    // otherwise the cell stays white.
    const QString status = s.status.toLower();
    QColor fill = Qt::white;
    if (stockouts && status == QStringLiteral("stockout"))
        fill = QColor(244, 67, 54);
    else if (mismatches && status == QStringLiteral("mismatch"))
        fill = QColor(255, 152, 0);
    // The item decides, not the product. A slot without an item ignores the picture it was given.
    BlockPtr content = s.item ? image(picture, ImageSpec{std::nullopt, 40.0, ImageFit::fitHeight})
                              : padding(EdgeInsets::all(5), center(text(QStringLiteral("-"), base.withSize(14))));
    return box(BoxSpec().withFill(fill),
               padding(EdgeInsets::all(2), box(BoxSpec().withHeight(40).withAlignment(Alignment::center()), content)));
}

} // namespace visitplanogram

QString planogramShareText(int count, int total)
{
    // The cast comes before the division, which would otherwise be a whole-number one: 1 of 8
    // gives 12.5. A total of 0 gives 0 and avoids dividing by zero.
    const double share = total > 0 ? static_cast<double>(count) / total * 100 : 0.0;
    return fixedText(share, 2) + QStringLiteral("% (") + QString::number(count) + QStringLiteral(" of ") + QString::number(total)
           + QLatin1Char(')');
}

rx::Future<std::shared_ptr<pdf::PdfDocument>> createPlanogramPdf(const UIVisit& visit, const PlanogramData& planogram,
                                                                  const std::map<int, std::shared_ptr<UIProduct>>& products,
                                                                  bool highlightStockouts, bool highlightMismatches)
{
    using namespace visitplanogram;
    try {
        const QString date = formatDatePattern(localFromSeconds(visit.createdAt.value_or(0)), QStringLiteral("MMMM  dd, yyyy HH:mm"));
        int total = 0, stockouts = 0, mismatches = 0;
        for (const QStringList& r : visit.actualPlanogram)
            for (const QString& label : r) {
                ++total;
                // The word may stand anywhere in the label, unlike in slotBlock, where the status
                // must equal it. Every label adds to the total, and one holding both words counts
                // for both shares.
                const QString l = label.toLower();
                stockouts += l.contains(QStringLiteral("stockout")) ? 1 : 0;
                mismatches += l.contains(QStringLiteral("mismatch")) ? 1 : 0;
            }
        struct Inputs {
            PlanogramData planogram;
            std::map<int, std::shared_ptr<UIProduct>> products;
            std::vector<std::vector<Slot>> slots;
        };
        // The callback may run after the arguments are gone, so it keeps these copies alive. The
        // slots are resolved against the copy for the same reason, since they hold pointers into
        // its inventory.
        auto in = std::make_shared<Inputs>(Inputs{planogram, products, {}});
        std::vector<rx::Future<std::shared_ptr<const QImage>>> pictures;
        // A planogram without rows leaves the grid empty.
        for (const QStringList& r : in->planogram.planogram.value_or(PlanogramRows{})) {
            std::vector<Slot> row;
            for (const QString& label : r) {
                row.push_back(slotOf(label, in->planogram, in->products));
                // Exactly one request per slot, pushed right after it; skipping one would shift
                // the pictures of all later slots.
                pictures.push_back(pictureOf(row.back()));
            }
            in->slots.push_back(std::move(row));
        }
        const QString title = visit.title.value_or(QString());
        const QString posTitle = visit.posTitle.value_or(QString());
        return rx::whenAll(std::move(pictures))
            .map([in, title, posTitle, date, total, stockouts, mismatches, highlightStockouts,
                  highlightMismatches](const std::vector<std::shared_ptr<const QImage>>& images) {
                Fonts::ensureRegistered();
                TextStyle base;
                base.helvetica = true;
                const TextStyle big = base.withSize(16);
                BlockPtr left = column({text(title, big), vspace(8), text(posTitle, big), vspace(8), text(date, base.withSize(15).withColor(documentGrey()))});
                BlockPtr right = column({text(QStringLiteral("Stockout: ") + planogramShareText(stockouts, total), big), vspace(8),
                                         text(QStringLiteral("Mismatch: ") + planogramShareText(mismatches, total), big), vspace(8)},
                                        FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::end, MainAxisSize::min});
                std::vector<BlockPtr> bands;
                // Runs on across the rows and is not reset: after a first row of 3 slots, the
                // second row starts with picture 3.
                std::size_t k = 0;
                for (const auto& r : in->slots) {
                    std::vector<BlockPtr> cells;
                    for (const Slot& s : r)
                        cells.push_back(expanded(slotBlock(base, s, images[k++], highlightStockouts, highlightMismatches)));
                    // Bands and cells are both expanded, so the bands share the height left under
                    // the heading and the cells of a band share its width. All rows stay on the
                    // one page this way.
                    bands.push_back(expanded(row(std::move(cells), FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::center})));
                }
                // The outer column takes the full height of the page, which gives the expanded
                // grid a height to fill.
                BlockPtr page = column({row({left, right}, FlexSpec{MainAxisAlignment::spaceBetween, CrossAxisAlignment::start}), vspace(16),
                                        expanded(column(std::move(bands), FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::stretch, MainAxisSize::max}))},
                                       FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::center, MainAxisSize::max});
                auto doc = std::make_shared<PdfDocument>();
                doc->addFixedPage(PageFormat::letter().landscape().withMargins(EdgeInsets::all(8)), page, true);
                return doc;
            });
    } catch (...) {
        // Covers what throws while the slots and requests are prepared; a callback that runs later
        // is outside this try.
        return rx::Future<std::shared_ptr<pdf::PdfDocument>>::failed(std::current_exception());
    }
}

} // namespace olp
