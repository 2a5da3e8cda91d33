/*
 * Provides the controls from which the report designer is put together: popover pages with lists
 * to choose from, the operator button, the row limit and the boxes of chips. A choice list reports
 * only a row index, which FieldsList and OperatorsList turn back into a field or an operator from
 * their own copies. OperatorsButton pushes such a list on its navigator and pops it after the
 * choice. LimitCounter sends typed and stepped limits alike through its text field to the report's
 * query. RequestContainer opens a popover from its add button or its whole row, or follows the
 * mouse over its chips to reorder them. Callbacks may delete the control that made them, so the
 * order of the last steps matters.
 */
#include "pages/reports/DesignerControls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/ReportsBloc.h"
#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/reports/DesignerRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {

namespace {

QString markOf(designer::FieldIcon icon)
{
    switch (icon) {
    case designer::FieldIcon::calendar:
        return QStringLiteral("▦");
    case designer::FieldIcon::dialPad:
        return QStringLiteral("#");
    case designer::FieldIcon::money:
        return QStringLiteral("$");
    case designer::FieldIcon::exclamation:
        return QStringLiteral("ⓘ");
    case designer::FieldIcon::letters:
        return QStringLiteral("Az");
    case designer::FieldIcon::percent:
        // This mark is an image, not a text; fieldRows asks for it through markImage.
        return {};
    case designer::FieldIcon::label:
        return QStringLiteral("◇");
    }
    // Reached only by a value outside the listed ones, which then shows no mark.
    return {};
}

// The percentage image, tinted grey.
QIcon percentIcon()
{
    QPixmap source(QStringLiteral(":/assets/percentage.png"));
    QPixmap tinted(16, 16);
    tinted.fill(Qt::transparent);
    QPainter p(&tinted);
    p.drawPixmap(tinted.rect(), source);
    // Only where the image left opaque pixels does the grey fill stay, so the result has the
    // image's shape and a single colour.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(tinted.rect(), QColor(ZizidTheme::kGrey));
    p.end();
    return QIcon(tinted);
}

// Keeps one row per field in the order of the item's fields, because FieldsList uses the row
// number as an index into them. A money field gives the mark "$" and no image, a percent field an
// empty mark and the image "percent".
std::vector<ChoiceListPage::Row> fieldRows(const UIReportDataItem& item)
{
    std::vector<ChoiceListPage::Row> rows;
    for (const auto& field : item.fields) {
        const auto icon = designer::fieldIconFor(field.type);
        rows.push_back({field.name, markOf(icon), icon == designer::FieldIcon::percent ? QStringLiteral("percent") : QString()});
    }
    return rows;
}

std::vector<ChoiceListPage::Row> operatorRows(const std::vector<Operator>& operators)
{
    std::vector<ChoiceListPage::Row> rows;
    // One row per operator, in the same order, since OperatorsList looks the tapped row up by its
    // number.
    for (const auto& op : operators)
        rows.push_back({op.name, {}, {}});
    return rows;
}

} // namespace

// ---- PopoverPage ------------------------------------------------------------------------

PopoverPage::PopoverPage(const QString& title, QWidget* body, QWidget* parent) : QWidget(parent), title_(title), body_(body)
{
    setObjectName(QStringLiteral("popoverPage"));
    // Without this attribute a QWidget subclass would not paint the white background set below.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#popoverPage { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setFixedHeight(44);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 8, 0);
    back_ = new QToolButton(bar);
    back_->setIcon(icons::icon(QStringLiteral("arrow_back")));
    back_->setAutoRaise(true);
    back_->setAccessibleName(QStringLiteral("Back"));
    // Stays hidden until showEvent can see where the page sits in a navigator; during construction
    // it is not in one yet.
    back_->hide();
    connect(back_, &QToolButton::clicked, this, [this]() {
        if (auto* nav = Navigator::of(this))
            nav->pop();
    });
    row->addWidget(back_);
    row->addWidget(ZizidTheme::label(title, ZizidTheme::bodyText(17, 600, Qt::black), bar), 1);
    column->addWidget(bar);
    // The body arrives without a parent (ChoiceListPage passes a bare new QListWidget), and from
    // here the page owns it.
    body->setParent(this);
    column->addWidget(body, 1);
}

// Decides about the back button at every show, as the same page may be first or stacked. At depth
// 1 there is nothing to go back to and the button is hidden; at depth 2, with this page on top, it
// appears.
void PopoverPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    auto* nav = Navigator::of(this);
    back_->setVisible(nav && nav->depth() > 1 && nav->top() == this);
}

// ---- ChoiceListPage ---------------------------------------------------------------------

ChoiceListPage::ChoiceListPage(const QString& title, std::vector<Row> rows, std::function<void(int)> onSelect, QWidget* parent)
    : PopoverPage(title, new QListWidget(), parent), onSelect_(std::move(onSelect))
{
    // Holds because the constructor itself handed a QListWidget to PopoverPage as the body.
    list_ = static_cast<QListWidget*>(body());
    list_->setFrameShape(QFrame::NoFrame);
    list_->setStyleSheet(QStringLiteral("QListWidget::item { padding: 12px 8px; border-bottom: 1px solid #EEEEEE; }"));
    setRows(rows);
    // The row number is passed on as it is, so it is an index into the rows last given to setRows.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (onSelect_)
            onSelect_(list_->row(item));
    });
}

void ChoiceListPage::setRows(const std::vector<Row>& rows)
{
    list_->clear();
    for (const auto& row : rows) {
        auto* item = new QListWidgetItem(row.mark.isEmpty() ? row.text : row.mark + QStringLiteral("   ") + row.text, list_);
        // Keeps the text without its mark, so a row displayed as "$   Amount" is found by
        // tapText("Amount").
        item->setData(Qt::UserRole, row.text);
        if (row.markImage == QLatin1String("percent"))
            item->setIcon(percentIcon());
        item->setFont(ZizidTheme::bodyText(16).font);
    }
}

QStringList ChoiceListPage::texts() const
{
    QStringList out;
    for (int i = 0; i < list_->count(); ++i)
        out << list_->item(i)->data(Qt::UserRole).toString();
    return out;
}

bool ChoiceListPage::tapText(const QString& text)
{
    // Finds the first match, so a later row with the same text cannot be reached this way.
    const int row = static_cast<int>(texts().indexOf(text));
    if (row < 0)
        return false;
    auto onSelect = onSelect_; // the page may close while it runs
    if (onSelect)
        onSelect(row);
    return true;
}

// The callback holds its own copy of the fields, so the list goes on working after the data item
// it was built from is gone.
FieldsList::FieldsList(const UIReportDataItem& dataItem, std::function<void(const UIReportTableField&)> onSelect, QWidget* parent)
    : ChoiceListPage(dataItem.name, fieldRows(dataItem),
                     [fields = dataItem.fields, onSelect = std::move(onSelect)](int row) {
                         // The check matters because setRows can replace the rows while the copied
                         // fields stay the same, and a row number may then lie past their end.
                         if (onSelect && row >= 0 && row < static_cast<int>(fields.size()))
                             onSelect(fields[static_cast<std::size_t>(row)]);
                     },
                     parent)
{
}

// Works like FieldsList on a copy of the operators, with an empty title.
OperatorsList::OperatorsList(const std::vector<Operator>& operators, std::function<void(const Operator&)> onSelect, QWidget* parent)
    : ChoiceListPage(QString(), operatorRows(operators),
                     [operators, onSelect = std::move(onSelect)](int row) {
                         if (onSelect && row >= 0 && row < static_cast<int>(operators.size()))
                             onSelect(operators[static_cast<std::size_t>(row)]);
                     },
                     parent)
{
}

// ---- OperatorsButton --------------------------------------------------------------------

OperatorsButton::OperatorsButton(std::vector<Operator> operators, std::function<void(const Operator&)> onChanged, QWidget* parent)
    : QWidget(parent), operators_(std::move(operators)), onChanged_(std::move(onChanged))
{
    // The first operator is the starting choice, set without calling onChanged. An empty list
    // leaves a default operator and its name as the label.
    if (!operators_.empty())
        current_ = operators_.front();
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 8);
    name_ = ZizidTheme::label(current_.name, ZizidTheme::bodyText(16), this);
    row->addWidget(name_, 1);
    row->addWidget(ZizidTheme::label(QStringLiteral("›"), ZizidTheme::bodyText(20), this));
}

// Opens the list in the navigator the button already sits in; without one, a tap has no effect.
void OperatorsButton::open()
{
    auto* nav = Navigator::of(this);
    if (!nav)
        return;
    // Guarded pointers, because the change callback may rebuild the page around the button:
    // whichever of the two is deleted by then reads as null and is skipped.
    QPointer<OperatorsButton> self(this);
    QPointer<Navigator> stack(nav);
    nav->push(new OperatorsList(operators_, [self, stack](const Operator& op) {
        if (self)
            self->choose(op);
        // Popped last, since op refers to an element of the copy held by the list page, which may
        // go with it.
        if (stack)
            stack->pop();
    }));
}

// Stores the operator and updates the label before the callback, so a callback that reads the
// button finds the new choice.
void OperatorsButton::choose(const Operator& op)
{
    current_ = op;
    name_->setText(op.name);
    if (onChanged_)
        onChanged_(op);
}

void OperatorsButton::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // A press dragged off the button and released outside opens nothing, as with an ordinary
    // button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
}

// ---- LimitCounter -----------------------------------------------------------------------

LimitCounter::LimitCounter(std::shared_ptr<ReportsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("limitCounter"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(150, 40);
    setStyleSheet(QStringLiteral("#limitCounter { background: #EEEEEE; border-radius: 8px; }"
                                 "QLineEdit { background: transparent; border: 1px solid transparent; border-radius: 6px; }"
                                 "QLineEdit:focus { border: 1px solid #1E88E5; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 2, 2);
    row->setSpacing(0);
    // The current limit is filled in before textChanged is connected, so building the control does
    // not write the limit back to the query.
    field_ = new QLineEdit(QString::number(bloc_->query().getLimit()), this);
    field_->setAccessibleName(QStringLiteral("Row limit"));
    row->addWidget(field_, 1);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    auto makeArrow = [this](const QString& text, const QString& name) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setAutoRaise(true);
        b->setFixedSize(24, 18);
        b->setAccessibleName(name);
        return b;
    };
    auto* upButton = makeArrow(QStringLiteral("▲"), QStringLiteral("More rows"));
    auto* downButton = makeArrow(QStringLiteral("▼"), QStringLiteral("Fewer rows"));
    arrows->addWidget(upButton);
    arrows->addWidget(downButton);
    row->addLayout(arrows);
    connect(upButton, &QToolButton::clicked, this, &LimitCounter::up);
    connect(downButton, &QToolButton::clicked, this, &LimitCounter::down);
    // textChanged also fires for setText, so the arrows reach the query through this one place.
    // Text that limitOf cannot read, such as a half-finished entry, leaves the query at its last
    // limit.
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (const auto limit = designer::limitOf(text))
            bloc_->query().changeLimit(*limit);
    });
}

void LimitCounter::up()
{
    // Steps from the text in the field, not from the query's limit, so what the user sees is what
    // gets stepped.
    field_->setText(designer::limitUp(field_->text()));
}

void LimitCounter::down()
{
    field_->setText(designer::limitDown(field_->text()));
}

// ---- RequestContainer -------------------------------------------------------------------

RequestContainer::RequestContainer(Inputs inputs, QWidget* parent) : QWidget(parent), inputs_(std::move(inputs))
{
    // The order of this list gives each chip its index, which dropChip and onReorder rely on.
    chips_ = inputs_.chips;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(ZizidTheme::label(inputs_.title, ZizidTheme::bodyText(14, 600, inputs_.color), this));
    row_ = new QWidget(this);
    row_->setObjectName(QStringLiteral("requestBox"));
    row_->setAttribute(Qt::WA_StyledBackground);
    row_->setStyleSheet(QStringLiteral("#requestBox { background: %1; border-radius: 8px; }").arg(inputs_.backgroundColor.name(QColor::HexArgb)));
    auto* flow = new FlowLayout(row_, 8);
    flow->setContentsMargins(8, 8, 8, 8);
    column->addWidget(row_);

    if (chips_.empty()) {
        placeholder_ = ZizidTheme::label(inputs_.placeholder, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), row_);
        // 48 less the two margins of 8 is 32, the height of the add button, so an empty box is as
        // tall as one with the button.
        placeholder_->setMinimumHeight(48 - 16);
        placeholder_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        flow->addWidget(placeholder_);
    }
    for (auto* chip : chips_) {
        chip->setParent(row_);
        flow->addWidget(chip);
        // Chips are watched for dragging only here; in the other mode they let the mouse through
        // to the row.
        if (!inputs_.chipsOpenPopover)
            chip->installEventFilter(this);
    }
    // A box without chips takes the other branch even when chips open the popover, so that its add
    // button, if wanted, is there to start with.
    if (inputs_.chipsOpenPopover && !chips_.empty()) {
        // The whole row opens the popover; the chips take no taps of their own.
        for (auto* chip : chips_)
            chip->setAttribute(Qt::WA_TransparentForMouseEvents);
        row_->installEventFilter(this);
        row_->setCursor(Qt::PointingHandCursor);
    } else if (inputs_.showAddButton) {
        add_ = new QToolButton(row_);
        add_->setObjectName(QStringLiteral("requestAdd"));
        add_->setText(QStringLiteral("+"));
        add_->setAccessibleName(QStringLiteral("Add ") + inputs_.title);
        add_->setFixedSize(32, 32);
        add_->setStyleSheet(QStringLiteral("#requestAdd { background: %1; color: white; border-radius: 8px; font-size: 20px; font-weight: 600; }")
                                .arg(inputs_.color.name()));
        connect(add_, &QToolButton::clicked, this, [this]() { openPopover(add_); });
        flow->addWidget(add_);
    }
}

PopoverContext RequestContainer::openPopover(QWidget* from)
{
    // The olp:: is needed: inside the class the plain name finds this member function, which takes
    // one argument and hides the free one.
    popover_ = olp::openPopover(from, inputs_.popoverBuilder);
    return *popover_;
}

void RequestContainer::dropChip(int from, const QPoint& point)
{
    // Without a reorder callback a drop has no effect; the range check keeps from usable as an
    // index for the host.
    if (!inputs_.onReorder || from < 0 || from >= static_cast<int>(chips_.size()))
        return;
    std::vector<QRect> rects;
    // A chip's own position is relative to the row, while the drop point is in this container's
    // coordinates, so the rectangles are mapped to the container first.
    for (auto* chip : chips_)
        rects.push_back(QRect(chip->mapTo(this, QPoint(0, 0)), chip->size()));
    const auto to = designer::dropIndex(rects, point);
    // A drop that hits no place, or the chip's own, does not trouble the host.
    if (to && *to != from) {
        auto onReorder = inputs_.onReorder; // the host rebuilds, and deletes this container
        onReorder(from, *to);
    }
}

// Serves two kinds of watched widget. The row opens the popover on a left release. A chip goes
// through press, move and release: the press notes chip and place, a move far enough starts the
// drag, and the release drops the chip or ends a plain click. Events that are not part of a drag
// pass on, so a chip still gets its clicks.
bool RequestContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == row_) {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            openPopover(row_);
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    const auto it = std::find(chips_.begin(), chips_.end(), watched);
    // Neither the row nor a chip, so the event is left to the base class.
    if (it == chips_.end())
        return QWidget::eventFilter(watched, event);
    const int index = static_cast<int>(it - chips_.begin());
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        // Only notes where the press began and falls through to the chip, since it may still turn
        // out to be a click.
        if (e->button() == Qt::LeftButton) {
            pressed_ = index;
            pressAt_ = e->globalPosition().toPoint();
            dragging_ = false;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        // The distance is the sum of both axes: with a start distance of 10, a move of 6 across
        // and 5 down makes 11 and starts a drag. Smaller moves go on to the chip.
        if (pressed_ == index && (e->globalPosition().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
            // Once set, the drag lasts until the release, even if the pointer returns to where it
            // started.
            if (!dragging_) {
                dragging_ = true;
                static_cast<QWidget*>(watched)->setCursor(Qt::ClosedHandCursor);
            }
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        // Taken before the reset below, which has to come before the drop because the drop may
        // delete this container.
        const bool wasDragging = dragging_ && pressed_ == index;
        pressed_ = -1;
        dragging_ = false;
        if (wasDragging) {
            static_cast<QWidget*>(watched)->setCursor(Qt::PointingHandCursor);
            // The last use of the container and the chip, since the host may rebuild during the
            // call. The release is then consumed, so the chip does not take the end of a drag for
            // a click.
            dropChip(index, mapFromGlobal(e->globalPosition().toPoint()));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace olp
