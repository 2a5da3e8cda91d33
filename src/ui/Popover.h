#pragma once

// A panel opened next to a control, over the window, holding its own page stack: pages
// pushed from inside it stay inside it. A press outside the panel or Escape (both through
// the leave guards of what it shows; Escape first goes back inside its stack), or close(),
// dismisses it with its stack. The first page is built with the popover's context, so that the
// pages can push onto its navigator and close it when their work is done:
//
//     openPopover(addButton, [this](const PopoverContext& popover) {
//         return new TablesPage(tables, [popover](...) { bloc->add(...); popover.close(); });
//     });

#include <functional>
#include <memory>

#include <QPointer>
#include <QSize>

#include "ui/EditDialog.h"

class QWidget;

namespace olp {

class Navigator;

struct PopoverContext {
    struct Shared {
        QPointer<Navigator> navigator;
        ModalRouteHandle route;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();

    Navigator* navigator() const;
    // Pushes a page onto the popover's own stack.
    void push(QWidget* page) const;
    // Goes back one page inside the popover.
    void pop() const;
    void close() const { shared->route.close(); }
    bool isOpen() const { return shared->route.isOpen(); }
    // The panel (tests); null once closed.
    QWidget* panel() const;
};

using PopoverBuilder = std::function<QWidget*(const PopoverContext&)>;

// Opens the popover to the right of `anchor` (to its left, or inside the window, where
// there is no room), `size` large with corners of 16.
PopoverContext openPopover(QWidget* anchor, const PopoverBuilder& firstPage, QSize size = QSize(550, 300));

} // namespace olp
