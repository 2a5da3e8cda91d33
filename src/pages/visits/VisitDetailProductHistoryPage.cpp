/*
 * Shows one visit's details as the product history opens them, and exports its table. Three
 * streams give the visit, the loading state and whether point-of-sale inventory exists, and each
 * report is stored before rebuild() makes the content anew. rebuild() creates the header, the
 * tools and an empty body area, then leaves the body to rebuildBody(). Search and the zero-par
 * choice call rebuildBody() alone, so the tools stay as they are. Both choices are held in the
 * page, because the widgets showing them are replaced.
 */
#include "pages/visits/VisitDetailProductHistoryPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "documents/TableExports.h"
#include "pages/visits/VisitItemsTableWidget.h"
#include "pages/visits/VisitPosLink.h"
#include "pages/visits/VisitProductHistoryRules.h"
#include "ui/Icons.h"
#include "ui/ZizidAppBar.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "utils/Logger.h"

namespace olp {

namespace producthistoryvisit {

// Used both for the whole content during loading and for the body alone, with the box keeping the
// indicator centred.
QWidget* historyVisitSpinner(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(new CircularProgressIndicator(box), 0, Qt::AlignCenter);
    return box;
}

} // namespace producthistoryvisit

VisitDetailProductHistoryPage::VisitDetailProductHistoryPage(VisitsBloc& visits, Options options, QWidget* parent)
    : QWidget(parent), visits_(visits), options_(std::move(options))
{
    // An exporter given by the caller is kept. Otherwise this default is set, so saveToXls() can
    // call it without a test.
    if (!options_.exportXls)
        options_.exportXls = [](const ZizidTableData& table, const QString& title, const QString& file) {
            auto converter = std::make_shared<DatatableToXlsConverter>();
            // Both handlers hold the shared converter, so it lives until the conversion has ended.
            // The empty success handler is there for that reason too.
            converter->convertDatatableToXls(table, title, file)
                .then([converter](const rx::Unit&) {},
                      [converter](const rx::Error& e) {
                          const QString text = QStringLiteral("convertDatatableToXls ") + rx::errorMessage(e);
                          logger().addToLog(text);
                          // The box has no parent and the handler holds nothing of the page, so
                          // the message can still appear after the page has closed. It deletes
                          // itself on closing.
                          auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Save to XLS"), text, QMessageBox::Ok);
                          box->setAttribute(Qt::WA_DeleteOnClose);
                          box->open();
                      });
        };
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    auto* title = new QLabel(QStringLiteral("Visit Details"));
    title->setObjectName(QStringLiteral("productHistoryVisitTitle"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    bar.title = title;
    col->addWidget(new ZizidAppBar(bar, this));
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    content_ = new QWidget(scroll);
    auto* contentLayout = new QVBoxLayout(content_);
    contentLayout->setContentsMargins(16, 12, 16, 12);
    scroll->setWidget(content_);
    col->addWidget(scroll, 1);

    // Listening before the load can answer: the shown-visit stream does not replay.
    QPointer<VisitDetailProductHistoryPage> self(this);
    visits_.opening().detailsUIVisit().listen(this, [self](const std::shared_ptr<UIVisit>& v) {
        if (!self)
            return;
        self->shown_ = v;
        self->rebuild();
    });
    visits_.opening().isFullVisitLoading().listen(this, [self](bool loading) {
        if (!self)
            return;
        // Before the first report loading_ is empty, which rebuild() treats as still loading.
        self->loading_ = loading;
        self->rebuild();
    });
    visits_.details().hasPosFromVisitInventory().listen(this, [self](bool has) {
        if (!self)
            return;
        self->hasPosInventory_ = has;
        self->rebuild();
    });
}

VisitDetailProductHistoryPage::~VisitDetailProductHistoryPage() = default;

void VisitDetailProductHistoryPage::setSearchText(const QString& text)
{
    // When the field exists, it is the one to change, so that its text and search_ agree. Without
    // a field, or with the same text in it, the text is stored and the body rebuilt directly.
    if (searchField_ && searchField_->text() != text) {
        searchField_->setText(text); // rebuilds the body through textChanged
        return;
    }
    search_ = text;
    rebuildBody();
}

void VisitDetailProductHistoryPage::rebuild()
{
    using namespace producthistoryvisit;
    auto* layout = static_cast<QVBoxLayout*>(content_->layout());
    // Taking an item from a layout doesn't delete its widget, so both are released here.
    // deleteLater() lets a widget finish handling a signal that may have led to this call.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    // The old widgets are about to go, and other methods test these pointers to learn what exists.
    // A pointer left over would make rebuildBody() update a dying table instead of creating a new
    // one.
    header_ = spinner_ = bodyArea_ = nullptr;
    zeroPar_ = nullptr;
    searchField_ = nullptr;
    xls_ = nullptr;
    noItems_ = nullptr;
    itemsList_ = nullptr;
    // With no visit, just the app bar remains.
    if (!shown_)
        return;
    const UIVisit& v = *shown_;
    const bool warehouse = isWarehouseVisit(v);

    // Header: code and type of work; title (or warehouse), route and point-of-sale type.
    // The code opens the point of sale's page, the route the route's calendar.
    header_ = new QWidget(content_);
    auto* lines = new QVBoxLayout(header_);
    lines->setContentsMargins(0, 0, 0, 0);
    auto* first = new QHBoxLayout;
    if (!v.warehouse)
        first->addWidget(posCodeLink(v.posCode.value_or(QString()), ZizidTheme::bodyText(22, 700), v.posId,
                                     visits_.caches().poses().valueOr(nullptr).get(), header_));
    first->addWidget(new VisitTypeOfWorkLabel(UIVisit::getVisitType(v.typeOfWorkActual), warehouse, header_));
    first->addStretch(1);
    lines->addLayout(first);
    auto* second = new QHBoxLayout;
    second->addWidget(ZizidTheme::label(secondLineTitle(v), ZizidTheme::bodyText(16), header_));
    if (!v.warehouse)
        second->addWidget(routeCalendarLink(v.routeTitle(), ZizidTheme::bodyText(16), v.routeId, header_));
    second->addWidget(new PosTypeLabel(v.posType, warehouse, header_));
    second->addStretch(1);
    lines->addLayout(second);
    layout->addWidget(header_);

    // Returns with bodyArea_ still null, so rebuildBody() does nothing during loading. A search
    // text set meanwhile is kept in search_ and put into the field once it is made.
    if (!loading_ || *loading_) {
        spinner_ = historyVisitSpinner(content_);
        layout->addWidget(spinner_);
        layout->addStretch(1);
        return;
    }

    if (isCompleted(v)) {
        auto* bar = new QWidget(content_);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        const bool micromarket = v.posType == PosType::micromarket;
        // The zero-par box and the search field are offered for completed micromarket visits,
        // while the export button depends on showsTable().
        if (micromarket) {
            row->addWidget(ZizidTheme::label(QStringLiteral("Hide items with zero par"), ZizidTheme::bodyText(14), bar));
            zeroPar_ = new QCheckBox(bar);
            // Restores the user's earlier choice. It comes before connect(), so restoring doesn't
            // run the handler.
            zeroPar_->setChecked(hideZeroPar_);
            connect(zeroPar_, &QCheckBox::toggled, this, [this](bool on) {
                hideZeroPar_ = on;
                rebuildBody();
            });
            row->addWidget(zeroPar_);
            searchField_ = new QLineEdit(bar);
            searchField_->setFixedWidth(250);
            searchField_->setPlaceholderText(QStringLiteral("Search"));
            searchField_->setClearButtonEnabled(true);
            searchField_->addAction(icons::icon(QStringLiteral("search"), QColor(ZizidTheme::kGrey)), QLineEdit::LeadingPosition);
            searchField_->setStyleSheet(
                ZizidTheme::themed(
                    QStringLiteral("QLineEdit { border:1px solid $grey400; border-radius:16px; padding:4px 8px; background:white; }")));
            // Also set before connect(), so putting back the earlier text doesn't start a rebuild
            // halfway through building the page.
            searchField_->setText(search_);
            connect(searchField_, &QLineEdit::textChanged, this, [this](const QString& text) {
                search_ = text;
                rebuildBody();
            });
            // The list already follows each change of the text, so Enter has nothing left to apply
            // and just leaves the field.
            connect(searchField_, &QLineEdit::returnPressed, searchField_, &QWidget::clearFocus);
            row->addWidget(searchField_);
        }
        if (showsTable(v)) {
            xls_ = new QPushButton(QStringLiteral("Save to XLS"), bar);
            xls_->setFlat(true);
            connect(xls_, &QPushButton::clicked, this, &VisitDetailProductHistoryPage::saveToXls);
            row->addWidget(xls_);
        }
        layout->addWidget(bar);
    }
    // The body has an area of its own, so typing in the search field changes what is below without
    // replacing the field, which would lose its focus and cursor.
    bodyArea_ = new QWidget(content_);
    bodyArea_->setLayout(new QVBoxLayout);
    bodyArea_->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bodyArea_);
    layout->addStretch(1);
    rebuildBody();
}

void VisitDetailProductHistoryPage::rebuildBody()
{
    using namespace producthistoryvisit;
    // Covers calls made before a visit has arrived or while it is loading.
    if (!bodyArea_ || !shown_)
        return;
    const UIVisit& v = *shown_;
    auto* layout = bodyArea_->layout();
    switch (body(v, hasPosInventory_)) {
    case Body::table: {
        // The search is applied here, while hiding zero-par lines is left to the table, which gets
        // the flag along with the items.
        std::vector<UIVisitItem> items = shownItems(v, search_);
        // A table that exists takes the new items in place, so a new widget isn't made for each
        // typed letter. rebuild() clears the pointer, and the next call then creates the table.
        if (itemsList_) {
            itemsList_->setItems(std::move(items), hideZeroPar_);
            return;
        }
        itemsList_ = new VisitItemsTableWidget(v, std::move(items), hideZeroPar_, {}, VisitItemsVariant::productHistory, bodyArea_);
        layout->addWidget(itemsList_);
        return;
    }
    case Body::spinner:
        layout->addWidget(historyVisitSpinner(bodyArea_));
        return;
    case Body::noItems:
        noItems_ = ZizidTheme::label(QStringLiteral("No Items"), ZizidTheme::bodyText(16), bodyArea_);
        noItems_->setAlignment(Qt::AlignCenter);
        layout->addWidget(noItems_);
        return;
    // These two cases leave the area blank, without a message.
    case Body::nothing:
    case Body::empty:
        return;
    }
}

void VisitDetailProductHistoryPage::saveToXls()
{
    // Without a table there is no data to export, so the click has no effect.
    if (!itemsList_ || !shown_)
        return;
    // The data comes from the table widget, while the heading and the file title are derived from
    // the visit.
    options_.exportXls(itemsList_->tableData(), producthistoryvisit::xlsHeaderText(*shown_),
                       producthistoryvisit::xlsFileTitle(*shown_));
}

} // namespace olp
