/*
 * Shows one aggregated statement of a pay-to customer, with a summary, action buttons and a table.
 * The bloc drives it: a listener set up in the constructor calls show(), which keeps the statement
 * in statement_, switches between the progress ring and the body, and builds the table anew. The
 * buttons work on statement_ and do nothing while it is null. Adjustments and saving go back
 * through payTo(), while generating turns the shown statement into a PDF with the account given at
 * construction.
 */
#include "pages/commissions/PayToCustomerDetailPage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "documents/CommissionStatementPdf.h"
#include "models/Money.h"
#include "models/UICustomer.h"
#include "pages/commissions/EditAdjustmentDialog.h"
#include "pages/commissions/PayToPageRules.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/ZizidAppBar.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/ScrollToTop.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/Logger.h"
#include "ui/widgets/ScrollContent.h"

namespace olp {

namespace {

QPushButton* statementButton(const QString& text, const char* name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromUtf8(name));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 4px; padding: 8px 16px; font-size: 14px; }")));
    return b;
}

// Shared by the header and the data rows, which both come from statementTableRow(), so their
// columns line up. The first column takes 3 of the 7 parts.
constexpr int kStatementStretch[5] = {3, 1, 1, 1, 1};

// Lays out the five cells of one line, with the kind of the row deciding indent, weight and size.
QWidget* statementTableRow(const paytopages::StatementRow& row)
{
    using Kind = paytopages::StatementRow::Kind;
    auto* w = new QWidget();
    w->setObjectName(QStringLiteral("statementRow"));
    auto* h = new QHBoxLayout(w);
    // The indent shows the nesting: 16 for a commission line, 32 for a location, 48 for a point of
    // sale, and 0 for the other kinds. It goes on the first label alone, not on the row's margins,
    // so the number columns stay aligned.
    const int indent = row.kind == Kind::commission ? 16 : row.kind == Kind::location ? 32 : row.kind == Kind::pointOfSale ? 48 : 0;
    h->setContentsMargins(8, 4, 8, 4);
    const bool bold = row.kind != Kind::pointOfSale;
    const double size = row.kind == Kind::customer ? 18 : 14;
    for (int i = 0; i < 5; ++i) {
        QString text = row.cells[i];
        auto* cell = ZizidTheme::label(text, ZizidTheme::bodyText(size, bold ? 600 : 400, Qt::black));
        cell->setObjectName(QStringLiteral("statementCell%1").arg(i));
        if (i == 0)
            cell->setIndent(indent);
        // An adjustment puts two texts into the first column, its label at the left and the note
        // at the right. They share a nested layout with the stretch of that column, so the amounts
        // after it keep their places.
        if (i == 0 && row.kind == Kind::adjustment) {
            auto* box = new QHBoxLayout();
            box->addWidget(cell);
            box->addStretch(1);
            auto* note = ZizidTheme::label(row.note, ZizidTheme::bodyText(14, 400, Qt::black));
            note->setObjectName(QStringLiteral("statementNote"));
            box->addWidget(note);
            h->addLayout(box, kStatementStretch[i]);
            // The cell is already in the nested layout; going on would add it to the row a second
            // time.
            continue;
        }
        if (i > 0)
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        h->addWidget(cell, kStatementStretch[i]);
    }
    return w;
}

} // namespace

PayToCustomerDetailPage::PayToCustomerDetailPage(std::shared_ptr<CommissionSubsidyBloc> bloc, const QString& title,
                                                 std::shared_ptr<const accounts::Account> account, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), account_(std::move(account))
{
    setObjectName(QStringLiteral("payToCustomerDetailPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#payToCustomerDetailPage { background: #EEEEEE; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.title = ZizidTheme::label(title, ZizidTheme::appText(18, Qt::black, 500));
    auto* toTop = new QPushButton(QStringLiteral("\u2191"));
    toTop->setObjectName(QStringLiteral("payToToTop"));
    toTop->setCursor(Qt::PointingHandCursor);
    toTop->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 20px; padding: 8px; }")));
    // Reads scroll_ at the time of the click, because show() replaces the scroll area with each
    // statement and capturing the pointer would leave it pointing at a deleted one.
    connect(toTop, &QPushButton::clicked, this, [this]() {
        scrollToTopAnimated(scroll_);
    });
    bar.notCombinedActions = {toTop};
    col->addWidget(new ZizidAppBar(bar, this));

    // The ring and the body share the same column, and show() makes one of them visible: the ring
    // while there is no statement, the body once there is one.
    progress_ = new CircularProgressIndicator();
    col->addWidget(progress_, 1, Qt::AlignCenter);
    body_ = new QWidget();
    auto* inner = new QVBoxLayout(body_);
    inner->setContentsMargins(16, 16, 16, 16);
    inner->setSpacing(12);

    auto* summary = new QWidget();
    auto* summaryCol = new QVBoxLayout(summary);
    payTo_ = new QPushButton();
    payTo_->setObjectName(QStringLiteral("payToLink"));
    payTo_->setCursor(Qt::PointingHandCursor);
    payTo_->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $linkBlue; font-size: 18px; text-align: left; }")));
    // The link needs a statement, a customer on it and an openCustomer function that has been set;
    // if one is missing, the click does nothing.
    connect(payTo_, &QPushButton::clicked, this, [this]() {
        if (statement_ && statement_->payToCustomer && pageOpeners().openCustomer)
            pageOpeners().openCustomer(this, statement_->payToCustomer->id);
    });
    payToCaption_ = ZizidTheme::label(QStringLiteral("Pay To"), ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey)));
    owed_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(22, 600, Qt::black));
    owed_->setObjectName(QStringLiteral("payToOwed"));
    summaryCol->addWidget(payTo_, 0, Qt::AlignLeft);
    summaryCol->addWidget(payToCaption_);
    summaryCol->addWidget(owed_);
    summaryCol->addWidget(ZizidTheme::label(QStringLiteral("Commission Owed"), ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey))));
    inner->addWidget(new ZizidCard(summary));

    auto* row = new QHBoxLayout();
    address_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, Qt::black));
    address_->setObjectName(QStringLiteral("payToAddress"));
    row->addWidget(address_);
    row->addStretch(1);
    addAdjustment_ = statementButton(QStringLiteral("Add Adjustment"), "payToAddAdjustment");
    connect(addAdjustment_, &QPushButton::clicked, this, &PayToCustomerDetailPage::openAdjustment);
    row->addWidget(addAdjustment_);
    auto* generate = statementButton(QStringLiteral("Generate Statement"), "payToGenerateOne");
    connect(generate, &QPushButton::clicked, this, &PayToCustomerDetailPage::generateStatement);
    row->addWidget(generate);
    auto* save = statementButton(QStringLiteral("Save Statement"), "payToSave");
    connect(save, &QPushButton::clicked, this, &PayToCustomerDetailPage::saveStatement);
    row->addWidget(save);
    inner->addLayout(row);
    period_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(22, 500, Qt::black));
    period_->setObjectName(QStringLiteral("payToPeriod"));
    inner->addWidget(period_);
    // A fixed place for the table. show() swaps the widget inside it and leaves the rest of the
    // body alone.
    tableBox_ = new QVBoxLayout();
    inner->addLayout(tableBox_, 1);
    col->addWidget(body_, 1);

    // Comes last because show() touches nearly all the widgets created above.
    bloc_->payTo().aggregatedCommissions().listen(
        this, [this](const AggregatedCommissionsPtr& statement) { show(statement); });
}

// Runs for each statement the bloc sends, including null, which means there is nothing to show
// yet.
void PayToCustomerDetailPage::show(const std::shared_ptr<AggregatedCommissions>& statement)
{
    consolePrint(QStringLiteral("[Build] PayToCustomerDetailPage"));
    // Stored before the null check, so that a null also reaches the buttons and stops them from
    // acting on the previous statement.
    statement_ = statement;
    progress_->setVisible(!statement);
    body_->setVisible(static_cast<bool>(statement));
    if (!statement)
        return;
    const auto* customer = statement->payToCustomer.get();
    // A title of blanks counts as no name. The link and its caption are then hidden, while the
    // amount owed stays. The customer pointer may be null here, which the test covers before it
    // reads the title.
    const bool named = customer && !customer->title.trimmed().isEmpty();
    payTo_->setText(named ? customer->title : QString());
    payTo_->setVisible(named);
    payToCaption_->setVisible(named);
    owed_->setText(commissionMoneyText(statement->statementTotal));
    address_->setText(paytopages::addressLines(customer).join(QLatin1Char('\n')));
    // An id of 1 or more marks a saved statement. A missing id counts as 0 and hides the button;
    // saveStatement() draws the line at the same value, so the two have to stay in step.
    addAdjustment_->setVisible(statement->statement.id.value_or(0) >= 1);
    period_->setText(paytopages::periodText(statement->period));

    // The old table leaves the layout at once, so it does not share the space with the new one,
    // but is freed later from the event loop.
    if (table_) {
        tableBox_->removeWidget(table_);
        table_->deleteLater();
    }
    // The scroll area was a child of the old table. Clearing the pointer matters for the "No Data"
    // case, which returns without creating a new one.
    scroll_ = nullptr;
    const auto rows = paytopages::statementRows(*statement);
    if (rows.empty()) {
        auto* none = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(15, 400, Qt::black));
        none->setObjectName(QStringLiteral("statementNoData"));
        none->setAlignment(Qt::AlignCenter);
        table_ = none;
        tableBox_->addWidget(table_);
        return;
    }
    table_ = new QWidget();
    table_->setObjectName(QStringLiteral("statementTable"));
    table_->setAttribute(Qt::WA_StyledBackground);
    // The selector names this widget, so the white background is not applied to the labels and
    // rows inside it.
    table_->setStyleSheet(QStringLiteral("#statementTable { background: white; }"));
    auto* tableCol = new QVBoxLayout(table_);
    tableCol->setContentsMargins(0, 0, 0, 0);
    tableCol->setSpacing(0);
    // The titles go through the same row builder as the data and so get the same column widths.
    // The kind total is picked for its looks: bold, size 14 and no indent.
    paytopages::StatementRow header;
    header.kind = paytopages::StatementRow::Kind::total;
    const QString titles[5] = {QStringLiteral("Customer / Point Of Sale"), QStringLiteral("Commission Basis"), QStringLiteral("Rate"),
                               QStringLiteral("Commission Owed"), QStringLiteral("Unit(s) Sold")};
    for (int i = 0; i < 5; ++i)
        header.cells[i] = titles[i];
    auto* headerRow = statementTableRow(header);
    headerRow->setObjectName(QStringLiteral("statementHeader"));
    tableCol->addWidget(headerRow);
    // Holds the data rows only; the header was added to the table outside it and stays in view
    // while the rows scroll.
    scroll_ = new QScrollArea();
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget();
    auto* listCol = new QVBoxLayout(list);
    listCol->setContentsMargins(0, 0, 0, 0);
    listCol->setSpacing(0);
    for (const auto& r : rows) {
        // A thin line goes above an adjustment row to set it off from the row before it.
        if (r.kind == paytopages::StatementRow::Kind::adjustment) {
            auto* line = new QFrame();
            line->setFrameShape(QFrame::HLine);
            line->setStyleSheet(QStringLiteral("color: #BDBDBD;"));
            listCol->addWidget(line);
        }
        listCol->addWidget(statementTableRow(r));
    }
    // Takes up the spare height, so a short list stays at the top instead of spreading its rows
    // apart.
    listCol->addStretch(1);
    replaceScrollContent(scroll_, list);
    tableCol->addWidget(scroll_, 1);
    tableBox_->addWidget(table_, 1);
}

void PayToCustomerDetailPage::openAdjustment()
{
    if (!statement_)
        return;
    // The handle is created empty and filled when showEditDialog() returns, since the Done
    // callback has to be passed in before the dialog exists. Sharing it lets the callback see the
    // filled value.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 300;
    options.height = 310;
    auto bloc = bloc_;
    options.onDone = [bloc, handle]() {
        // When applyAdjustment() returns false the dialog stays open, so the user keeps what was
        // typed.
        if (bloc->payTo().applyAdjustment())
            handle->close();
    };
    *handle = showEditDialog(new EditAdjustmentDialog(bloc_, *statement_), this, std::move(options));
}

// Builds the PDF of the open statement alone, passed as a list of one, with an overlay over the
// page until it ends.
void PayToCustomerDetailPage::generateStatement()
{
    if (!statement_)
        return;
    auto overlay = showOverlayProgressDialog(this);
    // The report can finish after the page is gone. Both outcomes close the overlay, and a failure
    // is logged in any case, but the error dialog needs the page as its parent and is skipped
    // without it.
    QPointer<PayToCustomerDetailPage> self(this);
    createCommissionsSubsidiesReport({*statement_}, account_)
        .then([overlay](rx::Unit) { overlay.close(); },
              [overlay, self](const rx::Error& e) {
                  overlay.close();
                  Logger::instance().addToLog(QStringLiteral("createCommissionsSubsidiesReport: ") + rx::errorMessage(e));
                  if (self)
                      showPdfErrorDialog(self, QStringLiteral("Error on PDF creation"));
              });
}

void PayToCustomerDetailPage::saveStatement()
{
    if (!statement_)
        return;
    // Without an id, or with id 0, the statement is saved as a new payment. With id 5, say, the
    // update is called instead; it takes no statement, so it works from what the bloc holds.
    if (statement_->statement.id.value_or(0) < 1)
        bloc_->payTo().saveCommissionPayment(statement_);
    else
        bloc_->payTo().updateCommisionSubsidy();
}

} // namespace olp
