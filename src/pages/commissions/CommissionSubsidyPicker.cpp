/*
 * Builds a searchable grid of rule names and reports the one that is tapped. The bloc's rule
 * stream goes into a search builder, which hands its result to setItems; that sorts the rules by
 * name into the shared vector behind shown_ and updates the grid's count and the empty label.
 * Tiles know just their index, so a tap goes through pick, which looks the rule up in that same
 * vector, calls the caller back and pops the page. The vector must therefore be filled before the
 * grid is told its new size.
 */
#include "pages/commissions/CommissionSubsidyPicker.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "pages/commissions/CommissionRuleListRules.h"
#include "ui/LazyGridView.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// A rule's name, centred on a white card; a tap picks it.
class RuleTile : public QWidget {
public:
    // The tile reports its index through a plain callback, so it needs no signal of its own. onTap
    // is called unchecked and must not be empty.
    RuleTile(QWidget* parent, std::function<void(int)> onTap) : QWidget(parent), onTap_(std::move(onTap))
    {
        setObjectName(QStringLiteral("commissionPickerCard"));
        setCursor(Qt::PointingHandCursor);
        name_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(15, 600, Qt::black));
        name_->setAlignment(Qt::AlignCenter);
        name_->setWordWrap(true);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(new ZizidCard(name_, true));
    }
    // Name and index are set together, because the tap sends whatever index_ holds at that moment.
    // A tile shown at another position must be bound again first.
    void bind(int index, const QString& name)
    {
        index_ = index;
        name_->setText(name);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A press that is dragged off the tile and released outside does not pick, so a tap can
        // still be cancelled.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onTap_(index_);
    }

private:
    std::function<void(int)> onTap_;
    QLabel* name_ = nullptr;
    // -1 until the first bind; pick rejects it as out of range.
    int index_ = -1;
};

} // namespace

CommissionSubsidyPicker::CommissionSubsidyPicker(std::shared_ptr<CommissionSubsidyBloc> bloc, OnSelect onSelect, QWidget* parent)
    : QWidget(parent), onSelect_(std::move(onSelect)), shown_(std::make_shared<std::vector<std::shared_ptr<UICommissionSubsidy>>>())
{
    setObjectName(QStringLiteral("commissionSubsidyPicker"));
    // A QWidget subclass does not paint a style sheet background without this attribute. The
    // selector uses the object name, so the grey does not spread to the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#commissionSubsidyPicker { background: #EEEEEE; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.showPinsDashboard = false;
    bar.title = ZizidTheme::label(QStringLiteral("Commissions/Subsidies"), ZizidTheme::appText(18, Qt::black, 500));
    col->addWidget(new ZizidAppBar(bar, this));

    grid_ = new LazyGridView();
    grid_->setLayoutFunction([](int width) {
        LazyGridLayout l;
        l.padding = QMargins(8, 8, 8, 8);
        l.horizontalSpacing = 8;
        l.verticalSpacing = 8;
        const int inner = std::max(1, width - 16);
        // This is the inner width divided by 308, rounded up, so a 309 pixel inner width already
        // gives two columns. At width 640, inner is 624, columns (624 + 307) / 308 = 3, item width
        // (624 - 16) / 3 = 202 and height 202 / 2.1 = 96. The max calls keep a very narrow view
        // from giving zero columns.
        l.columns = std::max(1, (inner + 8 + 299) / 308);
        l.itemWidth = (inner - (l.columns - 1) * 8) / l.columns;
        l.itemHeight = static_cast<int>(l.itemWidth / 2.1);
        return l;
    });
    // The callbacks below share ownership of the vector. Child widgets are destroyed after the
    // picker's own members, so a reference to shown_ itself could dangle there.
    auto shown = shown_;
    QPointer<CommissionSubsidyPicker> self(this);
    grid_->setFactory([self](QWidget* p) {
        return new RuleTile(p, [self](int index) {
            if (self)
                self->pick(index);
        });
    });
    // The cast relies on the factory above creating nothing but RuleTile. The index is not checked
    // here, so the grid's item count must match the vector.
    grid_->setBinder([shown](QWidget* w, int index) {
        static_cast<RuleTile*>(w)->bind(index, (*shown)[static_cast<std::size_t>(index)]->name);
    });
    empty_ = ZizidTheme::label(QStringLiteral("No results"), ZizidTheme::bodyText(15, 400, Qt::black));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setObjectName(QStringLiteral("commissionPickerEmpty"));
    // Hidden until setItems first runs with an empty result, so the text does not show while the
    // rules are still awaited.
    empty_->setVisible(false);
    CategorySearchBody<UICommissionSubsidy> body;
    body.view = grid_;
    auto* grid = grid_;
    auto* empty = empty_;
    // Runs with each result of the search. The vector is replaced before the count is set, so an
    // index the grid asks for lies inside the new list.
    body.setItems = [shown, grid, empty](const std::vector<std::shared_ptr<UICommissionSubsidy>>& rules) {
        *shown = commissionlist::sortedByName(rules);
        grid->setItemCount(static_cast<int>(shown->size()));
        empty->setVisible(shown->empty());
    };
    CategorySearchBuilder<UICommissionSubsidy>::Options options;
    options.isSearchHide = false;
    options.isMobile = isMobile(this);
    col->addWidget(new CategorySearchBuilder<UICommissionSubsidy>(body, bloc->commisionsSubsidiesList(), options,
                                                                  this),
                   1);
    col->addWidget(empty_, 1);
}

void CommissionSubsidyPicker::pick(int index)
{
    if (index < 0 || index >= static_cast<int>(shown_->size()))
        return;
    // A copy of the shared pointer, so the rule stays alive even if the callback causes the list
    // to be replaced. The callback runs before the pop, while the picker is still open.
    const auto rule = (*shown_)[static_cast<std::size_t>(index)];
    if (onSelect_)
        onSelect_(rule);
    if (auto* nav = Navigator::of(this))
        nav->pop();
}

} // namespace olp
