#pragma once

class QScrollArea;
class QWidget;

namespace olp {

// Shows content in the scroll area in place of what it showed. QScrollArea::setWidget
// deletes the old content at once, which must not happen while one of the old content's
// widgets is still handling the click that led here (a tapped card whose choice rebuilds the
// list): the old content is taken out, hidden and deleted once control is back in the loop.
void replaceScrollContent(QScrollArea* area, QWidget* content);

} // namespace olp
