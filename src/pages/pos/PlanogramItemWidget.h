#pragma once

#include <QString>
#include <QWidget>

#include "blocs/pos/PlanogramRules.h"

namespace olp {

// One slot of the planogram builder: the product's picture above the slot's label. A slot
// without a product shows the product placeholder, and a slot without any line a plus on it
// too; a slot changed since the edit began is drawn on orange with an orange frame around its
// picture. A slot holding a number the backend refuses is framed and labelled in red.
class PlanogramItemWidget : public QWidget {
    Q_OBJECT
public:
    PlanogramItemWidget(planogram::PlanogramItem item, int height, int width, bool changed, QWidget* parent = nullptr);

    enum class Picture { placeholder, placeholderWithPlus, image };

    const planogram::PlanogramItem& item() const { return item_; }
    bool changed() const { return changed_; }
    // What the picture area shows, and the address of the product's picture ("" without).
    Picture picture() const;
    QString imageAddress() const { return address_; }
    // Whether the slot's line holds a number the backend refuses (a negative par, cap,
    // restock or price): the slot is framed and labelled in red, and the planogram is not saved.
    bool refused() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    planogram::PlanogramItem item_;
    bool changed_ = false;
    bool phone_ = false;
    QString address_;
};

} // namespace olp
