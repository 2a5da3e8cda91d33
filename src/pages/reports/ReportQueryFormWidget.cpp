/*
 * Edits the query with plain Qt form controls and passes each choice to the reports bloc. The
 * constructor lays out the controls, connects them to bloc actions and then listens to the bloc's
 * streams, which fill the lists; the buttons do not write into the lists themselves. One field box
 * serves both columns and filters, while the group, subtotal and order boxes offer the columns
 * already in the view. Boxes and the vectors behind them (models_, fields_, view_) are filled in
 * the same order, so an index in one is an index in the other.
 */
#include "pages/reports/ReportQueryFormWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "pages/reports/ReportsPageRules.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// The aggregations a column of the type offers, as select operator numbers.
std::vector<int> aggregationsOf(const QString& type)
{
    // The order of the numbers is the order in the operator box, and 0 comes first for each type,
    // so it is preselected when the box is filled. For "money" operator 6 stands in fourth place,
    // at index 3, which is why the number travels as item data and is not taken from the index.
    if (type == QLatin1String("number") || type == QLatin1String("money") || type == QLatin1String("cents") ||
        type == QLatin1String("percent"))
        return {0, 1, 2, 6, 3, 4, 5};
    if (type == QLatin1String("duration"))
        return {0, 1, 3, 4, 5};
    if (type == QLatin1String("date") || type == QLatin1String("datetime") || type == QLatin1String("time"))
        return {0, 3, 4};
    if (type == QLatin1String("bool"))
        return {0, 7, 8};
    // A type not named above, an empty one included, still gets operator 0, so its field can be
    // added.
    return {0};
}

// The object name is how a button can be found from outside, since the form keeps no member for
// it.
QPushButton* formButton(const QString& text, const char* name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Acts on the row selected at the time of the click; currentRow() is -1 when there is none, and
// the click does nothing. The list is the context object of the connection, so the handler goes
// away with it.
QPushButton* removeButton(QListWidget* list, std::function<void(int)> remove, const char* name)
{
    auto* b = formButton(QStringLiteral("Remove"), name);
    QObject::connect(b, &QPushButton::clicked, list, [list, remove]() {
        if (list->currentRow() >= 0)
            remove(list->currentRow());
    });
    return b;
}

// Asks for the selected row to be moved by step, -1 for up and 1 for down. In a list of three, row
// 2 moved down would land on 3, which is not below count(), so the click is ignored. Without a
// selection the first test already fails.
QPushButton* moveButton(QListWidget* list, int step, std::function<void(int, int)> move, const char* name)
{
    auto* b = formButton(step < 0 ? QStringLiteral("Up") : QStringLiteral("Down"), name);
    QObject::connect(b, &QPushButton::clicked, list, [list, step, move]() {
        const int at = list->currentRow();
        if (at >= 0 && at + step >= 0 && at + step < list->count())
            move(at, at + step);
    });
    return b;
}

} // namespace

ReportQueryFormWidget::ReportQueryFormWidget(std::shared_ptr<ReportsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("reportQueryForm"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 8, 16, 8);

    auto* sourceRow = new QFormLayout();
    source_ = new QComboBox();
    source_->setObjectName(QStringLiteral("reportSource"));
    sourceRow->addRow(QStringLiteral("Data"), source_);
    limit_ = new QSpinBox();
    limit_->setObjectName(QStringLiteral("reportLimit"));
    limit_->setRange(1, 1000000);
    sourceRow->addRow(QStringLiteral("Limit"), limit_);
    col->addLayout(sourceRow);

    // Columns.
    auto* columnsBox = new QGroupBox(QStringLiteral("Display"));
    auto* cl = new QVBoxLayout(columnsBox);
    auto* pick = new QHBoxLayout();
    field_ = new QComboBox();
    field_->setObjectName(QStringLiteral("reportField"));
    operator_ = new QComboBox();
    operator_->setObjectName(QStringLiteral("reportOperator"));
    auto* addColumn = formButton(QStringLiteral("Add"), "addReportColumn");
    pick->addWidget(field_, 2);
    pick->addWidget(operator_, 1);
    pick->addWidget(addColumn);
    cl->addLayout(pick);
    columns_ = new QListWidget();
    columns_->setObjectName(QStringLiteral("reportColumns"));
    columns_->setMaximumHeight(110);
    cl->addWidget(columns_);
    auto* columnActions = new QHBoxLayout();
    columnActions->addWidget(moveButton(columns_, -1, [this](int a, int b) { bloc_->moveViewItem(a, b); }, "columnUp"));
    columnActions->addWidget(moveButton(columns_, 1, [this](int a, int b) { bloc_->moveViewItem(a, b); }, "columnDown"));
    columnActions->addWidget(removeButton(columns_, [this](int i) { bloc_->removeViewItem(i); }, "removeColumn"));
    columnActions->addStretch(1);
    cl->addLayout(columnActions);
    columnsError_ = ZizidTheme::label(QStringLiteral("Add Data to Display "), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kBrand)));
    columnsError_->setObjectName(QStringLiteral("columnsError"));
    columnsError_->hide();
    cl->addWidget(columnsError_);
    col->addWidget(columnsBox);

    // Filters.
    auto* filtersBox = new QGroupBox(QStringLiteral("Filters"));
    auto* fl = new QVBoxLayout(filtersBox);
    auto* fpick = new QHBoxLayout();
    filterOperator_ = new QComboBox();
    filterOperator_->setObjectName(QStringLiteral("filterOperator"));
    for (int n = 0; n <= 8; ++n)
        filterOperator_->addItem(filterOperatorName(n), n);
    // The items were added from 0 upward, so index 5 is operator number 5.
    filterOperator_->setCurrentIndex(5);
    filterValue_ = new QLineEdit();
    filterValue_->setObjectName(QStringLiteral("filterValue"));
    filterValue_->setPlaceholderText(QStringLiteral("Value (several separated by \",\")"));
    auto* asParameter = new QCheckBox(QStringLiteral("Parameter"));
    asParameter->setObjectName(QStringLiteral("filterAsParameter"));
    auto* addFilter = formButton(QStringLiteral("Add Filter"), "addReportFilter");
    fpick->addWidget(filterOperator_, 1);
    fpick->addWidget(filterValue_, 2);
    fpick->addWidget(asParameter);
    fpick->addWidget(addFilter);
    // Tells the user that the filter has no field box of its own: addSelectedFilter() takes the
    // field from the "Display" box.
    fl->addWidget(ZizidTheme::label(QStringLiteral("On the field chosen above"), ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey600))));
    fl->addLayout(fpick);
    filters_ = new QListWidget();
    filters_->setObjectName(QStringLiteral("reportFilters"));
    filters_->setMaximumHeight(90);
    fl->addWidget(filters_);
    fl->addWidget(removeButton(filters_, [this](int i) { bloc_->removeReportFilter(i); }, "removeFilter"), 0, Qt::AlignLeft);
    col->addWidget(filtersBox);

    // Grouping of the result, its sub-total and the order.
    auto* groupsBox = new QGroupBox(QStringLiteral("Group and order"));
    auto* gl = new QFormLayout(groupsBox);
    auto* gpick = new QHBoxLayout();
    groupColumn_ = new QComboBox();
    groupColumn_->setObjectName(QStringLiteral("groupColumn"));
    auto* addGroup = formButton(QStringLiteral("Add Group"), "addReportGroup");
    gpick->addWidget(groupColumn_, 1);
    gpick->addWidget(addGroup);
    gl->addRow(QStringLiteral("Subgroups"), gpick);
    groups_ = new QListWidget();
    groups_->setObjectName(QStringLiteral("reportGroups"));
    groups_->setMaximumHeight(70);
    auto* gbox = new QVBoxLayout();
    gbox->addWidget(groups_);
    // The list shows column names, but the bloc removes by title, so the row is looked up in the
    // bloc's titles at the time of the click. The size check covers a row that no longer has a
    // title.
    gbox->addWidget(removeButton(groups_, [this](int i) {
        const auto titles = bloc_->currentGroupTitles();
        if (i < titles.size())
            bloc_->removeColumnGroupTitle(titles[i]);
    }, "removeGroup"), 0, Qt::AlignLeft);
    gl->addRow(QString(), gbox);
    subtotal_ = new QComboBox();
    subtotal_->setObjectName(QStringLiteral("subtotalColumn"));
    gl->addRow(QStringLiteral("Subtotal"), subtotal_);
    auto* opick = new QHBoxLayout();
    orderColumn_ = new QComboBox();
    orderColumn_->setObjectName(QStringLiteral("orderColumn"));
    auto* asc = formButton(QStringLiteral("ASC"), "orderAscending");
    auto* desc = formButton(QStringLiteral("DESC"), "orderDescending");
    opick->addWidget(orderColumn_, 1);
    opick->addWidget(asc);
    opick->addWidget(desc);
    gl->addRow(QStringLiteral("Order"), opick);
    orders_ = new QListWidget();
    orders_->setObjectName(QStringLiteral("reportOrders"));
    orders_->setMaximumHeight(60);
    auto* obox = new QVBoxLayout();
    obox->addWidget(orders_);
    obox->addWidget(removeButton(orders_, [this](int i) { bloc_->removeOrder(i); }, "removeOrder"), 0, Qt::AlignLeft);
    gl->addRow(QString(), obox);
    col->addWidget(groupsBox);
    col->addStretch(1);

    // activated() fires only for a choice made by the user, so the setCurrentIndex() calls in the
    // stream listeners below do not select the model once more.
    connect(source_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(models_.size()))
            bloc_->selectReportModel(models_[static_cast<std::size_t>(index)].reportData.reportType);
    });
    // currentIndexChanged() also fires when code changes the box. That is wanted here: the
    // operators must fit the field after a refill too.
    connect(field_, &QComboBox::currentIndexChanged, this, [this]() { fillOperators(); });
    connect(addColumn, &QPushButton::clicked, this, [this]() { addSelectedColumn(); });
    // The check box is cleared after the filter is added, because addSelectedFilter() reads it. A
    // tick thus counts for one filter only.
    connect(addFilter, &QPushButton::clicked, this, [this, asParameter]() {
        addSelectedFilter();
        asParameter->setChecked(false);
    });
    connect(addGroup, &QPushButton::clicked, this, [this]() { addSelectedGroup(); });
    // The setValue() in the preset name listener fires this signal as well. Comparing with the
    // bloc's own limit keeps a value that came from there from being sent back as a change.
    connect(limit_, &QSpinBox::valueChanged, this, [this](int v) {
        if (v != bloc_->getLimit())
            bloc_->changeLimit(v);
    });
    // The "None" row carries an empty string as its data, so choosing it sends an empty title.
    connect(subtotal_, &QComboBox::activated, this, [this](int index) {
        bloc_->changeColumnSubtotalTitle(subtotal_->itemData(index).toString());
    });
    // The order box is filled from view_ row by row, so its index picks the column; the bounds
    // check covers an empty box, whose index is -1. Direction 1 is ascending and 0 descending, the
    // same reading as in the order listener below.
    auto addOrder = [this](int direction) {
        const int i = orderColumn_->currentIndex();
        if (i < 0 || i >= static_cast<int>(view_.size()))
            return;
        const auto& v = view_[static_cast<std::size_t>(i)];
        bloc_->addOrder(UIReportOrder{v.fieldName, v.grpcName, direction});
    };
    connect(asc, &QPushButton::clicked, this, [addOrder]() { addOrder(1); });
    connect(desc, &QPushButton::clicked, this, [addOrder]() { addOrder(0); });

    // Models and data can arrive in either order, so both listeners look for the match. The index
    // is set to -1 first because adding an item to an empty box selects it; without a match the
    // box then stays blank instead of naming a wrong source. Types are compared without regard to
    // case.
    bloc_->uiReportModels().listen(this, [this](const std::vector<UIReportModel>& models) {
        models_ = models;
        source_->clear();
        for (const auto& m : models_)
            source_->addItem(m.name);
        source_->setCurrentIndex(-1);
        for (int i = 0; i < static_cast<int>(models_.size()); ++i)
            if (models_[static_cast<std::size_t>(i)].reportData.reportType.toLower() == data_.reportType.toLower())
                source_->setCurrentIndex(i);
    });
    bloc_->data().listen(this, [this](const ReportData& d) {
        // Must be stored before fillFields(), which takes the tables from data_.
        data_ = d;
        for (int i = 0; i < static_cast<int>(models_.size()); ++i)
            if (models_[static_cast<std::size_t>(i)].reportData.reportType.toLower() == d.reportType.toLower())
                source_->setCurrentIndex(i);
        fillFields();
    });
    // The three boxes below the column list offer view columns, so they are refilled together with
    // it. view_ is replaced first, as adding an order reads the column from there by index.
    bloc_->view().listen(this, [this](const std::vector<UIReportView>& v) {
        view_ = v;
        columns_->clear();
        groupColumn_->clear();
        orderColumn_->clear();
        const QString subtotal = bloc_->currentSubtotalTitle();
        subtotal_->clear();
        subtotal_->addItem(QStringLiteral("None"), QString());
        for (const auto& c : v) {
            columns_->addItem(reportspage::viewLabel(c));
            groupColumn_->addItem(c.fieldName, c.grpcName);
            orderColumn_->addItem(c.fieldName, c.grpcName);
            subtotal_->addItem(c.fieldName, c.grpcName);
        }
        // findData() gives -1 when the subtotal column is not in the view; max() turns that into
        // 0, the "None" row.
        subtotal_->setCurrentIndex(std::max(0, subtotal_->findData(subtotal)));
    });
    bloc_->filters().listen(this, [this](const std::vector<UIReportFilter>& list) {
        filters_->clear();
        for (const auto& f : list)
            filters_->addItem(reportspage::filterLabel(f) + (f.asParameter ? QStringLiteral(" (parameter)") : QString()));
    });
    bloc_->columnGroupTitles().listen(this, [this](const QStringList& titles) {
        groups_->clear();
        for (const auto& t : titles) {
            // A title is the grpcName of a column, and the readable name comes from the view. If
            // no column has that address, the address itself is shown.
            QString name = t;
            for (const auto& c : view_)
                if (c.grpcName == t)
                    name = c.fieldName;
            groups_->addItem(name);
        }
    });
    bloc_->order().listen(this, [this](const std::vector<UIReportOrder>& list) {
        orders_->clear();
        for (const auto& o : list)
            orders_->addItem(o.fieldName + (o.order == 0 ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
    });
    // The message follows the errors both ways: it shows while no_view is in the list and hides
    // with the next list that lacks it.
    bloc_->errors().listen(this, [this](const std::vector<ReportErrors>& errors) {
        columnsError_->setVisible(std::find(errors.begin(), errors.end(), ReportErrors::no_view) != errors.end());
    });
    // The name itself is not used. Its change is the cue to read the limit again from the bloc.
    bloc_->presetName().listen(this, [this](const QString&) { limit_->setValue(bloc_->getLimit()); });
}

// The fields of all tables form one flat list: with tables of 3 and 2 fields, the first field of
// the second table has index 3. Each field goes into fields_ before its item is added, because the
// first addItem() selects that item and so calls fillOperators(), which looks the field up by
// index.
void ReportQueryFormWidget::fillFields()
{
    fields_.clear();
    field_->clear();
    if (data_.items) {
        for (const auto& t : *data_.items) {
            const auto table = UIReportDataItem::fromGrpc(t);
            for (const auto& f : table.fields) {
                fields_.push_back(f);
                field_->addItem(table.name + QLatin1Char(' ') + f.name);
            }
        }
    }
    // Called once more so that the operator box is also right when the refill changed no index, as
    // with data that has no fields.
    fillOperators();
}

// Since the box is filled anew, choosing another field puts the operator back to the first of its
// list, 0.
void ReportQueryFormWidget::fillOperators()
{
    operator_->clear();
    const auto* f = selectedField();
    if (!f)
        return;
    for (int n : aggregationsOf(f->type))
        operator_->addItem(selectOperatorName(n), n);
}

// Null while no field is selected, so callers must check. The pointer leads into fields_ and is
// good only until the next fillFields().
const UIReportTableField* ReportQueryFormWidget::selectedField() const
{
    const int i = field_->currentIndex();
    if (i < 0 || i >= static_cast<int>(fields_.size()))
        return nullptr;
    return &fields_[static_cast<std::size_t>(i)];
}

void ReportQueryFormWidget::addSelectedColumn()
{
    const auto* f = selectedField();
    if (!f)
        return;
    UIReportView v;
    // The box text holds both table and field, so a field "Total" of a table "Orders" becomes the
    // column "Orders Total". The address in grpcName is what the group, order and subtotal boxes
    // carry as data.
    v.fieldName = field_->currentText();
    v.grpcName = f->grpcFieldName();
    v.type = f->type;
    v.inversed = f->inverse;
    // With nothing selected in the operator box its data is invalid, and operator 0 is used.
    const int n = operator_->currentData().isValid() ? operator_->currentData().toInt() : 0;
    v.op = Operator{selectOperatorName(n), n};
    bloc_->addViewItem(v);
}

void ReportQueryFormWidget::addSelectedFilter()
{
    const auto* f = selectedField();
    if (!f)
        return;
    UIReportFilter filter;
    const int n = filterOperator_->currentData().toInt();
    filter.op = Operator{filterOperatorName(n), n};
    filter.fieldName = field_->currentText();
    filter.grpcName = f->grpcFieldName();
    const QString text = filterValue_->text();
    // A comma makes the text a list: "a, b,,c" gives a, b and c, since pieces are trimmed and
    // empty ones dropped. "a," is a list as well, with the single entry a. Blank text sets neither
    // value nor values, which leaves a filter of field and operator alone.
    if (text.contains(QLatin1Char(','))) {
        QStringList values;
        for (const auto& piece : text.split(QLatin1Char(',')))
            if (!piece.trimmed().isEmpty())
                values << piece.trimmed();
        filter.values = values;
    } else if (!text.trimmed().isEmpty()) {
        filter.value = text.trimmed();
    }
    // The check box is a local of the constructor, not a member, so it is looked up by object
    // name. If the name changed there and not here, the tick would be ignored without a message.
    if (auto* p = findChild<QCheckBox*>(QStringLiteral("filterAsParameter")))
        filter.asParameter = p->isChecked();
    bloc_->addReportFilter(filter);
    filterValue_->clear();
}

// The address is empty when the box holds no column, and then nothing is added. A column that is
// already a subgroup is not added a second time.
void ReportQueryFormWidget::addSelectedGroup()
{
    const QString address = groupColumn_->currentData().toString();
    if (!address.isEmpty() && !bloc_->currentGroupTitles().contains(address))
        bloc_->addColumnGroupTitle(address);
}

} // namespace olp
