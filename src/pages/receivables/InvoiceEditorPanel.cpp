/*
 * Builds the backdrop widget; the style is bound to its object name, so the widgets placed on it
 * do not inherit the grey.
 */
#include "pages/receivables/InvoiceEditorPanel.h"

#include <QWidget>

namespace olp {

QWidget* invoiceEditorPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("invoiceEditorPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#invoiceEditorPanel { background: #EEEEEE; border-radius: 12px; }"));
    return panel;
}

} // namespace olp
