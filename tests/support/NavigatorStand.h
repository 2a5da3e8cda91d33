#pragma once

// What the page tests share of their navigator: a page pushed and shown, and the navigator
// emptied in a tear-down.

#include <QApplication>

#include "ui/Navigator.h"

namespace olp::test {

// Pushes the page, shows the navigator and lets the page settle.
template <class W>
W* pushShown(Navigator& nav, W* page)
{
    nav.push(page);
    nav.show();
    QApplication::processEvents();
    return page;
}

// Pops and deletes whatever the navigator holds, then lets the deletions run.
inline void emptyNavigator(Navigator& nav)
{
    while (nav.modalCount() > 0 || nav.count() > 0) {
        if (nav.modalCount() > 0) {
            nav.pop();
            continue;
        }
        QWidget* w = nav.widget(0);
        nav.removeWidget(w);
        delete w;
    }
    QApplication::processEvents();
}

} // namespace olp::test
