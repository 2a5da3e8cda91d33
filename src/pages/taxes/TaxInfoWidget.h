#pragma once

#include <QWidget>

#include "models/UITax.h"

namespace olp {

// The read-only view of a tax: code, description and whether prices include it, then its
// rule matrix (one row per family of its rules, in order of first occurrence).
class TaxInfoWidget : public QWidget {
    Q_OBJECT
public:
    explicit TaxInfoWidget(const UITax& tax, QWidget* parent = nullptr);
};

} // namespace olp
