/*
 * Builds the product form in two layers: text fields created once by the constructor, and a block
 * of sections below them that rebuild() throws away and creates again. Edits leave through one
 * door: fields, pickers and remove icons call the bloc's productEditing(), and the page redraws
 * when the bloc reports the edited product, its errors or the offered tags. Pickers and SKU pages
 * open on the enclosing Navigator, and the picker callbacks change the bloc first and pop
 * afterwards. Button handlers outlive the draw that made them, so they capture copies of ids,
 * vendors, lines and SKU pointers rather than references into the product.
 */
#include "pages/products/EditProductPage.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/products/ProductEditingState.h"
#include "blocs/products/ProductSkuEditingState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UIProduct.h"
#include "pages/products/ArchiveSkuPage.h"
#include "pages/products/EditProductRules.h"
#include "pages/products/EditProductSkuPage.h"
#include "pages/products/MoneyFieldPrefix.h"
#include "pages/products/SkuDefaultForItem.h"
#include "pages/products/VendorProductCard.h"
#include "pages/products/VendorProductPicker.h"
#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/PrekitZonePicker.h"
#include "ui/pickers/ProductFamiliesPicker.h"
#include "ui/pickers/TagsEditor.h"
#include "ui/pickers/VendorsPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// An absent list counts as no errors, so the bloc's optional can be passed in directly; the test
// on errors must stay first, because the rest dereferences it.
bool editorHas(const std::optional<ProductErrorList>& errors, ProductErrors e)
{
    return errors && std::find(errors->begin(), errors->end(), e) != errors->end();
}

// The fixed width lets the controls of different rows start at the same place. Rows that should
// line up must pass the same number: 128 for the two vendor rows, 120 for family, zone and tags.
QLabel* editorRowLabel(const QString& text, int width)
{
    auto* l = ZizidTheme::label(text, ZizidTheme::bodyText(14, 500, QColor(ZizidTheme::kGrey700)));
    l->setFixedWidth(width);
    return l;
}

// The text is prefixed, so the default button reads "+ Add". Several sections use that same text,
// which is why callers also set an object name that sectionButton() can find.
QPushButton* editorAddButton(const QString& text = QStringLiteral("Add"))
{
    auto* b = new QPushButton(QStringLiteral("+ ") + text);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 15px; padding: 4px 8px; }")));
    return b;
}

// A red remove icon at the top right of a card.
QWidget* editorWithRemove(QWidget* card, std::function<void()> onRemove, const QString& name)
{
    // The box takes the card over through its layout, so deleting the box deletes the card and the
    // icon together. The callback is called without a check and must not be empty.
    auto* box = new QWidget();
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    h->addWidget(card);
    auto* remove = new QPushButton(QStringLiteral("✕"));
    remove->setObjectName(name);
    remove->setFixedSize(22, 22);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 14px; }")));
    // The lambda holds its own copy of the callback, and using the box as context ends the
    // connection when the box is destroyed.
    QObject::connect(remove, &QPushButton::clicked, box, [onRemove]() { onRemove(); });
    h->addWidget(remove, 0, Qt::AlignTop);
    return box;
}

// A SKU entry: a tap anywhere but its remove icon opens the SKU.
class EditorSkuEntry : public QWidget {
public:
    // An empty callback is allowed here; the release handler tests it before calling.
    explicit EditorSkuEntry(std::function<void()> onTap) : onTap_(std::move(onTap))
    {
        setObjectName(QStringLiteral("skuEntry"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Labels inside the entry ignore mouse events, so a click on them travels up to this handler.
    // The remove button accepts its own clicks, so archiving a SKU does not also open it.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QWidget::mouseReleaseEvent(event);
        // Qt sends the release to the widget that was pressed even if the pointer has left it. The
        // rectangle test lets the user cancel a tap by dragging off the entry before letting go.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

QLabel* editorError(const QString& text)
{
    return ZizidTheme::label(text, ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kBrand)));
}

} // namespace

// The order matters: the fields and the sections layout must exist before the listeners and the
// first rebuild(), which write to both. The product argument only fills the text fields; the
// sections are drawn from the bloc's edited product instead.
EditProductPage::EditProductPage(std::shared_ptr<ProductsBloc> bloc, const std::shared_ptr<UIProduct>& product, Options options,
                                 QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), options_(std::move(options))
{
    setObjectName(QStringLiteral("editProductPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* panel = new QWidget();
    panel->setObjectName(QStringLiteral("editProductPanel"));
    panel->setStyleSheet(ZizidTheme::themed(QStringLiteral("#editProductPanel { background: $grey100; border-radius: 16px; }")));
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(16);

    // Without a save action the row is left out, and the page then offers no button of its own for
    // leaving or saving.
    if (options_.onSave) {
        auto* row = new QHBoxLayout();
        auto* cancel = new QPushButton(QStringLiteral("Cancel"));
        // Leaves the page only; edits already passed to the bloc are not undone here.
        connect(cancel, &QPushButton::clicked, this, [this]() { pop(); });
        auto* save = new QPushButton(QStringLiteral("Save"));
        save->setObjectName(QStringLiteral("editProductSave"));
        // Runs the given action and nothing more. Unlike Cancel it does not pop, so closing the
        // page after a save is up to that action.
        connect(save, &QPushButton::clicked, this, [this]() { options_.onSave(); });
        row->addWidget(cancel);
        row->addStretch(1);
        row->addWidget(save);
        col->addLayout(row);
    }

    AppTextFieldOptions t;
    t.labelText = QStringLiteral("Title");
    t.textInputAction = AppTextInputAction::next;
    // The raw text goes to the bloc on each change. The page does no parsing or checking of its
    // own; a bad value shows up later as an entry in productErrors(). The code, price and sequence
    // fields work the same way.
    t.onChanged = [this](const QString& text) { bloc_->productEditing().changeProductTitle(text); };
    title_ = new AppTextField(t);
    col->addWidget(title_);

    AppTextFieldOptions c;
    c.labelText = QStringLiteral("Code");
    c.textInputAction = AppTextInputAction::next;
    c.onChanged = [this](const QString& text) { bloc_->productEditing().changeProductCode(text); };
    code_ = new AppTextField(c);
    auto* codeBox = new QVBoxLayout();
    codeBox->setSpacing(2);
    codeBox->addWidget(code_);
    codeBox->addWidget(ZizidTheme::label(QStringLiteral("leave blank to auto-generate code"), ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey600))));
    col->addLayout(codeBox);

    AppTextFieldOptions p;
    p.labelText = QStringLiteral("Def. Price");
    p.suffixText = QStringLiteral("$");
    p.textInputAction = AppTextInputAction::done;
    p.onChanged = [this](const QString& text) { bloc_->productEditing().changeProductPrice(text); };
    price_ = new AppTextField(p);
    showSuffixAsPrefix(price_);
    col->addWidget(price_);

    AppTextFieldOptions s;
    s.labelText = QStringLiteral("Seq. Number");
    s.textInputAction = AppTextInputAction::next;
    s.onChanged = [this](const QString& text) { bloc_->productEditing().changeSequenceNumber(text); };
    sequence_ = new AppTextField(s);
    col->addWidget(sequence_);

    // This is the one place where the page sets the field texts. rebuild() touches only their
    // error texts, so a redraw while the user is typing does not overwrite the input or move the
    // cursor.
    if (product) {
        title_->setText(product->title);
        code_->setText(product->code);
        price_->setText(producteditrules::productPriceText(product->price));
        // The sequence number is optional: without one the field is left untouched, while a stored
        // 0 is shown as "0".
        if (product->sequenceNumber)
            sequence_->setText(QString::number(*product->sequenceNumber));
    }

    // This host stays for the life of the page and only its children are replaced, so the text
    // fields above it are not recreated by a redraw.
    sections_ = new QWidget();
    sectionsLayout_ = new QVBoxLayout(sections_);
    sectionsLayout_->setContentsMargins(0, 0, 0, 0);
    sectionsLayout_->setSpacing(16);
    col->addWidget(sections_);
    col->addStretch(1);
    scroll->setWidget(panel);
    outer->addWidget(scroll);

    // Each of the three listeners ends in a full rebuild(), so a change to one section redraws
    // them all.
    bloc_->productEditing().editedProduct().listen(this, [this](const std::shared_ptr<UIProduct>&) { rebuild(); });
    bloc_->productEditing().productErrors().listen(this, [this](const std::optional<ProductErrorList>&) { rebuild(); });
    // The offered tags are not part of the product, so they are kept in a member for tagsSection()
    // to read on later redraws caused by the other two listeners.
    bloc_->productEditing().allProductUITags().listen(this, [this](const OfferedTagChoices& tags) {
        offeredTags_ = tags;
        rebuild();
    });
    // Draws the sections once without waiting for a report from the bloc, so a page with no edited
    // product still shows its Add buttons.
    rebuild();
}

// A value in the options wins over the session, also when it is false: with isAdmin set to false,
// a user with the admin role is treated as a non-admin. The session is asked again on each call,
// so a role change shows at the next redraw.
bool EditProductPage::isAdmin() const
{
    if (options_.isAdmin)
        return *options_.isAdmin;
    return sessionFeed().hasRole(UserRoles::admin);
}

// Takes over the page in both cases: the Navigator gets it, or it is deleted at once when this
// widget is not inside one. Callers must not use the pointer afterwards.
void EditProductPage::push(QWidget* page)
{
    if (auto* nav = Navigator::of(this))
        nav->push(page);
    else
        delete page;
}

// Does nothing when no Navigator encloses the page.
void EditProductPage::pop()
{
    if (auto* nav = Navigator::of(this))
        nav->pop();
}

// Redraws from the bloc's current values and takes no arguments, so it can run at any time and
// repeatedly with the same result.
void EditProductPage::rebuild()
{
    // No value reported yet is read as no errors.
    const auto errors = bloc_->productEditing().productErrors().valueOr(std::nullopt);
    // The error is set on each pass, with nullopt when it is absent, so a message disappears once
    // the bloc drops the error. Missing family and missing SKU have no text field and are passed
    // to their sections below.
    title_->setErrorText(editorHas(errors, ProductErrors::wrongTitle) ? std::optional<QString>(QStringLiteral("Input product title"))
                                                                       : std::nullopt);
    code_->setErrorText(editorHas(errors, ProductErrors::wrongCode) ? std::optional<QString>(QStringLiteral("Input unique product code"))
                                                                     : std::nullopt);
    price_->setErrorText(editorHas(errors, ProductErrors::wrongPrice) ? std::optional<QString>(QStringLiteral("Wrong product price"))
                                                                       : std::nullopt);

    // takeAt(0) shifts the remaining items down and returns null when the layout is empty, which
    // ends the loop.
    while (auto* item = sectionsLayout_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            // Detaching takes the old section out of sections_ at once, so sectionTexts() and
            // sectionButton() do not find it while it waits for deletion.
            w->setParent(nullptr);
            // Deletion must be deferred: a remove icon's click can change the bloc and lead here
            // while that button is still emitting clicked. Deleting it directly would destroy the
            // sender in the middle of its own signal.
            w->deleteLater();
        }
        // After takeAt() the layout item belongs to the caller, and deleting it does not delete
        // its widget, which is handled above.
        delete item;
    }
    const auto product = bloc_->productEditing().editedProduct().valueOr(nullptr);
    // Stands in for a missing edited product so that the sections need no null checks. Both it and
    // the product pointer live only until this function returns, so a section must not keep the
    // reference in a handler.
    const UIProduct empty;
    const UIProduct& p = product ? *product : empty;
    // The order of these calls is the order on screen.
    sectionsLayout_->addWidget(vendorsSection(p));
    sectionsLayout_->addWidget(vendorLinesSection(p));
    sectionsLayout_->addWidget(familySection(p, editorHas(errors, ProductErrors::noFamily)));
    sectionsLayout_->addWidget(zoneSection(p));
    sectionsLayout_->addWidget(tagsSection(p));
    sectionsLayout_->addWidget(skusSection(p, editorHas(errors, ProductErrors::noSku)));
}

// Shows the vendors as wrapping cards under an Add button that opens the picker.
QWidget* EditProductPage::vendorsSection(const UIProduct& product)
{
    auto* box = new QWidget();
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout();
    head->addWidget(editorRowLabel(QStringLiteral("Vendors: "), 128));
    auto* add = editorAddButton();
    add->setObjectName(QStringLiteral("addVendor"));
    // Ids of the vendors already on the product, for the picker to mark; vendors without an id are
    // skipped. The handler keeps this list by value, and it stays current because each redraw
    // makes a new button with a new list.
    std::vector<int> marked;
    for (const auto& v : product.vendors)
        if (v.id)
            marked.push_back(*v.id);
    connect(add, &QPushButton::clicked, this, [this, marked]() {
        VendorsPickerOptions options;
        options.tallTiles = true;
        options.markedVendorIds = marked;
        push(new VendorsPicker(
            [this](const std::shared_ptr<UIVendor>& vendor) {
                // A null vendor adds nothing but still closes the picker.
                if (vendor)
                    bloc_->productEditing().addVendor(*vendor);
                pop();
            },
            options));
    });
    head->addWidget(add);
    head->addStretch(1);
    col->addLayout(head);
    // With no vendors the card area is left out, so no empty row takes up space.
    if (!product.vendors.empty()) {
        auto* chips = new QWidget();
        auto* flow = new FlowLayout(chips, 8);
        for (const auto& vendor : product.vendors) {
            // The card wants a shared pointer while the product holds vendors by value, so each
            // card gets its own copy.
            auto shared = std::make_shared<UIVendor>(vendor);
            auto* card = new VendorCard(shared, {}, false, true);
            // Only an administrator's card is wrapped with a remove icon. The handler copies the
            // vendor, because the product may have changed by the time of the click.
            if (isAdmin())
                flow->addWidget(
                    editorWithRemove(card, [this, vendor]() { bloc_->productEditing().removeVendor(vendor); }, QStringLiteral("removeVendor")));
            else
                flow->addWidget(card);
        }
        col->addWidget(chips);
    }
    return box;
}

// Label, Add button and cards share one flow layout, so the lines wrap around after the button
// instead of starting below it.
QWidget* EditProductPage::vendorLinesSection(const UIProduct& product)
{
    auto* box = new QWidget();
    auto* flow = new FlowLayout(box, 8);
    flow->addWidget(editorRowLabel(QStringLiteral("Vendors Products: "), 128));
    auto* add = editorAddButton();
    add->setObjectName(QStringLiteral("addVendorProduct"));
    // Collects each vendor id once, in order of first appearance: vendors with ids 7, none, 3, 7
    // give 7, 3. These ids are handed to the picker.
    std::vector<int> vendorIds;
    for (const auto& v : product.vendors)
        if (v.id && std::find(vendorIds.begin(), vendorIds.end(), *v.id) == vendorIds.end())
            vendorIds.push_back(*v.id);
    // The role is tested at the click, not when the button is made, so the button is visible to
    // everyone and simply does nothing for non-administrators.
    connect(add, &QPushButton::clicked, this, [this, vendorIds]() {
        // Only administrators change the vendor lines (the backend refuses others too).
        if (!isAdmin())
            return;
        push(new VendorProductPicker(bloc_, vendorIds, [this](const VendorProduct& line) {
            bloc_->productEditing().addVendorProduct(line);
            pop();
        }));
    });
    flow->addWidget(add);
    // Whether the remove icons appear is decided here at draw time; vendorLineRemoveIcons() counts
    // them by the object name given below.
    for (const auto& line : product.vendorProducts) {
        auto* card = new VendorProductCard(line);
        card->setFixedSize(200, 80);
        if (isAdmin())
            flow->addWidget(
                editorWithRemove(card, [this, line]() { bloc_->productEditing().removeVendorProduct(line); }, QStringLiteral("removeVendorLine")));
        else
            flow->addWidget(card);
    }
    return box;
}

// A product has at most one family, so the row shows either its card or the Add button, never
// both. Choosing or removing a family only changes the bloc; the row switches when the redraw
// comes.
QWidget* EditProductPage::familySection(const UIProduct& product, bool noFamily)
{
    auto* box = new QWidget();
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    row->addWidget(editorRowLabel(QStringLiteral("Product Family: "), 120), 0, Qt::AlignTop);
    if (product.family) {
        auto* card = new ProductFamilyPickerCard();
        card->bind(*product.family, false);
        card->setFixedSize(220, 56);
        row->addWidget(editorWithRemove(card, [this]() { bloc_->productEditing().changeProductFamily(std::nullopt); }, QStringLiteral("removeFamily")));
    } else {
        auto* add = editorAddButton();
        add->setObjectName(QStringLiteral("addFamily"));
        connect(add, &QPushButton::clicked, this, [this]() {
            ProductFamiliesPickerOptions options;
            options.backButton = true;
            push(ProductFamiliesPicker::single(
                [this](const products::ProductFamily& family) {
                    // The bloc is updated before the picker closes, so the choice is already
                    // stored when this page is back in front.
                    bloc_->productEditing().changeProductFamily(family);
                    pop();
                },
                options));
        });
        row->addWidget(add);
    }
    row->addStretch(1);
    col->addLayout(row);
    // The message depends on the reported error alone, not on whether a family is set, so it stays
    // until the bloc reports a new error list.
    if (noFamily)
        col->addWidget(editorError(QStringLiteral("Select product family ")));
    return box;
}

// Works like the family row, but the zone is a plain string in product.kind, where an empty string
// means no zone. That is why the remove icon writes an empty QString.
QWidget* EditProductPage::zoneSection(const UIProduct& product)
{
    auto* box = new QWidget();
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(editorRowLabel(QStringLiteral("Prekit Zone: "), 120), 0, Qt::AlignTop);
    if (!product.kind.isEmpty()) {
        auto* card = new ProductPrekitZoneCard();
        card->bind(product.kind);
        card->setFixedSize(220, 56);
        row->addWidget(editorWithRemove(card, [this]() { bloc_->productEditing().changeProductKind(QString()); }, QStringLiteral("removeZone")));
    } else {
        auto* add = editorAddButton();
        add->setObjectName(QStringLiteral("addZone"));
        connect(add, &QPushButton::clicked, this, [this]() {
            push(new PrekitZonePicker([this](const QString& zone) {
                bloc_->productEditing().changeProductKind(zone);
                pop();
            }));
        });
        row->addWidget(add);
    }
    row->addStretch(1);
    return box;
}

// The editor is created anew on each redraw from product.tags, so a tag change has to reach the
// bloc through the callback or it is lost. offeredTags_ is empty until the bloc has reported the
// choices.
QWidget* EditProductPage::tagsSection(const UIProduct& product)
{
    auto* box = new QWidget();
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = editorRowLabel(QStringLiteral("Tags: "), 120);
    label->setContentsMargins(0, 10, 0, 0);
    row->addWidget(label, 0, Qt::AlignTop);
    row->addWidget(new TagsEditor(product.tags, offeredTags_, [this](const TagMap& tags) { bloc_->productEditing().changeProductTags(tags); }), 1);
    return box;
}

// Draws the SKUs as a hand-made table: each entry is its own widget, so columns line up only
// because header and rows use the same stretch factors, 2, 2, 2 and 1. Change them in both places.
QWidget* EditProductPage::skusSection(const UIProduct& product, bool noSku)
{
    auto* box = new QWidget();
    box->setMaximumWidth(500);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    auto* header = new QHBoxLayout();
    const auto headStyle = ZizidTheme::bodyText(13, 600, QColor(ZizidTheme::kGrey700));
    header->addWidget(ZizidTheme::label(QStringLiteral("Unit of Measure"), headStyle), 2);
    header->addWidget(ZizidTheme::label(QStringLiteral("Conversion Factor"), headStyle), 2);
    auto* barcodesHead = ZizidTheme::label(QStringLiteral("Barcodes"), headStyle);
    barcodesHead->setAlignment(Qt::AlignRight);
    header->addWidget(barcodesHead, 2);
    auto* priceHead = ZizidTheme::label(QStringLiteral("Price"), headStyle);
    priceHead->setAlignment(Qt::AlignRight);
    header->addWidget(priceHead, 1);
    // Reserves the width of the 48 pixel remove button that ends each row, so the headings stay
    // above their columns.
    header->addSpacing(48);
    col->addLayout(header);

    const auto shown = producteditor::shownSkus(product);
    const auto cellStyle = ZizidTheme::bodyText(14, 400, Qt::black);
    for (const auto& sku : shown) {
        // The captured pointer keeps the SKU alive even if the product is replaced before the tap.
        // The SKU is selected in the bloc before its page opens, so both work on the same object.
        auto* entry = new EditorSkuEntry([this, sku]() {
            bloc_->skuEditing().selectProductSku(sku);
            push(new EditProductSkuPage(bloc_, sku));
        });
        auto* entryCol = new QVBoxLayout(entry);
        entryCol->setContentsMargins(0, 4, 0, 4);
        auto* row = new QHBoxLayout();
        row->addWidget(ZizidTheme::label(qs(sku->unit_of_measure()), cellStyle), 2);
        row->addWidget(ZizidTheme::label(QString::number(sku->conversion_factor()), cellStyle), 2);
        // One barcode or the "No Barcode" text uses size 14; two or more are stacked one per line
        // in size 12 to keep the row lower.
        auto* barcodes = ZizidTheme::label(producteditor::barcodesText(*sku), ZizidTheme::bodyText(sku->barcodes_size() > 1 ? 12 : 14, 400, Qt::black));
        barcodes->setAlignment(Qt::AlignRight);
        row->addWidget(barcodes, 2);
        // A SKU without a price gets an empty cell, which keeps it apart from one whose price is
        // set to zero.
        auto* price = ZizidTheme::label(sku->has_price() ? currencyTextFromCents(sku->price().value()) : QString(), cellStyle);
        price->setAlignment(Qt::AlignRight);
        row->addWidget(price, 1);
        auto* remove = new QPushButton(QStringLiteral("✕"));
        remove->setObjectName(QStringLiteral("archiveSku"));
        remove->setFixedSize(48, 24);
        remove->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 14px; }")));
        // The click only opens the archive page; nothing is removed from the list here.
        connect(remove, &QPushButton::clicked, this, [this, sku]() { push(new ArchiveSkuPage(bloc_, *sku)); });
        row->addWidget(remove);
        entryCol->addLayout(row);
        entryCol->addWidget(new SkuDefaultForItem(*sku));
        col->addWidget(entry);
        auto* divider = new QFrame();
        divider->setFrameShape(QFrame::HLine);
        divider->setStyleSheet(ZizidTheme::themed(QStringLiteral("color: $grey300;")));
        col->addWidget(divider);
    }
    auto* add = editorAddButton(QStringLiteral("Add SKU"));
    add->setObjectName(QStringLiteral("addSku"));
    connect(add, &QPushButton::clicked, this, [this]() {
        // The new SKU is not added to the product at this point. It is only selected in the bloc
        // and handed to the page, so the list stays as it is if the user goes back.
        auto fresh = std::make_shared<products::ProductSku>();
        bloc_->skuEditing().selectProductSku(fresh);
        push(new EditProductSkuPage(bloc_, fresh));
    });
    col->addWidget(add, 0, Qt::AlignLeft);
    if (noSku)
        col->addWidget(editorError(QStringLiteral("Add Product SKU")));
    return box;
}

// Searches all nested labels, including those inside cards, but not button texts. isVisibleTo()
// asks whether a label would show if sections_ did, so this also works before the window is shown.
QStringList EditProductPage::sectionTexts() const
{
    QStringList out;
    for (auto* label : sections_->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->isVisibleTo(sections_))
            out << label->text();
    return out;
}

// A button matches by its text or its object name and counts once even if both fit. The index
// starts at 0: "removeVendor" with index 1 gives the second such icon. Too few matches or a
// negative index give nullptr.
QPushButton* EditProductPage::sectionButton(const QString& text, int index) const
{
    int seen = 0;
    for (auto* b : sections_->findChildren<QPushButton*>())
        if (b->text() == text || b->objectName() == text) {
            if (seen == index)
                return b;
            ++seen;
        }
    return nullptr;
}

// Counts by object name, so the result reflects the role at the last redraw: 0 for a
// non-administrator, however many lines there are.
int EditProductPage::vendorLineRemoveIcons() const
{
    return static_cast<int>(sections_->findChildren<QPushButton*>(QStringLiteral("removeVendorLine")).size());
}

} // namespace olp
