/*
 * Lays out the chip and turns clicks into the host's callbacks. A left release inside the chip
 * reaches tap(), which prefers the rename editor over the tap callback. What the editor changes
 * lives in a shared State that the editor's callbacks hold themselves, because a callback may make
 * the host rebuild and delete the chip while the editor is still at work.
 */
#include "ui/widgets/RequestChip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

#include "ui/EditDialog.h"
#include "ui/reports/RenameViewBody.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

// What outlives a rebuild of the host between Done's callbacks: the typed text, the
// totals value and the open editor.
struct RequestChip::State {
    QString text;
    std::optional<bool> totals;
    EditDialogHandle editor;
    // Turns null once the editor's content is destroyed, so renameEditor() can't hand out a
    // dangling pointer.
    QPointer<RenameViewBody> body;
};

RequestChip::RequestChip(Inputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), state_(std::make_shared<State>())
{
    state_->totals = inputs_.totals;
    setObjectName(QStringLiteral("requestChip"));
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("#requestChip { background: %1; border-radius: %2px; }").arg(inputs_.background.name()).arg(inputs_.cornerRadius));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, inputs_.onDelete ? 4 : 12, 6);
    label_ = ZizidTheme::label(inputs_.label, ZizidTheme::bodyText(14, 500, Qt::white), this);
    row->addWidget(label_);
    if (inputs_.onDelete) {
        delete_ = new QToolButton(this);
        delete_->setText(QStringLiteral("✕"));
        delete_->setAutoRaise(true);
        delete_->setFixedSize(22, 22);
        delete_->setStyleSheet(QStringLiteral("color: white; border: none;"));
        delete_->setAccessibleName(QStringLiteral("Remove"));
        connect(delete_, &QToolButton::clicked, this, [this]() {
            auto onDelete = inputs_.onDelete; // the host may rebuild and delete this chip
            onDelete();
        });
        row->addWidget(delete_);
    }
}

void RequestChip::setLabel(const QString& label)
{
    label_->setText(label);
}

QString RequestChip::label() const
{
    return label_->text();
}

bool RequestChip::showsDelete() const
{
    return delete_ != nullptr;
}

QWidget* RequestChip::renameEditor() const
{
    return state_->editor.isOpen() ? state_->body.data() : nullptr;
}

void RequestChip::tap()
{
    if (inputs_.onRename)
        openRenameEditor();
    else if (inputs_.onTap) {
        // Copied first: the callback may delete this chip, and inputs_ with it, while it is still
        // running.
        auto onTap = inputs_.onTap;
        onTap();
    }
}

void RequestChip::openRenameEditor()
{
    auto state = state_;
    // The hint falls back to the label, while the typed text comes from State and is empty on the
    // first opening.
    auto* body = new RenameViewBody(state->totals, [state](bool on) { state->totals = on; }, inputs_.value.value_or(inputs_.label),
                                    state->text);
    QObject::connect(body, &RenameViewBody::textChanged, body, [state](const QString& text) { state->text = text; });
    state->body = body;
    EditDialogOptions options;
    options.width = 220;
    options.height = 180;
    // Captures copies of the callbacks and of the State pointer, not the chip, so Done can finish
    // after onRename has made the host delete the chip.
    options.onDone = [state, onRename = inputs_.onRename, onTotals = inputs_.onTotalsChanged]() {
        // Taken before the callbacks run, so the close below acts on this editor even if they
        // change the State.
        const EditDialogHandle editor = state->editor;
        if (!state->text.isEmpty())
            onRename(state->text);
        if (onTotals)
            onTotals(state->totals);
        editor.close();
    };
    state->editor = showEditDialog(body, this, std::move(options));
}

void RequestChip::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the chip is no tap. The base handler runs first because tap() may delete
    // the chip, after which no member may be touched.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        QWidget::mouseReleaseEvent(event);
        tap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace olp
