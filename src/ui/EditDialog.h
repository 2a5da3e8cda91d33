#pragma once

// Editors, pickers and small forms, and the progress overlays.
//
// An editor shows a content widget under a header ("Cancel", a title, "Done"). On a
// window whose shortest side is 600 pixels or more (see isMobile()) it is a modal dialog
// route over the root window; below that a full-window page on the nearest navigator.
// The content sits in a navigator of its own, so pages it pushes stay inside the editor.
//
//     EditDialogOptions options;
//     options.width = 450;
//     options.titleText = QStringLiteral("Edit Product");
//     options.onDone = [this]() { save(); };   // Done never closes the editor by itself
//     editor_ = showEditDialog(new ProductEditor(product), this, std::move(options));
//     ...
//     void save() { client.upsert(...).then([this](auto ok) { if (ok) editor_.close(); }); }
//
// Cancel runs `onCancel` and closes its own editor once the content's leave guard agrees
// (ui/LeaveGuard.h); so does the system back (Escape, Navigator::goBack()). Done calls
// `onDone` and does nothing while the backend client is writing. While a write that Done
// started runs, leaving asks "The save is still running. Leave anyway?" first: an editor
// closes itself once its write went through, so on a failure it is still there with what
// was typed. `EditDialogHandle::close()` closes that editor and
// nothing else, however often it is called; Navigator::of(this)->pop() on the opener's
// navigator also closes the topmost editor. A content widget reaches its own editor with
// EditDialogHandle::of(this).
//
// The overlays cover the window with a progress box and a "Cancel" box:
//
//     auto overlay = showOverlayProgressDialog(this);
//     work().then([overlay](auto) { overlay.close(); });   // a no-op after Cancel
//
// None of these call the backend; the Done button only reads its upload flag.

#include <functional>
#include <memory>
#include <optional>

#include <QColor>
#include <QList>
#include <QString>

#include "core/rx/Future.h"

class QWidget;

namespace olp {

class Navigator;

// The object name of the question asked when an editor is left while its save runs.
inline constexpr const char* kSavingAlertName = "savingAlert";

struct EditDialogOptions {
    // Width of the dialog form (the page form ignores it).
    int width = 450;
    // False: no header at all; the frame is the content alone.
    bool hasAppBar = true;
    // Height of the dialog form; none takes all the height a dialog may take.
    std::optional<int> height;
    // Called by Cancel before the editor closes.
    std::function<void()> onCancel;
    // Called by Done (never while the backend client writes); none: no Done, and no extra
    // buttons unless hideDefaultButtons is set.
    std::function<void()> onDone;
    // The Done button's label; none shows "Done".
    std::optional<QString> onDoneText;
    // The header's title: a widget (the editor takes it), or else a plain text.
    QWidget* title = nullptr;
    QString titleText;
    // Header background; none: 0xFFEEEEEE.
    std::optional<QColor> appBarBackgroundColor;
    // Colour behind the dialog form; none: black at 54 %.
    std::optional<QColor> barrierColor;
    // Shown in the header's action area before Done (the editor takes them).
    QList<QWidget*> extraHeaderButtons;
    // True: no Cancel (its slot stays empty) and no Done; the extra buttons remain (with or
    // without onDone) and must close the editor.
    bool hideDefaultButtons = false;
};

namespace detail {
struct ModalRouteState;
}

// An open progress overlay (or any modal route): close() closes it and nothing else.
class ModalRouteHandle {
public:
    ModalRouteHandle() = default;
    explicit ModalRouteHandle(std::shared_ptr<detail::ModalRouteState> state) : state_(std::move(state)) {}

    bool isValid() const { return static_cast<bool>(state_); }
    bool isOpen() const;
    // Closes the route if it is still open; does nothing otherwise.
    void close() const;
    // Completes once the route has closed.
    rx::Future<rx::Unit> removed() const;
    // The route's widget while it is open.
    QWidget* route() const;

protected:
    std::shared_ptr<detail::ModalRouteState> state_;
};

// An open editor.
class EditDialogHandle : public ModalRouteHandle {
public:
    EditDialogHandle() = default;
    using ModalRouteHandle::ModalRouteHandle;

    // Dialog form: completes when the editor closes. Page form: complete at once.
    rx::Future<rx::Unit> closed() const;
    // The editor's own navigator (its first page is the frame with header and content).
    Navigator* navigator() const;
    bool isDialogForm() const;
    // The frame's header, Cancel and Done buttons (null when the editor has none).
    QWidget* header() const;
    QWidget* cancelButton() const;
    QWidget* doneButton() const;

    // The editor that shows the widget (an invalid handle when none does).
    static EditDialogHandle of(const QWidget* widget);
};

// Shows the content in an editor opened from `from` (which decides the form and the
// navigator). The editor takes ownership of the content.
EditDialogHandle showEditDialog(QWidget* content, QWidget* from, EditDialogOptions options = {});

// Shows the widget as a modal route over the root window (it covers the window; the
// route takes it). close() removes it and nothing else.
ModalRouteHandle showModalRoute(QWidget* route, QWidget* from);

// A progress box with a "Cancel" box over the window; "Cancel" runs onCancel (when given)
// and closes the overlay. Returns at once.
ModalRouteHandle showOverlayProgressDialog(QWidget* from, std::function<void()> onCancel = {});
ModalRouteHandle showCancelableOverlayProgressDialog(QWidget* from, std::function<void()> onCancel);

} // namespace olp
