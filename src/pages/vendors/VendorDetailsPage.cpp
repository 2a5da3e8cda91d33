/*
 * Shows one vendor and the lines of its catalogue, with a form that adds a line and table cells
 * that assign, unassign or delete one. The page keeps the current vendor, the sort column and the
 * direction, while the lines are read afresh from the products bloc. showVendor, the search box,
 * the sort titles, a successful add and the catalogue listener all end in showLines, which
 * rebuilds the table. Edits go to the vendors bloc, and the lines shown come back through the
 * catalogue.
 */
#include "pages/vendors/VendorDetailsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "models/UIProduct.h"
#include "models/UIVendor.h"
#include "pages/vendors/EditVendorPage.h"
#include "pages/vendors/VendorDetailsRules.h"
#include "ui/EditDialog.h"
#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/inputs/AppSearchBar.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/table/AppTable.h"
#include "ui/table/SortArrow.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// The name becomes the object name, which tells the icon buttons apart, as they carry no text.
QPushButton* vendorLineIcon(const QString& icon, const QString& name, const QColor& color)
{
    auto* b = new QPushButton();
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setFlat(true);
    b->setIcon(icons::icon(icon, color));
    b->setIconSize(QSize(22, 22));
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    return b;
}

// One line of the vendor's catalogue: title, code, the assigned product ("Add" without one,
// else its title over its code with a red minus that unassigns it) and a red delete icon.
class VendorLineRow : public AppTableGroup {
public:
    // The row decides nothing itself: showLines supplies the three callbacks, and the buttons in
    // the cells call them. All three must be set, as they are called without a check.
    VendorLineRow(std::shared_ptr<VendorProduct> line, std::function<void()> pick, std::function<void()> unassign, std::function<void()> remove)
        : line_(std::move(line)), pick_(std::move(pick)), unassign_(std::move(unassign)), remove_(std::move(remove))
    {
    }
    std::vector<AppTableItem> data() const override
    {
        // The cell builders capture local copies, not this, so a cell can be built or clicked
        // without relying on the row object still being there.
        auto line = line_;
        auto pick = pick_;
        auto unassign = unassign_;
        auto remove = remove_;
        AppTableItem assigned = AppTableItem::childItem(
            [line, pick, unassign](QWidget*) -> QWidget* {
                auto* box = new QWidget();
                auto* row = new QHBoxLayout(box);
                row->setContentsMargins(4, 0, 4, 0);
                // Without an assigned product the cell holds just the button that opens the
                // picker. The return here also keeps the code below from reading a null product.
                if (!line->product) {
                    auto* add = new QPushButton(QStringLiteral("+  Add"));
                    add->setObjectName(QStringLiteral("assignProduct"));
                    add->setCursor(Qt::PointingHandCursor);
                    add->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 6px;"
                                                                         " padding: 6px 12px; font-size: 14px; }")));
                    QObject::connect(add, &QPushButton::clicked, add, [pick]() { pick(); });
                    row->addWidget(add, 0, Qt::AlignCenter);
                    return box;
                }
                auto* texts = ZizidTheme::label(line->product->title + QLatin1Char('\n') + line->product->code, ZizidTheme::bodyText(14, 400, Qt::black));
                texts->setObjectName(QStringLiteral("assignedProduct"));
                texts->setWordWrap(true);
                row->addWidget(texts, 1);
                auto* minus = vendorLineIcon(QStringLiteral("remove_circle_outline"), QStringLiteral("unassignProduct"), QColor(0xFFDB2800));
                QObject::connect(minus, &QPushButton::clicked, minus, [unassign]() { unassign(); });
                row->addWidget(minus);
                return box;
            },
            20);
        AppTableItem removeCell = AppTableItem::childItem(
            [remove](QWidget*) -> QWidget* {
                auto* box = new QWidget();
                auto* row = new QHBoxLayout(box);
                row->setContentsMargins(0, 0, 0, 0);
                auto* del = vendorLineIcon(QStringLiteral("delete"), QStringLiteral("deleteVendorProduct"), QColor(0xFFDB2800));
                QObject::connect(del, &QPushButton::clicked, del, [remove]() { remove(); });
                row->addWidget(del, 0, Qt::AlignCenter);
                return box;
            },
            10);
        // The widths 20, 20, 20 and 10 repeat those of the titles in showLines. Change both
        // together, or the columns no longer line up with their titles.
        return {AppTableItem::textItem(line_->title, 20), AppTableItem::textItem(line_->vendorCode, 20), std::move(assigned), std::move(removeCell)};
    }
    const std::shared_ptr<VendorProduct>& line() const { return line_; }

private:
    std::shared_ptr<VendorProduct> line_;
    std::function<void()> pick_;
    std::function<void()> unassign_;
    std::function<void()> remove_;
};

// Returns the vendor's lines by value, and an empty list when the products bloc, the vendor or its
// id is missing, or the catalogue has no entry for that id. Callers therefore can't tell "not
// loaded" from "no lines".
vendorproducts::Lines linesOfVendor(const std::shared_ptr<ProductsBloc>& products, const std::shared_ptr<UIVendor>& vendor)
{
    if (!products || !vendor || !vendor->id)
        return {};
    const auto byVendor = products->catalogue().vendorProductsByVendorId().valueOr({});
    // The found pointer leads into the local byVendor, so the lines are copied out before it goes
    // out of scope.
    if (const auto* lines = byVendor.find(*vendor->id))
        return *lines;
    return {};
}

} // namespace

// The widgets are created first, because showVendor and the listeners at the end write to them.
// products may be null, in which case the page has no catalogue to listen to and shows no lines.
VendorDetailsPage::VendorDetailsPage(std::shared_ptr<VendorsBloc> bloc, std::shared_ptr<ProductsBloc> products, std::shared_ptr<UIVendor> vendor,
                                     QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), products_(std::move(products)), vendor_(std::move(vendor))
{
    setObjectName(QStringLiteral("vendorDetailsPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#vendorDetailsPage { background: $grey200; }")));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    AppBarOptions bar = AppBarOptions::oldDesign();
    auto* barTitle = new QLabel(QStringLiteral("Vendor Info"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(barTitle);
    bar.title = barTitle;
    auto* edit = new QPushButton(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("editVendor"));
    edit->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
    // vendor_ is read at the click, so the editor opens with the vendor last shown, not the one
    // the page was constructed with.
    connect(edit, &QPushButton::clicked, this, [this]() {
        if (vendor_)
            openVendorEditor(this, bloc_, vendor_);
    });
    ArchiveButton::Inputs archive;
    // Unlike the confirm handler, which reads vendor_ when it runs, this title is fixed here from
    // the initial vendor's code.
    archive.title = QStringLiteral("Vendor ") + (vendor_ ? vendor_->code.value_or(QString()) : QString());
    archive.onConfirm = [this]() {
        if (vendor_ && vendor_->id)
            bloc_->vendorEditor().archiveVendor(*vendor_->id);
    };
    auto* archiveButton = new ArchiveButton(archive);
    archiveButton->setObjectName(QStringLiteral("archiveVendor"));
    bar.notCombinedActions = {edit, archiveButton};
    col->addWidget(new ZizidAppBar(bar, this));

    progress_ = ZizidTheme::label(QStringLiteral("Loading…"), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)));
    progress_->setObjectName(QStringLiteral("vendorLoading"));
    static_cast<QLabel*>(progress_)->setAlignment(Qt::AlignCenter);
    col->addWidget(progress_, 1);

    body_ = new QWidget();
    auto* b = new QVBoxLayout(body_);
    b->setContentsMargins(20, 16, 20, 16);
    b->setSpacing(8);
    title_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(20, 600, Qt::black));
    title_->setObjectName(QStringLiteral("vendorInfoTitle"));
    b->addWidget(title_);
    auto* contactRow = new QHBoxLayout();
    address_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(18, 600, QColor(ZizidTheme::kGrey)));
    address_->setObjectName(QStringLiteral("vendorInfoAddress"));
    contact_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(18, 400, QColor(ZizidTheme::kGrey)));
    contact_->setObjectName(QStringLiteral("vendorInfoContact"));
    contactRow->addWidget(address_);
    contactRow->addSpacing(8);
    contactRow->addWidget(contact_, 1);
    b->addLayout(contactRow);
    b->addSpacing(16);
    search_ = new AppSearchBar();
    search_->setObjectName(QStringLiteral("vendorLinesSearch"));
    search_->setConstantWidth(300);
    // Searching only filters the lines already at hand: each keystroke runs showLines with the new
    // text.
    connect(search_->lineEdit(), &QLineEdit::textChanged, this, [this]() { showLines(); });
    b->addWidget(search_, 0, Qt::AlignLeft);
    b->addSpacing(16);
    auto* form = new QWidget();
    auto* formRow = new QHBoxLayout(form);
    formRow->setContentsMargins(0, 0, 0, 0);
    AppTextFieldOptions titleOptions;
    titleOptions.labelText = QStringLiteral("Product Title");
    titleField_ = new AppTextField(titleOptions);
    titleField_->setObjectName(QStringLiteral("vendorProductTitle"));
    AppTextFieldOptions codeOptions;
    codeOptions.labelText = QStringLiteral("Product Code");
    codeField_ = new AppTextField(codeOptions);
    codeField_->setObjectName(QStringLiteral("vendorProductCode"));
    formRow->addWidget(titleField_, 1, Qt::AlignTop);
    formRow->addSpacing(30);
    formRow->addWidget(codeField_, 1, Qt::AlignTop);
    formRow->addSpacing(40);
    add_ = new QPushButton(QStringLiteral("Add Product"));
    add_->setObjectName(QStringLiteral("addVendorProduct"));
    add_->setFixedSize(180, 35);
    add_->setCursor(Qt::PointingHandCursor);
    add_->setStyleSheet(QStringLiteral("QPushButton { background: #02FF86; color: black; border: none; border-radius: 6px; font-size: 16px; }"));
    connect(add_, &QPushButton::clicked, this, [this]() { addVendorProduct(); });
    formRow->addWidget(add_, 0, Qt::AlignTop);
    auto* formBox = new QWidget();
    auto* formCol = new QVBoxLayout(formBox);
    formCol->setContentsMargins(0, 10, 0, 0);
    formCol->addWidget(form);
    b->addWidget(new ZizidCard(formBox, true));
    b->addSpacing(8);
    noData_ = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(14));
    noData_->setObjectName(QStringLiteral("vendorLinesNoData"));
    noData_->setAlignment(Qt::AlignCenter);
    // "No Data" takes the table's room while it stands in for it, so the vendor's texts
    // stay together at the top.
    b->addWidget(noData_, 1);
    // The table takes the room left under the form and scrolls within it, so its last row
    // can be reached whatever the window's height.
    AppTableOptions tableOptions;
    tableOptions.fillHeight = true;
    table_ = new AppTable({}, {}, tableOptions);
    table_->setObjectName(QStringLiteral("vendorLinesTable"));
    b->addWidget(table_, 1);
    col->addWidget(body_, 1);

    // The form starts without error texts.
    bloc_->vendorProducts().clearVendorProductErrors();
    // The vendor passed in is shown at once, and the listener below then follows the bloc's
    // selected vendor.
    showVendor(vendor_);
    bloc_->vendorList().selectedVendor().listen(this, [this](const std::shared_ptr<UIVendor>& v) { showVendor(v); });
    bloc_->vendorProducts().vendorProductErrors().listen(this, [this](const std::vector<VendorProductErrors>&) { showErrors(); });
    // Assigning, unassigning and deleting don't refresh the table themselves, so this listener is
    // what brings a catalogue change to the screen.
    if (products_)
        products_->catalogue().vendorProductsByVendorId().listen(this, [this](const VendorProductsByVendorId&) { showLines(); });
}

// A null vendor swaps the body for the loading text and leaves vendor_ as it was. Otherwise
// vendor_ is replaced before showLines, which looks up the lines by its id.
void VendorDetailsPage::showVendor(const std::shared_ptr<UIVendor>& vendor)
{
    progress_->setVisible(!vendor);
    body_->setVisible(static_cast<bool>(vendor));
    if (!vendor)
        return;
    vendor_ = vendor;
    title_->setText(vendor->title.value_or(QString()));
    const QString address = vendor->address.value_or(QString());
    address_->setText(address);
    // An empty address is hidden so that it takes no room in front of the contact text.
    address_->setVisible(!address.isEmpty());
    contact_->setText(vendorContactText(*vendor));
    showLines();
}

// Runs on a tap on a sortable title. Column and direction are both stored before showLines, which
// uses them to order the lines and to place the arrow.
void VendorDetailsPage::sortBy(int column)
{
    sortColumn_ = column;
    ascending_ = !ascending_;
    showLines();
}

// The rules return an empty string for "no error", while the fields expect nullopt, so each text
// is converted. Reading the bloc's current list means both fields are updated together.
void VendorDetailsPage::showErrors()
{
    const auto errors = bloc_->vendorProducts().vendorProductErrors().valueOr({});
    const QString title = vendorproducts::titleError(errors);
    const QString code = vendorproducts::codeError(errors);
    titleField_->setErrorText(title.isEmpty() ? std::nullopt : std::optional<QString>(title));
    codeField_->setErrorText(code.isEmpty() ? std::nullopt : std::optional<QString>(code));
}

// Checks the input first and uploads only if createVendorProduct accepts it. The vendor's existing
// lines are passed along for that check. On refusal the typed texts stay, and the messages arrive
// through showErrors.
void VendorDetailsPage::addVendorProduct()
{
    auto bloc = bloc_;
    if (!vendor_ || !vendor_->id)
        return;
    const QString title = titleField_->text();
    const QString code = codeField_->text();
    if (!bloc->vendorProducts().createVendorProduct(title, code, linesOfVendor(products_, vendor_)))
        return;
    // The upload finishes later, when the page may already be closed. The QPointer is then null
    // and the result is ignored.
    QPointer<VendorDetailsPage> self(this);
    bloc->vendorProducts().uploadVendorProduct(vendorproducts::newLine(title, code, *vendor_->id)).then([self](bool ok) {
        if (!self || !ok)
            return;
        // The new line is not sorted away from where it lands.
        self->sortColumn_ = vendorproducts::kUnsorted;
        // The fields are emptied only after a successful upload, so a failed one leaves the texts
        // in place for another try.
        self->titleField_->setText(QString());
        self->codeField_->setText(QString());
        self->showLines();
    });
}

// Opens a single-choice product picker for one line. Choosing a product assigns it through the
// bloc and closes the dialog, and a null product closes it without a change.
void VendorDetailsPage::pickProductFor(const std::shared_ptr<VendorProduct>& line)
{
    // The picker's callback is created before the dialog, so it shares this handle, which is
    // filled when showEditDialog returns.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 450;
    // Done has nothing to save, because the assignment happens in the picker's callback.
    options.onDone = []() {};
    auto bloc = bloc_;
    auto* picker = ProductsPicker::single([handle, bloc, line](const UIProductPtr& product) {
        if (product)
            bloc->vendorProducts().addAssignedProduct(*line, product);
        handle->close();
    });
    *handle = showEditDialog(picker, this, std::move(options));
}

// Rebuilds titles and rows from the current catalogue, search text and sort state, so it can be
// called after any change to one of them.
void VendorDetailsPage::showLines()
{
    const auto all = linesOfVendor(products_, vendor_);
    // "No Data" while the vendor has no line at all; a search that hides every line keeps
    // the table's titles.
    noData_->setVisible(all.empty());
    // Both tests use the unfiltered list: with five lines and a search that matches none, the
    // table stays visible with zero rows.
    table_->setVisible(!all.empty());
    // The title and picker callbacks are kept by the table's items, so they reach the page through
    // a guarded pointer and do nothing once it is gone.
    QPointer<VendorDetailsPage> self(this);
    const auto sortTitle = [this, self](const QString& text, int column) {
        AppTableItem item = AppTableItem::textItem(text, 20, [self, column]() {
            if (self)
                self->sortBy(column);
        });
        // Only the column being sorted gets an arrow. With kUnsorted, as after an added line,
        // neither title is expected to match.
        if (column == sortColumn_)
            item.sorting = tableSortingFor(ascending_);
        return item;
    };
    table_->setTitles({sortTitle(QStringLiteral("Product Title"), vendorproducts::kTitleColumn), sortTitle(QStringLiteral("Product Code"), vendorproducts::kCodeColumn),
                       AppTableItem::textItem(QStringLiteral("Assigned Product"), 20), AppTableItem::textItem(QString(), 10)});
    AppTableRows rows;
    for (const auto& line : vendorproducts::shownLines(all, search_->lineEdit()->text(), sortColumn_, ascending_)) {
        auto bloc = bloc_;
        // Picking needs the page as the dialog's origin and goes through the guarded pointer.
        // Unassigning and deleting need just the bloc, which their lambdas keep alive along with
        // the line.
        rows.push_back(std::make_shared<VendorLineRow>(
            line,
            [self, line]() {
                if (self)
                    self->pickProductFor(line);
            },
            [bloc, line]() { bloc->vendorProducts().clearAssignedProduct(*line); },
            [bloc, line]() { bloc->vendorProducts().deleteVendorProduct(*line); }));
    }
    table_->setRows(std::move(rows));
}

// Needs a navigator, a vendor and the vendors bloc, and does nothing otherwise. products may be
// null, since the page checks for it.
void openVendorDetails(QWidget* from, const std::shared_ptr<VendorsBloc>& bloc, const std::shared_ptr<ProductsBloc>& products,
                       const std::shared_ptr<UIVendor>& vendor)
{
    Navigator* nav = from ? Navigator::of(from) : nullptr;
    if (!nav || !vendor || !bloc)
        return;
    // The selection is made before the page is constructed, because the page listens to the
    // selected vendor and would otherwise start from an earlier selection. A vendor without an id
    // can't be selected, but its page still opens.
    if (vendor->id)
        bloc->vendorList().selectVendor(*vendor->id);
    nav->push(new VendorDetailsPage(bloc, products, vendor));
}

} // namespace olp
