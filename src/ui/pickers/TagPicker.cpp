/*
 * Shows the offered tag values as tappable cards in one grid per category, under a search field.
 * Typed text goes to the feed as the search term and the list is redrawn from what the feed sends
 * back, so no filtering happens here. Until the first map arrives a waiting widget takes the place
 * of the scroll area. A tap on a card goes straight to the host's callback, and the picker stays
 * open.
 */
#include "ui/pickers/TagPicker.h"

#include <cmath>

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ScrollContent.h"

namespace olp {

QString tagPickerCategoryHeader(const QString& category)
{
    if (category.isEmpty())
        return QStringLiteral(":");
    // "petFood" becomes "PetFood:"; letters after the first keep their case.
    return category.left(1).toUpper() + category.mid(1) + QLatin1Char(':');
}

// ---- the picker ------------------------------------------------------------------------


TagCard::TagCard(const QString& value, std::function<void(const QString&)> onPicked, QWidget* parent)
    : PickerCard(parent, [] {
          // Runs before the PickerCard base exists, so it captures nothing and starts from the
          // static shadow style, changing just the padding.
          ZizidCardStyle style = PickerCard::shadowStyle();
          style.padding = QMargins(4, 4, 4, 4);
          return style;
      }()),
      value_(value)
{
    auto* label = new QLabel(value, this);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    ZizidTheme::appText(16, Qt::black, 700).applyTo(label);
    setChild(label);
    // The callback is copied into the connection, so the card does not depend on the picker's own
    // copy; an empty one makes the tap do nothing.
    connect(this, &PickerCard::tapped, this, [this, onPicked]() {
        if (onPicked)
            onPicked(value_);
    });
}

FixedHeightGridBox::FixedHeightGridBox(FixedHeightGrid grid, QWidget* parent) : QWidget(parent), grid_(grid)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Takes the tile as a child and tells the surrounding layout that the needed height may have
// changed. The tile gets its rectangle in resizeEvent, not here.
void FixedHeightGridBox::addTile(QWidget* tile)
{
    tile->setParent(this);
    tiles_ << tile;
    updateGeometry();
}

int FixedHeightGridBox::heightForWidth(int width) const
{
    // Rounded up, since a cut-off fraction would clip the last row: a content height of 120.2 asks
    // for 121 pixels.
    return static_cast<int>(std::ceil(grid_.layout(width).contentHeight(static_cast<int>(tiles_.size()))));
}

QSize FixedHeightGridBox::sizeHint() const
{
    // A width of 0 is replaced by 400, so that the grid is not asked to lay out tiles in no space.
    const int width = this->width() > 0 ? this->width() : 400;
    return QSize(width, heightForWidth(width));
}

void FixedHeightGridBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const GridLayout g = grid_.layout(width());
    for (int i = 0; i < tiles_.size(); ++i)
        tiles_[i]->setGeometry(g.tileRect(i, width()).toRect());
}

TagPicker::TagPicker(OnPicked onPicked, std::optional<LocationInfoPickerFeed> feed, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), feed_(feed ? *feed : pickerFeeds().locationInfo)
{
    setObjectName(QStringLiteral("tagPicker"));
    // The search term lives in the feed, not in this widget. Clearing it before subscribing keeps
    // a term set earlier from narrowing the list while the new search field is still empty.
    feed_.changeTagSearchTerm(QString());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    auto* title = new QLabel(QStringLiteral("Pick Tag"), panel);
    title->setAlignment(Qt::AlignCenter);
    ZizidTheme::appText(20, Qt::black, 600).applyTo(title);
    panel->body()->addWidget(title);
    panel->body()->addSpacing(16);
    auto* search = new PickerSearchField(panel);
    panel->body()->addWidget(search);
    connect(search, &QLineEdit::textChanged, this, [this](const QString& text) { feed_.changeTagSearchTerm(text); });

    waiting_ = pickerLoading(panel);
    panel->body()->addWidget(waiting_, 1);
    scroll_ = new QScrollArea(panel);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    scroll_->hide();
    panel->body()->addWidget(scroll_, 1);
    // Subscribed last: showTags uses waiting_ and scroll_ unchecked, so both must exist before a
    // map can arrive.
    subscriptions_ += feed_.allAvailableTags.listen([this](const TagValuesByCategory& tags) { showTags(tags); });
}

// Builds a whole new list for each map received. An empty map also ends the waiting state and
// leaves a list without sections.
void TagPicker::showTags(const TagValuesByCategory& tags)
{
    waiting_->hide();
    scroll_->show();
    list_ = new QWidget;
    list_->setObjectName(QStringLiteral("tagSections"));
    auto* column = new QVBoxLayout(list_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    for (const auto& [category, values] : tags) {
        auto* header = new QLabel(tagPickerCategoryHeader(category), list_);
        header->setObjectName(QStringLiteral("tagCategoryHeader"));
        ZizidTheme::appText(18, Qt::black, 500).applyTo(header);
        column->addWidget(header);
        auto* grid = new FixedHeightGridBox({130, 1, 1, 60}, list_);
        for (const auto& value : values)
            grid->addTile(new TagCard(value, onPicked_));
        column->addWidget(grid);
    }
    // Takes up the spare height, so that a few sections stay at the top instead of being spread
    // out.
    column->addStretch(1);
    replaceScrollContent(scroll_, list_);
}

QStringList TagPicker::headers() const
{
    QStringList out;
    // Null until the first map arrives, which gives an empty result. The labels are found by the
    // object name set in showTags, so the two strings must stay equal.
    if (list_)
        for (auto* l : list_->findChildren<QLabel*>(QStringLiteral("tagCategoryHeader")))
            out << l->text();
    return out;
}

bool TagPicker::isWaiting() const
{
    // Asks for the explicit hidden flag: isVisible() would also be false while the picker itself
    // is not on screen.
    return !waiting_->isHidden();
}

} // namespace olp
