/*
 * Swaps the widget in a scroll area without deleting the old one mid-call; passing the current
 * content again just puts it back.
 */
#include "ui/widgets/ScrollContent.h"

#include <QScrollArea>

namespace olp {

void replaceScrollContent(QScrollArea* area, QWidget* content)
{
    if (QWidget* old = area->takeWidget(); old && old != content) {
        old->hide();
        old->deleteLater();
    }
    area->setWidget(content);
}

} // namespace olp
