#pragma once

// Brings a scrolling list back to its top in 300 ms on an ease-in curve, as the to-top
// buttons do. A second tap while it runs starts again from where the list is.

class QAbstractScrollArea;
class QPropertyAnimation;

namespace olp {

// The running animation (owned by the scroll bar), or none when the list is at its top.
QPropertyAnimation* scrollToTopAnimated(QAbstractScrollArea* area);

} // namespace olp
