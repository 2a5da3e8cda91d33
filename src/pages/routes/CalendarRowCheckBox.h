#pragma once

// The round check box of the calendar's row titles: filled with the accent colour and a white
// check mark when checked; otherwise transparent, with a grey border when `bordered`.

class QPushButton;
class QWidget;

namespace olp {

QPushButton* calendarRowCheckBox(bool checked, bool bordered, QWidget* parent);

} // namespace olp
