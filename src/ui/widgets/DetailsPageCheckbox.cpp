#include "ui/widgets/DetailsPageCheckbox.h"

#include <QCoreApplication>
#include <QTimer>

#include "ui/theme/ZizidTheme.h"

namespace olp {

DetailsPageCheckbox::DetailsPageCheckbox(bool checked, std::function<void()> onToggle, QWidget* parent)
    : QCheckBox(parent), onToggle_(std::move(onToggle))
{
    setObjectName(QStringLiteral("detailsPageCheckbox"));
    setChecked(checked);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("QCheckBox::indicator { width: 20px; height: 20px; }"
                                                    "QCheckBox::indicator:checked { background: $brand; border: 1px solid $brand; border-radius: 3px; }"
                                                    "QCheckBox::indicator:unchecked { background: white; border: 1px solid #9e9e9e; border-radius: 3px; }")));
}

void DetailsPageCheckbox::nextCheckState()
{
    // The owner decides the state; the box keeps showing the old one until it does. The wish
    // is reported after the click, as the owner may rebuild the row that holds this box.
    if (onToggle_)
        QTimer::singleShot(0, QCoreApplication::instance(), onToggle_);
}

} // namespace olp
