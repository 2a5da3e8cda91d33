/*
 * Builds a small round button whose look is fixed when it is made; it isn't checkable, so a click
 * doesn't change its mark, and connecting clicks is left to the caller.
 */
#include "pages/routes/CalendarRowCheckBox.h"

#include <QPushButton>

#include "ui/theme/ZizidTheme.h"

namespace olp {

QPushButton* calendarRowCheckBox(bool checked, bool bordered, QWidget* parent)
{
    auto* box = new QPushButton(checked ? QStringLiteral("✓") : QString(), parent);
    box->setObjectName(QStringLiteral("calendarRowCheck"));
    // Twice the styles' 10-pixel radius, which makes the button a circle.
    box->setFixedSize(20, 20);
    if (checked)
        box->setStyleSheet(ZizidTheme::themed(
            QStringLiteral("QPushButton { border: none; border-radius: 10px; background: $brand; color: white; font-size: 14px; padding: 0; }")));
    else
        box->setStyleSheet(bordered ? QStringLiteral("QPushButton { border: 1px solid #9E9E9E; border-radius: 10px; background: transparent; padding: 0; }")
                                    : QStringLiteral("QPushButton { border: 1px solid transparent; border-radius: 10px; background: transparent; padding: 0; }"));
    return box;
}

} // namespace olp
