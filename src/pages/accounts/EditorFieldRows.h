#pragma once

#include <QLayout>
#include <QMap>
#include <QString>
#include <QWidget>

#include "ui/inputs/AppTextField.h"

namespace olp {

// Empties a layout of repeated field rows (e-mails, phones) before it is filled again; the
// editor's field lookup forgets the removed fields.
inline void clearFieldRows(QLayout* rows, QMap<QString, AppTextField*>& fields)
{
    while (auto* item = rows->takeAt(0)) {
        if (auto* w = item->widget()) {
            for (auto it = fields.begin(); it != fields.end();) {
                if (static_cast<QWidget*>(it.value()) == w)
                    it = fields.erase(it);
                else
                    ++it;
            }
            w->deleteLater();
        }
        delete item;
    }
}

} // namespace olp
