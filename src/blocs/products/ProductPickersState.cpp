/*
 * Keeps what is typed and chosen in the product pickers and exposes catalogue streams narrowed by
 * it. Setters put a value into a subject, and combineLatest reruns the matching function of
 * productrules whenever that subject or its catalogue stream changes. The filters themselves live
 * in productrules, so this class only does the wiring.
 */
#include "blocs/products/ProductPickersState.h"

#include "core/rx/Stream.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"

namespace olp {

// selectedVendors_ is the one subject without a seed. As combineLatest waits for a first value
// from each source, the product picker stays silent until changeProductVendorSelect is called;
// calling it with null is enough, giving an empty choice.
ProductPickersState::ProductPickersState(ProductPickersBackend backend)
    : backend_(std::move(backend)),
      productsSearchTerm_(rx::BehaviorSubject<QString>::seeded(QString())),
      vendorProductSearchTerm_(rx::BehaviorSubject<QString>::seeded(QString())),
      vendorProductProvider_(rx::BehaviorSubject<std::optional<vendors::Vendor>>::seeded(std::nullopt)),
      productImageSearch_(rx::BehaviorSubject<QString>::seeded(QString())),
      productFamiliesSearchTerm_(rx::BehaviorSubject<QString>::seeded(QString())),
      productKindsSearchTerm_(rx::BehaviorSubject<QString>::seeded(QString()))
{
}

rx::Stream<UIProductList> ProductPickersState::pickerUiProducts() const
{
    return offeredPickerUiProducts(nullptr);
}

rx::Stream<UIProductList> ProductPickersState::offeredPickerUiProducts(std::function<bool(const UIProduct&)> offered) const
{
    // Each picker's stream keeps its own memory of the texts typed into it.
    auto search = std::make_shared<productrules::PickerProductsSearch>(std::move(offered));
    // The search object is shared by the callback's copies, so its memory lasts from one emission
    // to the next.
    return rx::combineLatest(backend_.uiProducts.stream(), productsSearchTerm_.stream(), selectedVendors_.stream(),
                             [search](const UIProductList& catalogue, const QString& term, const UIVendorList& vendors) {
                                 return (*search)(catalogue, term, vendors);
                             });
}

rx::Stream<UIProductFamilyList> ProductPickersState::pickerProductFamilies() const
{
    // The streams must stand in the order of the rule's parameters, as their values are passed on
    // by position; the same holds for the kinds and vendor lines below.
    return rx::combineLatest(backend_.currentProductFamilies.stream(), productFamiliesSearchTerm_.stream(), &productrules::pickerFamilies);
}

rx::Stream<QStringList> ProductPickersState::pickerProductKinds() const
{
    return rx::combineLatest(backend_.productKinds.stream(), productKindsSearchTerm_.stream(), &productrules::pickerKinds);
}

rx::Stream<std::optional<std::vector<std::shared_ptr<VendorProduct>>>> ProductPickersState::pickerVendorProducts() const
{
    return rx::combineLatest(backend_.vendorProductsByVendorTitle.stream(), vendorProductProvider_.stream(), vendorProductSearchTerm_.stream(),
                             &productrules::pickerVendorProducts);
}

rx::Stream<ProductImageList> ProductPickersState::productImagesStream() const
{
    return rx::combineLatest(backend_.productImages.stream(), productImageSearch_.stream(),
                             [](const SharedIdMap<products::ProductImage>& images, const QString& text) {
                                 // Null images are filtered as an empty map. It is static so that
                                 // one instance serves all calls.
                                 static const IdMap<products::ProductImage> none;
                                 return productrules::filterImages(images ? *images : none, text);
                             });
}

void ProductPickersState::changeProductVendorSelect(const std::shared_ptr<UIVendor>& vendor)
{
    // The first call finds no value and starts from an empty list.
    selectedVendors_.add(productrules::toggledVendors(selectedVendors_.valueOr({}), vendor));
}

} // namespace olp
