#pragma once

#include <QWidget>

#include "models/UIProduct.h"
#include "models/UIVisit.h"

namespace olp {

// A product's picture, title, code and the unit and factor of one of its SKUs.
class InvoiceProductCard : public QWidget {
    Q_OBJECT
public:
    // The line form: the line's product and SKU.
    explicit InvoiceProductCard(const UIVisitItem& item, QWidget* parent = nullptr);
    // The new-line form: the product and the chosen SKU.
    InvoiceProductCard(const UIProduct& product, int skuId, QWidget* parent = nullptr);
};

} // namespace olp
