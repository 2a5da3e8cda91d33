/*
 * Shows the records of one table as cards and reports the one picked. The table's stream fills
 * items_, and rebuild() filters and sorts a copy into shown_ and makes the cards from it, after
 * each delivery and each change of the search text. A mouse tap and tap() both end in pick(),
 * which calls the selection callback first and the record's own follow-up after it.
 */
#include "pages/reports/EntityPicker.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// A white card that reports taps.
class EntityCard : public QWidget {
public:
    EntityCard(const entitypicker::Item& item, std::function<void()> onTap) : onTap_(std::move(onTap))
    {
        setObjectName(QStringLiteral("entityCard"));
        setAttribute(Qt::WA_StyledBackground);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("#entityCard { background: white; border-radius: 8px; }"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(12, 8, 12, 8);
        column->addWidget(ZizidTheme::label(item.text, ZizidTheme::bodyText(15, 600, Qt::black), this));
        if (!item.subtitle.isEmpty())
            column->addWidget(ZizidTheme::label(item.subtitle, ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey700)), this));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The base class goes first because the tap may close the picker; nothing of the card is
        // touched after the callback.
        QWidget::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

} // namespace

EntityPicker::EntityPicker(const QString& entityName, std::function<void(int, const std::optional<QString>&)> onSelect,
                           const entitypicker::Feeds& feeds, QWidget* parent)
    : QWidget(parent), entityName_(entityName), onSelect_(std::move(onSelect))
{
    setObjectName(QStringLiteral("entityPicker"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#entityPicker { background: #F5F5F5; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    column->addWidget(search_);
    auto* scroll = new QScrollArea(this);
    scroll_ = scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    cards_ = new QVBoxLayout(content);
    cards_->setContentsMargins(0, 0, 0, 0);
    cards_->setSpacing(8);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);
    noData_ = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(13, 400, Qt::black), this);
    noData_->setAlignment(Qt::AlignCenter);
    // Has the same stretch as the scroll area. rebuild() shows just one of the two, and that one
    // gets the height below the search field.
    column->addWidget(noData_, 1);
    connect(search_, &QLineEdit::textChanged, this, [this]() { rebuild(); });
    entitypicker::itemsFor(entityName, feeds).listen(this, [this](const std::vector<entitypicker::Item>& items) {
        items_ = items;
        rebuild();
    });
    rebuild();
}

QStringList EntityPicker::shownTexts() const
{
    QStringList out;
    for (const auto& item : shown_)
        out << item.text;
    return out;
}

bool EntityPicker::tap(const QString& text)
{
    // When two cards carry the same text, the first in shown order is picked.
    for (const auto& item : shown_)
        if (item.text == text) {
            // Passes a copy, because the callback may lead to a rebuild that replaces shown_, or
            // to the end of the picker, while pick() still holds its reference.
            pick(entitypicker::Item(item));
            return true;
        }
    return false;
}

void EntityPicker::pick(const entitypicker::Item& item)
{
    // The dialog may close and take the picker with it: what the pick needs is copied first.
    auto onSelect = onSelect_;
    auto afterPick = item.afterPick;
    // The QPointer turns null if the selection callback destroys this widget, and the follow-up is
    // then skipped.
    QPointer<QWidget> from = recordPagesFrom_;
    if (onSelect)
        onSelect(item.id, item.title);
    if (afterPick && from)
        afterPick(from);
}

void EntityPicker::rebuild()
{
    // items_ stays whole, so shortening the search text can bring records back without a new
    // delivery.
    shown_ = entitypicker::matching(items_, search_->text());
    entitypicker::sortItems(entityName_, shown_);
    while (auto* item = cards_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    for (const auto& item : shown_) {
        // The item is captured by value: the card outlives this loop and must not point into
        // shown_, which the next rebuild replaces.
        auto onTap = [this, item]() { pick(item); };
        // A record kind with its own card supplies makeCard; the others get the plain card. Either
        // way the layout gives the new card its parent.
        cards_->addWidget(item.makeCard ? item.makeCard(onTap) : new EntityCard(item, onTap));
    }
    cards_->addStretch(1);
    noData_->setVisible(shown_.empty());
    scroll_->setVisible(!shown_.empty());
}

} // namespace olp
