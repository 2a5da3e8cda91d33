/*
 * Loads one customer's invoices, payments and credit memos and publishes them as a single record.
 * A customer id put into currentCustomerId_ starts loadBalanceData, whose result lands in
 * loadedBalanceData_; the join set up in the constructor adds the customer and the names of
 * voiding users and passes the record on to customerBalanceData_. Both subjects then hold the same
 * shared record, so a change made in place through one is seen through the other. The filtered
 * stream and the drop methods work on that joined end.
 */
#include "blocs/receivables/CustomerBalanceState.h"

#include "blocs/accounts/CustomerRules.h"
#include "blocs/receivables/BalanceFilter.h"
#include "models/ProtoStrings.h"
#include "models/Receivables.h"
#include "utils/Logger.h"

namespace olp {

CustomerBalanceState::CustomerBalanceState(CustomerBalanceBackend backend) : backend_(std::move(backend))
{
    // The balance data: the loaded record joined with the list's customer and the users.
    subscriptions_ += rx::combineLatest(loadedBalanceData_.stream(), backend_.customerList.stream(), backend_.users.stream(),
                                        [](const SharedBalanceData& data, const UICustomerList& list,
                                           const SharedIdMap<users::User>& users) -> SharedBalanceData {
                                            if (!data || !data->customer || !users)
                                                return nullptr;
                                            // The location groups are rebuilt on a copy of the
                                            // found customer. A customer the list lacks leaves the
                                            // record with the customer it already had, at first
                                            // one holding only the id.
                                            if (auto found = customersrules::customerById(list, data->customer->id)) {
                                                auto shown = std::make_shared<UICustomer>(*found);
                                                shown->locationGroups.clear();
                                                for (auto& g : found->posGroups())
                                                    shown->locationGroups.push_back(std::make_shared<LocationGroup>(std::move(g)));
                                                // The locations in the order the accounts list shows them.
                                                customersrules::putGroupsInShownOrder(shown->locationGroups);
                                                // This writes into the loaded record itself. The id
                                                // stays the same, so the next change of the list or
                                                // the users finds the customer again.
                                                data->customer = shown;
                                            }
                                            for (const auto& invoice : data->invoices)
                                                if (invoice->voidedBy)
                                                    if (const auto* user = users->find(*invoice->voidedBy))
                                                        invoice->voidedByName = qs((*user)->name());
                                            return data;
                                        })
                          .listen([this](const SharedBalanceData& data) { customerBalanceData_.add(data); });
    subscriptions_ += currentCustomerId_.stream().listen([this](const std::optional<int>& id) { loadBalanceData(id); });
}

void CustomerBalanceState::selectCurrentCustomerId(int customerId)
{
    customerBalanceData_.add(nullptr);
    currentCustomerId_.add(customerId);
}

void CustomerBalanceState::reloadBalanceData()
{
    // With nothing selected the id is nullopt, and loadBalanceData then publishes null instead of
    // calling the backend.
    const auto id = currentCustomerId_.valueOr(std::nullopt);
    customerBalanceData_.add(nullptr);
    currentCustomerId_.add(id);
}

rx::Stream<SharedBalanceData> CustomerBalanceState::filteredCustomerBalanceData() const
{
    return rx::combineLatest(customerBalanceData_.stream(), balanceDataDateRange_.stream(), balanceDataType_.stream(),
                             balanceDataSearchTerm_.stream(),
                             [](const SharedBalanceData& data, const std::vector<QDateTime>& range, BalanceDataType type, const QString& search) {
                                 return balancefilter::filtered(data, range, type, search);
                             });
}

void CustomerBalanceState::dropPayment(const QString& uuid)
{
    if (const auto data = customerBalanceData_.valueOr(nullptr)) {
        std::vector<std::shared_ptr<UIPayment>> kept;
        for (const auto& p : data->payments)
            if (p && p->uuid != uuid)
                kept.push_back(p);
        // The record is the one loadedBalanceData_ holds too, so a later change of the list or the
        // users joins the shortened payments and does not bring the dropped one back. Null entries
        // go as well.
        data->payments = kept;
        customerBalanceData_.add(data);
    }
}

void CustomerBalanceState::dropCreditMemo(const QString& uuid)
{
    if (const auto data = customerBalanceData_.valueOr(nullptr)) {
        std::vector<std::shared_ptr<UICreditMemo>> kept;
        for (const auto& m : data->creditMemos)
            if (m && m->uuid != uuid)
                kept.push_back(m);
        data->creditMemos = kept;
        // The pointer is the same as before; adding it again is what tells the listeners that the
        // memos changed.
        customerBalanceData_.add(data);
    }
}

void CustomerBalanceState::loadBalanceData(std::optional<int> customerId)
{
    if (!customerId) {
        loadedBalanceData_.add(nullptr);
        return;
    }
    const int id = *customerId;
    // The callbacks use this copy of the backend, so the chain of calls does not touch the state
    // object until its last step, where self is tested.
    auto b = backend_;
    if (!b.loadInvoices || !b.loadPayments || !b.loadCreditMemos || !b.getCustomers)
        return;
    const auto self = guard_.watch(this);
    // Each call waits for the one before it; a load for a customer no longer selected
    // publishes nothing.
    b.loadInvoices({id}).then([b, id, self](const std::optional<IdMap<delivery::Invoice>>& invoices) {
        b.loadPayments(id).then([b, id, self, invoices](const std::optional<IdMap<delivery::Payment>>& payments) {
            b.loadCreditMemos(id).then([b, id, self, invoices, payments](const std::optional<IdMap<delivery::CreditMemo>>& memos) {
                b.getCustomers({id}).then([id, self, invoices, payments, memos](const std::optional<IdMap<customers::Customer>>& customers) {
                    // Checked only here, after all four answers: a call that answered nullopt does
                    // not stop the next ones. With customer 5 selected and then 8 before the
                    // answers for 5 are in, id is 5 and the current one 8, so the record of 5 is
                    // discarded.
                    if (!self || self->currentCustomerId_.valueOr(std::nullopt) != id)
                        return;
                    if (!invoices || !payments || !memos || !customers) {
                        self->loadedBalanceData_.add(nullptr);
                        return;
                    }
                    try {
                        auto data = std::make_shared<CustomerBalanceData>();
                        // The join reads the id from here to look the customer up, and it takes a
                        // record without a customer for no data.
                        data->customer = std::make_shared<UICustomer>();
                        data->customer->id = id;
                        for (const auto& [k, v] : *invoices)
                            data->invoices.push_back(std::make_shared<UIInvoice>(UIInvoice::fromGrpc(*v)));
                        for (const auto& [k, v] : *payments)
                            data->payments.push_back(std::make_shared<UIPayment>(UIPayment::fromGrpc(*v)));
                        for (const auto& [k, v] : *memos)
                            data->creditMemos.push_back(std::make_shared<UICreditMemo>(UICreditMemo::fromGrpc(*v)));
                        data->type = BalanceDataType::invoice;
                        self->loadedBalanceData_.add(data);
                    } catch (const std::exception& e) {
                        consolePrint(QStringLiteral("_customerBalanceData ") + QString::fromUtf8(e.what()));
                    }
                });
            });
        });
    });
}

} // namespace olp
