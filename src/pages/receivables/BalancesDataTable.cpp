/*
 * Shows a customer's receivables as a sortable table under a toolbar and turns them into PDFs. The
 * toolbar writes the chosen date range, type and search term to the bloc; the filtered balance
 * comes back through a listener into showData, and rebuildRows then recreates titles, rows and
 * button visibility from the fields. Sorting and selecting change fields of the widget and end in
 * the same rebuild. A row tap toggles the row in selection mode and opens a details page
 * otherwise. Row, header and PDF callbacks hold a QPointer to the table, because they may run
 * after it is gone.
 */
#include "pages/receivables/BalancesDataTable.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "documents/CustomerStatementPdf.h"
#include "documents/InvoicePdf.h"
#include "models/Money.h"
#include "pages/receivables/BalanceDataTypePicker.h"
#include "pages/receivables/BalanceTableRules.h"
#include "pages/receivables/ReceivableNavigation.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/dates/DateFields.h"
#include "ui/table/AppTable.h"
#include "ui/table/SortArrow.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/DetailsPageCheckbox.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// $brand is not Qt style sheet syntax, so this text has to pass through ZizidTheme::themed before
// it is set on a widget.
const char* kTextAction = "QPushButton { border: none; color: $brand; font-size: 15px; font-weight: 500; padding: 6px 8px; }";

QPushButton* textAction(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(QLatin1String(kTextAction)));
    return b;
}

// A cell of one or two lines in one colour.
// A cell's text with, when there is one, a smaller second line under it (a void reason, a
// payment's notes). The second line stays on one line and is cut with an ellipsis, so a long
// reason never runs past the row's height; the whole of it shows as the cell's tooltip.
QWidget* twoLineCell(const QString& first, const QString& second, const QColor& color, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    // This stretch and the one at the end share the spare height, which keeps one line or two
    // vertically centred in the cell.
    col->addStretch(1);
    auto* top = ZizidTheme::label(first, ZizidTheme::bodyText(14, 500, color), box);
    top->setAlignment(Qt::AlignCenter);
    col->addWidget(top);
    if (!second.isEmpty()) {
        constexpr int kSecondLineSize = 11;
        auto* below = new ShrinkToFitLabel(second, ZizidTheme::bodyText(kSecondLineSize, 400, color), 1, box);
        below->setObjectName(QStringLiteral("cellSecondLine"));
        // The minimum equals the normal size, so the label has no room to shrink and a long text
        // is cut instead.
        below->setMinimumFontSize(kSecondLineSize);
        below->setAlignment(Qt::AlignCenter);
        below->setToolTip(second);
        col->addWidget(below);
    }
    col->addStretch(1);
    return box;
}

// One table row for one receivable. The order in which data() pushes its cells must match the
// titles built in rebuildRows: the check box when selectable, then id, date, status, type and
// amount.
class BalanceDataRow : public AppTableGroup {
public:
    // Must be set before data() runs, which dereferences it without a check.
    std::shared_ptr<Receivable> receivable;
    bool selectable = false;
    bool selected = false;
    std::function<void(const QString&)> onSelect;

    std::vector<AppTableItem> data() const override
    {
        std::vector<AppTableItem> items;
        if (selectable) {
            // The builder captures copies of the receivable, the callback and the state, so it
            // does not depend on this row object when it runs.
            auto r = receivable;
            auto select = onSelect;
            // The state is fixed when the cell is described; a toggle becomes visible because
            // toggleSelected rebuilds the rows.
            const bool on = selected;
            items.push_back(AppTableItem::childItem(
                [r, select, on](QWidget* parent) -> QWidget* {
                    auto* box = new DetailsPageCheckbox(on, [r, select]() {
                        if (select)
                            select(r->receivableUuid());
                    }, parent);
                    box->setObjectName(QStringLiteral("rowCheck"));
                    return box;
                },
                2));
        }
        items.push_back(AppTableItem::textItem(QString::number(receivable->receivableId())));
        // The C locale keeps the month names English whatever the system language: March 1, 2026
        // reads "Mar 01, 26".
        items.push_back(AppTableItem::textItem(QLocale::c().toString(receivable->receivableDate().date(), QStringLiteral("MMM dd, yy"))));
        const auto status = balancetable::statusCell(*receivable);
        items.push_back(AppTableItem::childItem(
            [status](QWidget* parent) { return twoLineCell(status.text, status.secondLine, status.color, parent); }));
        const auto type = balancetable::typeCell(*receivable);
        items.push_back(AppTableItem::childItem([type](QWidget* parent) { return twoLineCell(type.text, type.secondLine, Qt::black, parent); }));
        items.push_back(AppTableItem::textItem(currencyText(receivable->receivableAmount())));
        return items;
    }
};

} // namespace

// Builds the widgets first and subscribes to the bloc last, because the listeners use the toolbar,
// date field, chip and table directly.
BalancesDataTable::BalancesDataTable(std::shared_ptr<CustomersBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("balancesDataTable"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(8);

    toolbar_ = new QWidget(this);
    auto* bar = new QHBoxLayout(toolbar_);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(8);
    selectButton_ = textAction(QStringLiteral("Select Invoices"), QStringLiteral("selectInvoices"), toolbar_);
    connect(selectButton_, &QPushButton::clicked, this, [this]() { setSelectionMode(!selectionMode_); });
    bar->addWidget(selectButton_);
    reportButton_ = textAction(QStringLiteral("Create PDF Report"), QStringLiteral("createPdfReport"), toolbar_);
    connect(reportButton_, &QPushButton::clicked, this, [this]() { createPdfReport(); });
    bar->addWidget(reportButton_);
    bar->addStretch();
    statementButton_ = new QPushButton(QStringLiteral("Create PDF Statement"), toolbar_);
    statementButton_->setObjectName(QStringLiteral("createPdfStatement"));
    statementButton_->setCursor(Qt::PointingHandCursor);
    statementButton_->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 8px; padding: 7px 12px; font-size: 14px; }")));
    connect(statementButton_, &QPushButton::clicked, this, [this]() { createPdfStatement(); });
    bar->addWidget(statementButton_);

    // The date field starts with empty inputs; its range, label and filters arrive with the date
    // range listener below.
    AppMultiDatePicker::Inputs dateInputs;
    dates_ = new AppMultiDatePicker(dateInputs, toolbar_);
    dates_->setMinimumWidth(290);
    bar->addWidget(dates_);

    auto* chip = new QWidget(toolbar_);
    chip->setObjectName(QStringLiteral("typeChip"));
    chip->setAttribute(Qt::WA_StyledBackground);
    chip->setStyleSheet(ZizidTheme::themed(QStringLiteral("#typeChip { background: $brand; border-radius: 14px; }")));
    chip->setFixedHeight(30);
    auto* chipRow = new QHBoxLayout(chip);
    chipRow->setContentsMargins(10, 2, 6, 2);
    typeChip_ = new QPushButton(chip);
    typeChip_->setCursor(Qt::PointingHandCursor);
    typeChip_->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; background: transparent; font-size: 14px; }"));
    connect(typeChip_, &QPushButton::clicked, this, [this]() { openTypePicker(); });
    chipRow->addWidget(typeChip_);
    typeChipDelete_ = new QPushButton(QStringLiteral("\u2715"), chip);
    typeChipDelete_->setCursor(Qt::PointingHandCursor);
    typeChipDelete_->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; background: transparent; font-size: 13px; }"));
    // The chip's text is not touched here: it follows through the balanceDataType listener.
    connect(typeChipDelete_, &QPushButton::clicked, this, [this]() { bloc_->balance().selectBalanceDataType(BalanceDataType::unpaid); });
    chipRow->addWidget(typeChipDelete_);
    bar->addWidget(chip);

    search_ = new QLineEdit(toolbar_);
    search_->setObjectName(QStringLiteral("balanceSearch"));
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    search_->setFixedWidth(180);
    // Set before textChanged is connected, so restoring the bloc's term does not send it back as a
    // new search.
    search_->setText(bloc_->balance().balanceDataSearchTerm().valueOr(QString()));
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        bloc_->balance().selectCustomerBalanceDataSearchTerm(text);
        if (text.isEmpty())
            search_->clearFocus();
    });
    bar->addWidget(search_);
    toolbar_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    col->addWidget(toolbar_);

    empty_ = ZizidTheme::label(QStringLiteral("There is no data"), ZizidTheme::bodyText(16, 500, Qt::black), this);
    empty_->setObjectName(QStringLiteral("noBalanceData"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setMinimumHeight(120);
    col->addWidget(empty_);

    AppTableOptions options;
    options.height = 420;
    table_ = new AppTable({}, {}, options, this);
    col->addWidget(table_);
    col->addStretch(1);

    // The account is used for the PDFs alone, so a change of account needs no rebuild of the rows.
    if (const auto account = bloc_->account().valueOr(nullptr))
        account_ = account;
    bloc_->account().listen(this, [this](const Shared<accounts::Account>& a) { account_ = a; });
    bloc_->balance().balanceDataDateRange().listen(this, [this](const std::vector<QDateTime>& range) {
        AppMultiDatePicker::Inputs inputs;
        inputs.initialDates = range;
        // "Today" is judged against the clock at the moment the range arrives; the label is not
        // recomputed until the next range.
        inputs.dateLabel = balancetable::dateLabel(range, Platform::instance().clock().nowUtc());
        inputs.modes = std::vector<AvailablePickerMode>{AvailablePickerMode::range};
        inputs.filters = std::vector<FastDateFilter>{FastDateFilter::last30days, FastDateFilter::last60days, FastDateFilter::last180days,
                                                     FastDateFilter::last365days};
        // 1825 days is five years of 365 days.
        inputs.maxDaysInPast = 1825;
        inputs.navigationContext = this;
        auto b = bloc_;
        inputs.onDaysPicked = [b](const std::vector<QDateTime>& picked) {
            // A single picked day becomes a range that starts and ends on it, and an empty pick
            // leaves the bloc's range as it is.
            if (!picked.empty())
                b->balance().selectBalanceDateRange({picked.front(), picked.back()});
        };
        // Every range the bloc holds is a fresh field: it shows that range, not the first one.
        dates_->restart(inputs);
    });
    bloc_->balance().balanceDataType().listen(this, [this](BalanceDataType type) { typeChip_->setText(balancetable::typeDisplayText(type)); });
    // While the bloc holds no type yet, the chip names the same default that openTypePicker falls
    // back to.
    if (!bloc_->balance().balanceDataType().valueOrNull())
        typeChip_->setText(balancetable::typeDisplayText(BalanceDataType::unpaid));
    // Puts the widget in its "no data yet" state before subscribing: toolbar, table and empty
    // label are all hidden.
    showData(nullptr);
    bloc_->balance().filteredCustomerBalanceData().listen(this, [this](const SharedBalanceData& data) { showData(data); });
}

// Null data means there is no balance to show, which hides the whole toolbar; a balance without
// rows keeps it, so that the filters can still be changed.
void BalancesDataTable::showData(const SharedBalanceData& data)
{
    data_ = data;
    toolbar_->setVisible(data != nullptr);
    rebuildRows();
}

// Leaving the mode drops the selection. The rebuild is needed both ways, since the mode decides
// which receivables are rows and whether there is a check box column.
void BalancesDataTable::setSelectionMode(bool on)
{
    selectionMode_ = on;
    if (!on) {
        selected_.clear();
        allSelected_ = false;
    }
    rebuildRows();
}

void BalancesDataTable::sortBy(int column)
{
    sortColumn_ = column;
    // The direction flips even when the column changes. From the initial date column, descending,
    // a tap on column 4 sorts amounts ascending, and a following tap on column 0 sorts ids
    // descending.
    ascending_ = !ascending_;
    rebuildRows();
}

// A new uuid goes to the end and a known one is removed, so the list holds no duplicates through
// this path and keeps the order of choice.
void BalancesDataTable::toggleSelected(const QString& uuid)
{
    const auto it = std::find(selected_.begin(), selected_.end(), uuid);
    if (it == selected_.end())
        selected_.push_back(uuid);
    else
        selected_.erase(it);
    // A single toggle resets the header box even if it completes the set, so the next header tap
    // selects all rows shown.
    allSelected_ = false;
    rebuildRows();
}

void BalancesDataTable::toggleAllSelected()
{
    allSelected_ = !allSelected_;
    // Replaces the selection instead of adding to it: the uuids come from rows_ as the last
    // rebuild left them, and a second tap empties the list.
    selected_ = allSelected_ ? balancetable::uuidsOf(rows_) : std::vector<QString>();
    rebuildRows();
}

QStringList BalancesDataTable::shownIds() const
{
    QStringList ids;
    for (const auto& r : rows_)
        ids << QString::number(r->receivableId());
    return ids;
}

// Derives everything visible from data_, the selection and the sort fields. A method that changes
// one of these must call it afterwards, or the table keeps its old state.
void BalancesDataTable::rebuildRows()
{
    // Three cases follow from this: no data hides both table and empty label, data with nothing to
    // show leaves the empty label, and data with content shows the table.
    const bool hasData = data_ && data_->hasShownData();
    selectButton_->setVisible(hasData);
    selectButton_->setText(selectionMode_ ? QStringLiteral("Cancel") : QStringLiteral("Select Invoices"));
    // The report needs a selection, while the statement covers the whole period and is hidden
    // during selection.
    reportButton_->setVisible(hasData && !selected_.empty());
    statementButton_->setVisible(data_ && !selectionMode_);
    empty_->setVisible(data_ && !hasData);
    table_->setVisible(hasData);
    // Refreshed before the table rows are made below; shownIds and toggleAllSelected read the same
    // list.
    rows_ = data_ ? balancetable::rows(*data_, selectionMode_, sortColumn_, ascending_) : std::vector<std::shared_ptr<Receivable>>();

    std::vector<AppTableItem> titles;
    // This title and the rows' selectable flag both depend on selectionMode_, which keeps the
    // number of titles equal to the number of cells.
    if (selectionMode_) {
        const bool all = allSelected_;
        titles.push_back(AppTableItem::childItem(
            [this, all](QWidget* parent) -> QWidget* {
                QPointer<BalancesDataTable> self(this);
                auto* box = new DetailsPageCheckbox(all, [self]() {
                    if (self)
                        self->toggleAllSelected();
                }, parent);
                box->setObjectName(QStringLiteral("allCheck"));
                return box;
            },
            2));
    }
    const QString headers[] = {QStringLiteral("#"), QStringLiteral("Date"), QStringLiteral("Status"), QStringLiteral("Type"),
                               QStringLiteral("Amount")};
    // The index is the value of balancetable::Column that the sorting expects. The check box title
    // is not counted, so "Date" sorts by column 1 in both modes.
    for (int i = 0; i < 5; ++i) {
        QPointer<BalancesDataTable> self(this);
        AppTableItem title = AppTableItem::textItem(headers[i], 10, [self, i]() {
            if (self)
                self->sortBy(i);
        });
        if (i == sortColumn_)
            title.sorting = tableSortingFor(ascending_);
        titles.push_back(title);
    }
    table_->setTitles(titles);

    AppTableRows rows;
    QPointer<BalancesDataTable> self(this);
    for (const auto& r : rows_) {
        auto row = std::make_shared<BalanceDataRow>();
        row->receivable = r;
        row->selectable = selectionMode_;
        // Matched by uuid and not by pointer or position, so the marks survive sorting and a
        // refreshed balance.
        row->selected = std::find(selected_.begin(), selected_.end(), r->receivableUuid()) != selected_.end();
        row->onSelect = [self](const QString& uuid) {
            if (self)
                self->toggleSelected(uuid);
        };
        // The captured pointer keeps the receivable alive for the tap even if data_ has been
        // replaced meanwhile.
        row->onTap = [self, r]() {
            if (self)
                self->openRow(r);
        };
        rows.push_back(row);
    }
    table_->setRows(rows);
}

void BalancesDataTable::openRow(const std::shared_ptr<Receivable>& receivable)
{
    // In selection mode a tap anywhere on the row does the same as its check box.
    if (selectionMode_) {
        toggleSelected(receivable->receivableUuid());
        return;
    }
    switch (receivable->type()) {
    case ReceivalbeType::invoice: {
        // The static cast relies on the type tag: a receivable of type invoice must really be a
        // UIInvoice.
        const auto* invoice = static_cast<const UIInvoice*>(receivable.get());
        // A voided invoice has no page to open from here, so the tap does nothing.
        if (invoice->voided)
            return;
        openInvoiceDetails(this, invoice->id);
        break;
    }
    case ReceivalbeType::payment:
        openPaymentDetails(this, bloc_, receivable->receivableId());
        break;
    case ReceivalbeType::appliedCredit:
        if (auto memo = std::dynamic_pointer_cast<UICreditMemo>(receivable))
            openCreditMemoDetails(this, bloc_, memo, data_ ? data_->customer : nullptr);
        break;
    }
}

void BalancesDataTable::openTypePicker()
{
    // The callbacks are made before the dialog exists, so they share a handle that is filled in
    // when showEditDialog returns.
    auto handle = std::make_shared<EditDialogHandle>();
    auto b = bloc_;
    // Shared by both callbacks, so that Done does not overwrite a type that was just tapped with
    // unpaid.
    auto picked = std::make_shared<bool>(false);
    const BalanceDataType shown = b->balance().balanceDataType().valueOr(BalanceDataType::unpaid);
    auto* picker = new BalanceDataTypePicker(shown, [b, handle, picked](BalanceDataType type) {
        *picked = true;
        handle->close();
        b->balance().selectBalanceDataType(type);
    });
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Type");
    // Done without a tap shows the unpaid invoices.
    options.onDone = [b, handle, picked]() {
        if (!*picked)
            b->balance().selectBalanceDataType(BalanceDataType::unpaid);
        handle->close();
    };
    *handle = showEditDialog(picker, this, std::move(options));
}

void BalancesDataTable::createPdfStatement()
{
    if (!data_)
        return;
    // The overlay is captured by both outcomes, so it closes on success and on failure, even when
    // the table is gone.
    auto overlay = showOverlayProgressDialog(this);
    QPointer<BalancesDataTable> self(this);
    createInvoicesReportPdf(*data_, account_)
        .then([overlay](rx::Unit) { overlay.close(); },
              [overlay, self](const rx::Error&) {
                  overlay.close();
                  if (self)
                      showPdfErrorDialog(self, QStringLiteral("Create PDF File Error"));
              });
}

// Works in two asynchronous stages: it loads the visits of the selected invoices, then creates the
// PDF from the balance, the account, those visits and the selected uuids.
void BalancesDataTable::createPdfReport()
{
    if (!data_ || selected_.empty())
        return;
    auto overlay = showOverlayProgressDialog(this);
    std::vector<int> visitIds;
    // Invoices without a visit add no id here, but their uuids still go to the PDF. With two
    // selected invoices of which one has a visit, one visit is loaded and two uuids are passed.
    for (const auto& invoice : data_->invoices)
        if (invoice && invoice->visitId && std::find(selected_.begin(), selected_.end(), invoice->uuid) != selected_.end())
            visitIds.push_back(*invoice->visitId);
    QStringList uuids;
    for (const auto& u : selected_)
        uuids << u;
    // Holds on to the balance the selection was made from, since data_ may be replaced while the
    // visits load.
    const auto data = data_;
    QPointer<BalancesDataTable> self(this);
    // Used for both stages, so a failed load and a failed PDF end the same way.
    auto fail = [overlay, self](const rx::Error&) {
        overlay.close();
        if (self)
            showPdfErrorDialog(self, QStringLiteral("Create PDF File Error"));
    };
    bloc_->visits().getFullVisitsByIds(visitIds).then(
        [overlay, self, data, uuids, fail](const std::optional<std::vector<std::shared_ptr<UIVisit>>>& visits) {
            // If the table is gone once the visits arrive, the report is dropped and just the
            // overlay is closed.
            if (!self) {
                overlay.close();
                return;
            }
            // A default account stands in when none has arrived, and missing visits count as an
            // empty list.
            const accounts::Account account = self->account_ ? *self->account_ : accounts::Account();
            createInvoicesPdf(*data, account, visits.value_or(std::vector<std::shared_ptr<UIVisit>>()), uuids)
                .then([overlay](rx::Unit) { overlay.close(); }, fail);
        },
        fail);
}

} // namespace olp
