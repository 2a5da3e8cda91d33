#pragma once

// VendorProductCard: a vendor's line (its title on one line, the full title as a tooltip,
// over its vendor code). A tap calls the tap action when there is one.

#include <functional>

#include <QWidget>

#include "models/UIVendor.h"

class QLabel;

namespace olp {

class VendorProductCard : public QWidget {
    Q_OBJECT
public:
    using OnTap = std::function<void(const VendorProduct&)>;
    explicit VendorProductCard(VendorProduct line, OnTap onTap = {}, QWidget* parent = nullptr);

    const VendorProduct& line() const { return line_; }
    QString titleText() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    VendorProduct line_;
    OnTap onTap_;
    QLabel* title_ = nullptr;
};

} // namespace olp
