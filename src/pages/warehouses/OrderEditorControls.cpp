/*
 * Builds small, parentless controls that the caller puts into its own layout, and switches the
 * error line on and off.
 */
#include "pages/warehouses/OrderEditorControls.h"

#include <QLabel>
#include <QPushButton>

#include "ui/theme/ZizidTheme.h"

namespace olp::ordereditor {

QLabel* errorLabel(const QString& name)
{
    auto* l = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kBrand)));
    l->setObjectName(name);
    // Hiding it explicitly keeps the line hidden when its parent is shown, until setError turns it
    // on.
    l->setVisible(false);
    return l;
}

QPushButton* rowButton(const QString& name)
{
    auto* b = new QPushButton();
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(44);
    b->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; border-radius: 10px; text-align: left; padding: 0 12px;"
                                    " font-size: 16px; color: black; }"));
    return b;
}

void setError(QLabel* label, bool on, const QString& text)
{
    // The text is replaced even when the line is being hidden.
    label->setText(text);
    label->setVisible(on);
}

} // namespace olp::ordereditor
