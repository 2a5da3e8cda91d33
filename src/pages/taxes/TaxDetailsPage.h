#pragma once

#include <QWidget>

#include "core/rx/Subscription.h"
#include "models/UITax.h"

class QLabel;
class QVBoxLayout;

namespace olp {

// An unassigned tax: "Tax: " and its code, its rule matrix, and "Archive".
class TaxDetailsPage : public QWidget {
    Q_OBJECT
public:
    explicit TaxDetailsPage(UITaxPtr tax, QWidget* parent = nullptr);

    QLabel* title() const { return title_; }
    QWidget* archiveButton() const { return archive_; }
    void archive();

private:
    UITaxPtr tax_;
    QLabel* title_ = nullptr;
    QWidget* archive_ = nullptr;
    QVBoxLayout* body_ = nullptr;
};

} // namespace olp
