/*
 * Lays out the grouped report result as a paginated table and turns taps on its cells into record
 * pages or cell editors. The constructor's listeners store what the bloc publishes, and nearly all
 * of them start a zero-length timer, so a burst of changes ends in one build(). That method hands
 * the stored input to the table rules with a callback that attaches the cell actions, creates the
 * table widget once and later only swaps its data. Taps keep a column with a text or a result row,
 * which openLink() and editSource() resolve when the tap comes.
 */
#include "pages/reports/ReportTableViewWidget.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "pages/reports/ReportLinkRules.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/PaginatedZizidDataTable.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

using OpenRecordSlot = const PageOpeners::OpenRecord*;

// The opener slot of a kind of record; none for a kind that opens no page (visits open
// through the visit slots).
OpenRecordSlot slotOf(const PageOpeners& o, reportlink::LinkKind kind)
{
    // The result points into o and is good only as long as o is. A non-null slot may still hold an
    // empty function, so callers test both the pointer and what it points to.
    switch (kind) {
    case reportlink::LinkKind::pointOfSale:
        return &o.openPointOfSale;
    case reportlink::LinkKind::product:
        return &o.openProduct;
    case reportlink::LinkKind::route:
        return &o.openRoute;
    case reportlink::LinkKind::customer:
        return &o.openCustomer;
    case reportlink::LinkKind::invoice:
        return &o.openInvoice;
    case reportlink::LinkKind::payment:
        return &o.openPayment;
    case reportlink::LinkKind::tax:
        return &o.openTax;
    case reportlink::LinkKind::warehouse:
        return &o.openWarehouse;
    case reportlink::LinkKind::visit:
    case reportlink::LinkKind::none:
        break;
    }
    return nullptr;
}

ZizidCellStyle linkStyle()
{
    ZizidCellStyle s;
    s.color = ZizidTheme::kLinkBlue;
    return s;
}

} // namespace

ReportTableViewWidget::ReportTableViewWidget(std::shared_ptr<ReportsBloc> bloc, std::shared_ptr<VisitsBloc> visits, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), visits_(std::move(visits))
{
    setObjectName(QStringLiteral("reportTableView"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    // Interval 0 fires once control returns to the event loop, so five settings changed in one
    // pass give one build.
    rebuild_.setSingleShot(true);
    rebuild_.setInterval(0);
    connect(&rebuild_, &QTimer::timeout, this, [this]() { build(); });
    // The table follows the window's width 500 ms after the last resize.
    resized_.setSingleShot(true);
    resized_.setInterval(500);
    connect(&resized_, &QTimer::timeout, this, [this]() { build(); });

    // A new view is only stored; it takes effect with the next build, which another listener or a
    // resize starts.
    bloc_->query().view().listen(this, [this](const std::vector<UIReportView>& v) { input_.columns = v; });
    bloc_->results().groupedResult().listen(this, [this](const GroupedReport& g) {
        input_.grouped = g;
        hasGrouped_ = true;
        scheduleBuild();
    });
    bloc_->layout().columnGroupTitles().listen(this, [this](const QStringList& t) {
        input_.groupTitles = t;
        scheduleBuild();
    });
    bloc_->layout().columnSubtotalTitle().listen(this, [this](const QString& t) {
        input_.subtotalTitle = t;
        scheduleBuild();
    });
    bloc_->layout().columnSubaverageTitle().listen(this, [this](const QString& t) {
        input_.subaverageTitle = t;
        scheduleBuild();
    });
    bloc_->layout().notesColumn().listen(this, [this](bool on) {
        input_.notesColumn = on;
        scheduleBuild();
    });
    bloc_->results().isEditMode().listen(this, [this](bool on) {
        editMode_ = on;
        scheduleBuild();
    });
    bloc_->query().data().listen(this, [this](const ReportData& d) {
        input_.fields = reportrules::fieldModels(d.items);
        scheduleBuild();
    });
}

void ReportTableViewWidget::scheduleBuild()
{
    rebuild_.start();
}

void ReportTableViewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Before the first table there is nothing to refit. Each start() restarts the wait: resizes at
    // 0, 200 and 400 ms give one build at 900 ms.
    if (table_)
        resized_.start();
}

void ReportTableViewWidget::build()
{
    // The settings listeners may fire before any grouped result has come; until then there is
    // nothing to lay out.
    if (!hasGrouped_)
        return;
    // Cell actions, given as each row is made: editors in result-edit mode, links for
    // entity cells.
    QPointer<ReportTableViewWidget> self(this);
    // The mode is copied into the callback, so the rows of one table agree on it; a change of mode
    // schedules a new table.
    const bool editing = editMode_;
    auto decorate = [self, editing](ZizidDataRow& row, const reporttable::CellSources& sources) {
        for (std::size_t c = 0; c < row.cells.size() && c < sources.size(); ++c) {
            const auto& source = sources[c];
            if (!source)
                continue;
            auto& cell = row.cells[c];
            // Tested before the edit mode, so an entity cell keeps its link while editing and gets
            // no editor tap.
            if (source->type == QLatin1String("entity")) {
                const QString column = source->column;
                const QString text = source->rawText;
                const auto kind = reportlink::kindOf(column);
                const auto& o = pageOpeners();
                const OpenRecordSlot slot = slotOf(o, kind);
                // No tap without the page's slot, nor without an id.
                const bool canOpen = kind == reportlink::LinkKind::visit ? static_cast<bool>(o.openVisit) : slot && *slot;
                // An entity cell that cannot open still gets its shown name, but neither the link
                // colour nor a tap. For a visit slotOf() gives null, which is why openVisit is
                // tested instead.
                const bool open = canOpen && reportlink::idOf(text).has_value();
                // The shown name, with the whole text for the exports.
                cell = ZizidDataCell::showing(reportlink::shownText(kind, text), cell.text, open ? std::optional(linkStyle()) : std::nullopt);
                if (open)
                    cell.onTap = [self, column, text]() {
                        if (self)
                            self->openLink(column, text);
                    };
            } else if (editing) {
                // The tap keeps the row index and the column address rather than the value, so
                // editSource() reads the result as it is at that moment.
                const int resultRow = source->resultRow;
                const QString column = source->column;
                cell.onTap = [self, resultRow, column]() {
                    if (self)
                        self->editSource(resultRow, column);
                };
            }
        }
    };
    auto table = reporttable::build(input_, decorate);
    // The next build of the same rows sums from the numbers this one read.
    input_.numbers = table.numbers;
    // Without shown columns the previous table, its widget and the build count stay as they are.
    if (table.shownColumns.empty())
        return;
    // Moved only after the numbers and columns were read from it; from here on table_ holds the
    // data.
    table_ = std::move(table);
    ++builds_;
    if (!widget_) {
        // As wide as the page, and no longer than its rows.
        PaginatedZizidDataTableOptions options;
        options.padLastPage = false;
        options.fillsWidth = true;
        widget_ = new PaginatedZizidDataTable(table_->data, options);
        widget_->setObjectName(QStringLiteral("reportTable"));
        layout_->addWidget(widget_);
    } else {
        widget_->setData(table_->data);
    }
    // The page scrolls, not the table: the view is as high as the table with its pager.
    widget_->layout()->activate();
    // The layout is activated first so that the hints already reflect the new rows. The larger one
    // wins: a hint of 640 and a minimum of 480 give 640.
    setMinimumHeight(std::max(widget_->sizeHint().height(), widget_->minimumSizeHint().height()));
}

void ReportTableViewWidget::openLink(const QString& column, const QString& text)
{
    const auto id = reportlink::idOf(text);
    if (!id)
        return;
    const auto kind = reportlink::kindOf(column);
    if (kind == reportlink::LinkKind::visit) {
        if (!visits_)
            return;
        // The full visit loads first; its pick order is asked for as its page opens.
        QPointer<ReportTableViewWidget> self(this);
        visits_->opening().uiVisitById(*id).then([self](const std::shared_ptr<UIVisit>& visit) {
            // The load ends later, so the widget, the visit and the opener are all checked again
            // here.
            const auto& o = pageOpeners();
            if (!self || !visit || !o.openVisit)
                return;
            if (o.loadVisitPickOrder)
                o.loadVisitPickOrder(visit);
            o.openVisit(self, visit);
        });
        return;
    }
    const OpenRecordSlot slot = slotOf(pageOpeners(), kind);
    if (slot && *slot)
        (*slot)(this, *id);
}

void ReportTableViewWidget::editCell(int row, int column)
{
    if (!table_ || !table_->sourcesOf)
        return;
    // Maps the table cell back to its place in the result; a cell without a source has nothing to
    // edit.
    const auto sources = table_->sourcesOf(row);
    if (column < 0 || column >= static_cast<int>(sources.size()) || !sources[static_cast<std::size_t>(column)])
        return;
    editSource(sources[static_cast<std::size_t>(column)]->resultRow, sources[static_cast<std::size_t>(column)]->column);
}

void ReportTableViewWidget::editSource(int resultRow, const QString& columnAddress)
{
    // The result may have been replaced since the table was built, so the index is checked against
    // the current rows: index 12 is refused when there are 12.
    const auto rows = bloc_->results().currentResult();
    if (!rows || resultRow < 0 || resultRow >= static_cast<int>(rows->size()))
        return;
    const Value* value = (*rows)[static_cast<std::size_t>(resultRow)].fields.find(columnAddress);
    if (!value)
        return;
    // The editor starts from the text the cell shows (a date with its year, in local time).
    reporttable::CellSource source{resultRow, columnAddress, value->type, reportrules::shownCellText(*value)};
    auto* editor = new QWidget();
    auto* line = new QHBoxLayout(editor);
    auto* field = new QLineEdit(source.rawText);
    field->setObjectName(QStringLiteral("reportCellEditor"));
    field->setMinimumWidth(200);
    line->addWidget(field);
    // onDone has to close a dialog that does not exist yet; the shared handle is filled once
    // showEditDialog() returns.
    auto handle = std::make_shared<EditDialogHandle>();
    QPointer<ReportTableViewWidget> self(this);
    QPointer<QLineEdit> text(field);
    EditDialogOptions options;
    options.titleText = QStringLiteral("Edit");
    options.height = 200;
    options.onDone = [self, text, handle, source]() {
        if (!self || !text)
            return;
        // changeCellData() gets only the text, so the position it applies to must be set before
        // it.
        TablePosition at;
        at.resultRow = source.resultRow;
        at.column = source.column;
        at.path = self->table_ ? self->table_->path : QStringList();
        self->bloc_->results().inTablePosition(at);
        const bool stored = self->bloc_->results().changeCellData(text->text());
        handle->close();
        if (!stored)
            showErrorDialog(QStringLiteral("Error. Please check typed data"), self);
    };
    *handle = showEditDialog(editor, this, options);
    field->setFocus();
}

} // namespace olp
