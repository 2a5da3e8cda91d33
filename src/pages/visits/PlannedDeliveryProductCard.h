#pragma once

#include <QFrame>
#include <QString>

#include "models/UIProduct.h"

class QLabel;

namespace olp {

class ShrinkToFitLabel;

// The chosen product: picture, title with "(unit - factor)" of the SKU, and a chevron;
// a tap anywhere runs the callback.
class PlannedDeliveryProductCard : public QFrame {
    Q_OBJECT
public:
    explicit PlannedDeliveryProductCard(QWidget* parent = nullptr);
    void bind(const products::Product& product, const products::ProductImage* image, const products::ProductSku* sku);
    QString titleText() const;
    // The title and, directly after it, "(unit - factor)" when a SKU is given.
    static QString textOf(const products::Product& product, const products::ProductSku* sku);

Q_SIGNALS:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* image_ = nullptr;
    ShrinkToFitLabel* title_ = nullptr;
    QString imageAddress_;
};

} // namespace olp
