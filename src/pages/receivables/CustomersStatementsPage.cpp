/*
 * Shows customers' balances and credits for one statement date, and e-mails the chosen statements
 * or makes a PDF of them. The bloc owns the date, the search and the data: the toolbar controls
 * only send wishes to it, and its streams call back into the page. User actions such as sorting,
 * ticking or switching selection mode change a member and then call rebuild(), which derives
 * button visibility, titles and rows from the members. Row and title callbacks lead back to those
 * same methods, so no widget holds selection or sort state of its own.
 */
#include "pages/receivables/CustomersStatementsPage.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "documents/CustomerStatementPdf.h"
#include "models/Money.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/ZizidAppBar.h"
#include "ui/ZizidNotification.h"
#include "ui/dates/DateFields.h"
#include "ui/shell/PageOpeners.h"
#include "ui/table/AppTable.h"
#include "ui/table/SortArrow.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/DetailsPageCheckbox.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

QPushButton* statementsTextAction(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 15px; padding: 4px 8px; }")));
    return b;
}

QPushButton* statementsFilledAction(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 8px; padding: 7px 12px; font-size: 14px; }")));
    return b;
}

// The round selection box of a row or of the header; a click reports the wish to `onToggle`.
QWidget* statementsCheckBox(bool on, const QString& name, std::function<void()> onToggle, QWidget* parent)
{
    auto* box = new DetailsPageCheckbox(on, std::move(onToggle), parent);
    box->setObjectName(name);
    return box;
}

// Takes the calendar day the user sees locally and stamps it as midnight UTC, the same form the
// picker callback below gives a picked day. At 23:30 on 5 March in a UTC-5 zone this gives 5 March
// 00:00 UTC, although the UTC date is already 6 March.
QDateTime statementsToday()
{
    return QDateTime(Platform::instance().clock().now().toLocalTime().date(), QTime(0, 0), Qt::UTC);
}

// One statement as a table row. data() describes the cells as texts and widget builders; the
// builders capture copies instead of `this`, so they do not depend on the row object staying
// alive. A statement may have no customer, and each cell has to cope with that.
class CustomersStatementRow : public AppTableGroup {
public:
    CustomerStatement statement;
    // True adds the leading check box cell; it must agree with the page's extra title cell, or
    // titles and cells would be shifted by one column.
    bool selectable = false;
    bool selected = false;
    // Both callbacks may be left empty; the cells test them before calling.
    std::function<void(int)> onSelect;
    std::function<void(const std::shared_ptr<UICustomer>&)> onOpen;

    std::vector<AppTableItem> data() const override
    {
        std::vector<AppTableItem> items;
        const auto customer = statement.customer;
        if (selectable) {
            auto select = onSelect;
            const bool on = selected;
            items.push_back(AppTableItem::childItem(
                [customer, select, on](QWidget* parent) -> QWidget* {
                    // An empty widget stands in for the box, so that the cells after it keep their
                    // columns.
                    if (!customer)
                        return new QWidget(parent);
                    const int id = customer->id;
                    return statementsCheckBox(on, QStringLiteral("rowCheck"), [select, id]() {
                        if (select)
                            select(id);
                    }, parent);
                },
                1));
        }
        const QString title = customer ? customer->title : QString();
        const QString code = customer ? customer->code : QString();
        items.push_back(AppTableItem::childItem(
            [title, code](QWidget* parent) -> QWidget* {
                auto* box = new QWidget(parent);
                auto* col = new QVBoxLayout(box);
                col->setContentsMargins(0, 0, 0, 0);
                col->setSpacing(0);
                col->addWidget(ZizidTheme::label(title, ZizidTheme::bodyText(14, 500, Qt::black), box));
                col->addWidget(ZizidTheme::label(code, ZizidTheme::bodyText(11, 400, QColor(ZizidTheme::kGrey)), box));
                return box;
            },
            10));
        items.push_back(AppTableItem::textItem(statementrules::emailCell(customer.get()), 10));
        // Balance and credit are held in hundredths. Dividing by 100.0 keeps the cents: 12345
        // becomes 123.45.
        items.push_back(AppTableItem::textItem(currencyText(statement.balance / 100.0), 3));
        items.push_back(AppTableItem::textItem(currencyText(statement.credit / 100.0), 3));
        auto open = onOpen;
        items.push_back(AppTableItem::childItem(
            [customer, open](QWidget* parent) -> QWidget* {
                if (!customer)
                    return new QWidget(parent);
                auto* arrow = new QPushButton(QStringLiteral("\u203A"), parent);
                arrow->setObjectName(QStringLiteral("openAccount"));
                arrow->setCursor(Qt::PointingHandCursor);
                arrow->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 22px; }"));
                // The arrow is also the context object of the connection, so the connection and
                // the captured customer pointer go away with the button.
                QObject::connect(arrow, &QPushButton::clicked, arrow, [customer, open]() {
                    if (open)
                        open(customer);
                });
                return arrow;
            },
            3));
        return items;
    }
};

} // namespace

// Builds all widgets first and subscribes last, because the listeners and rebuild() use the
// toolbar buttons, picker, labels and table without null checks.
CustomersStatementsPage::CustomersStatementsPage(std::shared_ptr<CustomersBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("customersStatementsPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#customersStatementsPage { background: $grey200; }")));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = ZizidTheme::label(QStringLiteral("Accounts Statements"), ZizidTheme::appText(20, Qt::black, 500), this);
    col->addWidget(new ZizidAppBar(options, this));

    auto* body = new QWidget(this);
    auto* bodyCol = new QVBoxLayout(body);
    bodyCol->setContentsMargins(16, 8, 16, 8);
    col->addWidget(body, 1);

    toolbar_ = new QWidget(body);
    auto* bar = new QHBoxLayout(toolbar_);
    bar->setContentsMargins(0, 0, 0, 0);
    selectButton_ = statementsTextAction(QStringLiteral("Select Customers"), QStringLiteral("selectCustomers"), toolbar_);
    connect(selectButton_, &QPushButton::clicked, this, [this]() { setSelectionMode(!selectionMode_); });
    bar->addWidget(selectButton_);
    bar->addStretch();
    emailButton_ = statementsFilledAction(QStringLiteral("Email Balance Statement"), QStringLiteral("emailStatements"), toolbar_);
    connect(emailButton_, &QPushButton::clicked, this, [this]() { emailStatements(); });
    bar->addWidget(emailButton_);
    pdfButton_ = statementsFilledAction(QStringLiteral("Create Balance Statement"), QStringLiteral("createStatementsPdf"), toolbar_);
    connect(pdfButton_, &QPushButton::clicked, this, [this]() { createStatementsPdf(); });
    bar->addWidget(pdfButton_);
    // Starts with empty inputs; the date listener below supplies the real ones, and rebuild()
    // keeps the picker hidden while the bloc has no date.
    dates_ = new AppMultiDatePicker(AppMultiDatePicker::Inputs(), toolbar_);
    dates_->setMinimumWidth(200);
    bar->addWidget(dates_);
    search_ = new QLineEdit(toolbar_);
    search_->setObjectName(QStringLiteral("statementsSearch"));
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    search_->setFixedWidth(200);
    // Each change of the text goes straight to the bloc, and the narrowed rows come back through
    // the filtered data stream. Emptying the field, also with its clear button, gives up the
    // keyboard focus.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        bloc_->statements().selectCustomersStatemetsDataSearchTerm(text);
        if (text.isEmpty())
            search_->clearFocus();
    });
    bar->addWidget(search_);
    toolbar_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    bodyCol->addWidget(toolbar_);

    waiting_ = new CircularProgressIndicator(body);
    bodyCol->addWidget(waiting_, 1, Qt::AlignCenter);
    empty_ = ZizidTheme::label(QStringLiteral("There is no data"), ZizidTheme::bodyText(16, 500, Qt::black), body);
    empty_->setObjectName(QStringLiteral("noStatements"));
    empty_->setAlignment(Qt::AlignCenter);
    bodyCol->addWidget(empty_, 1);
    AppTableOptions tableOptions;
    tableOptions.fillHeight = true;
    table_ = new AppTable({}, {}, tableOptions, body);
    bodyCol->addWidget(table_, 1);

    // The picker is restarted with fresh inputs for each date the bloc reports, because the label
    // and the previous and next steps are all computed from that `day`.
    bloc_->statements().customersStatemetsDataDateTime().listen(this, [this](const QDateTime& day) {
        AppMultiDatePicker::Inputs inputs;
        inputs.initialDates = {day};
        inputs.dateLabel = statementrules::statementDateLabel(day, statementsToday());
        inputs.modes = std::vector<AvailablePickerMode>{AvailablePickerMode::oneDay};
        inputs.showFastDate = false;
        inputs.navigationContext = this;
        // The callbacks share ownership of the bloc and do not touch the page.
        auto b = bloc_;
        // A step is exactly 24 hours from the captured day. For a UTC midnight, which has no clock
        // changes, that is the previous or next midnight: 10 March 00:00 gives 9 or 11 March
        // 00:00.
        inputs.onPrevious = [b, day]() { b->statements().selectCustomersStatementsDataDateTime(day.addSecs(-24 * 3600)); };
        inputs.onNext = [b, day]() { b->statements().selectCustomersStatementsDataDateTime(day.addSecs(24 * 3600)); };
        // An empty pick leaves the date alone. Otherwise only the calendar day of the first pick
        // counts; its time and zone are replaced by midnight UTC.
        inputs.onDaysPicked = [b](const std::vector<QDateTime>& picked) {
            if (!picked.empty())
                b->statements().selectCustomersStatementsDataDateTime(QDateTime(picked.front().date(), QTime(0, 0), Qt::UTC));
        };
        dates_->restart(inputs);
    });
    // data_ is still null here, so this first pass puts the page into its waiting state before the
    // data stream is subscribed to.
    rebuild();
    bloc_->statements().filteredCustomersStatemetsData().listen(this, [this](const CustomerStatementsState::SharedStatementData& data) {
        data_ = data;
        rebuild();
    });
}

// Leaving selection mode forgets the ticks, so the next round starts with nothing chosen; the
// flags must be reset before rebuild() reads them.
void CustomersStatementsPage::setSelectionMode(bool on)
{
    selectionMode_ = on;
    if (!on) {
        selected_.clear();
        allSelected_ = false;
    }
    rebuild();
}

// `column` is the number given to the title in rebuild() and is cast unchecked, so it has to be a
// value of StatementColumn. The direction flips on every call, also when the column changes: from
// the initial ascending customer order, sortBy(1) gives balances descending, and a second
// sortBy(1) gives them ascending.
void CustomersStatementsPage::sortBy(int column)
{
    sortColumn_ = static_cast<statementrules::StatementColumn>(column);
    ascending_ = !ascending_;
    rebuild();
}

// Adds the id if it is absent and removes it if present, so selected_ gets no duplicates here.
void CustomersStatementsPage::toggleSelected(int customerId)
{
    const auto it = std::find(selected_.begin(), selected_.end(), customerId);
    if (it == selected_.end())
        selected_.push_back(customerId);
    else
        selected_.erase(it);
    // Any single change clears the header box, even when it ticks the last open row; only
    // toggleAllSelected() sets that flag.
    allSelected_ = false;
    rebuild();
}

// Works on rows_, the rows now shown, so with a search active only the matching customers are
// ticked. The old selection is dropped in both directions: with ids {4} ticked and rows 4, 7 and 9
// shown, the first call gives {4, 7, 9} and the second gives none.
void CustomersStatementsPage::toggleAllSelected()
{
    allSelected_ = !allSelected_;
    selected_.clear();
    if (allSelected_)
        for (const auto& s : rows_)
            if (s.customer)
                selected_.push_back(s.customer->id);
    rebuild();
}

// Brings the whole page in line with the members. It is run after each change of state and
// replaces the titles and rows completely instead of patching them.
void CustomersStatementsPage::rebuild()
{
    // Splits the page into three states, of which exactly one widget shows: null data_ gives the
    // progress indicator, data without statements the "no data" label, and data with statements
    // the table.
    const bool hasRows = data_ && !data_->statements.empty();
    waiting_->setVisible(!data_);
    toolbar_->setVisible(data_ != nullptr);
    selectButton_->setVisible(hasRows);
    selectButton_->setText(selectionMode_ ? QStringLiteral("Cancel") : QStringLiteral("Select Customers"));
    // The two actions need selection mode and at least one ticked id; the e-mail button needs a
    // statement date in the bloc as well.
    const bool chosen = selectionMode_ && !selected_.empty();
    emailButton_->setVisible(chosen && bloc_->statements().customersStatemetsDataDateTime().hasValue());
    pdfButton_->setVisible(chosen && data_);
    dates_->setVisible(bloc_->statements().customersStatemetsDataDateTime().hasValue());
    empty_->setVisible(data_ && !hasRows);
    table_->setVisible(hasRows);

    // Sorts a copy, because data_ is shared with the bloc and its order must stay untouched. The
    // sorted copy is also what shownRows(), "select all" and the PDF work from.
    rows_ = data_ ? data_->statements : std::vector<CustomerStatement>();
    statementrules::sortStatements(rows_, sortColumn_, ascending_);

    std::vector<AppTableItem> titles;
    // Titles and rows keep callbacks inside the table. The guarded pointer turns null when the
    // page is destroyed, so a late call does nothing.
    QPointer<CustomersStatementsPage> self(this);
    if (selectionMode_) {
        const bool all = allSelected_;
        titles.push_back(AppTableItem::childItem(
            [self, all](QWidget* parent) -> QWidget* {
                return statementsCheckBox(all, QStringLiteral("allCheck"), [self]() {
                    if (self)
                        self->toggleAllSelected();
                }, parent);
            },
            1));
    }
    // Makes a title that sorts on click. The lambda itself uses locals by reference and is only
    // called within rebuild(), while the stored click handler copies the guarded pointer and the
    // column number.
    auto sortable = [&](const QString& text, int column, int flex) {
        AppTableItem title = AppTableItem::textItem(text, flex, [self, column]() {
            if (self)
                self->sortBy(column);
        });
        // Only the column sorted by carries an arrow.
        if (static_cast<int>(sortColumn_) == column)
            title.sorting = tableSortingFor(ascending_);
        return title;
    };
    titles.push_back(sortable(QStringLiteral("Customer"), 0, 10));
    titles.push_back(AppTableItem::textItem(QStringLiteral("Email"), 10));
    titles.push_back(sortable(QStringLiteral("Balance"), 1, 3));
    titles.push_back(sortable(QStringLiteral("Credit"), 2, 3));
    // The untitled cell sits over the arrow buttons. Title widths 10, 10, 3, 3, 3, with a leading
    // 1 in selection mode, repeat those in CustomersStatementRow::data() and have to be changed
    // together with them.
    titles.push_back(AppTableItem::textItem(QString(), 3));
    table_->setTitles(titles);

    AppTableRows rows;
    for (const auto& s : rows_) {
        auto row = std::make_shared<CustomersStatementRow>();
        row->statement = s;
        row->selectable = selectionMode_;
        // The tick is worked out anew from selected_ by customer id, so it survives re-sorting and
        // fresh data; a statement without a customer is never ticked.
        row->selected = s.customer && std::find(selected_.begin(), selected_.end(), s.customer->id) != selected_.end();
        row->onSelect = [self](int id) {
            if (self)
                self->toggleSelected(id);
        };
        row->onOpen = [self](const std::shared_ptr<UICustomer>& customer) {
            if (self)
                self->openCustomer(customer);
        };
        rows.push_back(row);
    }
    table_->setRows(rows);
}

void CustomersStatementsPage::openCustomer(const std::shared_ptr<UICustomer>& customer)
{
    if (!customer)
        return;
    // The page does not know the account page itself; it calls the registered opener, and if none
    // is set the click has no effect.
    if (const auto& open = pageOpeners().openCustomer)
        open(this, customer->id);
}

void CustomersStatementsPage::emailStatements()
{
    if (selected_.empty())
        return;
    QPointer<CustomersStatementsPage> self(this);
    // The answer arrives later, when the page may already be closed, hence the guarded pointer.
    bloc_->statements().sendCustomersStatements(selected_).then([self](bool ok) {
        // A failure was shown by the backend client.
        if (!ok || !self)
            return;
        // Static, so that the notification object outlives this callback and is the same one for
        // repeated sends.
        static ZizidNotification notification;
        notification.show(
            [](QWidget*) {
                auto* label = new QLabel(QStringLiteral("Emails with statements are sent"));
                label->setObjectName(QStringLiteral("statementsSentNotice"));
                label->setAlignment(Qt::AlignCenter);
                ZizidTheme::textStyle(16, QColor(Qt::black), 600).applyTo(label);
                return label;
            },
            self, 3);
    });
}

// Makes one PDF in two asynchronous steps: fetch the statement data for the ids, then write the
// document. The progress overlay covers both steps.
void CustomersStatementsPage::createStatementsPdf()
{
    std::vector<int> ids;
    // Walks the shown rows instead of selected_, so the ids follow the table's sort order and not
    // the order of ticking. Rows sorted 9, 4, 7 with 4 and 9 ticked give {9, 4}.
    for (const auto& s : rows_)
        if (s.customer && std::find(selected_.begin(), selected_.end(), s.customer->id) != selected_.end())
            ids.push_back(s.customer->id);
    if (ids.empty())
        return;
    auto overlay = showOverlayProgressDialog(this);
    QPointer<CustomersStatementsPage> self(this);
    // Closes the overlay before testing the page, so it goes away even if the page is gone; only
    // the error dialog needs the page.
    auto fail = [overlay, self]() {
        overlay.close();
        if (self)
            showPdfErrorDialog(self, QStringLiteral("Create PDF File Error"));
    };
    // Read before the request starts, so the PDF uses the account current at the click. It is null
    // when the bloc has none.
    const auto account = bloc_->account().valueOr(nullptr);
    bloc_->statements().getCustomersStatementData(ids).then([overlay, fail, account](const CustomerStatementsState::SharedStatementData& data) {
        if (!data) {
            fail();
            return;
        }
        createCustomersStatementPdf(*data, account).then([overlay](rx::Unit) { overlay.close(); }, [fail](const rx::Error&) { fail(); });
    });
}

} // namespace olp
