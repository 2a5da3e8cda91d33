#pragma once

// EditProductPage: the form of one product: title, code, default price, sequence number,
// vendors, vendor products, family, prekit zone, tags and SKUs. Every edit goes into the
// products bloc's edited product; the page redraws from it and its errors. The caller saves
// (validateProduct, then uploadProduct) from its Done, or from the page's own "Save" when a
// save action is given.

#include <functional>
#include <memory>
#include <optional>

#include <QWidget>

#include "blocs/products/ProductCatalogueRules.h"
#include "blocs/products/ProductEditingRules.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class AppTextField;
class ProductsBloc;
class UIProduct;

class EditProductPage : public QWidget {
    Q_OBJECT
public:
    struct Options {
        // Shows the page's own "Cancel" / "Save" row.
        std::function<void()> onSave;
        // Whether the user may add and remove vendor lines; none reads the session (the
        // backend checks it again).
        std::optional<bool> isAdmin;
    };
    // `product` fills the text fields once (none: a new product, empty fields).
    EditProductPage(std::shared_ptr<ProductsBloc> bloc, const std::shared_ptr<UIProduct>& product, Options options = {},
                    QWidget* parent = nullptr);

    AppTextField* titleField() const { return title_; }
    AppTextField* codeField() const { return code_; }
    AppTextField* priceField() const { return price_; }
    AppTextField* sequenceField() const { return sequence_; }
    // Tests: the texts of the sections below the fields, and their buttons by text.
    QStringList sectionTexts() const;
    QPushButton* sectionButton(const QString& text, int index = 0) const;
    // The remove icons of the vendor lines (admins only).
    int vendorLineRemoveIcons() const;

private:
    void rebuild();
    bool isAdmin() const;
    QWidget* vendorsSection(const UIProduct& product);
    QWidget* vendorLinesSection(const UIProduct& product);
    QWidget* familySection(const UIProduct& product, bool noFamily);
    QWidget* zoneSection(const UIProduct& product);
    QWidget* tagsSection(const UIProduct& product);
    QWidget* skusSection(const UIProduct& product, bool noSku);
    void push(QWidget* page);
    void pop();

    std::shared_ptr<ProductsBloc> bloc_;
    Options options_;
    AppTextField* title_ = nullptr;
    AppTextField* code_ = nullptr;
    AppTextField* price_ = nullptr;
    AppTextField* sequence_ = nullptr;
    QWidget* sections_ = nullptr;
    QVBoxLayout* sectionsLayout_ = nullptr;
    std::optional<OfferedTagChoices> offeredTags_;
};

} // namespace olp
