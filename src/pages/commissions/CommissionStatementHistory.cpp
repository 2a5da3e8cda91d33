/*
 * Lists saved statements as cards in a scroll area and passes the tapped one to a callback. The
 * constructor listens to the bloc's history; each report replaces the stored list and rebuilds the
 * cards, and a card's tap goes through select with its position in that list. List and cards must
 * change together, because a card's tap knows its statement only by that position.
 */
#include "pages/commissions/CommissionStatementHistory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "models/Money.h"
#include "models/UICustomer.h"
#include "pages/commissions/PayToPageRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// A saved statement: its customer, period and total, and its adjustment when there is one.
class StatementHistoryCard : public QWidget {
public:
    // The texts are read once, here; the statement itself is not kept, so a changed one needs a
    // new card.
    StatementHistoryCard(const AggregatedCommissions& statement, std::function<void()> onTap) : onTap_(std::move(onTap))
    {
        setObjectName(QStringLiteral("statementHistoryCard"));
        setCursor(Qt::PointingHandCursor);
        auto* content = new QWidget();
        auto* col = new QVBoxLayout(content);
        col->setContentsMargins(4, 4, 4, 4);
        // Long titles, periods and notes wrap inside the dialog's width rather than widen it.
        auto* title = ZizidTheme::label(statement.payToCustomer ? statement.payToCustomer->title : QString(),
                                        ZizidTheme::bodyText(15, 600, Qt::black));
        title->setWordWrap(true);
        col->addWidget(title);
        auto line = [col](const QString& left, const QString& right, const char* name) {
            auto* row = new QHBoxLayout();
            auto* text = ZizidTheme::label(left, ZizidTheme::bodyText(14, 400, Qt::black));
            text->setWordWrap(true);
            // Ignoring the width hint lets the text shrink and wrap while the amount beside it
            // keeps its natural width.
            text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            row->addWidget(text, 1);
            auto* value = ZizidTheme::label(right, ZizidTheme::bodyText(14, 500, Qt::black));
            value->setObjectName(QString::fromUtf8(name));
            row->addWidget(value);
            col->addLayout(row);
        };
        line(paytopages::periodText(statement.period), currencyText(statement.statementTotal), "historyTotal");
        const double adjustment = paytopages::adjustmentOf(statement);
        // An adjustment of 0 adds no line. A blank note is replaced by the word "Adjustment"; a
        // note with text is shown untrimmed.
        if (adjustment != 0) {
            const QString note = statement.statement.adjustmentNote.trimmed().isEmpty() ? QStringLiteral("Adjustment")
                                                                                         : statement.statement.adjustmentNote;
            line(note, currencyText(adjustment), "historyAdjustment");
        }
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(new ZizidCard(content));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The release must end inside the card, so dragging off it cancels the tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

} // namespace

CommissionStatementHistory::CommissionStatementHistory(std::shared_ptr<CommissionSubsidyBloc> bloc,
                                                       std::function<void(const std::shared_ptr<AggregatedCommissions>&)> onSelect,
                                                       QWidget* parent)
    : QWidget(parent), onSelect_(std::move(onSelect))
{
    setObjectName(QStringLiteral("commissionStatementHistory"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    progress_ = new CircularProgressIndicator();
    outer->addWidget(progress_, 1, Qt::AlignCenter);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* body = new QWidget();
    cards_ = new QVBoxLayout(body);
    cards_->setContentsMargins(0, 0, 0, 0);
    cards_->setSpacing(8);
    // The stretch stays the last item of the layout: it pushes the cards up, and the clearing,
    // inserting and counting below all allow for it.
    cards_->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);
    bloc->payTo().commissionsStatementsHistory().listen(
        this, [this](const std::vector<AggregatedCommissionsPtr>& list) {
            // The first report ends the waiting, even when the list is empty.
            progress_->setVisible(false);
            statements_ = list;
            // Stops at the stretch. Taking an item out of the layout frees neither it nor its
            // card, so both are deleted.
            while (cards_->count() > 1) {
                auto* item = cards_->takeAt(0);
                delete item->widget();
                delete item;
            }
            for (std::size_t i = 0; i < statements_.size(); ++i) {
                // A null entry gets no card but keeps its place: with the entries A, null, C the
                // two cards carry the indices 0 and 2.
                if (!statements_[i])
                    continue;
                const int index = static_cast<int>(i);
                cards_->insertWidget(cards_->count() - 1, new StatementHistoryCard(*statements_[i], [this, index]() { select(index); }));
            }
        });
}

int CommissionStatementHistory::cardCount() const
{
    return cards_->count() - 1;
}

// The index is a place in the history, not a card number. One out of range is ignored, and without
// a callback nothing happens.
void CommissionStatementHistory::select(int index)
{
    if (index >= 0 && index < static_cast<int>(statements_.size()) && onSelect_)
        onSelect_(statements_[static_cast<std::size_t>(index)]);
}

} // namespace olp
