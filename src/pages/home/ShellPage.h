#pragma once

#include "ui/widgets/Scaffold.h"

namespace olp {

class ZizidAppBar;

// The signed-in frame of the operations: the app bar (sidebar button, pins, page help)
// and the sidebar, around the content area.
class ShellPage : public Scaffold {
    Q_OBJECT
public:
    explicit ShellPage(QWidget* parent = nullptr);
    ZizidAppBar* bar() const { return bar_; }

private:
    ZizidAppBar* bar_ = nullptr;
};

} // namespace olp
