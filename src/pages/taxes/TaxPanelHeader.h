#pragma once

#include <functional>

class QLabel;
class QString;
class QWidget;

namespace olp {

// The header of the tax and rule editors inside the edit dialog: a back arrow, which
// leaves the page through its leave guard, and the title.
QWidget* taxPanelHeader(QWidget* page, const QString& title, QLabel** titleLabel = nullptr);

// A filled red circle with a minus: removes a row.
QWidget* taxRemoveButton(std::function<void()> onTap);

// A full-width button with a plus icon.
QWidget* taxAddButton(const QString& text, std::function<void()> onTap);

} // namespace olp
