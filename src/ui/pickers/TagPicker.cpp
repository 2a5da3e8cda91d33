#include "ui/pickers/TagPicker.h"

namespace olp {

QString tagPickerCategoryHeader(const QString& category)
{
    if (category.isEmpty())
        return QStringLiteral(":");
    return category.left(1).toUpper() + category.mid(1) + QLatin1Char(':');
}

} // namespace olp
