#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/rx/Future.h"

// The printable invoices: one invoice of a delivery visit, and several invoices of one
// customer in one document, each on pages of its own.
//
//   createInvoicePdf(invoice, visit, account).then([](rx::Unit) { ... }, [](const rx::Error& e) { ... });

namespace accounts {
class Account;
}

namespace olp {

class CustomerBalanceData;
class UIInvoice;
class UIVisit;

// The invoice with its letterhead, addresses, item lines, totals, payment link and
// signature; completes once the save dialog has done its work. Fails when an item's
// product or SKU is missing or the SKU has no unit name. An account time zone that is
// unset or unknown gives the time in the machine's zone.
rx::Future<rx::Unit> createInvoicePdf(const UIInvoice& invoice, const UIVisit& visit, const accounts::Account& account);

// The invoices of the balance data whose uuid is selected (all of them when none is),
// newest first, with the visits found by id. Fails with NothingToPrint when no invoice is
// chosen.
rx::Future<rx::Unit> createInvoicesPdf(const CustomerBalanceData& balance, const accounts::Account& account,
                                       const std::vector<std::shared_ptr<UIVisit>>& visits, const QStringList& selectedUuids);

// The item rows of a visit's invoice: the header row, then Description, Quantity, Unit
// Size, Unit Price and Amount of each item whose quantity (addActual when set and not
// negative, else add) is not 0. Throws std::runtime_error for an item without product,
// with a SKU id none of its SKUs has, or a SKU without unit name.
std::vector<QStringList> invoiceItemRows(const UIVisit& visit);
// A line's amount: price times quantity in 64-bit cents, exact however large both are.
std::int64_t invoiceLineCents(int priceCents, int quantity);
// The sum of the amounts of a visit's invoice lines in cents (the quantity as above).
std::int64_t invoiceLinesCents(const UIVisit& visit);

// The bill-to title and address of a visit's invoice.
QString billToTitle(const UIVisit& visit);
QString billToLocation(const UIVisit& visit, bool withState = true);

} // namespace olp
