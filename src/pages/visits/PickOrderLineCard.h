#pragma once

#include <QString>
#include <QWidget>

#include "models/UIPickOrder.h"

class QLabel;

namespace olp {

// The card of one pick-order line on its setup page: thumbnail, title, code and the
// line's SKU as "unit - factor".
class PickOrderLineCard : public QWidget {
    Q_OBJECT
public:
    explicit PickOrderLineCard(QWidget* parent = nullptr);
    void setLine(const UIPickOrderItem& line);

    QString titleText() const;
    QString codeText() const;
    QString skuText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UIPickOrderItem line_;
    QLabel* title_ = nullptr;
    QLabel* code_ = nullptr;
    QLabel* sku_ = nullptr;
};

} // namespace olp
