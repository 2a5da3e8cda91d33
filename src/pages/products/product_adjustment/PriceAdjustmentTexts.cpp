#include "pages/products/product_adjustment/PriceAdjustmentTexts.h"

#include <algorithm>
#include <cstring>
#include <numeric>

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
    QString text = chosen->front().title;
    if (!firstOnly && chosen->size() >= 2)
        text += QStringLiteral("  +") + QString::number(chosen->size() - 1);
    return text;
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
    if (std::find(errors.begin(), errors.end(), ProductPriceErrors::wrongPriceAdjustment) != errors.end())
        return QStringLiteral("Wrong price or adjustment");
    if (std::find(errors.begin(), errors.end(), ProductPriceErrors::negativePrice) != errors.end())
        return QStringLiteral("A new price cannot be below 0");
    return QString();
}

QString deviationText(const std::optional<PriceAdjustment>& adjustment)
{
    if (!adjustment || !adjustment->value)
        return QString();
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
    texts_.clear();
    asciiTexts_.clear();
    asciiRow_.clear();
    all_.clear();
    typed_.clear();
    scanned_.clear();
    if (!rows_)
        return;
    texts_.reserve(rows_->size());
    all_.resize(rows_->size());
    std::iota(all_.begin(), all_.end(), std::size_t{0});
    for (const auto& row : *rows_) {
        QStringList parts;
        if (row.product)
            parts << row.product->title << row.product->code;
        if (row.pos)
            parts << row.pos->title << row.pos->code;
        if (row.productFamily)
            parts << row.productFamily->name;
        if (row.customer)
            parts << row.customer->title << row.customer->code;
        texts_.push_back(parts.join(kPlacementTextsJoint).toCaseFolded());
        const QString& folded = texts_.back();
        const bool ascii = std::all_of(folded.begin(), folded.end(), [](QChar c) { return c.unicode() < 0x80; });
        asciiRow_.push_back(ascii);
        asciiTexts_.push_back(ascii ? folded.toStdString() : std::string());
    }
}

const std::vector<std::size_t>& PlacementsSearch::operator()(const QString& text)
{
    const QString needle = text.trimmed();
    if (needle.isEmpty() || !rows_)
        return all_;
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
    return typed_.findWhere(folded, texts_.size(), [&](std::size_t i) {
        if (!asciiRow_[i])
            return texts_[i].contains(folded);
        // An ASCII text holds no other character, so a needle with one is not in it.
        if (!asciiNeedle)
            return false;
        const std::string& text = asciiTexts_[i];
        return memmem(text.data(), text.size(), bytes.data(), bytes.size()) != nullptr;
    });
}

} // namespace olp::adjustmenttexts
