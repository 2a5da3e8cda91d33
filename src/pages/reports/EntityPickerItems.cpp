/*
 * Translates a table name into a stream of picker items. itemsFor() picks the feed that belongs to
 * the name and maps each record to its id, its texts and a factory for the card that shows it. The
 * factories hold their record, so cards can be made anew long after the list was delivered, and
 * they pass a tap on without the card's own arguments. Feeds::of() gathers the streams beforehand
 * from the shared pickers and two optional blocs.
 */
#include "pages/reports/EntityPickerItems.h"

#include <algorithm>
#include <initializer_list>

#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "blocs/taxes/TaxesBloc.h"
#include "locations.pb.h"
#include "models/UICommissionSubsidy.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "models/UIRoute.h"
#include "models/UITax.h"
#include "models/UIUser.h"
#include "models/UIVisit.h"
#include "ui/cards/CommissionCards.h"
#include "ui/cards/LocationCards.h"
#include "ui/cards/TaxCards.h"
#include "ui/cards/VisitCard.h"
#include "ui/cards/UserCard.h"
#include "ui/pickers/CustomerPicker.h"
#include "ui/pickers/PosPicker.h"
#include "ui/pickers/ProductFamiliesPicker.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/pickers/UITaxAreaPicker.h"
#include "ui/pickers/WarehousePicker.h"
#include "ui/shell/PageOpeners.h"

namespace olp::entitypicker {

namespace {

// Compares whole names and minds case: "customers" matches, "Customers" does not.
bool isOneOf(const QString& name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&name](const char* n) { return name == QLatin1String(n); });
}

// Separates "no text" from a text for the optional fields of an item. Just the empty string
// becomes nullopt; a single space is still a value.
std::optional<QString> nonEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Keeps the order of the records and drops null ones, so f can use its argument unchecked. f gets
// a plain reference, so a card factory made in it has to copy the record, as the one for locations
// does.
template <class T, class F>
rx::Stream<std::vector<Item>> mapped(const rx::Stream<std::vector<std::shared_ptr<T>>>& stream, F f)
{
    return stream.map([f](const std::vector<std::shared_ptr<T>>& list) {
        std::vector<Item> out;
        for (const auto& record : list)
            if (record)
                out.push_back(f(*record));
        return out;
    });
}

// The same with the shared record, for the kinds whose own card shows it.
template <class T, class F>
rx::Stream<std::vector<Item>> mappedShared(const rx::Stream<std::vector<std::shared_ptr<T>>>& stream, F f)
{
    return stream.map([f](const std::vector<std::shared_ptr<T>>& list) {
        std::vector<Item> out;
        for (const auto& record : list)
            if (record)
                out.push_back(f(record));
        return out;
    });
}

// A picker card of src/ui bound to the record; its tap is the picker's.
template <class Card, class Ptr, class... Extra>
std::function<QWidget*(std::function<void()>)> boundCard(Ptr record, Extra... extra)
{
    // This is a factory, not a card: it copies the record and the extra arguments, and each call
    // makes a fresh card without a parent, which the caller has to place. The extras follow the
    // record in bind(), so boundCard<RoutePickerCard>(r, false) ends in card->bind(r, false).
    return [record, extra...](std::function<void()> onTap) -> QWidget* {
        auto* card = new Card();
        card->bind(record, extra...);
        // The card is sender and context at once, so the connection goes away with it. The lambda
        // takes no parameters, which lets it fit a tapped signal that has some.
        QObject::connect(card, &Card::tapped, card, [onTap]() { onTap(); });
        return card;
    };
}

Item routeItem(const std::shared_ptr<UIRoute>& r)
{
    // A route with no id is listed under 0. Its code serves as each of its texts, and the subtitle
    // stays empty.
    Item item{r->id.value_or(0), nonEmpty(r->code), nonEmpty(r->code), r->code, {}, {}};
    item.makeCard = boundCard<RoutePickerCard>(r, false);
    return item;
}

} // namespace

Feeds Feeds::of(const PickerFeeds& pickers, const std::shared_ptr<CommissionSubsidyBloc>& commissions, const std::shared_ptr<TaxesBloc>& taxes)
{
    Feeds feeds(pickers);
    // Either bloc may be null; its streams then stay as the constructor of Feeds left them, and
    // the other feeds are not affected.
    if (commissions) {
        feeds.commissions.rules = commissions->commisionsSubsidiesList();
        feeds.commissions.items = commissions->commissionSubsidyItems();
    }
    if (taxes)
        feeds.taxItems = taxes->uiTaxItems();
    return feeds;
}

// The names are compared one after another and the first match returns. Each branch just describes
// a mapping, so the records arrive later, through the returned stream, and again with each new
// list.
rx::Stream<std::vector<Item>> itemsFor(const QString& name, const Feeds& feeds)
{
    if (isOneOf(name, {"customers", "pay_to_customers"}))
        return mappedShared(feeds.customers.customers, [](const std::shared_ptr<UICustomer>& c) {
            Item item{c->id, nonEmpty(c->title), nonEmpty(c->title), c->title, c->code, {}};
            item.makeCard = boundCard<CustomerPickerCard>(c);
            return item;
        });
    if (name == QLatin1String("points_of_sale"))
        return mappedShared(feeds.poses.uiPoses, [](const UIPosPtr& p) {
            // The code is the main text here and the title the subtitle, the other way round from
            // customers and products.
            Item item{p->id, nonEmpty(p->code), nonEmpty(p->code), p->code, p->title, {}};
            item.makeCard = boundCard<PosPickerCard>(p);
            return item;
        });
    if (name == QLatin1String("products"))
        return mappedShared(feeds.products.pickerUiProducts, [](const UIProductPtr& p) {
            Item item{p->id, nonEmpty(p->title), nonEmpty(p->title), p->title, p->code, {}};
            item.makeCard = boundCard<ProductsPickerCard>(p, false, std::vector<int>{}, false, false);
            return item;
        });
    if (name == QLatin1String("product_families"))
        return mappedShared(feeds.products.pickerProductFamilies, [](const std::shared_ptr<UIProductFamily>& f) {
            Item item{f->id, nonEmpty(f->code), nonEmpty(f->name), f->name, f->code, {}};
            // The card takes the message form of the family, which is made once while the list is
            // mapped, not on each tap or rebuild.
            item.makeCard = boundCard<ProductFamilyPickerCard>(f->toGrpc(), false);
            return item;
        });
    if (name == QLatin1String("users"))
        return feeds.users.users.map([](const UIUserList& users) {
            std::vector<Item> out;
            for (const auto& u : users) {
                if (!u)
                    continue;
                // The name is optional already and passes through as it is, so a name that is set
                // but empty stays set here. A missing name is shown as an empty text.
                Item item{u->id, u->name, u->name, u->name.value_or(QString()), {}, {}};
                item.makeCard = [u](std::function<void()> onTap) -> QWidget* {
                    return new UserCard(u, [onTap](const std::shared_ptr<UIUser>&) { onTap(); }, false);
                };
                out.push_back(std::move(item));
            }
            return out;
        });
    if (name == QLatin1String("tax_areas"))
        return mappedShared(feeds.taxes.uiTaxAreas, [](const UITaxAreaPtr& a) {
            Item item{a->id, nonEmpty(a->code), nonEmpty(a->code), a->code, a->name, {}};
            item.makeCard = boundCard<UITaxAreaCard>(a);
            return item;
        });
    if (name == QLatin1String("taxes"))
        return mappedShared(feeds.taxes.uiTaxes, [](const UITaxPtr& t) {
            Item item{t->id, nonEmpty(t->code), nonEmpty(t->code), t->code, t->description, {}};
            item.makeCard = [t](std::function<void()> onTap) -> QWidget* {
                return new TaxCard(t, [onTap](const UITaxPtr&) { onTap(); });
            };
            return item;
        });
    // These five names share one list of warehouses; the name makes no difference to the records
    // in this function.
    if (isOneOf(name, {"warehouse", "peer_warehouse", "route_warehouse", "pos_warehouse", "visit_warehouse"}))
        return feeds.vendors.filteredWarehouses.map([](const LocationMessageList& list) {
            std::vector<Item> out;
            // The list holds location messages, and those that are null or carry no warehouse are
            // left out.
            for (const auto& l : list)
                if (l && l->has_warehouse()) {
                    const QString code = QString::fromStdString(l->warehouse().code());
                    // The id is that of the warehouse inside the message, and it is also the id
                    // the follow-up below opens.
                    Item item{l->warehouse().id(), nonEmpty(code), nonEmpty(code), code,
                              QString::fromStdString(l->warehouse().description()), {}};
                    item.makeCard = boundCard<WarehousePickerCard>(l);
                    // A warehouse card opens its warehouse on every tap, also in a picker.
                    item.afterPick = [id = item.id](QWidget* from) {
                        // The opener is looked up when the pick happens, not when the item is
                        // built, so one registered in between is used. With none registered,
                        // nothing opens.
                        if (const auto& open = pageOpeners().openWarehouse)
                            open(from, id);
                    };
                    out.push_back(std::move(item));
                }
            return out;
        });
    if (name == QLatin1String("locations"))
        return mapped(feeds.customers.customerLocations, [](const UILocation& l) {
            Item item{l.id, nonEmpty(l.title), nonEmpty(l.title), l.title, l.code, {}};
            // The location is captured by value because the lambda's parameter is a reference that
            // ends with the mapping.
            item.makeCard = [l](std::function<void()> onTap) -> QWidget* {
                return new LocationCard(l, [onTap](const UILocation&) { onTap(); });
            };
            return item;
        });
    if (name == QLatin1String("sku_locations"))
        return feeds.poses.uiSkuLocations.map([](const std::vector<UISkuLocation>& list) {
            std::vector<Item> out;
            out.reserve(list.size());
            // The records are plain values here, so there is no null to skip, and each factory
            // keeps its own copy.
            for (const auto& l : list) {
                Item item{l.id, nonEmpty(l.title), nonEmpty(l.title), l.title, l.kind, {}};
                item.makeCard = [l](std::function<void()> onTap) -> QWidget* {
                    return new SkuLocationCard(l, [onTap](const UISkuLocation&) { onTap(); });
                };
                out.push_back(std::move(item));
            }
            return out;
        });
    if (name == QLatin1String("visits"))
        return feeds.visits.visits.map([](const std::shared_ptr<const ModelList<UIVisit>>& visits) {
            std::vector<Item> out;
            // The list itself comes by pointer and may be null; that counts as no visits.
            if (!visits)
                return out;
            out.reserve(visits->size());
            for (const auto& v : *visits) {
                if (!v)
                    continue;
                const auto code = nonEmpty(v->posCode.value_or(QString()));
                const auto title = nonEmpty(v->posTitle.value_or(QString()));
                const QStringList lines = visitCardLines(*v);
                // Lines "A", "B" and "C" give the text "A" and the subtitle "B C". value() yields
                // an empty string for a line that is not there, so a short list does no harm.
                Item item{v->id, code, title, lines.value(0), lines.value(1) + QLatin1Char(' ') + lines.value(2), {}};
                item.makeCard = [v](std::function<void()> onTap) -> QWidget* {
                    return new VisitCard(v, [onTap](const std::shared_ptr<UIVisit>&) { onTap(); });
                };
                out.push_back(std::move(item));
            }
            return out;
        });
    if (isOneOf(name, {"commissions", "subsidies"}))
        return mappedShared(feeds.commissions.rules, [](const std::shared_ptr<UICommissionSubsidy>& r) {
            Item item{r->id, nonEmpty(r->code), nonEmpty(r->name), r->name, r->code, {}};
            item.makeCard = [r](std::function<void()> onTap) -> QWidget* {
                // This card takes its tap callback on construction and its record through bind(),
                // so both steps are needed before it is handed out.
                auto* card = new CommissionSubsidyCard([onTap](const std::shared_ptr<UICommissionSubsidy>&) { onTap(); });
                card->bind(r, std::nullopt);
                card->setMinimumHeight(72);
                return card;
            };
            return item;
        });
    if (isOneOf(name, {"commission_items", "subsidy_items"}))
        return mappedShared(feeds.commissions.items, [](const UICommissionSubsidyItemPtr& i) {
            const QString product = i->product ? QString::fromStdString(i->product->title()) : QString();
            const QString rate = commissionItemRateText(*i);
            const QString family = i->productFamily ? QString::fromStdString(i->productFamily->name()) : QString();
            // The product's title wins, then the family's name, and an item with neither is shown
            // as covering all products. With no product title and a family "Drinks" the text is
            // "Drinks", while the optional product field stays unset.
            const QString shown = !product.isEmpty() ? product : !family.isEmpty() ? family : QStringLiteral("All Products");
            const QString sale = i->saleType ? saleTypeText(*i->saleType) : QString();
            // The separator appears only with a sale type: rate "5%" and sale "Retail" give "5% ·
            // Retail", and without a sale the subtitle is just "5%".
            Item item{i->id, nonEmpty(product), nonEmpty(rate), shown, sale.isEmpty() ? rate : rate + QStringLiteral(" \u00B7 ") + sale, {}};
            item.makeCard = [i, rate](std::function<void()> onTap) -> QWidget* {
                // The card gets "X" in place of an empty rate; the item's own texts keep the empty
                // one.
                return new CommissionSubsidyItemCard(i, rate.isEmpty() ? QStringLiteral("X") : rate,
                                                     [onTap](const UICommissionSubsidyItemPtr&) { onTap(); });
            };
            return item;
        });
    if (name == QLatin1String("tax_items"))
        return mappedShared(feeds.taxItems, [](const UITaxItemPtr& i) {
            const QString product = i->product ? i->product->title : QString();
            const QString family = i->productFamily ? QString::fromStdString(i->productFamily->name()) : QString();
            // Same order of choice as for commission items: product, then family, then the general
            // text.
            const QString shown = !product.isEmpty() ? product : !family.isEmpty() ? family : QStringLiteral("All Products");
            // Rate "10", type "VAT" and sale type "Retail" read "10 VAT · Retail". The second
            // optional text is left unset for this kind.
            Item item{i->id, nonEmpty(product), {}, shown, i->rate + QLatin1Char(' ') + i->taxType + QStringLiteral(" \u00B7 ") + i->saleType, {}};
            item.makeCard = [i](std::function<void()> onTap) -> QWidget* {
                return new TaxItemCard(i, [onTap](const UITaxItemPtr&) { onTap(); });
            };
            return item;
        });
    // Routes are the fallback: a name that matched nothing above, an empty one included, lists
    // them too.
    return mappedShared(feeds.routes.routes, routeItem);
}

} // namespace olp::entitypicker
