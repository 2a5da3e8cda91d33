#pragma once

#include <memory>

#include <QWidget>

#include "models/UITax.h"

class QLabel;
class QVBoxLayout;

namespace olp {

class TaxesBloc;

// An unassigned tax: "Tax: " and its code, its rule matrix, and "Archive".
class TaxDetailsPage : public QWidget {
    Q_OBJECT
public:
    TaxDetailsPage(std::shared_ptr<TaxesBloc> bloc, UITaxPtr tax, QWidget* parent = nullptr);

    QLabel* title() const { return title_; }
    QWidget* archiveButton() const { return archive_; }
    void archive();

private:
    std::shared_ptr<TaxesBloc> bloc_;
    UITaxPtr tax_;
    QLabel* title_ = nullptr;
    QWidget* archive_ = nullptr;
    QVBoxLayout* body_ = nullptr;
};

} // namespace olp
