/*
 * Small tappable controls that report to callbacks given at construction: a round button kept as a
 * pixmap, a flat tab button, a text link and an archive button that asks first. The link keeps its
 * full text apart from what its label shows, so it can be cut and restored as its width changes.
 * The archive button builds a question box, puts it in a BarrierDialog and runs its callback only
 * after Confirm.
 */
#include "ui/widgets/SmallControls.h"

#include <algorithm>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "ui/widgets/BarrierDialog.h"
#include "ui/widgets/BoxShadow.h"
#include "ui/widgets/ChevronButton.h"

namespace olp {

// ---- ToTopButton --------------------------------------------------------------------

ToTopButton::ToTopButton(std::function<void()> onTap, QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("toTopButton"));
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("To top"));
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, [onTap]() { onTap(); });
}

bool ToTopButton::hitButton(const QPoint& pos) const
{
    // Only the painted circle takes taps: centre 27.5, radius 22.5, compared as squares. The point
    // (10, 28) gives 306.25 + 0.25 = 306.5, under 506.25, and hits; (5, 5) gives 1012.5 and
    // misses.
    const QPointF d = QPointF(pos) - QPointF(5 + 22.5, 5 + 22.5);
    return d.x() * d.x() + d.y() * d.y() <= 22.5 * 22.5;
}

void ToTopButton::paintEvent(QPaintEvent*)
{
    // The button floats over a list and is drawn again with every change of the rows under
    // it: its look (up or pressed, at the screen's pixel ratio) is drawn once and kept.
    const qreal ratio = devicePixelRatioF();
    const bool down = isDown();
    // A reference, so that redrawing below replaces the kept member itself.
    QPixmap& kept = down ? pressed_ : up_;
    // Drawn again when there is no picture yet, or when the pixel ratio (a move to another screen)
    // or the size has changed.
    if (kept.isNull() || kept.devicePixelRatio() != ratio || kept.deviceIndependentSize() != QSizeF(size())) {
        // Made in device pixels so it stays sharp: a side of 50 at ratio 2 takes 100 pixels.
        kept = QPixmap((QSizeF(size()) * ratio).toSize());
        kept.setDevicePixelRatio(ratio);
        // A new pixmap's content is undefined; without this the area around the circle could show
        // garbage.
        kept.fill(Qt::transparent);
        QPainter into(&kept);
        into.setRenderHint(QPainter::Antialiasing);
        // The 5 pixels around the circle leave room for its shadow.
        const QRectF circle(5, 5, 45, 45);
        paintBoxShadow(into, circle, CornerRadii::all(22.5), BoxShadow{QColor::fromRgba(0x809E9E9E), QPointF(1.5, 1.5), 5, 1});
        into.setPen(Qt::NoPen);
        into.setBrush(down ? QColor(0xFFF5F5F5) : QColor(Qt::white));
        into.drawEllipse(circle);
        ChevronButton::paintShape(into, ChevronButton::Shape::arrowUp, QRectF(circle.center() - QPointF(12, 12), QSizeF(24, 24)),
                                  ZizidTheme::brand());
    }
    QPainter p(this);
    p.drawPixmap(0, 0, kept);
}

// ---- AppTabButton -------------------------------------------------------------------

AppTabButton::AppTabButton(const QString& text, std::function<void()> onTap, QWidget* parent)
    : QPushButton(text, parent), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("appTabButton"));
    setFlat(true);
    setAutoDefault(false);
    // Reads the member, as the parameter has been moved from. Without a callback the tab is
    // disabled and black.
    const bool active = static_cast<bool>(onTap_);
    const TextStyle style = ZizidTheme::appText(14, active ? QColor(kActive) : QColor(Qt::black), 600);
    // The same look enabled and disabled: only the colour tells the sections apart.
    const QString look = QStringLiteral("border: none; background: transparent; padding: 3px 10px; ") + style.css();
    setStyleSheet(QStringLiteral("QPushButton { ") + look + QStringLiteral(" } QPushButton:disabled { ") + look +
                  QStringLiteral(" } QPushButton:pressed { background: rgba(0, 0, 0, 20); }"));
    setEnabled(active);
    setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
    connect(this, &QPushButton::clicked, this, [this]() {
        if (onTap_)
            onTap_();
    });
}

// ---- LinkText -----------------------------------------------------------------------

namespace {

// The chevron after a link's text, in the text's colour; it takes no taps of its own.
class LinkChevron : public QWidget {
public:
    LinkChevron(QColor color, QWidget* parent) : QWidget(parent), color_(color)
    {
        setFixedSize(24, 24);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        ChevronButton::paintShape(p, ChevronButton::Shape::chevronRight, QRectF(rect()), color_);
    }

private:
    QColor color_;
};

} // namespace

LinkText::LinkText(const QString& text, const TextStyle& style, std::function<void()> onTap, QWidget* parent)
    : LinkText(text, style, std::move(onTap), true, parent)
{
}

LinkText::LinkText(const QString& text, const TextStyle& style, std::function<void()> onTap, bool chevron, QWidget* parent)
    : QWidget(parent), text_(text), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("linkText"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    label_ = new QLabel(text, this);
    // Keeps a text that looks like markup from being rendered as rich text.
    label_->setTextFormat(Qt::PlainText);
    style.applyTo(label_);
    // Lets mouse events pass through to the link, which handles the tap for its whole area.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(label_);
    // A link without a callback gets no chevron, so chevron_ can be null and is checked wherever
    // its width counts.
    if (chevron && onTap_) {
        chevron_ = new LinkChevron(style.color, this);
        row->addWidget(chevron_);
    }
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    if (onTap_)
        setCursor(Qt::PointingHandCursor);
}

QString LinkText::text() const
{
    return text_;
}

void LinkText::setElided(bool elided)
{
    elided_ = elided;
    // Ignored lets the layout make the label narrower than its text, which eliding needs.
    label_->setSizePolicy(elided ? QSizePolicy::Ignored : QSizePolicy::Preferred, QSizePolicy::Preferred);
    setSizePolicy(elided ? QSizePolicy::Preferred : QSizePolicy::Maximum, QSizePolicy::Fixed);
    elide();
    updateGeometry();
}

bool LinkText::isCut() const
{
    return label_->text() != text_;
}

QSize LinkText::sizeHint() const
{
    // When eliding, the label's own hint would follow the cut text, and a link once cut would
    // never ask for its room back. The width is therefore measured from the full text: 100 for the
    // text, no margin and a 24 chevron give 125 with the spare pixel.
    const QSize base = QWidget::sizeHint();
    if (!elided_)
        return base;
    // The label's font may come from a style sheet, which must be applied before the text is
    // measured.
    label_->ensurePolished();
    const int textWidth = label_->fontMetrics().horizontalAdvance(text_) + 2 * label_->margin() + 1;
    return QSize(textWidth + (chevron_ ? chevron_->width() : 0), base.height());
}

QSize LinkText::minimumSizeHint() const
{
    const QSize base = QWidget::minimumSizeHint();
    if (!elided_)
        return base;
    // The text may be cut away entirely, but the chevron keeps its width.
    return QSize(chevron_ ? chevron_->width() : 0, base.height());
}

void LinkText::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    elide();
}

void LinkText::elide()
{
    if (!elided_) {
        label_->setText(text_);
        return;
    }
    label_->ensurePolished();
    // What is left for the text: a link 80 wide with a 24 chevron and no margin leaves 56. In a
    // very narrow link this can be negative, hence the clamp to 0 below.
    const int room = width() - (chevron_ ? chevron_->width() : 0) - 2 * label_->margin();
    const QString shown = label_->fontMetrics().elidedText(text_, Qt::ElideRight, std::max(0, room));
    label_->setText(shown);
    // The full text is offered as a tooltip only while it is cut; an empty one clears the last.
    setToolTip(shown == text_ ? QString() : text_);
}

void LinkText::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the link is no tap.
    if (onTap_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        onTap_();
}

LinkTextV2::LinkTextV2(const QString& text, const TextStyle& style, std::function<void()> onTap, QWidget* parent)
    : LinkText(text, style, std::move(onTap), false, parent)
{
}

// ---- ArchiveButton ------------------------------------------------------------------

namespace {

// The iOS-style body of the archive confirmation: the question above "Cancel" and
// "Confirm", divided by hairlines.
class ArchiveConfirmBox : public QWidget {
public:
    ArchiveConfirmBox(const QString& question, std::function<void()> onCancel, std::function<void()> onConfirm)
    {
        setObjectName(QStringLiteral("archiveConfirm"));
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(0);
        auto* message = new QLabel(question, this);
        message->setObjectName(QStringLiteral("archiveQuestion"));
        message->setTextFormat(Qt::PlainText);
        // Wrapping makes the box's height depend on its width, which showConfirmDialog() allows
        // for.
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        ZizidTheme::textStyle(16, Qt::black).applyTo(message);
        auto* around = new QVBoxLayout;
        around->setContentsMargins(16, 20, 16, 18);
        around->addWidget(message);
        col->addLayout(around);
        col->addWidget(hairline(false));
        auto* actions = new QHBoxLayout;
        actions->setSpacing(0);
        // Equal stretch gives the two actions the same width on either side of the hairline.
        actions->addWidget(action(QStringLiteral("Cancel"), QColor(0xFF2196F3), std::move(onCancel)), 1);
        actions->addWidget(hairline(true));
        actions->addWidget(action(QStringLiteral("Confirm"), ZizidTheme::brand(), std::move(onConfirm)), 1);
        col->addLayout(actions);
    }

protected:
    // Paints the rounded background itself; the corners outside the path are left unpainted.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 14, 14);
        p.fillPath(path, QColor(0xFFF8F8F8));
    }

private:
    QWidget* hairline(bool vertical)
    {
        auto* line = new QFrame(this);
        line->setStyleSheet(QStringLiteral("background: #D0D0D0;"));
        if (vertical)
            line->setFixedWidth(1);
        else
            line->setFixedHeight(1);
        return line;
    }
    // The callback is run unchecked, so it must not be empty.
    QPushButton* action(const QString& text, QColor color, std::function<void()> run)
    {
        auto* b = new QPushButton(text, this);
        b->setObjectName(text == QStringLiteral("Confirm") ? QStringLiteral("archiveConfirmAction") : QStringLiteral("archiveCancelAction"));
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(44);
        b->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; ") +
                         ZizidTheme::textStyle(18, color).css() + QStringLiteral(" } QPushButton:pressed { background: #E8E8E8; }"));
        connect(b, &QPushButton::clicked, this, [run = std::move(run)]() { run(); });
        return b;
    }
};

} // namespace

ArchiveButton::ArchiveButton(Inputs inputs, QWidget* parent) : QPushButton(parent), inputs_(std::move(inputs))
{
    setObjectName(QStringLiteral("archiveButton"));
    setText(labelFor(inputs_));
    setFlat(true);
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 0 8px; ") +
                  ZizidTheme::appBarActionTextStyle().css() + QStringLiteral(" }"));
    // The dialog reads inputs_ at each click, so nothing is prepared in advance.
    connect(this, &QPushButton::clicked, this, [this]() { showConfirmDialog(this); });
}

QString ArchiveButton::labelFor(const Inputs& inputs)
{
    // A given label wins over the archived state.
    if (inputs.label)
        return *inputs.label;
    return inputs.isArchived ? QStringLiteral("Unarchive") : QStringLiteral("Archive");
}

QString ArchiveButton::questionFor(const Inputs& inputs)
{
    // Without a question of its own, a title "Milk" gives "Archive Milk".
    return inputs.question ? *inputs.question : QStringLiteral("Archive ") + inputs.title;
}

// The future resolves when the dialog finishes, whether confirmed or cancelled; it doesn't tell
// which.
rx::Future<rx::Unit> ArchiveButton::showConfirmDialog(QWidget* context)
{
    rx::Promise<rx::Unit> closed;
    // Copied so that the dialog's callback doesn't depend on this button still existing.
    auto confirm = inputs_.onConfirm;
    // The box needs callbacks that close the dialog, but the dialog is built around the box. This
    // shared holder is empty at first and filled once the dialog exists; its QPointer turns null
    // if the dialog is destroyed.
    auto dialogHolder = std::make_shared<QPointer<BarrierDialog>>();
    auto* box = new ArchiveConfirmBox(
        questionFor(inputs_),
        [dialogHolder]() {
            if (*dialogHolder)
                (*dialogHolder)->reject();
        },
        [dialogHolder, confirm]() {
            if (*dialogHolder)
                (*dialogHolder)->accept();
            if (confirm)
                confirm(); // after the dialog has closed
        });
    box->ensurePolished();
    // A wrapped question needs its height worked out for the fixed width of 270; the plain size
    // hint could be measured at another width. The minimum hint below guards against a box too low
    // for its content.
    const int height = box->layout()->hasHeightForWidth() ? box->layout()->totalHeightForWidth(270) : box->sizeHint().height();
    const QSize size(270, std::max(height, box->minimumSizeHint().height()));
    auto* dialog = new BarrierDialog(context, box, size);
    dialog->setObjectName(QStringLiteral("archiveDialog"));
    dialog->setBarrierColor(QColor(0, 0, 0, 0x33));
    *dialogHolder = dialog;
    // Connected before present(), so that no finish can be missed.
    QObject::connect(dialog, &BarrierDialog::finished, [closed]() { closed.resolve(rx::Unit{}); });
    dialog->present();
    return closed.future();
}

} // namespace olp
