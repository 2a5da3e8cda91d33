/*
 * Adds a labelled, flat date button to a form and, on a click, passes the day chosen in the picker
 * to the caller's callback. The button's text is left to the caller.
 */
#include "pages/receivables/ReceivableDateRow.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

#include "ui/dates/DatePickerDialog.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/platform/Platform.h"

namespace olp {

QPushButton* addReceivableDateRow(QBoxLayout* column, QWidget* form, const QString& objectName,
                                  std::function<void(const QDateTime&)> onPicked)
{
    auto* dateRow = new QHBoxLayout();
    dateRow->addWidget(ZizidTheme::label(QStringLiteral("Date: "), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey)), form));
    auto* date = new QPushButton(form);
    date->setObjectName(objectName);
    date->setCursor(Qt::PointingHandCursor);
    date->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 15px; text-align: left; }"));
    QPointer<QPushButton> self(date);
    QObject::connect(date, &QPushButton::clicked, date, [self, onPicked = std::move(onPicked)]() {
        if (!self)
            return;
        // The clock is read at each click, so a form left open overnight offers the new day too.
        const QDateTime now = Platform::instance().clock().now();
        // The callback is copied, not moved, into the continuation because the button can be
        // clicked again. A cancelled picker, or a button destroyed meanwhile, calls nothing.
        showDatePicker(self, now.addDays(-365), now, now).then([self, onPicked](const std::optional<QDateTime>& picked) {
            if (self && picked)
                onPicked(*picked);
        });
    });
    dateRow->addWidget(date, 1);
    column->addLayout(dateRow);
    return date;
}

} // namespace olp
