/*
 * Offers every kind from allPosTypes() as a row and reports the tapped one through the callback.
 * The rows are built once in the constructor, so the checkmark keeps showing the kind passed in,
 * whatever is tapped later. Only the back arrow leaves the page from here, through the enclosing
 * Navigator.
 */
#include "pages/pos/PosTypeSinglePicker.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "models/UICustomer.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

PosTypeSinglePicker::PosTypeSinglePicker(std::optional<PosType> current, std::function<void(PosType)> onPicked, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("posTypeSinglePicker"));
    auto* column = new QVBoxLayout(this);
    auto* back = new QPushButton(QStringLiteral("\u2190"), this);
    back->setFlat(true);
    connect(back, &QPushButton::clicked, this, [this]() {
        if (Navigator* nav = Navigator::of(this))
            nav->pop();
    });
    column->addWidget(back, 0, Qt::AlignLeft);
    column->addSpacing(16);
    for (PosType type : allPosTypes()) {
        // An empty current equals no kind, so no row is checked.
        auto* row = new QPushButton(posTypeLabel(type) + (current == type ? QStringLiteral("  \u2713") : QString()), this);
        row->setObjectName(QStringLiteral("posTypeRow"));
        row->setFixedHeight(45);
        row->setStyleSheet(ZizidTheme::themed(QStringLiteral("text-align:left; font-size:18px; background:white; border-top:1px solid $grey200;")));
        connect(row, &QPushButton::clicked, this, [onPicked, type]() {
            // An empty std::function would throw when called, so a picker without a callback
            // ignores taps.
            if (onPicked)
                onPicked(type);
        });
        column->addWidget(row);
    }
    column->addStretch();
}

} // namespace olp
