/*
 * Draws the search box and turns presses and typing into calls on the bloc, whose change signals
 * in turn rebuild the chips and the suggestion rows. Text goes out through onTextChanged. A chosen
 * suggestion or removed chip goes out as the category itself and shows up here once the bloc
 * reports the new lists. The stacked_ flag picks one of two arrangements of the same widgets, and
 * open_ decides whether the label shows and how wide the box is in the row arrangement. The
 * constructor must have created the widgets and set stacked_ before buildLayout runs, since that
 * function only arranges what exists.
 */
#include "ui/search/CategorySearchTextField.h"

#include <algorithm>

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "ui/Icons.h"
#include "ui/LabelClickFocus.h"
#include "ui/Navigator.h"
#include "ui/search/CategorySearchBloc.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/Logger.h"

namespace olp {

int categorySearchBoxWidth(bool isFullWidth, bool isOpen, int availableWidth, int windowWidth)
{
    // Full width wins over the open state, so opening such a box changes its contents but starts
    // no width animation.
    if (isFullWidth)
        return 440;
    if (!isOpen)
        return 200;
    if (windowWidth >= 1000) {
        // With 444 available the result is 420, which is not above 420 and is returned as it is.
        // With 445 the difference is 421, so the width jumps to 440. With 20 the difference is -4,
        // and the max turns it into 0 because a widget width must not be negative.
        const int width = availableWidth - 24;
        return width > 420 ? 440 : std::max(0, width);
    }
    return 260;
}

SearchCategories sortedSuggestions(const SearchCategories& suggestions)
{
    SearchCategories out = suggestions;
    // The sort is stable, so names that differ only in case keep the order the bloc gave them.
    // Lower-casing puts "apple" before "Banana", which a plain comparison would reverse. Each
    // pointer is dereferenced, so the list must hold no null entries.
    std::stable_sort(out.begin(), out.end(), [](const SearchCategoryPtr& a, const SearchCategoryPtr& b) {
        return a->name.toLower() < b->name.toLower();
    });
    return out;
}

QString suggestionLabel(const SearchCategory& category)
{
    if (category.numberOfHits == 0)
        return category.name;
    return category.name + QStringLiteral(": ") + QString::number(category.numberOfHits) + QStringLiteral(" hits");
}

QString chipLabel(const SearchCategory& category)
{
    return category.name + QStringLiteral(": ") + category.text;
}

namespace {

constexpr QRgb kSearchGrey = 0xFF9E9E9E;
constexpr int kSearchBoxHeight = 50;
constexpr int kSearchWidthMs = 150;
constexpr int kSuggestionsFadeMs = 500;

// The white box with rounded ends.
class SearchBox : public QWidget {
public:
    using QWidget::QWidget;
    void setRadius(int radius)
    {
        radius_ = radius;
        update();
    }

protected:
    // Only the rounded shape is filled, so the corners outside it keep showing what lies behind
    // the box. A radius of 25 on a height of 50 makes the ends half circles, while 15 in the
    // stacked arrangement leaves a straight piece between the corners.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), radius_, radius_);
        p.fillPath(path, Qt::white);
    }

private:
    int radius_ = 25;
};

// One chosen category as a grey pill with its text and a remove button. The text is taken once in
// the constructor and the category is not kept, so a changed chip shows only after rebuildChips
// has made a new widget.
class SearchChip : public QWidget {
public:
    SearchChip(const SearchCategory& category, std::function<void()> onRemove, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("searchChip"));
        setFixedHeight(32);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 0, 6, 0);
        row->setSpacing(4);
        auto* label = new QLabel(chipLabel(category), this);
        label->setObjectName(QStringLiteral("searchChipLabel"));
        ZizidTheme::textStyle(14, Qt::black).applyTo(label);
        row->addWidget(label);
        auto* remove = new QToolButton(this);
        remove->setObjectName(QStringLiteral("searchChipRemove"));
        // fromRgba keeps the alpha byte 0xDE (222 of 255), so the cross is a slightly translucent
        // black. Building a QColor straight from the number would drop the alpha.
        remove->setIcon(icons::icon(QStringLiteral("close"), QColor::fromRgba(0xDE000000)));
        remove->setIconSize(QSize(15, 15));
        remove->setAutoRaise(true);
        remove->setCursor(Qt::PointingHandCursor);
        // The chip is the context object of the connection, so the callback is disconnected when
        // the chip is destroyed.
        QObject::connect(remove, &QToolButton::clicked, this, std::move(onRemove));
        row->addWidget(remove);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // Half of the fixed height of 32 gives a radius of 16, which makes both ends full half
        // circles.
        path.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        p.fillPath(path, QColor(0xFFE0E0E0));
    }
};

} // namespace

CategorySearchTextField::CategorySearchTextField(CategorySearchBloc* bloc, CategorySearchTextFieldOptions options, QWidget* parent)
    : QWidget(parent), bloc_(bloc), options_(std::move(options))
{
    setObjectName(QStringLiteral("categorySearchTextField"));
    // Set directly instead of through setOpen, which would update a layout that does not exist
    // yet. The buildLayout call below applies it.
    open_ = options_.isFocusOnSearch;

    root_ = new QVBoxLayout(this);
    root_->setContentsMargins(0, 0, 0, 0);
    root_->setSpacing(0);
    row_ = new QWidget(this);
    root_->addWidget(row_);

    auto* box = new SearchBox(row_);
    box_ = box;
    box_->setObjectName(QStringLiteral("categorySearchBox"));
    box_->setFixedHeight(kSearchBoxHeight);
    boxLayout_ = new QHBoxLayout(box_);
    boxLayout_->setContentsMargins(14, 5, 8, 5);
    boxLayout_->setSpacing(6);
    icon_ = new QLabel(box_);
    icon_->setPixmap(icons::pixmap(QStringLiteral("search"), 24, QColor(kSearchGrey)));
    boxLayout_->addWidget(icon_);
    label_ = new QLabel(QStringLiteral("Search"), box_);
    label_->setObjectName(QStringLiteral("categorySearchLabel"));
    label_->setCursor(Qt::IBeamCursor);
    ZizidTheme::textStyle(16, QColor(kSearchGrey)).applyTo(label_);
    // The filter sends presses on the label and the input to eventFilter, where they become
    // tapLabel and tapInput.
    label_->installEventFilter(this);
    // A press on "Search" opens the box itself; where the caret goes is its own rule.
    keepLabelClickToItself(label_);
    boxLayout_->addWidget(label_);
    chips_ = new QWidget(box_);
    chipsLayout_ = new QHBoxLayout(chips_);
    chipsLayout_->setContentsMargins(0, 0, 0, 0);
    chipsLayout_->setSpacing(4);
    boxLayout_->addWidget(chips_);
    input_ = new QLineEdit(box_);
    input_->setObjectName(QStringLiteral("categorySearchInput"));
    input_->setFrame(false);
    input_->setFixedHeight(40);
    input_->setMinimumWidth(50);
    input_->setContextMenuPolicy(Qt::NoContextMenu);
    input_->setDragEnabled(false);
    input_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; %1 }").arg(ZizidTheme::textStyle(16, Qt::black).css()));
    input_->installEventFilter(this);
    boxLayout_->addWidget(input_, 1);
    clear_ = new QToolButton(box_);
    clear_->setObjectName(QStringLiteral("categorySearchClear"));
    clear_->setIcon(icons::icon(QStringLiteral("cancel"), QColor(kSearchGrey)));
    clear_->setIconSize(QSize(30, 30));
    clear_->setAutoRaise(true);
    clear_->setCursor(Qt::PointingHandCursor);
    boxLayout_->addWidget(clear_);
    connect(clear_, &QToolButton::clicked, this, [this]() { clearAll(); });
    connect(input_, &QLineEdit::textChanged, this, &CategorySearchTextField::onTextChanged);

    // Reparenting hands ownership of the optional widgets to row_. They therefore outlive the
    // layouts that buildLayout deletes and go away with this widget.
    for (QWidget* w : {options_.prefixWidget, options_.searchTextFieldPrefixWidget, options_.suffixWidget})
        if (w)
            w->setParent(row_);

    suggestions_ = new QWidget(this);
    suggestions_->setObjectName(QStringLiteral("categorySearchSuggestions"));
    suggestionsLayout_ = new QVBoxLayout(suggestions_);
    suggestionsLayout_->setContentsMargins(16, 0, 16, 0);
    suggestionsLayout_->setSpacing(0);
    suggestionsLayout_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    suggestionsOpacity_ = new QGraphicsOpacityEffect(suggestions_);
    suggestionsOpacity_->setOpacity(0.0);
    suggestions_->setGraphicsEffect(suggestionsOpacity_);
    suggestionsFade_ = new QPropertyAnimation(suggestionsOpacity_, "opacity", this);
    suggestionsFade_->setDuration(kSuggestionsFadeMs);
    root_->addWidget(suggestions_);

    widthAnimation_ = new QVariantAnimation(this);
    widthAnimation_->setDuration(kSearchWidthMs);
    // The stacked check keeps a late animation value from fixing the width of a box that should by
    // then span its row.
    connect(widthAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        if (!stacked_)
            box_->setFixedWidth(v.toInt());
    });

    connect(bloc_, &CategorySearchBloc::selectedCategoriesChanged, this, [this]() {
        rebuildChips();
        // A chip chosen from outside (a preselected category) opens the closed box.
        if (!open_ && !bloc_->selectedCategories().empty())
            setOpen(true);
    });
    connect(bloc_, &CategorySearchBloc::suggestedCategoriesChanged, this, [this]() { rebuildSuggestions(); });

    // The arrangement must be known before buildLayout reads it. The two rebuild calls then pick
    // up whatever the bloc already holds, since its change signals report only later changes.
    stacked_ = isMobile(this);
    buildLayout();
    rebuildChips();
    rebuildSuggestions();
    // The focus request waits for the first showEvent.
    focusPending_ = options_.isFocusOnSearch;
}

QWidget* CategorySearchTextField::searchLabel() const
{
    return label_;
}

QList<QWidget*> CategorySearchTextField::chipWidgets() const
{
    QList<QWidget*> out;
    // The order comes from the layout, not from the child list, so a chip already taken out but
    // still waiting for deletion is not counted.
    for (int i = 0; i < chipsLayout_->count(); ++i)
        if (QWidget* w = chipsLayout_->itemAt(i)->widget())
            out.append(w);
    return out;
}

QList<QWidget*> CategorySearchTextField::suggestionRows() const
{
    QList<QWidget*> out;
    for (int i = 0; i < suggestionsLayout_->count(); ++i)
        if (QWidget* w = suggestionsLayout_->itemAt(i)->widget())
            out.append(w);
    return out;
}

void CategorySearchTextField::removeChip(int index)
{
    // An index outside the shown chips is ignored. The chips_ row is not touched here: it changes
    // when the bloc signals its new selection.
    if (index >= 0 && index < static_cast<int>(shownChips_.size()))
        bloc_->deleteCategory(shownChips_[static_cast<std::size_t>(index)]);
}

void CategorySearchTextField::pressSuggestion(int index)
{
    if (index >= 0 && index < static_cast<int>(shownSuggestions_.size()))
        chooseSuggestion(shownSuggestions_[static_cast<std::size_t>(index)]);
}

void CategorySearchTextField::buildLayout()
{
    // The widgets stay; only their arrangement changes with the window's size class.
    delete row_->layout();
    if (stacked_) {
        auto* column = new QVBoxLayout(row_);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        if (options_.prefixWidget) {
            auto* padded = new QHBoxLayout();
            padded->setContentsMargins(8, 0, 8, 0);
            padded->addWidget(options_.prefixWidget);
            column->addLayout(padded);
            column->addSpacing(8);
        }
        if (options_.searchTextFieldPrefixWidget) {
            column->addWidget(options_.searchTextFieldPrefixWidget);
            column->addSpacing(8);
        }
        column->addWidget(box_);
        column->addSpacing(8);
        if (options_.suffixWidget)
            column->addWidget(options_.suffixWidget);
        // The cast holds because the constructor creates box_ as a SearchBox.
        static_cast<SearchBox*>(box_)->setRadius(15);
        // The animation is stopped and both limits are lifted because setFixedWidth in the row
        // arrangement set minimum and maximum alike. Without this the box would keep its old
        // width, such as 200, in the column.
        widthAnimation_->stop();
        box_->setMinimumWidth(0);
        box_->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        auto* row = new QHBoxLayout(row_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        if (options_.prefixWidget)
            row->addWidget(options_.prefixWidget, 0, Qt::AlignVCenter);
        // This stretch and the one below share the spare room equally, so the middle widget floats
        // between the prefix and the box, and the box stays at the right.
        row->addStretch(1);
        if (options_.searchTextFieldPrefixWidget)
            row->addWidget(options_.searchTextFieldPrefixWidget, 0, Qt::AlignVCenter);
        row->addStretch(1);
        row->addWidget(box_, 0, Qt::AlignVCenter);
        if (options_.suffixWidget)
            row->addWidget(options_.suffixWidget, 0, Qt::AlignVCenter);
        static_cast<SearchBox*>(box_)->setRadius(25);
    }
    updateBox();
    updateBoxWidth(false);
}

void CategorySearchTextField::updateBox()
{
    // The label stands in for the closed state, so it is hidden as soon as the box is open. The
    // clear button shows whenever the box is stacked, open or not.
    label_->setVisible(!open_);
    if (stacked_) {
        label_->setMinimumWidth(0);
        label_->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        label_->setFixedWidth(150);
    }
    clear_->setVisible(stacked_ || open_);
    // The limit follows the window: 800 wide gives 600. The floor of 50 matches the input's
    // minimum width, so the maximum never falls below it on a tiny window.
    input_->setMaximumWidth(std::max(50, window()->width() * 3 / 4));
}

// Heads for the width that categorySearchBoxWidth gives. The stacked arrangement only records the
// row's width, because the layout sizes the box there.
void CategorySearchTextField::updateBoxWidth(bool animate)
{
    if (stacked_) {
        targetWidth_ = row_->width();
        return;
    }
    const int target = categorySearchBoxWidth(options_.isFullWidth, open_, width(), window()->width());
    // Both conditions are needed: targetWidth_ is set when an animation starts, so it can equal
    // the target while the box is still on its way there.
    if (target == targetWidth_ && box_->width() == target)
        return;
    targetWidth_ = target;
    widthAnimation_->stop();
    // A hidden or zero-width box takes its width at once. A running animation restarts from the
    // current width, so closing a half-opened box turns round without a jump. Resizing passes
    // false and lands directly on the target.
    if (animate && isVisible() && box_->width() > 0) {
        widthAnimation_->setStartValue(box_->width());
        widthAnimation_->setEndValue(target);
        widthAnimation_->start();
    } else {
        box_->setFixedWidth(target);
    }
}

void CategorySearchTextField::rebuildChips()
{
    // Old chips leave the layout first, so that chipWidgets no longer finds them, and are deleted
    // later, because this can run inside the click of a chip's own remove button. Deleting that
    // chip on the spot would destroy the sender during its signal.
    for (QWidget* w : chipWidgets()) {
        chipsLayout_->removeWidget(w);
        w->hide();
        w->deleteLater();
    }
    shownChips_ = bloc_->selectedCategories();
    for (const SearchCategoryPtr& chip : shownChips_) {
        if (!chip)
            continue;
        // The callback holds the category weakly, so the widget does not extend its life; a click
        // after it is gone does nothing.
        std::weak_ptr<SearchCategory> weak = chip;
        chipsLayout_->addWidget(new SearchChip(*chip,
                                               [this, weak]() {
                                                   if (auto c = weak.lock())
                                                       bloc_->deleteCategory(c);
                                               },
                                               chips_));
    }
    chips_->setVisible(!shownChips_.empty());
}

void CategorySearchTextField::rebuildSuggestions()
{
    shownSuggestions_ = sortedSuggestions(bloc_->suggestedCategories());
    // The rows are kept and relabelled: a search in slices recounts the hits many times.
    QList<QWidget*> rows = suggestionRows();
    // Rows beyond the new list go: with 5 rows and 3 suggestions, those at 3 and 4 are removed.
    // The rows list is a copy, so taking widgets out of the layout does not shift its indexes.
    // Deletion is deferred because a row's own click can lead here.
    for (qsizetype i = static_cast<qsizetype>(shownSuggestions_.size()); i < rows.size(); ++i) {
        suggestionsLayout_->removeWidget(rows[i]);
        rows[i]->hide();
        rows[i]->deleteLater();
    }
    for (std::size_t i = 0; i < shownSuggestions_.size(); ++i) {
        const QString label = suggestionLabel(*shownSuggestions_[i]);
        if (static_cast<qsizetype>(i) < rows.size()) {
            auto* row = static_cast<QPushButton*>(rows[static_cast<qsizetype>(i)]);
            // An unchanged label is left alone, which avoids a needless relayout and repaint when
            // a recount gives the same hits.
            if (row->text() != label)
                row->setText(label);
            continue;
        }
        auto* row = new QPushButton(label, suggestions_);
        row->setObjectName(QStringLiteral("categorySearchSuggestion"));
        row->setFlat(true);
        row->setCursor(Qt::PointingHandCursor);
        row->setMinimumHeight(40);
        row->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; text-align: left; padding: 0 12px; %1 }"
                                          "QPushButton:hover { background: rgba(0,0,0,0.05); }")
                               .arg(ZizidTheme::appText(13, Qt::black, 500).css()));
        // The row chooses whatever suggestion stands at its place when it is pressed.
        connect(row, &QPushButton::clicked, this, [this, i]() { pressSuggestion(static_cast<int>(i)); });
        suggestionsLayout_->addWidget(row);
    }
    // A new list fades in.
    const double target = shownSuggestions_.empty() ? 0.0 : 1.0;
    // The target changes only between an empty and a filled list, so going from 3 suggestions to 5
    // does not restart the fade. Starting from the current opacity lets an interrupted fade turn
    // round smoothly.
    if (target != suggestionsTarget_) {
        suggestionsTarget_ = target;
        suggestionsFade_->stop();
        suggestionsFade_->setStartValue(suggestionsOpacity_->opacity());
        suggestionsFade_->setEndValue(target);
        suggestionsFade_->start();
    }
}

void CategorySearchTextField::onTextChanged(const QString& text)
{
    // Set by clearAll, which reports the empty text to the bloc itself.
    if (skipNextTextChange_) {
        skipNextTextChange_ = false;
        return;
    }
    bloc_->inText(text);
}

void CategorySearchTextField::tapInput()
{
    bloc_->onTextFieldTap();
    setOpen(true);
}

void CategorySearchTextField::tapLabel()
{
    // The stacked arrangement opens without moving the focus. In the row arrangement the focus is
    // set from code, which sends no mouse press to the input, so the tap is reported to the bloc
    // here too.
    if (stacked_) {
        bloc_->onTextFieldTap();
        setOpen(true);
        return;
    }
    setOpen(true);
    input_->setFocus(Qt::MouseFocusReason);
    bloc_->onTextFieldTap();
}

void CategorySearchTextField::chooseSuggestion(SearchCategoryPtr category)
{
    consolePrint(QStringLiteral("select"));
    // Emptying the text sends "" to the bloc before the chip is chosen.
    input_->clear();
    bloc_->selectCategory(category);
    input_->setFocus(Qt::OtherFocusReason);
}

void CategorySearchTextField::clearAll()
{
    // Empties field and bloc together. The bloc gets the empty text exactly once, even if the
    // field was already empty, and then loses its suggestions and chips. The selection signal this
    // can cause does not reopen the box, as that handler opens it only for a non-empty selection.
    // A stacked box stays open.
    input_->clearFocus();
    if (!input_->text().isEmpty()) {
        skipNextTextChange_ = true;
        input_->clear();
        skipNextTextChange_ = false;
    }
    bloc_->inText(QString());
    bloc_->inSuggestedCategories({});
    bloc_->inSelectedCategories({});
    if (!stacked_)
        setOpen(false);
}

void CategorySearchTextField::setOpen(bool open)
{
    if (open_ == open)
        return;
    open_ = open;
    updateBox();
    updateBoxWidth(true);
}

void CategorySearchTextField::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool stacked = isMobile(this);
    // Only a change of size class rebuilds the arrangement. Any other resize still needs both
    // updates, since the input's limit and the open box's width depend on the window.
    if (stacked != stacked_) {
        stacked_ = stacked;
        buildLayout();
    } else {
        updateBox();
        updateBoxWidth(false);
    }
}

void CategorySearchTextField::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The size class is checked again because the widget may have been placed into its window
    // after the constructor asked.
    const bool stacked = isMobile(this);
    if (stacked != stacked_) {
        stacked_ = stacked;
        buildLayout();
    }
    if (focusPending_) {
        // Cleared first, so that showing the widget again later does not pull the focus back to
        // the input.
        focusPending_ = false;
        input_->setFocus(Qt::OtherFocusReason);
    }
}

bool CategorySearchTextField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == input_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The press is not consumed, so after this the input still handles it and places the
            // caret.
            tapInput();
            break;
        // No selection by the pointer.
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::MouseMove:
            // A move with a button held would extend a selection and is swallowed. Plain hovering
            // passes through.
            if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)
                return true;
            break;
        default:
            break;
        }
    } else if (watched == label_ && event->type() == QEvent::MouseButtonPress) {
        tapLabel();
        // Consumed, because tapLabel has done all the work and may just have hidden the label.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace olp
