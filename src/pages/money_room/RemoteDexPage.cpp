/*
 * Shows the remote DEX reads of one day in a table that can be sorted, searched and narrowed by
 * type and provider. Data passes through fixed stages: showState takes the bloc's state, resort
 * orders its items into sorted_, and refresh filters those into shown_ and hands them to the table
 * model. A user action re-enters at the stage it affects, so a header click sorts again while
 * typing or a segment only filters. Day changes go to the bloc, and the date field is updated from
 * its date stream.
 */
#include "pages/money_room/RemoteDexPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QAbstractTableModel>
#include <QTableView>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "ui/dates/DateFields.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/LoadFailedView.h"
#include "utils/platform/Platform.h"

namespace olp {

using remotedexpage::Column;

// The shown rows as the table's model: a row's texts are made when the view paints it, so
// a keystroke of the search costs the filter and the rows in sight, not the whole day.
class RemoteDexRowsModel : public QAbstractTableModel {
public:
    explicit RemoteDexRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

    // The model borrows the vector and does not copy it, so the vector must outlive its use here,
    // and this must be called again after each change to it. The reset makes the view drop its old
    // indexes. The time is stored too, so that the ages in all rows are measured from the same
    // moment.
    void setRows(const std::vector<UIRemoteDex>* rows, const QDateTime& now)
    {
        beginResetModel();
        rows_ = rows;
        now_ = now;
        endResetModel();
    }
    // A valid parent means the view is asking for the children of a cell; a table has none, so the
    // answer is 0.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() || !rows_ ? 0 : static_cast<int>(rows_->size());
    }
    // The six columns have to agree with the header titles, the cases in text and the index 5 that
    // the page's click handlers use for the arrow.
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 6; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const QStringList titles{QStringLiteral("Time"), QStringLiteral("Point Of Sale"), QStringLiteral("Route"),
                                        QStringLiteral("Serial Number"), QStringLiteral("Provider"), QString()};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < titles.size())
            return titles[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // An empty QVariant answers requests made before setRows or beyond the last row.
        if (!rows_ || !index.isValid() || index.row() >= static_cast<int>(rows_->size()))
            return {};
        const UIRemoteDex& r = (*rows_)[static_cast<std::size_t>(index.row())];
        // Colours the "No POS Attached" warning that text returns for the same column and type.
        if (role == Qt::ForegroundRole && index.column() == 1 && r.type == UIRemoteDexType::noPos)
            return QColor(ZizidTheme::kBrand);
        if (role != Qt::DisplayRole)
            return {};
        return text(r, index.column());
    }
    QString text(const UIRemoteDex& r, int column) const
    {
        switch (column) {
        case 0: {
            QString time = r.createdAt ? remotedexpage::timeLines(*r.createdAt).join(QLatin1Char('\n')) : QString();
            // Adds a line with the age of the point of sale's last remote read, if ageText gives
            // one, below the lines for the record's own time.
            if (r.pos && r.pos->lastRemoteDexAt)
                if (const auto age = remotedexpage::ageText(*r.pos->lastRemoteDexAt, now_))
                    time += QLatin1Char('\n') + *age;
            return time;
        }
        case 1:
            // Tested before r.pos, so a record of this type shows the warning even if it carries a
            // point of sale.
            if (r.type == UIRemoteDexType::noPos)
                return QStringLiteral("Attention\nNo POS Attached");
            if (r.pos)
                return r.pos->title + QStringLiteral("   ") + r.pos->code + QLatin1Char('\n') +
                       (r.pos->customerLocation ? qs(r.pos->customerLocation->title()) : QString());
            return {};
        case 2:
            return r.pos ? r.pos->routeTitle.value_or(QString()) : QString();
        case 3:
            return r.serialNumber.value_or(QString());
        case 4:
            return r.providerTitle.value_or(QString());
        case 5:
            // The arrow appears under the same conditions openRow checks: a type other than noPos,
            // a point of sale, and an opener that is set. Keep the two in step, or a row will
            // offer an arrow that does nothing.
            return r.type != UIRemoteDexType::noPos && r.pos && pageOpeners().openPointOfSale ? QStringLiteral("›") : QString();
        default:
            return {};
        }
    }

private:
    const std::vector<UIRemoteDex>* rows_ = nullptr;
    QDateTime now_;
};

namespace {

// Values outside 1 to 3 give an invalid colour, which showState reads as "draw no mark"; the "All"
// segment passes one directly for the same result.
QColor freshnessColour(int freshness)
{
    switch (freshness) {
    case 1:
        return QColor(ZizidTheme::kFreshGreen);
    case 2:
        return QColor(ZizidTheme::kFreshYellow);
    case 3:
        return QColor(ZizidTheme::kBrand);
    default:
        return QColor();
    }
}

QString segmentStyle()
{
    return ZizidTheme::themed(QStringLiteral("QPushButton { background: white; border: 1px solid $grey300; padding: 6px 14px; font-size: 14px; }"
                                             "QPushButton:checked { background: $brand; color: white; }"));
}

} // namespace

RemoteDexPage::RemoteDexPage(std::shared_ptr<RemoteDexBloc> bloc, QWidget* parent) : ShellPage(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("remoteDexPage"));
    setBar(ZizidTheme::label(QStringLiteral("Remote DEX"), ZizidTheme::appText(20, Qt::black, 500)));
    auto* body = new QWidget();
    body->setStyleSheet(QStringLiteral("#remoteDexBody { background: #f5f5f5; }"));
    body->setObjectName(QStringLiteral("remoteDexBody"));
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(16, 12, 16, 12);
    auto* top = new QHBoxLayout();
    search_ = new QLineEdit(body);
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    search_->setFixedSize(300, 38);
    connect(search_, &QLineEdit::textChanged, this, [this]() { refresh(); });
    top->addWidget(search_);
    top->addStretch(1);
    // These inputs only fill the field until the date stream delivers a day; it stays hidden until
    // then.
    dayPicker_ = new AppDatePicker({{Platform::instance().clock().now()}, QStringLiteral("Today"), {}, {}, {}}, body);
    dayPicker_->hide();
    top->addWidget(dayPicker_);
    col->addLayout(top);
    col->addSpacing(16);

    // Holds the ring and the failure view, which take turns, and is shown only while there is no
    // state. content_ takes its place once a state arrives.
    waiting_ = new QWidget(body);
    auto* waitCol = new QVBoxLayout(waiting_);
    ring_ = new CircularProgressIndicator(waiting_);
    ring_->setFixedSize(40, 40);
    waitCol->addWidget(ring_, 0, Qt::AlignCenter);
    failed_ = new LoadFailedView(QStringLiteral("the remote DEX reads"), [this]() { bloc_->reload(); }, waiting_);
    failed_->hide();
    waitCol->addWidget(failed_, 0, Qt::AlignCenter);
    col->addWidget(waiting_, 1);

    content_ = new QWidget(body);
    auto* ccol = new QVBoxLayout(content_);
    ccol->setContentsMargins(0, 0, 0, 0);
    auto* switches = new QHBoxLayout();
    providers_ = new QWidget(content_);
    providersRow_ = new QHBoxLayout(providers_);
    providersRow_->setContentsMargins(0, 0, 0, 0);
    providersRow_->setSpacing(0);
    switches->addWidget(providers_, 1, Qt::AlignCenter);
    switches->addSpacing(16);
    // Auto-exclusive buttons exclude their siblings under the same parent. The types and the
    // providers therefore each have a parent widget of their own; under a shared one, choosing a
    // type would uncheck the provider.
    auto* types = new QWidget(content_);
    types->setFixedWidth(400);
    auto* typesRow = new QHBoxLayout(types);
    typesRow->setContentsMargins(0, 0, 0, 0);
    typesRow->setSpacing(0);
    const QStringList typeNames{QStringLiteral("Active"), QStringLiteral("No Cashless"), QStringLiteral("Orphaned"), QStringLiteral("Staled")};
    for (int i = 0; i < typeNames.size(); ++i) {
        auto* b = new QPushButton(typeNames[i], types);
        b->setCheckable(true);
        b->setChecked(i == 0);
        b->setAutoExclusive(true);
        b->setStyleSheet(segmentStyle());
        // The button's position is the segment number passed on to keptRows, so the order of
        // typeNames carries meaning.
        connect(b, &QPushButton::clicked, this, [this, i]() { chooseType(i); });
        typesRow->addWidget(b);
    }
    switches->addWidget(types);
    ccol->addLayout(switches);
    ccol->addSpacing(16);
    notice_ = ZizidTheme::label(QStringLiteral("No remote DEX records on this day"), ZizidTheme::bodyText(16, 500, Qt::black), content_);
    notice_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    notice_->setContentsMargins(0, 150, 0, 0);
    ccol->addWidget(notice_);
    rows_ = new RemoteDexRowsModel(this);
    table_ = new QTableView(content_);
    table_->setModel(rows_);
    table_->verticalHeader()->hide();
    // Fixed heights let the view place rows without asking the model for their texts, which keeps
    // the cost limited to the rows in sight.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(57);
    table_->horizontalHeader()->setFixedHeight(42);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setWordWrap(true);
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int index) {
        // Column 5 holds the arrow and is not sortable. The cast requires the values of Column to
        // follow the order of the table's columns.
        if (index < 5)
            sortBy(static_cast<Column>(index));
    });
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == 5)
            openRow(index.row());
    });
    ccol->addWidget(table_, 1);
    content_->hide();
    col->addWidget(content_, 1);
    setBody(body);

    bloc_->setDefault();
    bloc_->lastRemoteDexList().listen(this, [this](const SharedRemoteDexState& s) { showState(s); });
    bloc_->loadFailed().listen(this, [this](bool failed) {
        ring_->setVisible(!failed);
        failed_->setVisible(failed);
    });
    // All inputs are replaced for each day, since the label depends on both the day and the
    // current time. The callbacks only tell the bloc which day is wanted.
    bloc_->date().listen(this, [this](const QDateTime& day) {
        const QDateTime now = Platform::instance().clock().now();
        dayPicker_->setInputs({{day}, remotedexpage::dayLabel(day, now), [this]() { bloc_->selectPreviousDate(); },
                               [this]() { bloc_->selectNextDate(); },
                               [this](const std::vector<QDateTime>& picked) {
                                   // The page shows a single day, so only the first picked date
                                   // counts, and an empty answer changes nothing.
                                   if (!picked.empty())
                                       bloc_->selectDate(picked.front());
                               }});
        dayPicker_->show();
    });
}

bool RemoteDexPage::isWaiting() const
{
    return !waiting_->isHidden();
}

QString RemoteDexPage::noticeText() const
{
    return notice_->isHidden() ? QString() : notice_->text();
}

QStringList RemoteDexPage::providerSegments() const
{
    return providerNames_;
}

// A null state means waiting: the content is hidden and state_ becomes null, which makes resort
// and refresh return at once if the user types meanwhile. A real state rebuilds the provider
// buttons and then goes on to resort.
void RemoteDexPage::showState(const SharedRemoteDexState& state)
{
    state_ = state;
    waiting_->setVisible(!state);
    content_->setVisible(static_cast<bool>(state));
    if (!state)
        return;
    // takeAt returns null once the row is empty, which ends the loop. The widget is deleted
    // separately because deleting a layout item does not delete it.
    while (QLayoutItem* item = providersRow_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    providerNames_.clear();
    providers_->setVisible(!state->providers.empty());
    if (!state->providers.empty()) {
        auto add = [this](int index, const QString& text, const QColor& mark) {
            auto* b = new QPushButton(text, providers_);
            b->setCheckable(true);
            b->setAutoExclusive(true);
            b->setChecked(index == providerSegment_);
            b->setStyleSheet(segmentStyle());
            if (mark.isValid()) {
                // The provider's freshness: a small square of its colour before its name.
                QPixmap square(6, 6);
                square.fill(mark);
                b->setIcon(QIcon(square));
                b->setIconSize(QSize(6, 6));
                b->setProperty("freshness", mark.name());
            }
            connect(b, &QPushButton::clicked, this, [this, index]() { chooseProvider(index); });
            providersRow_->addWidget(b);
            providerNames_ << b->text();
        };
        // Segment 0 is "All", so the provider at index i becomes segment i + 1; chooseProvider
        // takes the 1 off again.
        add(0, QStringLiteral("All"), QColor());
        for (std::size_t i = 0; i < state->providers.size(); ++i)
            add(static_cast<int>(i) + 1, state->providers[i].name, freshnessColour(state->providers[i].freshness));
    }
    resort();
}

// Sorting is kept apart from filtering so that a keystroke in the search can start from sorted_
// without sorting the day's items again.
void RemoteDexPage::resort()
{
    if (!state_)
        return;
    sorted_ = remotedexpage::sortedRows(state_->items, sortColumn_, sortAscending_);
    refresh();
}

// The notice depends on the day having no items at all. When there are items but the search or
// segments exclude them, the table stays visible with no rows.
void RemoteDexPage::refresh()
{
    if (!state_)
        return;
    const bool none = state_->items.empty();
    notice_->setVisible(none);
    table_->setVisible(!none);
    shown_ = remotedexpage::keptRows(sorted_, search_->text(), typeSegment_, provider_);
    // Must follow the assignment to shown_, because the model reads that vector through a pointer.
    rows_->setRows(&shown_, Platform::instance().clock().now());
}

// Reads through the model, so it returns what the table displays. A row or column out of range
// makes an invalid index and gives an empty string.
QString RemoteDexPage::cellText(int row, int column) const
{
    return rows_->data(rows_->index(row, column), Qt::DisplayRole).toString();
}

// The direction flips on every call, whichever column was sorted before.
void RemoteDexPage::sortBy(Column column)
{
    sortColumn_ = column;
    sortAscending_ = !sortAscending_;
    resort();
}

void RemoteDexPage::chooseType(int segment)
{
    typeSegment_ = segment;
    refresh();
}

// Segment 2 stands for providers[1], whose name becomes the filter. Segment 0, a missing state or
// a number beyond the list clears the filter, so all providers are kept.
void RemoteDexPage::chooseProvider(int segment)
{
    providerSegment_ = segment;
    if (segment == 0 || !state_ || segment > static_cast<int>(state_->providers.size()))
        provider_.reset();
    else
        provider_ = state_->providers[static_cast<std::size_t>(segment - 1)].name;
    refresh();
}

// The row number indexes shown_, the same vector the model displays, so it matches the row clicked
// under any sorting and filter. Numbers outside it are ignored.
void RemoteDexPage::openRow(int row)
{
    if (row < 0 || row >= static_cast<int>(shown_.size()))
        return;
    const UIRemoteDex& r = shown_[static_cast<std::size_t>(row)];
    // A record whose point of sale is unknown (orphaned, or gone since) leaves the row inert.
    if (r.type == UIRemoteDexType::noPos || !r.pos)
        return;
    // The opener is optional: if none has been set, the click does nothing.
    if (const auto& open = pageOpeners().openPointOfSale)
        open(this, r.pos->id);
}

} // namespace olp
