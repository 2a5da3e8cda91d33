#include "pages/visits/PlanDeliveryItemsPage.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "blocs/VisitsBloc.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "pages/visits/EditPlannedDeliveryItemPage.h"
#include "ui/Alerts.h"
#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/UploadIndicator.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

namespace {

constexpr int kLineButton = 32;
constexpr int kLineCountWidth = 44;
constexpr int kLineRightMargin = 12;
constexpr int kLineImage = 60;

struct LineCellRects {
    QRect image;
    QRect minus;
    QRect count;
    QRect plus;
    QRect remove;
    QRect texts;
};

LineCellRects lineCellRectsOf(const QRect& cell)
{
    LineCellRects r;
    const int midY = cell.center().y();
    r.image = QRect(cell.left() + 12, midY - kLineImage / 2, kLineImage, kLineImage);
    r.plus = QRect(cell.right() - kLineRightMargin - kLineButton + 1, midY - kLineButton / 2, kLineButton, kLineButton);
    r.count = QRect(r.plus.left() - kLineCountWidth, r.plus.top(), kLineCountWidth, kLineButton);
    r.minus = QRect(r.count.left() - kLineButton, r.plus.top(), kLineButton, kLineButton);
    r.remove = QRect(r.minus.left() - 12 - kLineButton, r.plus.top(), kLineButton, kLineButton);
    r.texts = QRect(r.image.right() + 13, cell.top() + 8, r.remove.left() - 8 - (r.image.right() + 13), cell.height() - 16);
    return r;
}

bool planDeliveryUploading()
{
    return sessionFeed().isUploadingNow();
}

} // namespace

namespace plandelivery {

OpenLineEditor& openLineEditor()
{
    static OpenLineEditor open = [](QWidget* from, VisitsBloc& visits, const std::optional<UIVisitItem>& line) {
        if (Navigator* nav = Navigator::of(from))
            nav->push(new EditPlannedDeliveryItemPage(visits, line));
    };
    return open;
}

QString leaveWarningText(bool isScheduleDelivery)
{
    return QStringLiteral("Warning!\n Are you sure you want to cancel your ") +
           (isScheduleDelivery ? QStringLiteral("schedule order") : QStringLiteral("invoice")) + QStringLiteral(" ?");
}

QString leaveContinueLabel(bool isScheduleDelivery)
{
    return isScheduleDelivery ? QStringLiteral("Continue Order") : QStringLiteral("Continue Invoice");
}

LineCellPart lineCellPartAt(const QRect& cell, const QPoint& point, bool hovered)
{
    const auto r = lineCellRectsOf(cell);
    if (r.minus.contains(point))
        return LineCellPart::minus;
    if (r.plus.contains(point))
        return LineCellPart::plus;
    if (hovered && r.remove.contains(point))
        return LineCellPart::remove;
    return LineCellPart::body;
}

} // namespace plandelivery

// ---------------------------------------------------------------------------------------
// Lines model and delegate
// ---------------------------------------------------------------------------------------

void PlanDeliveryLinesModel::setLines(std::vector<UIVisitItem> lines)
{
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

int PlanDeliveryLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant PlanDeliveryLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto& line = lineAt(index.row());
    if (role == Qt::DisplayRole)
        return line.product ? qs(line.product->title()) : QString();
    return {};
}

void PlanDeliveryLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const PlanDeliveryLinesModel*>(index.model());
    if (!model)
        return;
    const UIVisitItem& line = model->lineAt(index.row());
    const auto r = lineCellRectsOf(option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(option.rect, Qt::white);
    painter->setPen(QPen(QColor(ZizidTheme::kGrey300), 1));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());

    // Picture: the product image's small version, the placeholder without one.
    QPixmap picture;
    if (line.product && line.productImage) {
        const QString address = qs(line.productImage->url()) + QStringLiteral("/small-") + qs(line.productImage->path());
        QPointer<QWidget> view(qobject_cast<QWidget*>(parent()));
        if (auto loaded = networkimage::pixmap(address, parent(), [view]() {
                if (view)
                    view->update();
            }))
            picture = *loaded;
    } else {
        picture = networkimage::placeholder();
    }
    if (!picture.isNull())
        painter->drawPixmap(r.image, picture.scaled(r.image.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // Title, up to three lines and shrunk to 12 pixels at the least, then the SKU text.
    const QString title = line.product ? qs(line.product->title()) : QString();
    const QString skuText = plannedLineSkuText(line);
    QRect titleBox(r.texts.left(), r.texts.top(), r.texts.width(), r.texts.height() - 20);
    QFont titleFont = ZizidTheme::font(16, 700);
    for (int size = 16; size >= 12; --size) {
        titleFont.setPixelSize(size);
        const QFontMetrics fm(titleFont);
        if (fm.boundingRect(titleBox, Qt::TextWordWrap, title + QStringLiteral("  ") + skuText).height() <= titleBox.height())
            break;
    }
    painter->setFont(titleFont);
    painter->setPen(Qt::black);
    const QFontMetrics titleMetrics(titleFont);
    const QString shownTitle = skuText.isEmpty() ? title : title + QStringLiteral(" ") + skuText;
    painter->drawText(titleBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                      titleMetrics.elidedText(shownTitle, Qt::ElideRight, titleBox.width() * 3));
    painter->setFont(ZizidTheme::font(13, 400));
    painter->setPen(QColor(ZizidTheme::kGrey700));
    const QString price = line.price ? currencyTextFromCents(line.price) : QStringLiteral("0");
    painter->drawText(QRect(r.texts.left(), r.texts.bottom() - 18, r.texts.width(), 18), Qt::AlignLeft | Qt::AlignVCenter, price);

    // Counter.
    painter->setPen(QPen(QColor(ZizidTheme::kGrey), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(r.minus.adjusted(1, 1, -1, -1));
    painter->drawEllipse(r.plus.adjusted(1, 1, -1, -1));
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(24);
    painter->setFont(mono);
    painter->setPen(Qt::black);
    painter->drawText(r.minus, Qt::AlignCenter, QString(QChar(0x2013)));
    painter->drawText(r.plus, Qt::AlignCenter, QStringLiteral("+"));
    painter->setFont(ZizidTheme::font(18, 600));
    painter->drawText(r.count, Qt::AlignCenter, line.addActual ? QString::number(*line.addActual) : QStringLiteral("?"));

    // The delete button of the hovered line.
    if (option.state & QStyle::State_MouseOver)
        painter->drawPixmap(r.remove.adjusted(4, 4, -4, -4), icons::pixmap(QStringLiteral("delete"), 24, ZizidTheme::brand()));
    painter->restore();
}

QSize PlanDeliveryLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), kRowHeight);
}

// ---------------------------------------------------------------------------------------
// PlanDeliveryItemsPage
// ---------------------------------------------------------------------------------------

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
    lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setSelectionMode(QAbstractItemView::NoSelection);
    lines_->setUniformItemSizes(true);
    lines_->setContextMenuPolicy(Qt::CustomContextMenu);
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
    connect(save_, &QPushButton::clicked, this, [this]() {
        if (!planDeliveryUploading() && onSave_)
            onSave_();
    });
    connect(search_, &QLineEdit::textChanged, this, [this]() { refresh(); });
    connect(notes_, &QPlainTextEdit::textChanged, this, [this]() {
        const auto planned = planning_.plannedDelivery().valueOr(nullptr);
        if (planned && planned->note != notes_->toPlainText())
            planning_.changeDeliveryNote(notes_->toPlainText());
    });
    connect(discard_, &QPushButton::clicked, this, [this]() {
        if (discarding_)
            return;
        discarding_ = true;
        discard_->setEnabled(false);
        QPointer<PlanDeliveryItemsPage> self(this);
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
    planning_.plannedDelivery().listen(this, [self](const std::shared_ptr<PlannedDelivery>&) {
        if (self)
            self->refresh();
    });
    planning_.plannedDeliveryErrors().listen(this, [self](const DeliveryErrorList&) {
        if (self)
            self->refresh();
    });
    refresh();
}

PlanDeliveryItemsPage::~PlanDeliveryItemsPage() = default;

void PlanDeliveryItemsPage::refresh()
{
    const auto planned = planning_.plannedDelivery().valueOr(nullptr);
    content_->setVisible(planned != nullptr);
    if (!planned)
        return;
    const auto shown = shownPlannedLines(planned->items, search_->text());
    total_->setText(plannedLinesTotalText(shown));
    std::vector<UIVisitItem> lines;
    lines.reserve(shown.size());
    for (const UIVisitItem* line : shown)
        lines.push_back(*line);
    model_->setLines(std::move(lines));
    lines_->setFixedHeight(model_->rowCount() * PlanDeliveryLineDelegate::kRowHeight);
    noItems_->setVisible(hasDeliveryError(planning_.plannedDeliveryErrors().valueOr({}), DeliveryErrors::noItems));
    if (notes_->toPlainText() != planned->note) {
        const QSignalBlocker blocker(notes_);
        notes_->setPlainText(planned->note);
        notes_->moveCursor(QTextCursor::End);
    }
}

void PlanDeliveryItemsPage::addLine()
{
    if (planDeliveryUploading())
        return;
    planning_.clearDeliveryErrors();
    planning_.selectItem(PlannedLineDraft::empty());
    if (const auto& open = plandelivery::openLineEditor())
        open(this, visits_, std::nullopt);
}

void PlanDeliveryItemsPage::pressLine(int row, plandelivery::LineCellPart part)
{
    if (row < 0 || row >= model_->rowCount())
        return;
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
    QPointer<PlanDeliveryItemsPage> self(this);
    showErrorDialogWithActions(
        plandelivery::leaveWarningText(isScheduleDelivery_), this,
        [self]() {
            if (self)
                if (Navigator* nav = Navigator::of(self))
                    nav->pop();
        },
        [] {}, plandelivery::leaveContinueLabel(isScheduleDelivery_));
}

void PlanDeliveryItemsPage::showLineMenu(const QPoint& at)
{
    const QModelIndex index = lines_->indexAt(at);
    if (!index.isValid())
        return;
    QMenu menu(this);
    QAction* remove = menu.addAction(icons::icon(QStringLiteral("delete")), QStringLiteral("Delete"));
    if (menu.exec(lines_->viewport()->mapToGlobal(at)) == remove)
        pressLine(index.row(), plandelivery::LineCellPart::remove);
}

bool PlanDeliveryItemsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lines_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QPoint at = mouse->position().toPoint();
            const QModelIndex index = lines_->indexAt(at);
            if (index.isValid()) {
                pressLine(index.row(), plandelivery::lineCellPartAt(lines_->visualRect(index), at, true));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace olp
