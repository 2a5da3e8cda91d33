/*
 * Joins two streams, the rules and the points of sale, into a grid of cards. Both listeners and
 * the search field end in rebuild, which recomputes the shown rules and their counts from the last
 * values received. The grid callbacks read the two shared vectors shown_ and counts_, which must
 * keep the same length and order. A tapped card hands back its rule, which is turned into an index
 * for open.
 */
#include "pages/commissions/CommissionsAndSubsidiesPage.h"

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "models/UIPos.h"
#include "pages/commissions/CommissionNavigation.h"
#include "pages/commissions/CommissionRuleListRules.h"
#include "ui/LazyGridView.h"
#include "ui/cards/CommissionCards.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"

namespace olp {

CommissionsAndSubsidiesPage::CommissionsAndSubsidiesPage(std::shared_ptr<CommissionSubsidyBloc> bloc, std::shared_ptr<PointOfSalesBloc> poses,
                                                         QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), shown_(std::make_shared<std::vector<std::shared_ptr<UICommissionSubsidy>>>()),
      counts_(std::make_shared<std::vector<int>>())
{
    setObjectName(QStringLiteral("commissionsAndSubsidiesPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(8, 8, 8, 8);
    search_ = new PickerSearchField();
    search_->setObjectName(QStringLiteral("commissionRulesSearch"));
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, this, [this]() { rebuild(); });
    col->addWidget(search_);
    progress_ = new CircularProgressIndicator();
    col->addWidget(progress_, 1, Qt::AlignCenter);
    empty_ = ZizidTheme::label(QStringLiteral("No Commissions and Subsidies"), ZizidTheme::bodyText(15, 400, Qt::black));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setVisible(false);
    col->addWidget(empty_, 1);
    grid_ = new LazyGridView();
    grid_->setLayoutFunction([](int width) {
        LazyGridLayout l;
        l.horizontalSpacing = 8;
        l.verticalSpacing = 8;
        l.padding = QMargins(0, 8, 0, 8);
        const int inner = std::max(1, width);
        // The width divided by 308, rounded up. At width 1000 this gives 1307 / 308 = 4 columns,
        // item width (1000 - 24) / 4 = 244 and height 244 / 2.1 = 116.
        l.columns = std::max(1, (inner + 8 + 299) / 308);
        l.itemWidth = (inner - (l.columns - 1) * 8) / l.columns;
        l.itemHeight = static_cast<int>(l.itemWidth / 2.1);
        return l;
    });
    auto shown = shown_;
    auto counts = counts_;
    QPointer<CommissionsAndSubsidiesPage> self(this);
    grid_->setFactory([self, shown](QWidget* p) {
        return new CommissionSubsidyCard(
            [self, shown](const std::shared_ptr<UICommissionSubsidy>& rule) {
                // The card knows its rule but not its position, so the position is looked up by
                // pointer. If the list has since been replaced by new objects, the old rule is not
                // found and the tap does nothing.
                const auto at = std::find(shown->begin(), shown->end(), rule);
                if (self && at != shown->end())
                    self->open(static_cast<int>(at - shown->begin()));
            },
            p);
    });
    grid_->setBinder([shown, counts](QWidget* w, int index) {
        const auto i = static_cast<std::size_t>(index);
        static_cast<CommissionSubsidyCard*>(w)->bind((*shown)[i], (*counts)[i]);
    });
    grid_->setVisible(false);
    col->addWidget(grid_, 1);

    // The two streams may deliver in either order. Points of sale that come first are stored and
    // rebuild stops early; rules that come first are counted against a still empty poses_ and
    // counted again here.
    poses->uiPoses().listen(this, [this](const UIPosList& poses) {
        poses_ = poses;
        rebuild();
    });
    bloc_->commisionsSubsidiesList().listen(
        this, [this](const std::vector<std::shared_ptr<UICommissionSubsidy>>& rules) {
            rules_ = rules;
            rebuild();
        });
}

void CommissionsAndSubsidiesPage::rebuild()
{
    // An unset rules_ means nothing has arrived yet and shows the progress ring; an empty list
    // shows the label. The label goes by the whole list and not by the search, so a search without
    // a match shows a grid with no cards.
    progress_->setVisible(!rules_);
    empty_->setVisible(rules_ && rules_->empty());
    grid_->setVisible(rules_ && !rules_->empty());
    if (!rules_)
        return;
    *shown_ = commissionlist::shownRules(*rules_, search_->text());
    // counts_[i] belongs to shown_[i]: two shown rules with three and no points of sale give {3,
    // 0}. The binder indexes both vectors with one number, so both are filled before the grid is
    // told the count.
    counts_->clear();
    for (const auto& rule : *shown_)
        counts_->push_back(static_cast<int>(commissionrules::posesOfRule(poses_, rule->id).size()));
    grid_->setItemCount(static_cast<int>(shown_->size()));
    // A changed point of sale can alter a count while the number of cards stays the same, so the
    // cards are bound again as well.
    grid_->rebind();
}

// An index outside the shown rules is ignored. It refers to the filtered and sorted list, not to
// rules_.
void CommissionsAndSubsidiesPage::open(int index)
{
    if (index >= 0 && index < static_cast<int>(shown_->size()))
        openCommissionRuleDetails(this, bloc_, (*shown_)[static_cast<std::size_t>(index)]);
}

} // namespace olp
