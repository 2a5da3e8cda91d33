#pragma once

class QWidget;

namespace olp {

// The grey rounded panel the line editors hold their product card and keypad on.
QWidget* invoiceEditorPanel(QWidget* parent);

} // namespace olp
