/*
 * Turns the state of a price adjustment into the words shown for it, and searches its placement
 * rows by text. The wording functions keep no state. searchedPlacements scans the rows and returns
 * copies of those found, while PlacementsSearch prepares folded texts once in setRows and then
 * answers each call with positions in that list. setRows has to run before a search can find
 * anything, and again for a new list or changed record texts, since the prepared texts are a
 * snapshot.
 */
#include "pages/products/product_adjustment/PriceAdjustmentTexts.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <unordered_map>

#include "models/Money.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"

namespace olp::adjustmenttexts {

QString choiceText(const std::optional<ProductPriceEntityList>& chosen, bool firstOnly)
{
    if (!chosen || chosen->empty())
        return QStringLiteral("Select");
    return chosen->front().title + choiceCount(chosen, firstOnly);
}

// The result is exactly the tail of choiceText for the same arguments, so a caller can cut it off
// by its length.
QString choiceCount(const std::optional<ProductPriceEntityList>& chosen, bool firstOnly)
{
    if (firstOnly || !chosen || chosen->size() < 2)
        return QString();
    return QStringLiteral("  +") + QString::number(chosen->size() - 1);
}

QString rowLabel(ProductPriceEntityType type, const std::optional<ProductPriceEntityList>& chosen)
{
    const bool many = chosen && chosen->size() >= 2;
    switch (type) {
    case ProductPriceEntityType::productFamily:
        return QStringLiteral("Product Family");
    case ProductPriceEntityType::product:
        return many ? QStringLiteral("Products") : QStringLiteral("Product");
    case ProductPriceEntityType::customer:
        return many ? QStringLiteral("Customers") : QStringLiteral("Customer");
    case ProductPriceEntityType::pos:
        return QStringLiteral("POS");
    }
    // Reached only by a value outside the four cases, which gets an empty label.
    return QString();
}

QString rowWarning(ProductPriceEntityType type, const std::vector<ProductPriceErrors>& errors)
{
    auto has = [&errors](ProductPriceErrors e) { return std::find(errors.begin(), errors.end(), e) != errors.end(); };
    switch (type) {
    case ProductPriceEntityType::productFamily:
        return has(ProductPriceErrors::noProductFamily) ? QStringLiteral("Select Product Family") : QString();
    case ProductPriceEntityType::product:
        return has(ProductPriceErrors::noProducts) ? QStringLiteral("Select Products") : QString();
    case ProductPriceEntityType::customer:
        return has(ProductPriceErrors::noCustomer) ? QStringLiteral("Select Customer") : QString();
    case ProductPriceEntityType::pos:
        return has(ProductPriceErrors::noPos) ? QStringLiteral("Select POS") : QString();
    }
    return QString();
}

QString priceError(const std::vector<ProductPriceErrors>& errors)
{
    // The wrong-input error wins when both are listed, as only one text is returned.
    if (std::find(errors.begin(), errors.end(), ProductPriceErrors::wrongPriceAdjustment) != errors.end())
        return QStringLiteral("Wrong price or adjustment");
    if (std::find(errors.begin(), errors.end(), ProductPriceErrors::negativePrice) != errors.end())
        return QStringLiteral("A new price cannot be below 0");
    return QString();
}

QString deviationText(const std::optional<PriceAdjustment>& adjustment)
{
    // Only a missing value gives an empty text; a value of 0 is still shown.
    if (!adjustment || !adjustment->value)
        return QString();
    // Percentages are kept in hundredths: 550 gives "5%", and so does 599.
    if (adjustment->isPercentage)
        return QString::number(*adjustment->value / 100) + QStringLiteral("%");
    return currencyTextFromCents(*adjustment->value);
}

ProductPricePlacementList searchedPlacements(const ProductPricePlacementList& rows, const QString& text)
{
    const QString needle = text.trimmed();
    if (needle.isEmpty())
        return rows;
    // The needle starts and ends with a non-blank, so the blanks around a text never hold it.
    auto hit = [&needle](const QString& s) { return s.contains(needle, Qt::CaseInsensitive); };
    ProductPricePlacementList out;
    for (const auto& row : rows) {
        const bool found = (row.product && (hit(row.product->title) || hit(row.product->code)))
                           || (row.pos && (hit(row.pos->title) || hit(row.pos->code)))
                           || (row.productFamily && hit(row.productFamily->name))
                           || (row.customer && (hit(row.customer->title) || hit(row.customer->code)));
        if (found)
            out.push_back(row);
    }
    return out;
}

namespace {

// Joins the texts of a row: no typed text holds it.
constexpr QChar kPlacementTextsJoint = QChar(0x1F);

} // namespace

void PlacementsSearch::setRows(std::shared_ptr<const ProductPricePlacementList> rows)
{
    rows_ = std::move(rows);
    parts_.clear();
    rowParts_.clear();
    hits_.clear();
    all_.clear();
    // Remembered finds are positions in the old list and would point at wrong rows in the new one.
    typed_.clear();
    scanned_.clear();
    if (!rows_)
        return;
    all_.resize(rows_->size());
    // Position i stands for row i: this is the ready answer to an empty search text.
    std::iota(all_.begin(), all_.end(), std::size_t{0});
    rowParts_.reserve(rows_->size());
    // The rows share their product, point of sale, family and customer records: each
    // record's texts are folded once, and a keystroke looks in each record once.
    std::unordered_map<const void*, int> partOf;
    auto part = [&](const void* record, std::initializer_list<const QString*> texts) {
        if (!record)
            return -1;
        // The part's index is taken before it is added, so it equals its later place in parts_.
        // For a known address emplace changes nothing and the earlier index comes back: 500 rows
        // of one product record share one part.
        const auto [it, added] = partOf.emplace(record, static_cast<int>(parts_.size()));
        if (added) {
            QStringList list;
            for (const QString* t : texts)
                list << *t;
            Part p;
            // The joint keeps a match from running across two fields: title "Tea" and code "A1"
            // joined bare would be found by "aa".
            p.folded = list.join(kPlacementTextsJoint).toCaseFolded();
            p.ascii = std::all_of(p.folded.begin(), p.folded.end(), [](QChar c) { return c.unicode() < 0x80; });
            if (p.ascii)
                p.bytes = p.folded.toStdString();
            parts_.push_back(std::move(p));
        }
        return it->second;
    };
    for (const auto& row : *rows_) {
        RowParts r;
        r[0] = row.product ? part(row.product.get(), {&row.product->title, &row.product->code}) : -1;
        r[1] = row.pos ? part(row.pos.get(), {&row.pos->title, &row.pos->code}) : -1;
        r[2] = row.productFamily ? part(row.productFamily.get(), {&row.productFamily->name}) : -1;
        r[3] = row.customer ? part(row.customer.get(), {&row.customer->title, &row.customer->code}) : -1;
        rowParts_.push_back(r);
    }
}

// The reference points into this object, so it holds for the current answer only: a later call may
// overwrite scanned_.
const std::vector<std::size_t>& PlacementsSearch::operator()(const QString& text)
{
    const QString needle = text.trimmed();
    // Without rows all_ is empty, so this also answers a search before setRows.
    if (needle.isEmpty() || !rows_)
        return all_;
    // The folded texts contain the joint themselves, so such a needle could match across two
    // fields there.
    if (needle.contains(kPlacementTextsJoint)) {
        // Not a text anyone types: looked for field by field.
        auto hit = [&needle](const QString& s) { return s.contains(needle, Qt::CaseInsensitive); };
        scanned_.clear();
        for (std::size_t i = 0; i < rows_->size(); ++i) {
            const auto& row = (*rows_)[i];
            if ((row.product && (hit(row.product->title) || hit(row.product->code))) || (row.pos && (hit(row.pos->title) || hit(row.pos->code)))
                || (row.productFamily && hit(row.productFamily->name)) || (row.customer && (hit(row.customer->title) || hit(row.customer->code))))
                scanned_.push_back(i);
        }
        return scanned_;
    }
    const QString folded = needle.toCaseFolded();
    const bool asciiNeedle = std::all_of(folded.begin(), folded.end(), [](QChar c) { return c.unicode() < 0x80; });
    const std::string bytes = asciiNeedle ? folded.toStdString() : std::string();
    // Each record's answer for this text, found when a row first asks for it.
    constexpr signed char kUnknown = -1;
    hits_.assign(parts_.size(), kUnknown);
    auto partHolds = [&](int index) {
        if (index < 0)
            return false;
        signed char& hit = hits_[static_cast<std::size_t>(index)];
        if (hit == kUnknown) {
            const Part& p = parts_[static_cast<std::size_t>(index)];
            // The asciiNeedle test must come before memmem: for a needle like "é" bytes is empty,
            // and an empty needle is found in any text.
            if (!p.ascii)
                hit = p.folded.contains(folded) ? 1 : 0;
            else // an ASCII text holds no other character, so a needle with one is not in it
                hit = asciiNeedle && memmem(p.bytes.data(), p.bytes.size(), bytes.data(), bytes.size()) != nullptr ? 1 : 0;
        }
        return hit == 1;
    };
    // A row's test stops at the first part that holds the text. Narrowing from an earlier, shorter
    // text loses no match: a row that holds "teab" also holds "tea".
    return typed_.findWhere(folded, rowParts_.size(), [&](std::size_t i) {
        const RowParts& r = rowParts_[i];
        return partHolds(r[0]) || partHolds(r[1]) || partHolds(r[2]) || partHolds(r[3]);
    });
}

} // namespace olp::adjustmenttexts
