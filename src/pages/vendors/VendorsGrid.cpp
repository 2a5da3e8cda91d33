/*
 * Feeds a lazily built list from the bloc's filtered vendors. Every new result goes through
 * vendorsGridRows into one vector, which the row-height function and the binder both read by
 * index. The lambdas share ownership of that vector, so they don't reach it through the widget.
 * The column titles are not an item of their own: row 0 draws them together with the first vendor,
 * and its height has to allow for both.
 */
#include "pages/vendors/VendorsGrid.h"

#include <QLabel>
#include <QVBoxLayout>

#include "blocs/vendors/VendorsBloc.h"
#include "models/UIVendor.h"
#include "pages/vendors/VendorDetailsPage.h"
#include "pages/vendors/VendorsGridRules.h"
#include "ui/LazyListView.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/WrappedRowCells.h"

namespace olp {

namespace {

constexpr int kVendorRowHeight = 48;

// Three texts of weight 3 and the arrow of weight 1; the card's margin and padding around.
const WrappedRowShape& vendorRowShape()
{
    static const WrappedRowShape shape{{3, 3, 3, 1}, QMargins(13, 10, 13, 10), 6, kVendorRowHeight};
    return shape;
}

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
        // An index past the end or an empty entry falls back to the plain row height, so asking
        // for a height never reads outside the vector.
        const auto i = static_cast<std::size_t>(index);
        const int rowHeight = i < shown->size() && (*shown)[i]
                                  ? wrappedRowHeight(vendorsGridRowTexts(*(*shown)[i]), ZizidTheme::bodyText(16, 600, Qt::black).font, vendorRowShape(), width)
                                  : kVendorRowHeight;
        // Has to agree with the binder, which stacks a 48-high header on the first card: if that
        // card wraps to 70, row 0 is 118 high.
        return index == 0 ? kVendorRowHeight + rowHeight : rowHeight;
    });
    list_->setFactory([](QWidget* parent) { return new WrappedRowSlot(parent); });
    list_->setBinder([shown, onTap, bloc, products](QWidget* widget, int index) {
        auto* row = static_cast<WrappedRowSlot*>(widget);
        const auto i = static_cast<std::size_t>(index);
        // vendorsGridRows drops null vendors, so the entry can be dereferenced below. The tap
        // lambda copies the pointer, so it keeps its vendor even after a new result replaces the
        // vector.
        const auto& vendor = (*shown)[i];
        // With a single vendor, row 0 is also the last: the header rounds the top corners and the
        // card the bottom ones.
        const bool last = i + 1 == shown->size();
        const WrappedRowLook look{ZizidTheme::bodyText(16, 600, Qt::black), {}, true, last ? CornerRadii{0, 0, 10, 10} : CornerRadii::all(0),
                                  QStringLiteral("vendorCell")};
        auto* card = wrappedRowCard(vendorsGridRowTexts(*vendor), vendorRowShape(), look);
        const auto tap = [vendor, onTap, bloc, products](QWidget* from) {
            if (!vendor)
                return;
            if (onTap)
                onTap(vendor);
            else
                openVendorDetails(from, bloc, products, vendor);
        };
        if (index == 0) {
            const WrappedRowLook titles{ZizidTheme::bodyText(14, 600, QColor(ZizidTheme::kGrey700)), {}, false, CornerRadii{10, 10, 0, 0},
                                        QStringLiteral("vendorCell")};
            auto* header = wrappedRowCard({QStringLiteral("Vendor"), QStringLiteral("Contact Person"), QStringLiteral("Phone")}, vendorRowShape(), titles);
            header->setFixedHeight(kVendorRowHeight);
            row->show({header, card}, kVendorRowHeight, tap);
        } else
            row->show({card}, kVendorRowHeight, tap);
    });
    // The grid starts from every vendor, whatever search the bloc held.
    bloc->vendorList().changeVendorsSearchTerm(QString());
    CategorySearchBody<UIVendor> body;
    body.view = list_;
    auto* list = list_;
    // The vector is replaced before the count is set, so rows bound because of the new count
    // already find their vendors.
    body.setItems = [shown, list](const std::vector<std::shared_ptr<UIVendor>>& vendors) {
        *shown = vendorsGridRows(vendors);
        list->setItemCount(static_cast<int>(shown->size()));
    };
    // An absent list becomes an empty one, which leaves no rows and so no header either.
    auto vendors = bloc->vendorList().filteredVendors().map([](const std::optional<UIVendorPtrList>& list) { return list.value_or(UIVendorPtrList()); });
    auto* search = new CategorySearchBuilder<UIVendor>(body, vendors, {}, this);
    col->addWidget(search, 1);
}

} // namespace olp
