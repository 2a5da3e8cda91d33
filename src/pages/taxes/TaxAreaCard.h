#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QWidget>

#include "models/UITax.h"

class QLabel;

namespace olp {

class TaxesBloc;

// A tax area in the grid: code, description, its place and level, and the number of its
// points of sale when given. A tap calls the given callback, or else selects the area and
// opens its details.
class TaxAreaCard : public QWidget {
    Q_OBJECT
public:
    using OnTap = std::function<void(const UITaxAreaPtr&)>;
    explicit TaxAreaCard(std::shared_ptr<TaxesBloc> bloc, QWidget* parent = nullptr);
    void bind(const UITaxAreaPtr& area, std::optional<int> posCount, OnTap onTap = {});

    const UITaxAreaPtr& area() const { return area_; }
    QString texts() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<TaxesBloc> bloc_;
    UITaxAreaPtr area_;
    OnTap onTap_;
    QLabel* code_ = nullptr;
    QLabel* description_ = nullptr;
    QLabel* place_ = nullptr;
    QLabel* level_ = nullptr;
    QLabel* count_ = nullptr;
};

} // namespace olp
