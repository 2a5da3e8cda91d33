/*
 * Builds the alert window and the ready-made alerts on top of it. The show functions all follow
 * one path: create a CupertinoAlert on the heap, add message, content and actions, then call
 * present(), which lays out, places and shows it without blocking. The alert owns itself and is
 * deleted after closing, and its destruction is what completes the returned future. Everything has
 * to be added before present(), because the size and the arrangement of the actions are worked out
 * there.
 */
#include "ui/Alerts.h"

#include "ui/AlertInputBlock.h"
#include "ui/ErrorHandler.h"
#include "ui/ErrorSentenceRules.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "models/UIProduct.h"

#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {
// One pixel thick across; the other direction is left to the layout.
QFrame* hairline(QWidget* parent, bool vertical)
{
    auto* line = new QFrame(parent);
    line->setStyleSheet(QStringLiteral("background: #D0D0D0;"));
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    return line;
}
} // namespace

// The parent is the whole window of the given widget, since present() centres on it and the input
// block covers it. Without a parent the alert is not centred and blocks no window.
CupertinoAlert::CupertinoAlert(QWidget* parent, const QString& title) : QDialog(parent ? parent->window() : nullptr)
{
    // Frees the alert after it closes, so callers need not keep or delete the pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Without a compositor a translucent window has black corners: a mask rounds them, or
    // they stay square.
    shape_ = setUpRoundedWindow(this);
    setMinimumWidth(270);
    setMaximumWidth(420);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* body = new QWidget(this);
    content_ = new QVBoxLayout(body);
    content_->setContentsMargins(16, 20, 16, 18);
    content_->setSpacing(4);
    // With an empty title no label is made, so no gap is left above the message.
    if (!title.isEmpty()) {
        auto* t = new QLabel(title, body);
        t->setObjectName(QStringLiteral("alertTitle"));
        t->setAlignment(Qt::AlignCenter);
        t->setWordWrap(true);
        ZizidTheme::appText(17, Qt::black, 600).applyTo(t);
        content_->addWidget(t);
    }
    root->addWidget(body);
    root->addWidget(hairline(this, false));
    auto* actionsRow = new QWidget(this);
    actions_ = new QHBoxLayout(actionsRow);
    actions_->setContentsMargins(0, 0, 0, 0);
    actions_->setSpacing(0);
    root->addWidget(actionsRow);
}

// Each call adds a further label below the earlier content; it does not replace a message already
// set.
void CupertinoAlert::setMessage(const QString& message, int pixelSize)
{
    auto* label = new QLabel(message, this);
    label->setObjectName(QStringLiteral("alertMessage"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ZizidTheme::appText(pixelSize, Qt::black, 400).applyTo(label);
    content_->addWidget(label);
}

// The alert takes ownership, and the content is deleted with it. The pointer must not be null.
void CupertinoAlert::addContent(QWidget* content)
{
    content->setParent(this);
    content_->addWidget(content);
}

QPushButton* CupertinoAlert::addActionButton(const QString& label, QColor color, int pixelSize, bool bold)
{
    // A line goes in front of each action but the first, so three actions have two lines between
    // them.
    if (actionCount_++ > 0) {
        actionLines_.push_back(hairline(this, true));
        actions_->addWidget(actionLines_.back());
    }
    auto* button = new QPushButton(label, this);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(44);
    // The numbered places are filled by number, not by position: %1 takes the text style and %2
    // the padding, which gives "padding: 0 12px".
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 0 %2px; %1 }"
                                         "QPushButton:pressed { background: #E8E8E8; }"
                                         "QPushButton:disabled { color: #BDBDBD; }")
                              .arg(ZizidTheme::appText(pixelSize, color, bold ? 600 : 400).css())
                              .arg(kActionPadding));
    // Equal stretch shares the row's width among the actions.
    actions_->addWidget(button, 1);
    return button;
}

QPushButton* CupertinoAlert::addAction(const QString& label, std::function<void()> onPressed, QColor color, int pixelSize,
                                       bool bold)
{
    auto* button = addActionButton(label, color, pixelSize, bold);
    // close() hides the alert and leaves its deletion to the event loop, so this lambda and
    // onPressed are still valid on the next lines. The function can open another alert without
    // this one in the way, and the future from present() completes only after it has run.
    connect(button, &QPushButton::clicked, this, [this, onPressed]() {
        close();
        if (onPressed)
            onPressed();
    });
    return button;
}

QPushButton* CupertinoAlert::addOpenAction(const QString& label, std::function<void()> onPressed, QColor color, int pixelSize,
                                           bool bold)
{
    auto* button = addActionButton(label, color, pixelSize, bold);
    // Nothing closes the alert here, so it and its input block stay until onPressed, or something
    // else, closes it.
    connect(button, &QPushButton::clicked, this, [onPressed]() {
        if (onPressed)
            onPressed();
    });
    return button;
}

// Adds up the hairlines, one pixel each, and the preferred widths of the buttons, and compares the
// sum with the maximum width of 420. Buttons of 230 and 180 with one line need 411 and stay side
// by side; 230 and 200 need 431 and are stacked.
void CupertinoAlert::arrangeActions()
{
    int sideBySide = static_cast<int>(actionLines_.size());
    // Content may hold buttons of its own, so only those found in the action layout count.
    for (auto* button : findChildren<QPushButton*>())
        if (actions_->indexOf(button) >= 0)
            sideBySide += button->sizeHint().width();
    // Stacking is done once and not undone: the lines have already been turned.
    if (sideBySide <= maximumWidth() || actions_->direction() == QBoxLayout::TopToBottom)
        return;
    actions_->setDirection(QBoxLayout::TopToBottom);
    for (QWidget* line : actionLines_) {
        // The upright lines were fixed at one pixel wide. That limit is lifted and the height
        // fixed instead, which turns them into dividers between the stacked actions.
        line->setMinimumWidth(0);
        line->setMaximumWidth(QWIDGETSIZE_MAX);
        line->setFixedHeight(1);
    }
}

rx::Future<rx::Unit> CupertinoAlert::present()
{
    rx::Promise<rx::Unit> closed;
    // Tied to destruction rather than to a button, so the future also completes when the alert is
    // deleted directly or goes with its parent. The lambda holds its own copy of the promise,
    // since the local one ends with this call.
    connect(this, &QObject::destroyed, [closed]() { closed.resolve(rx::Unit{}); });
    // The order matters: stacking changes the size, and the centring below needs the final width
    // and height.
    arrangeActions();
    adjustSize();
    if (QWidget* p = parentWidget()) {
        const QPoint centre = p->mapToGlobal(p->rect().center());
        // Moves the top left corner back by half the size. An alert of 300 by 160 over a centre at
        // (500, 400) goes to (350, 320).
        move(centre - QPoint(width() / 2, height() / 2));
    }
    // Not window-modal: the window under it is blocked here, so that its close still asks.
    blockInputUnder(this);
    show();
    raise();
    activateWindow();
    return closed.future();
}

void CupertinoAlert::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A mask is cut for one size, so it is made again at each resize; the other shapes need none.
    if (shape_ == RoundedWindowShape::masked)
        updateRoundedWindowMask(this, kCornerRadius);
}

void CupertinoAlert::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in from each edge, so the one pixel outline, drawn centred on the path, stays
    // inside the window. At 300 wide it runs from 0.5 to 299.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    if (shape_ == RoundedWindowShape::square)
        path.addRect(box);
    else
        path.addRoundedRect(box, kCornerRadius, kCornerRadius);
    // An opaque window fills its corners too (the mask, when there is one, cuts them).
    if (shape_ == RoundedWindowShape::translucent)
        painter.fillPath(path, QColor(0xFFF8F8F8));
    else
        painter.fillRect(rect(), QColor(0xFFF8F8F8));
    painter.setPen(QColor(0, 0, 0, 40));
    painter.drawPath(path);
}

rx::Future<rx::Unit> showErrorDialog(const QString& message, QWidget* context, const QString& action)
{
    // The context may be null; the alert then has no parent window.
    auto* alert = new CupertinoAlert(context);
    // A failure of the transport leads with a sentence; its whole text is behind "Details".
    if (const auto sentence = errorsentence::fromText(message, action)) {
        alert->setMessage(sentence->sentence, 16);
        alert->addContent(new CollapsedMessage(sentence->details, alert, QStringLiteral("Details")));
    } else {
        alert->setMessage(message, 16);
    }
    alert->addAction(QStringLiteral("OK"));
    return alert->present();
}

rx::Future<rx::Unit> showPdfErrorDialog(QWidget* context, const QString& text)
{
    auto* alert = new CupertinoAlert(context);
    alert->setMessage(text, 16);
    alert->addAction(QStringLiteral("OK"));
    return alert->present();
}

// Either button closes the alert before its function runs. Closing it in another way runs neither
// function, though the future still completes.
rx::Future<rx::Unit> showErrorDialogWithActions(const QString& message, QWidget* context,
                                               std::function<void()> onCancel, std::function<void()> onContinue,
                                               const QString& continueLabel)
{
    auto* alert = new CupertinoAlert(context);
    alert->setMessage(message, 16);
    alert->addAction(QStringLiteral("Cancel"), std::move(onCancel), ZizidTheme::brand(), 18);
    alert->addAction(continueLabel, std::move(onContinue), QColor(ZizidTheme::kIosBlue), 18);
    return alert->present();
}

rx::Future<rx::Unit> showKindErrorDialog(QWidget* context, const QString& text, bool oneButton,
                                         const std::optional<std::vector<std::shared_ptr<UIProduct>>>& productsWithError,
                                         std::function<void()> onTap)
{
    auto* alert = new CupertinoAlert(context);
    alert->setMessage(text, 16);
    // No value leaves out both heading and list. An empty vector still counts as given and shows
    // the heading over an empty list.
    if (productsWithError) {
        auto* heading = new QLabel(QStringLiteral("Product with exception"));
        heading->setObjectName(QStringLiteral("kindErrorHeading"));
        heading->setAlignment(Qt::AlignCenter);
        ZizidTheme::appText(16, Qt::black, 600).applyTo(heading);
        alert->addContent(heading);

        auto* list = new QWidget;
        auto* rows = new QVBoxLayout(list);
        rows->setContentsMargins(0, 4, 0, 4);
        rows->setSpacing(8);
        for (const auto& product : *productsWithError) {
            if (!product)
                continue;
            auto* entry = new QLabel(QStringLiteral("Product code: ") + product->code + QStringLiteral("\nProduct Titel: ") +
                                     product->title);
            entry->setWordWrap(true);
            ZizidTheme::appText(14, Qt::black, 400).applyTo(entry);
            rows->addWidget(entry);
        }
        // Takes up the spare height, so a short list stays at the top of the scroll area instead
        // of being spread over it.
        rows->addStretch(1);
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("kindErrorProducts"));
        scroll->setFrameShape(QFrame::NoFrame);
        // Lets the list follow the width of the scroll area, which the word wrap of the entries
        // depends on.
        scroll->setWidgetResizable(true);
        scroll->setWidget(list);
        // Up to three products get the lower box, four or more the higher one. Null entries are
        // skipped as rows but still count here.
        scroll->setFixedHeight(productsWithError->size() <= 3 ? 220 : 400);
        alert->addContent(scroll);
    }
    // onTap is handed only to "Complete", so with oneButton it is never called.
    if (oneButton) {
        // "OK" only closes: a one-button alert reports, it confirms nothing.
        alert->addAction(QStringLiteral("OK"), {}, QColor(ZizidTheme::kIosBlue), 18);
    } else {
        alert->addAction(QStringLiteral("Cancel"), {}, ZizidTheme::brand(), 18);
        alert->addAction(QStringLiteral("Complete"), std::move(onTap), QColor(ZizidTheme::kIosBlue), 18);
    }
    return alert->present();
}

} // namespace olp
