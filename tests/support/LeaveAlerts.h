#pragma once

// The question an editor asks before typed changes go ("Discard changes?"), answered as a
// user would.

#include <QAbstractButton>
#include <QApplication>
#include <QString>
#include <QWidget>

#include "ui/LeaveGuard.h"

namespace olp::test {

// The shown question, if one is up.
inline QWidget* shownLeaveAlert()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->objectName() == QLatin1String(kLeaveAlertName))
            return top;
    return nullptr;
}

// Presses the shown question's answer of that text ("Discard", "Keep Editing"); false when
// no question is up or it has no such answer.
inline bool answerLeaveAlert(const QString& answer)
{
    QWidget* alert = shownLeaveAlert();
    if (!alert)
        return false;
    for (auto* button : alert->findChildren<QAbstractButton*>())
        if (button->text() == answer) {
            button->click();
            QApplication::processEvents();
            return true;
        }
    return false;
}

} // namespace olp::test
