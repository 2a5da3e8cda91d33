/*
 * Shows the planned delivery's lines, total and note, and passes the user's changes on to
 * planning_. The lines are not edited here: a press calls planning_, its streams call refresh(),
 * and refresh() rebuilds the list from the planned delivery. Adding a line or pressing its body
 * selects a draft in planning_ and then opens the line editor. The search is local to the page and
 * only narrows what is shown. Leaving goes through a guard that asks the user first.
 */
#include "pages/visits/PlanDeliveryItemsPage.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "pages/visits/EditPlannedDeliveryItemPage.h"
#include "pages/visits/PlanDeliveryItemsRules.h"
#include "pages/visits/PlanDeliveryLineDelegate.h"
#include "pages/visits/PlanDeliveryLinesModel.h"
#include "ui/Alerts.h"
#include "ui/Icons.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/UploadIndicator.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// Asked at the moment of the press by both Add and Save, which ignore presses while an upload
// runs.
bool planDeliveryUploading()
{
    return sessionFeed().isUploadingNow();
}

} // namespace

namespace plandelivery {

// Returns a reference to one shared function, so assigning to it changes how every later call
// opens the editor. The default pushes the editor page on the navigator around the given widget
// and creates no page when there is none. The function can also be set empty, which is why the
// callers test it before the call.
OpenLineEditor& openLineEditor()
{
    static OpenLineEditor open = [](QWidget* from, VisitsBloc& visits, const std::optional<UIVisitItem>& line) {
        if (Navigator* nav = Navigator::of(from))
            nav->push(new EditPlannedDeliveryItemPage(visits, line));
    };
    return open;
}

} // namespace plandelivery

PlanDeliveryItemsPage::PlanDeliveryItemsPage(VisitsBloc& visits, std::function<void()> onSave, bool isScheduleDelivery,
                                             std::optional<DeliveryPickOrderState> pickOrderState, QWidget* parent)
    : QWidget(parent), visits_(visits), planning_(visits.deliveryPlanning()), onSave_(std::move(onSave)), isScheduleDelivery_(isScheduleDelivery),
      pickOrderState_(pickOrderState)
{
    setObjectName(QStringLiteral("planDeliveryItemsPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#planDeliveryItemsPage { background: white; }"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 4, 16, 4);
    back_ = new QPushButton(this);
    back_->setFlat(true);
    back_->setIcon(icons::icon(QStringLiteral("arrow_back")));
    back_->setIconSize(QSize(24, 24));
    back_->setFixedSize(40, 40);
    bar->addWidget(back_);
    bar->addStretch(1);
    bar->addWidget(new UploadIndicator(this));
    bar->addStretch(1);
    add_ = new QPushButton(QStringLiteral("+ Add"), this);
    // The mode is read once, so the button keeps its wording for the life of the page.
    save_ = new QPushButton(planning_.planDeliveryMode() == PlanDeliveryMode::create ? QStringLiteral("Create") : QStringLiteral("Update"), this);
    for (auto* button : {add_, save_}) {
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        ZizidTheme::appBarActionTextStyle().applyTo(button);
    }
    bar->addWidget(add_);
    bar->addSpacing(16);
    bar->addWidget(save_);
    outer->addLayout(bar);

    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll_, 1);
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("planDeliveryItemsContent"));
    content_->setStyleSheet(QStringLiteral("#planDeliveryItemsContent { background: white; }"));
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(10);

    auto* totalRow = new QHBoxLayout;
    auto* totalHeading = new QLabel(QStringLiteral("Est. Total:"), content_);
    ZizidTheme::textStyle(16, QColor(ZizidTheme::kGrey800), 700).applyTo(totalHeading);
    total_ = new QLabel(content_);
    ZizidTheme::textStyle(16, QColor(0xFF00E031), 700).applyTo(total_);
    totalRow->addWidget(totalHeading);
    totalRow->addWidget(total_);
    totalRow->addStretch(1);
    column->addLayout(totalRow);

    search_ = new QLineEdit(content_);
    search_->setFixedSize(300, 38);
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    search_->addAction(icons::icon(QStringLiteral("search")), QLineEdit::LeadingPosition);
    search_->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QLineEdit { background: white; border: 1px solid $grey300; border-radius: 8px; }")));
    column->addWidget(search_);

    auto* itemsHeading = new QLabel(QStringLiteral("Items:"), content_);
    ZizidTheme::textStyle(16, QColor(Qt::black), 600).applyTo(itemsHeading);
    column->addWidget(itemsHeading);

    model_ = new PlanDeliveryLinesModel(this);
    lines_ = new QListView(content_);
    lines_->setModel(model_);
    lines_->setItemDelegate(new PlanDeliveryLineDelegate(lines_));
    lines_->setMouseTracking(true);
    lines_->setFrameShape(QFrame::NoFrame);
    // The list does not scroll by itself: refresh() makes it as tall as all its rows, and the
    // outer scroll area moves it together with the rest of the content.
    lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setSelectionMode(QAbstractItemView::NoSelection);
    // Every row has the same height, which the height calculation in refresh() relies on too.
    lines_->setUniformItemSizes(true);
    lines_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Mouse events of a list view arrive at its viewport, so the filter must sit there and not on
    // the list itself.
    lines_->viewport()->installEventFilter(this);
    connect(lines_, &QListView::customContextMenuRequested, this, &PlanDeliveryItemsPage::showLineMenu);
    column->addWidget(lines_);

    noItems_ = new QLabel(QStringLiteral("Add at least one item"), content_);
    ZizidTheme::textStyle(13, ZizidTheme::brand(), 400).applyTo(noItems_);
    column->addWidget(noItems_);

    discard_ = new QPushButton(QStringLiteral("Discard Next Order"), content_);
    discard_->setFixedHeight(42);
    discard_->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPushButton { background: $brand; color: white; font-weight: 700; border: none; "
                       "border-radius: 10px; } QPushButton:disabled { background: $brandFaded; }")));
    // Only an order that comes with a next order can have that one discarded.
    discard_->setVisible(pickOrderState_ == DeliveryPickOrderState::withNextOrder);
    column->addWidget(discard_);

    auto* notesHeading = new QLabel(QStringLiteral("Notes:"), content_);
    ZizidTheme::textStyle(16, QColor(Qt::black), 600).applyTo(notesHeading);
    column->addWidget(notesHeading);
    notes_ = new QPlainTextEdit(content_);
    notes_->setFixedHeight(200);
    notes_->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPlainTextEdit { background: $grey100; border: 1px solid $grey400; border-radius: 4px; }")));
    column->addWidget(notes_);
    column->addStretch(1);
    scroll_->setWidget(content_);

    connect(back_, &QPushButton::clicked, this, &PlanDeliveryItemsPage::leave);
    connect(add_, &QPushButton::clicked, this, &PlanDeliveryItemsPage::addLine);
    // The page does not store anything here; the opener's callback does the saving.
    connect(save_, &QPushButton::clicked, this, [this]() {
        if (!planDeliveryUploading() && onSave_)
            onSave_();
    });
    // Each change of the search text filters again from the full planned delivery, so deleting a
    // letter brings lines back.
    connect(search_, &QLineEdit::textChanged, this, [this]() { refresh(); });
    connect(notes_, &QPlainTextEdit::textChanged, this, [this]() {
        // Only a note that differs from the stored one is passed on. This ends the round trip in
        // which a changed note leads to refresh() and back to this field. Without a planned
        // delivery there is nothing to write to.
        const auto planned = planning_.plannedDelivery().valueOr(nullptr);
        if (planned && planned->note != notes_->toPlainText())
            planning_.changeDeliveryNote(notes_->toPlainText());
    });
    connect(discard_, &QPushButton::clicked, this, [this]() {
        if (discarding_)
            return;
        // Set before the request starts and cleared in both outcomes, so a second discard cannot
        // begin while one is running.
        discarding_ = true;
        discard_->setEnabled(false);
        QPointer<PlanDeliveryItemsPage> self(this);
        // The page closes only on a true result. After false or an error it stays open with the
        // button enabled, so the user can try again. Both handlers check the pointer first,
        // because the page may be closed before the answer comes.
        planning_.discardNextDeliveryOrder().then(
            [self](bool discarded) {
                if (!self)
                    return;
                self->discarding_ = false;
                self->discard_->setEnabled(true);
                if (discarded)
                    if (Navigator* nav = Navigator::of(self))
                        nav->pop();
            },
            [self](const rx::Error&) {
                if (!self)
                    return;
                self->discarding_ = false;
                self->discard_->setEnabled(true);
            });
    });

    QPointer<PlanDeliveryItemsPage> self(this);
    // Every way out (the back arrow, Escape, closing the window) warns first: the lines and
    // the note of the order go with the page.
    setLeaveGuard(this, [self](std::function<void(bool)> proceed) {
        if (self)
            self->askToLeave(std::move(proceed));
        else
            proceed(true);
    });
    planning_.plannedDelivery().listen(this, [self](const std::shared_ptr<PlannedDelivery>&) {
        if (self)
            self->refresh();
    });
    // The errors have their own stream, and the "Add at least one item" label depends on them.
    planning_.plannedDeliveryErrors().listen(this, [self](const DeliveryErrorList&) {
        if (self)
            self->refresh();
    });
    // Sets the first state at once, including hidden content when no delivery is planned yet.
    refresh();
}

PlanDeliveryItemsPage::~PlanDeliveryItemsPage() = default;

// Brings all widgets in line with planning_ and the search text. It can run at any time after
// construction and as often as needed, because it derives everything anew and leaves an unchanged
// note alone.
void PlanDeliveryItemsPage::refresh()
{
    const auto planned = planning_.plannedDelivery().valueOr(nullptr);
    // Without a planned delivery the whole content is hidden and the old widget values are left as
    // they are.
    content_->setVisible(planned != nullptr);
    if (!planned)
        return;
    const auto shown = shownPlannedLines(planned->items, search_->text());
    // The total covers the shown lines only: if the search matches one line of three, it is the
    // total of that one.
    total_->setText(plannedLinesTotalText(shown));
    // The filter returns pointers to lines, so the model gets copies that do not depend on the
    // planned delivery staying alive.
    std::vector<UIVisitItem> lines;
    lines.reserve(shown.size());
    for (const UIVisitItem* line : shown)
        lines.push_back(*line);
    model_->setLines(std::move(lines));
    // Three rows give three times kRowHeight; no rows give a height of 0, so the list takes up no
    // space.
    lines_->setFixedHeight(model_->rowCount() * PlanDeliveryLineDelegate::kRowHeight);
    noItems_->setVisible(hasDeliveryError(planning_.plannedDeliveryErrors().valueOr({}), DeliveryErrors::noItems));
    // Setting the text again would throw the cursor out of place and lose the undo steps while the
    // user types, so an equal note is not touched.
    if (notes_->toPlainText() != planned->note) {
        // Keeps the new text from coming back through textChanged as if the user had typed it.
        const QSignalBlocker blocker(notes_);
        notes_->setPlainText(planned->note);
        notes_->moveCursor(QTextCursor::End);
    }
}

void PlanDeliveryItemsPage::addLine()
{
    if (planDeliveryUploading())
        return;
    // Old errors are cleared and an empty draft is selected before the editor opens, so it does
    // not start with the remains of the previous line. The missing line in the call below marks a
    // new one.
    planning_.clearDeliveryErrors();
    planning_.selectItem(PlannedLineDraft::empty());
    if (const auto& open = plandelivery::openLineEditor())
        open(this, visits_, std::nullopt);
}

// Handles a press on one part of a row, both for left clicks from eventFilter() and for Delete
// from the context menu.
void PlanDeliveryItemsPage::pressLine(int row, plandelivery::LineCellPart part)
{
    // The list may have become shorter since the row was found, so a row outside the model is
    // ignored.
    if (row < 0 || row >= model_->rowCount())
        return;
    // A copy, because the calls below can lead to refresh(), which replaces the model's lines
    // while this one is still in use.
    const UIVisitItem line = model_->lineAt(row);
    switch (part) {
    case plandelivery::LineCellPart::minus:
        planning_.minusItemQuantity(line);
        break;
    case plandelivery::LineCellPart::plus:
        planning_.plusItemQuantity(line);
        break;
    case plandelivery::LineCellPart::remove:
        planning_.deleteItem(line);
        break;
    // Same order as in addLine(), but with a draft of this line and the line itself for the
    // editor.
    case plandelivery::LineCellPart::body:
        planning_.clearDeliveryErrors();
        planning_.selectItem(PlannedLineDraft::of(line));
        if (const auto& open = plandelivery::openLineEditor())
            open(this, visits_, line);
        break;
    }
}

void PlanDeliveryItemsPage::leave()
{
    // The back arrow leaves as Escape does: through the warning below.
    if (Navigator* nav = Navigator::of(this))
        nav->leave(this);
}

// Shows the warning and passes the user's choice to proceed, which must be called exactly once.
void PlanDeliveryItemsPage::askToLeave(std::function<void(bool)> proceed)
{
    // Whatever closes the warning answers once: a choice, else stay.
    auto answered = std::make_shared<bool>(false);
    // The flag is shared because every handler below holds its own copy of this function. If
    // Continue has called answer(true), the answer(false) that follows the closing of the dialog
    // finds the flag set and is dropped.
    auto answer = [answered, proceed = std::move(proceed)](bool leave) {
        if (*answered)
            return;
        *answered = true;
        proceed(leave);
    };
    showErrorDialogWithActions(
        plandelivery::leaveWarningText(isScheduleDelivery_), this, [answer]() { answer(true); }, [answer]() { answer(false); },
        plandelivery::leaveContinueLabel(isScheduleDelivery_))
        .then([answer](const rx::Unit&) { answer(false); });
}

void PlanDeliveryItemsPage::showLineMenu(const QPoint& at)
{
    const QModelIndex index = lines_->indexAt(at);
    // A click below the last row has no line and opens no menu.
    if (!index.isValid())
        return;
    QMenu menu(this);
    QAction* remove = menu.addAction(icons::icon(QStringLiteral("delete")), QStringLiteral("Delete"));
    // The menu blocks until it closes and gives null when dismissed, which does not equal the
    // Delete action, so nothing is removed then.
    if (menu.exec(lines_->viewport()->mapToGlobal(at)) == remove)
        pressLine(index.row(), plandelivery::LineCellPart::remove);
}

// Turns a left release on a row into pressLine(), since the buttons in a row are painted by the
// delegate and are not widgets of their own.
bool PlanDeliveryItemsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lines_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QPoint at = mouse->position().toPoint();
            const QModelIndex index = lines_->indexAt(at);
            if (index.isValid()) {
                // The row's rectangle and the point are both in viewport coordinates, so they can
                // be compared directly.
                pressLine(index.row(), plandelivery::lineCellPartAt(lines_->visualRect(index), at, true));
                // The release is used up here and does not reach the list view; other buttons and
                // empty space take the normal way below.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace olp
