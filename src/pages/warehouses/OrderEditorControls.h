#pragma once

// The controls the two purchase document dialogs share: the red error line above a field
// and the white row that opens a picker.

#include <QString>

class QLabel;
class QPushButton;

namespace olp::ordereditor {

// A hidden error line named `name`.
QLabel* errorLabel(const QString& name);
// A white row button named `name` that opens a picker.
QPushButton* rowButton(const QString& name);
// Shows `text` on the error line when `on`, hides it otherwise.
void setError(QLabel* label, bool on, const QString& text);

} // namespace olp::ordereditor
