#pragma once

#include <functional>

#include <QWidget>

#include "models/UIProduct.h"

namespace olp {

// The SKUs of the picked product under a bar with its title and a back arrow.
class InvoiceSkuPage : public QWidget {
    Q_OBJECT
public:
    InvoiceSkuPage(UIProductPtr product, std::function<void(const ProductSkuPtr&)> onPicked, QWidget* parent = nullptr);
};

} // namespace olp
