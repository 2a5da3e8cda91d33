#include "pages/vendors/VendorsGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "blocs/vendors/VendorsBloc.h"
#include "models/UIVendor.h"
#include "pages/vendors/VendorDetailsPage.h"
#include "pages/vendors/VendorsGridRules.h"
#include "ui/LazyListView.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/WrappedRowCells.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

constexpr int kVendorRowHeight = 48;

// Three texts of weight 3 and the arrow of weight 1; the card's margin and padding around.
const WrappedRowShape& vendorRowShape()
{
    static const WrappedRowShape shape{{3, 3, 3, 1}, QMargins(13, 10, 13, 10), 6, kVendorRowHeight};
    return shape;
}

// One row of the list's block: three texts of weight 3 and an arrow column of weight 1.
QWidget* vendorListRowCard(const QStringList& texts, const TextStyle& style, bool arrow, CornerRadii radii)
{
    auto* content = new QWidget();
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(vendorRowShape().spacing);
    for (int i = 0; i < texts.size(); ++i) {
        // A long text wraps in its column and the row grows to hold it.
        auto* label = wrappedRowCell(texts[i], style);
        label->setObjectName(QStringLiteral("vendorCell%1").arg(i));
        row->addWidget(label, 3);
    }
    row->addWidget(ZizidTheme::label(arrow ? QStringLiteral("›") : QString(), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey))), 1,
                   Qt::AlignRight);
    ZizidCardStyle s;
    s.margin = QMargins(1, 0, 1, 0);
    s.padding = QMargins(12, 10, 12, 10);
    s.borderRadius = radii;
    return new ZizidCard(content, s);
}

// The grid's own vendor card (the picker has another).
class VendorListCard : public QWidget {
public:
    explicit VendorListCard(QWidget* parent) : QWidget(parent)
    {
        layout_ = new QVBoxLayout(this);
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(0);
        setCursor(Qt::PointingHandCursor);
    }
    using OpenDetails = std::function<void(QWidget* from, const std::shared_ptr<UIVendor>&)>;
    void show(const std::vector<QWidget*>& content, std::shared_ptr<UIVendor> vendor, VendorsGrid::OnTap onTap, OpenDetails openDetails)
    {
        vendor_ = std::move(vendor);
        onTap_ = std::move(onTap);
        openDetails_ = std::move(openDetails);
        header_ = content.size() > 1;
        while (auto* item = layout_->takeAt(0)) {
            if (auto* w = item->widget()) {
                w->setParent(nullptr);
                w->deleteLater();
            }
            delete item;
        }
        for (auto* w : content)
            layout_->addWidget(w);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QWidget::mouseReleaseEvent(event);
        // The header above the first vendor opens nothing.
        if (event->button() != Qt::LeftButton || !vendor_ || (header_ && event->position().y() < kVendorRowHeight))
            return;
        if (onTap_)
            onTap_(vendor_);
        else if (openDetails_)
            openDetails_(this, vendor_);
    }

private:
    QVBoxLayout* layout_;
    std::shared_ptr<UIVendor> vendor_;
    VendorsGrid::OnTap onTap_;
    OpenDetails openDetails_;
    bool header_ = false;
};

} // namespace

VendorsGrid::VendorsGrid(std::shared_ptr<VendorsBloc> bloc, std::shared_ptr<ProductsBloc> products, OnTap onTap, QWidget* parent)
    : QWidget(parent), shown_(std::make_shared<std::vector<std::shared_ptr<UIVendor>>>())
{
    setObjectName(QStringLiteral("vendorsGrid"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    list_ = new LazyListView();
    list_->setObjectName(QStringLiteral("vendorsList"));
    list_->setPadding(QMargins(8, 8, 8, 8));
    auto shown = shown_;
    // A row is as tall as its most wrapped text; the first one carries the column titles.
    list_->setRowHeightFunction([shown](int index, int width) {
        const auto i = static_cast<std::size_t>(index);
        const int rowHeight = i < shown->size() && (*shown)[i]
                                  ? wrappedRowHeight(vendorsGridRowTexts(*(*shown)[i]), ZizidTheme::bodyText(16, 600, Qt::black).font, vendorRowShape(), width)
                                  : kVendorRowHeight;
        return index == 0 ? kVendorRowHeight + rowHeight : rowHeight;
    });
    list_->setFactory([](QWidget* parent) { return new VendorListCard(parent); });
    VendorListCard::OpenDetails openDetails = [bloc, products](QWidget* from, const std::shared_ptr<UIVendor>& vendor) {
        openVendorDetails(from, bloc, products, vendor);
    };
    list_->setBinder([shown, onTap, openDetails](QWidget* widget, int index) {
        auto* row = static_cast<VendorListCard*>(widget);
        const auto i = static_cast<std::size_t>(index);
        const auto& vendor = (*shown)[i];
        const bool last = i + 1 == shown->size();
        CornerRadii radii = CornerRadii::all(0);
        if (last)
            radii = CornerRadii{0, 0, 10, 10};
        auto* card = vendorListRowCard(vendorsGridRowTexts(*vendor), ZizidTheme::bodyText(16, 600, Qt::black), true, radii);
        if (index == 0) {
            auto* header = vendorListRowCard({QStringLiteral("Vendor"), QStringLiteral("Contact Person"), QStringLiteral("Phone")},
                                             ZizidTheme::bodyText(14, 600, QColor(ZizidTheme::kGrey700)), false, CornerRadii{10, 10, 0, 0});
            header->setFixedHeight(kVendorRowHeight);
            row->show({header, card}, vendor, onTap, openDetails);
        } else
            row->show({card}, vendor, onTap, openDetails);
    });
    // The grid starts from every vendor, whatever search the bloc held.
    bloc->vendorList().changeVendorsSearchTerm(QString());
    CategorySearchBody<UIVendor> body;
    body.view = list_;
    auto* list = list_;
    body.setItems = [shown, list](const std::vector<std::shared_ptr<UIVendor>>& vendors) {
        *shown = vendorsGridRows(vendors);
        list->setItemCount(static_cast<int>(shown->size()));
    };
    auto vendors = bloc->vendorList().filteredVendors().map([](const std::optional<UIVendorPtrList>& list) { return list.value_or(UIVendorPtrList()); });
    auto* search = new CategorySearchBuilder<UIVendor>(body, vendors, {}, this);
    col->addWidget(search, 1);
}

} // namespace olp
