/*
 * Lists the pay-to customers as a grid of cards with a period filter and a search, and opens or
 * generates their statements. The list and the load failure come from the bloc; these, the filter
 * buttons and the search text all end in rebuild(), which picks the view to show. It fills shown_,
 * which the grid reads when it binds its cards, and shownIds_, which decides whose statements are
 * generated. A tapped card reports its index in shown_, and openCustomer() prepares the bloc
 * before it opens the detail page.
 */
#include "pages/commissions/PayToCustomersPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/accounts/CustomersBloc.h"
#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "models/Money.h"
#include "pages/commissions/CommissionNavigation.h"
#include "pages/commissions/CommissionStatementHistory.h"
#include "pages/commissions/PayToPageRules.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LazyGridView.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/LoadFailedView.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/Logger.h"
#include "utils/ReCase.h"

namespace olp {

namespace {

// The text comes later from setPillText(), which measures it against the maximum width set here.
QLabel* payToPill(QRgb background, QColor text)
{
    auto* l = ZizidTheme::label(QString(), ZizidTheme::bodyText(12, 500, text));
    // name() gives the colour without its alpha part, so 0xFFFFEB3B is written as #ffeb3b.
    l->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 8px; padding: 2px 8px; }").arg(QColor(background).name()));
    l->setMaximumWidth(140);
    l->setWordWrap(true);
    return l;
}

// A pill's text on one line while it fits the pill's widest; only a longer one wraps (a
// wrapping label would break even "Bank Transfer" in two).
void setPillText(QLabel* pill, const QString& text)
{
    pill->setText(text);
    // Measured in the font its style sheet gives it, with its padding.
    pill->ensurePolished();
    // The 16 is the 8 pixels of padding on both sides and has to follow the style sheet. With the
    // limit of 140, a text 120 wide needs 136 and stays on one line, while one of 130 needs 146
    // and wraps.
    pill->setWordWrap(pill->fontMetrics().horizontalAdvance(text) + 16 > pill->maximumWidth());
}

// One pay-to customer: title, points of sale, the summary and the last period with the
// period and payment pills; a tap opens its statement.
class PayToCustomerCard : public QWidget {
public:
    // Builds the card with empty labels; bind() fills them once the grid gives the card an index.
    PayToCustomerCard(QWidget* parent, std::function<void(int)> onTap) : QWidget(parent), onTap_(std::move(onTap))
    {
        setObjectName(QStringLiteral("payToCustomerCard"));
        setCursor(Qt::PointingHandCursor);
        auto* content = new QWidget();
        auto* col = new QVBoxLayout(content);
        col->setContentsMargins(4, 4, 4, 4);
        col->setSpacing(4);
        title_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 600, Qt::black));
        pos_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, Qt::black));
        summary_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, Qt::black));
        last_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, Qt::black));
        period_ = payToPill(ZizidTheme::kBlue500, Qt::white);
        payment_ = payToPill(0xFFFFEB3B, Qt::black);
        col->addWidget(title_);
        col->addWidget(pos_);
        auto* summaryRow = new QHBoxLayout();
        summaryRow->addWidget(summary_, 1);
        summaryRow->addWidget(period_);
        col->addLayout(summaryRow);
        auto* lastRow = new QHBoxLayout();
        lastRow->addWidget(last_, 1);
        lastRow->addWidget(payment_);
        col->addLayout(lastRow);
        col->addStretch(1);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(new ZizidCard(content));
    }
    // The same card can be bound again to another customer, so this sets each text and the
    // visibility of both pills, leaving nothing of the previous one.
    void bind(int index, const UIPayToCustomer& c)
    {
        index_ = index;
        title_->setText(c.title);
        pos_->setText(QStringLiteral("POS: ") + QString::number(c.numPos));
        summary_->setText(QStringLiteral("Summary: ") + currencyText(c.totalCommission));
        last_->setText(QStringLiteral("Last Period: ") + currencyText(c.lastPeriodTotalCommission));
        setPillText(period_, titleCase(c.commissionPeriod));
        // A period of blanks hides the pill. The call is needed for the visible case too, since an
        // earlier customer may have left the pill hidden.
        period_->setVisible(!c.commissionPeriod.trimmed().isEmpty());
        setPillText(payment_, paytopages::paymentMethodText(c.paymentMethod));
        payment_->setVisible(!c.paymentMethod.trimmed().isEmpty());
    }

protected:
    // The tap counts on release of the left button and only while the pointer is still over the
    // card, so pressing and then dragging off cancels it.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onTap_(index_);
    }

private:
    std::function<void(int)> onTap_;
    QLabel* title_ = nullptr;
    QLabel* pos_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* last_ = nullptr;
    QLabel* period_ = nullptr;
    QLabel* payment_ = nullptr;
    // The position in the shown list, not a customer id; -1 until the card is first bound.
    int index_ = -1;
};

QPushButton* payToListButton(const QString& text, const char* name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromUtf8(name));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 4px; padding: 8px 16px; font-size: 14px; }")));
    return b;
}

} // namespace

// Both blocs must be non-null, as they are used right away. The customers bloc is needed just for
// the account and is not kept in a member here.
PayToCustomersPage::PayToCustomersPage(std::shared_ptr<CommissionSubsidyBloc> bloc, std::shared_ptr<CustomersBloc> customers, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), shown_(std::make_shared<std::vector<UIPayToCustomer>>())
{
    setObjectName(QStringLiteral("payToCustomersPage"));
    bloc_->payTo().setDefaultPayToRange();
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(8);
    auto* segments = new QHBoxLayout();
    segments->setSpacing(0);
    const QString labels[3] = {QStringLiteral("All"), QStringLiteral("Monthly"), QStringLiteral("Quarterly")};
    for (int i = 0; i < 3; ++i) {
        filters_[i] = new QPushButton(labels[i]);
        filters_[i]->setObjectName(QStringLiteral("payToFilter"));
        filters_[i]->setCursor(Qt::PointingHandCursor);
        connect(filters_[i], &QPushButton::clicked, this, [this, i]() { selectFilter(i); });
        segments->addWidget(filters_[i]);
    }
    segments->addStretch(1);
    col->addLayout(segments);
    auto* row = new QHBoxLayout();
    search_ = new PickerSearchField();
    search_->setObjectName(QStringLiteral("payToSearch"));
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    search_->setMinimumWidth(280);
    search_->setMaximumWidth(320);
    // Filters the list already held with each change of the text; nothing is loaded for it.
    connect(search_, &QLineEdit::textChanged, this, [this]() { rebuild(); });
    row->addWidget(search_);
    row->addStretch(1);
    auto* history = payToListButton(QStringLiteral("History"), "payToHistory");
    connect(history, &QPushButton::clicked, this, &PayToCustomersPage::openHistory);
    row->addWidget(history);
    auto* generate = payToListButton(QStringLiteral("Generate Statement"), "payToGenerate");
    connect(generate, &QPushButton::clicked, this, &PayToCustomersPage::generateStatement);
    row->addWidget(generate);
    col->addLayout(row);
    progress_ = new CircularProgressIndicator();
    col->addWidget(progress_, 1, Qt::AlignCenter);
    empty_ = ZizidTheme::label(QStringLiteral("No Customers Pay To"), ZizidTheme::bodyText(15, 400, Qt::black));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setVisible(false);
    col->addWidget(empty_, 1);
    grid_ = new LazyGridView();
    // Works out the columns from the width, rounding up so that a card is about 400 wide at most.
    // A width of 1000 gives 1407 / 408 = 3 columns, cards of (1000 - 16) / 3 = 328 and a height of
    // 164. The lower bounds of 1 keep a width of 0 from giving no columns and a division by zero.
    grid_->setLayoutFunction([](int width) {
        LazyGridLayout l;
        l.horizontalSpacing = 8;
        l.verticalSpacing = 8;
        l.padding = QMargins(0, 8, 0, 8);
        const int inner = std::max(1, width);
        l.columns = std::max(1, (inner + 8 + 399) / 408);
        l.itemWidth = (inner - (l.columns - 1) * 8) / l.columns;
        l.itemHeight = l.itemWidth / 2;
        return l;
    });
    QPointer<PayToCustomersPage> self(this);
    // The binder shares this vector and does not go through the page. rebuild() must therefore
    // assign into the vector and never put another one in shown_, or the cards would go on reading
    // the old list.
    auto shown = shown_;
    // The cards get a guarded pointer to the page, so a tap that arrives after the page is gone is
    // dropped.
    grid_->setFactory([self](QWidget* p) {
        return new PayToCustomerCard(p, [self](int index) {
            if (self)
                self->openCustomer(index);
        });
    });
    // The cast holds because the factory creates nothing but PayToCustomerCard. The index is not
    // checked here; it relies on rebuild() setting the item count to the size of the same vector.
    grid_->setBinder([shown](QWidget* w, int index) { static_cast<PayToCustomerCard*>(w)->bind(index, (*shown)[static_cast<std::size_t>(index)]); });
    grid_->setVisible(false);
    col->addWidget(grid_, 1);

    // Takes the account present now, or null if there is none; the listener below follows later
    // changes.
    account_ = customers->account().valueOr(nullptr);
    customers->account().listen(this, [this](const Shared<accounts::Account>& a) { account_ = a; });
    failed_ = new LoadFailedView(QStringLiteral("the pay-to customers"), [this]() { bloc_->payTo().reloadPayToData(); });
    failed_->hide();
    col->addWidget(failed_, 1);
    // An empty optional means no list has come, which is not the same as a list without customers.
    // rebuild() treats the two differently.
    bloc_->payTo().payToCustomers().listen(this, [this](const std::optional<PayToCustomerList>& list) {
        customers_ = list;
        rebuild();
    });
    bloc_->payTo().payToLoadFailed().listen(this, [this](bool failed) {
        loadFailed_ = failed;
        rebuild();
    });
    // Gives the filter buttons their first style and settles which view is shown at the start.
    selectFilter(0);
}

// Expects 0 to 2, the order of the buttons. The customers are not loaded again; the held list is
// just filtered anew.
void PayToCustomersPage::selectFilter(int filter)
{
    filter_ = filter;
    for (int i = 0; i < 3; ++i)
        filters_[i]->setStyleSheet(ZizidTheme::themed(
            i == filter ? QStringLiteral("QPushButton { background: $brand; color: white; border: 1px solid $brand; padding: 6px 16px; }")
                        : QStringLiteral("QPushButton { background: white; color: $brand; border: 1px solid $brand; padding: 6px 16px; }")));
    rebuild();
}

// Shows one of four views: failure, progress, the empty text or the grid. A list that is present
// wins over the failure flag, so both the failure view and the ring are hidden then.
void PayToCustomersPage::rebuild()
{
    // A failed load says so; it is neither an empty list nor one still on its way.
    failed_->setVisible(!customers_ && loadFailed_);
    progress_->setVisible(!customers_ && !loadFailed_);
    if (!customers_) {
        empty_->setVisible(false);
        grid_->setVisible(false);
        return;
    }
    // The button index is cast straight to the enum, so the button labels and the enum values have
    // to keep the same order.
    const auto filter = static_cast<paytopages::PeriodFilter>(filter_);
    // Looks at the period alone, not at the search. If the period has customers but the search
    // matches none of them, the grid stays visible without cards and the empty text is not shown.
    const bool any = paytopages::anyInPeriod(*customers_, filter);
    empty_->setVisible(!any);
    grid_->setVisible(any);
    *shown_ = any ? paytopages::visiblePayToCustomers(*customers_, filter, search_->text()) : std::vector<UIPayToCustomer>();
    // Kept in step with the shown cards, because generateStatement() reports on these ids.
    shownIds_.clear();
    for (const auto& c : *shown_)
        shownIds_.push_back(c.id);
    // Comes after the vector is filled, since the binder indexes into it. rebind() is needed even
    // when the count is unchanged: the same cards may now stand for other customers.
    grid_->setItemCount(static_cast<int>(shown_->size()));
    grid_->rebind();
}

void PayToCustomersPage::openCustomer(int index)
{
    if (index < 0 || index >= static_cast<int>(shown_->size()))
        return;
    // A copy, not a reference: the bloc calls below may lead to a rebuild, which replaces the
    // contents of the vector.
    const auto customer = (*shown_)[static_cast<std::size_t>(index)];
    bloc_->payTo().resetAdjustmentEditor();
    // The previous statement is cleared before the customer is selected, so the detail page does
    // not start with another customer's figures. It shows its progress ring for as long as the
    // statement is null.
    bloc_->payTo().selectAggregatedCommissions(nullptr);
    bloc_->payTo().selectPayToCustomer(customer);
    openPayToCustomerDetail(this, bloc_, customer.title, account_);
}

void PayToCustomersPage::openHistory()
{
    // Local copies of the bloc and the account go into the callback, which can then work without
    // reading members of a page that may be gone.
    auto bloc = bloc_;
    bloc->payTo().loadCommissionsStatememtsHistory();
    // Filled only when showEditDialog() returns, but the history widget needs it beforehand to
    // close its own dialog, hence the shared handle.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 400;
    options.titleText = QStringLiteral("History");
    QPointer<PayToCustomersPage> self(this);
    auto account = account_;
    auto* history = new CommissionStatementHistory(bloc, [self, handle, account, bloc](const AggregatedCommissionsPtr& statement) {
        // The dialog closes first, whatever was chosen; the checks for the page and the statement
        // decide only whether a detail page follows.
        handle->close();
        if (!self || !statement)
            return;
        // The chosen statement is put into the bloc before the page opens, as the page takes its
        // statement from there. Without a customer on it, the title is empty.
        bloc->payTo().selectAggregatedCommissions(statement);
        openPayToCustomerDetail(self, bloc, statement->payToCustomer ? statement->payToCustomer->title : QString(), account);
    });
    *handle = showEditDialog(history, this, std::move(options));
}

// Covers the customers left by the filter and the search, including cards scrolled out of view.
// With none left it returns before the overlay is shown.
void PayToCustomersPage::generateStatement()
{
    if (shownIds_.empty())
        return;
    auto overlay = showOverlayProgressDialog(this);
    // The report may end after the page is closed. The overlay is closed and a failure logged
    // either way, while the error dialog is shown only if the page still exists.
    QPointer<PayToCustomersPage> self(this);
    bloc_->payTo()
        .generateCommissionsSubsidiesReport(shownIds_, account_)
        .then([overlay](rx::Unit) { overlay.close(); },
              [overlay, self](const rx::Error& e) {
                  overlay.close();
                  Logger::instance().addToLog(QStringLiteral("createCommissionsSubsidiesReport: ") + rx::errorMessage(e));
                  if (self)
                      showPdfErrorDialog(self, QStringLiteral("Error on PDF creation"));
              });
}

} // namespace olp
