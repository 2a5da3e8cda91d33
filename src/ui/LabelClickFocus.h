#pragma once

// A press on a field's label puts the caret in the field, in every form of the app: the
// label's buddy when it has one (QLabel::setBuddy, QFormLayout's rows), else the text field
// that sits right beside it: starting just to its right on the same line, or just below it
// and under it. Labels that are links, that take the mouse themselves or that lie inside a
// button or a list are left alone.
//
//     installLabelClickFocus();   // once, on the application object

class QLabel;
class QWidget;

namespace olp {

void installLabelClickFocus();

// A label whose press means something of its own (opening a search box without the caret):
// it puts the caret nowhere.
void keepLabelClickToItself(QLabel* label);

// The field a press on the label puts the caret in; null when it names none.
QWidget* fieldOfLabel(const QLabel* label);

} // namespace olp
