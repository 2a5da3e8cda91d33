#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/OrderedMap.h"
#include "models/CategorySearchable.h"
#include "models/UIProduct.h"
#include "models/Uuids.h"
#include "products.pb.h"
#include "taxes.pb.h"

// Sales taxes by tax area: a state, a county of a state or a city of a county, each with
// its taxes, each tax with the rules that say which sales and products it applies to and
// at what rate. Saving writes whole areas; the active flags are never written (archiving
// is a call of its own).

namespace olp {

// The level of a tax area.
enum class TaxType { state, county, city };

// "TaxType.county".
QString toString(TaxType type);

// A rate text that does not read as a number, met while building a message.
class InvalidTaxRate : public std::invalid_argument {
public:
    explicit InvalidTaxRate(const QString& rate);
};

using TaxProductsById = OrderedMap<int, UIProductPtr>;
using TaxProductFamiliesById = OrderedMap<int, products::ProductFamily>;

// A tax rule.
class UITaxItem : public CategorySearchable {
public:
    int id = 0;
    // Made with the object; never sent.
    QString uuid = newUuid();
    // The sale type as the backend spells it ("All", "Vending", "Delivery"...).
    QString saleType = QStringLiteral("All");
    QString itemType;
    // "Percentage" or "Fixed".
    QString taxType = QStringLiteral("Percentage");
    // The product the rule is restricted to.
    UIProductPtr product;
    std::optional<products::ProductFamily> productFamily;
    // The ids as read, written back while the product or family is not loaded (0: none).
    int productId = 0;
    int productFamilyId = 0;
    // The rate as the user edits it; a rule read from the backend holds it with three
    // decimals ("8.250").
    QString rate;
    // The rate as stored: written back as it is while the rate text is the one it was read
    // as, so a rate with more decimals is not rounded by a save of its area.
    std::optional<float> storedRate;
    QString notes;
    bool active = true;

    static UITaxItem fromGrpc(const taxes::TaxItem& item, UIProductPtr product,
                              std::optional<products::ProductFamily> productFamily);

    // productId and productFamilyId are 0 without a product or family; active is not
    // written. Throws InvalidTaxRate when the rate text is no number.
    taxes::TaxItem toGrpc() const;

    // The wire value of a rate text: a finite decimal number (blanks around it allowed)
    // that a 32-bit float holds; none for any other text, the empty one included.
    static std::optional<float> readRate(const QString& rate);
    // The rate as a rule read from the backend shows it: three decimals ("0.070").
    static QString rateText(float rate);

    // CategorySearchable: "Sale type", "Tax item type", "Tax rule".
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    std::vector<DefaultCategory> defaultCategories() const override { return taxDefaultCategories(); }
    bool isActive() const override { return active; }

    // The "Archived" chip, shared by the three tax models.
    static std::vector<DefaultCategory> taxDefaultCategories();
};

using UITaxItemPtr = std::shared_ptr<UITaxItem>;

// A tax with its rules.
class UITax : public CategorySearchable {
public:
    int id = 0;
    QString description;
    // Made with the object; never sent.
    QString uuid = newUuid();
    QString code;
    QString notes;
    QString reportAs;
    bool priceIncludesTax = false;
    bool active = true;
    // The tax's rules.
    std::vector<UITaxItemPtr> items;

    static UITax fromGrpc(const taxes::Tax& tax, std::vector<UITaxItemPtr> items);
    // The tax with its rules, each given the product and family of its ids (none when the
    // map has none).
    static UITax fromGrpc(const taxes::Tax& tax, const TaxProductsById& products,
                          const TaxProductFamiliesById& families);

    // active is not written. Throws InvalidTaxRate for a rule whose rate is no number.
    taxes::Tax toGrpc() const;

    // CategorySearchable: "Description", "Code".
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    std::vector<DefaultCategory> defaultCategories() const override { return UITaxItem::taxDefaultCategories(); }
    bool isActive() const override { return active; }
};

using UITaxPtr = std::shared_ptr<UITax>;

// A tax area with its taxes.
class UITaxArea : public CategorySearchable {
public:
    int id = 0;
    QString name;
    QString state;
    QString county;
    QString city;
    QString description;
    QString code;
    QString notes;
    bool active = true;
    std::vector<UITaxPtr> taxes;
    TaxType taxType = TaxType::state;

    // The level is city when the city text is not empty, else county when the county text
    // is not empty, else state.
    static UITaxArea fromGrpc(const taxes::TaxArea& area, const TaxProductsById& products,
                              const TaxProductFamiliesById& families);

    // active is not written. Throws InvalidTaxRate for a rule whose rate is no number.
    taxes::TaxArea toGrpc() const;

    // CategorySearchable: "State", "Code", "City", "County".
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    std::vector<DefaultCategory> defaultCategories() const override { return UITaxItem::taxDefaultCategories(); }
    bool isActive() const override { return active; }
};

using UITaxAreaPtr = std::shared_ptr<UITaxArea>;

} // namespace olp
