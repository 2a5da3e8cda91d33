/*
 * Makes table items whose widgets are built later by lambdas, each holding its own copy of the
 * text.
 */
#include "pages/warehouses/PurchaseDocumentCells.h"

#include <QLabel>

#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"

namespace olp::purchasecells {

AppTableItem notesCell(const QString& notes, int flex)
{
    return AppTableItem::childItem(
        [notes](QWidget*) -> QWidget* {
            auto* label = ZizidTheme::label(notes + QStringLiteral("  ›"), ZizidTheme::bodyText(14, 400, Qt::black));
            label->setWordWrap(false);
            label->setMinimumWidth(0);
            // Blank notes, including ones made only of spaces, get no tooltip.
            if (!notes.trimmed().isEmpty())
                label->setToolTip(notes);
            return label;
        },
        flex);
}

AppTableItem statusCell(const std::optional<QString>& status, int flex)
{
    // Only a missing status becomes "draft"; an empty one stays empty. Lowercasing makes "Draft"
    // and "draft" the same tag text.
    const QString text = status.value_or(QStringLiteral("draft")).toLower();
    return AppTableItem::childItem([text](QWidget*) -> QWidget* { return new OrderStatusTag(text); }, flex, false);
}

} // namespace olp::purchasecells
