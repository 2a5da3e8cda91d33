#pragma once

// SkuDefaultForItem: "Default For:" and a red chip per channel the SKU is the default SKU
// for; nothing at all when it is the default for none.

#include <QStringList>
#include <QWidget>

#include "products.pb.h"

namespace olp {

class SkuDefaultForItem : public QWidget {
    Q_OBJECT
public:
    explicit SkuDefaultForItem(const products::ProductSku& sku, QWidget* parent = nullptr);

    // The chips' texts, in sentence case ("Vending", "Loading", ...).
    const QStringList& chipTexts() const { return chips_; }

private:
    QStringList chips_;
};

} // namespace olp
