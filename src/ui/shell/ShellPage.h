#pragma once

#include <QList>
#include <QPointer>
#include <QToolButton>

#include "ui/widgets/Scaffold.h"

namespace olp {

class ZizidAppBar;

// The frame of every top-level page, owned by the shell: the app bar (the sidebar button,
// the page's title and actions, pins and page help) and the sidebar as its drawer, around
// the page's body. A family's top-level page derives from it, gives its title and actions
// with setBar() and its content with setBody().
class ShellPage : public Scaffold {
    Q_OBJECT
public:
    explicit ShellPage(QWidget* parent = nullptr);

    // Builds the app bar once: the title (none: no title) and the actions, folded into the
    // bar's menu.
    ZizidAppBar* setBar(QWidget* title = nullptr, const QList<QWidget*>& actions = {});
    ZizidAppBar* bar() const { return bar_; }

    // The frame alone, for a signed-in user while no family gave the first page: the bar
    // without title or actions over an empty white body.
    static ShellPage* empty(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    ZizidAppBar* bar_ = nullptr;
    QPointer<QWidget> menuButton_;
    QPointer<QToolButton> backButton_;
};

} // namespace olp
