/*
 * Lays out a truck's name as a heading and its fields as rows below it. The values are read once,
 * so a changed truck needs a new widget, and scrolling is left to the container.
 */
#include "pages/trucks/TruckDetailsMobileLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "models/UITruck.h"
#include "pages/trucks/TruckDetailsRules.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

TruckDetailsMobileLayout::TruckDetailsMobileLayout(const UITruck& truck, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("truckDetailsMobile"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->addWidget(ZizidTheme::label(truck.name, ZizidTheme::appText(22, Qt::black, 700)));
    // The name is left out of the rows because it is already the heading.
    for (const auto& [label, value] : truckDetailFields(truck, false)) {
        auto* row = new QHBoxLayout();
        row->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey))), 1);
        auto* v = ZizidTheme::label(value, ZizidTheme::bodyText(14, 500, Qt::black));
        // Works on a copy, as remove() changes the string: "License plate" gives
        // "truckFieldLicenseplate".
        v->setObjectName(QStringLiteral("truckField") + QString(label).remove(QLatin1Char(' ')));
        row->addWidget(v, 0, Qt::AlignRight);
        col->addLayout(row);
    }
    col->addStretch(1);
}

} // namespace olp
