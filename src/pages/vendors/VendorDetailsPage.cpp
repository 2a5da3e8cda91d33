#include "pages/vendors/VendorDetailsPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/ProductsBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "models/UIProduct.h"
#include "models/UIVendor.h"
#include "pages/vendors/VendorsPages.h"
#include "ui/ZizidAppBar.h"
#include "ui/table/AppTable.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

class VendorLineRow : public AppTableGroup {
public:
    explicit VendorLineRow(std::shared_ptr<VendorProduct> line) : line_(std::move(line)) {}
    std::vector<AppTableItem> data() const override
    {
        QString assigned;
        if (line_->product)
            assigned = line_->product->title + QLatin1Char('\n') + line_->product->code;
        return {AppTableItem::textItem(line_->title, 20), AppTableItem::textItem(line_->vendorCode, 20), AppTableItem::textItem(assigned, 20)};
    }

private:
    std::shared_ptr<VendorProduct> line_;
};

} // namespace

VendorDetailsPage::VendorDetailsPage(std::shared_ptr<UIVendor> vendor, QWidget* parent) : QWidget(parent), vendor_(std::move(vendor))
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
    connect(edit, &QPushButton::clicked, this, [this]() {
        if (vendor_)
            openVendorEditor(this, vendor_);
    });
    ArchiveButton::Inputs archive;
    archive.title = QStringLiteral("Vendor ") + (vendor_ ? vendor_->code.value_or(QString()) : QString());
    archive.onConfirm = [this]() {
        if (vendor_ && vendor_->id)
            blocProvider().vendors()->archiveVendor(*vendor_->id);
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
    noData_ = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(14));
    noData_->setObjectName(QStringLiteral("vendorLinesNoData"));
    noData_->setAlignment(Qt::AlignCenter);
    // "No Data" takes the table's room while it stands in for it, so the vendor's texts
    // stay together at the top.
    b->addWidget(noData_, 1);
    table_ = new AppTable({AppTableItem::textItem(QStringLiteral("Product Title"), 20), AppTableItem::textItem(QStringLiteral("Product Code"), 20),
                           AppTableItem::textItem(QStringLiteral("Assigned Product"), 20)},
                          {});
    table_->setObjectName(QStringLiteral("vendorLinesTable"));
    b->addWidget(table_, 1);
    col->addWidget(body_, 1);

    showVendor(vendor_);
    blocProvider().vendors()->selectedVendor().listen(this, [this](const std::shared_ptr<UIVendor>& v) { showVendor(v); });
    if (const auto& products = blocProvider().products())
        products->vendorProductsByVendorId().listen(this, [this](const VendorProductsByVendorId&) { showLines(); });
}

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
    address_->setVisible(!address.isEmpty());
    QStringList contact;
    for (const auto& text : {vendor->contactPersonName, vendor->phone, vendor->email})
        if (text && !text->isEmpty())
            contact << *text;
    contact_->setText(contact.join(QStringLiteral("   ")));
    showLines();
}

void VendorDetailsPage::showLines()
{
    AppTableRows rows;
    const auto& products = blocProvider().products();
    if (products && vendor_ && vendor_->id) {
        const auto byVendor = products->vendorProductsByVendorId().valueOr({});
        if (const auto* lines = byVendor.find(*vendor_->id))
            for (const auto& line : *lines)
                if (line)
                    rows.push_back(std::make_shared<VendorLineRow>(line));
    }
    noData_->setVisible(rows.empty());
    table_->setVisible(!rows.empty());
    table_->setRows(std::move(rows));
}

} // namespace olp
