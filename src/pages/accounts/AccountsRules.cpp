#include "pages/accounts/AccountsRules.h"

#include <algorithm>

#include "models/UICustomer.h"
#include "models/UIPos.h"

namespace olp::accountsrules {

UICustomerList sortedByTitle(const UICustomerList& customers)
{
    UICustomerList out = customers;
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return QString::compare(a->title, b->title, Qt::CaseSensitive) < 0;
    });
    return out;
}

QString chipLabel(const QString& empty, const QStringList& names, int shown)
{
    if (names.isEmpty())
        return empty;
    if (names.size() <= shown)
        return empty + QStringLiteral(": ") + names.join(QStringLiteral(", "));
    return empty + QStringLiteral(": ") + names.mid(0, shown).join(QStringLiteral(", ")) + QStringLiteral(" +") +
           QString::number(names.size() - shown);
}

QString addressLine(const UICustomer& c)
{
    QStringList parts;
    for (const QString& p : {c.address1, c.address2, c.address3, c.city, c.zipCode})
        if (!p.isEmpty())
            parts << p;
    return parts.join(QStringLiteral(", "));
}

std::vector<LocationGroup> shownGroups(const UICustomer& customer, const std::vector<int>& filterPosIds)
{
    std::vector<LocationGroup> out;
    for (auto& group : customer.posGroups()) {
        const bool shown = std::any_of(group.poses.begin(), group.poses.end(), [&filterPosIds](const auto& pos) {
            return pos->active &&
                   (filterPosIds.empty() || std::find(filterPosIds.begin(), filterPosIds.end(), pos->id) != filterPosIds.end());
        });
        if (shown)
            out.push_back(std::move(group));
    }
    return out;
}

bool rowHidden(const UICustomer& customer, const std::vector<int>& filterPosIds, bool typeFilterSet)
{
    return typeFilterSet && shownGroups(customer, filterPosIds).empty();
}

bool hasCommissions(const UICustomer& customer)
{
    for (const auto& group : customer.posGroups())
        for (const auto& pos : group.poses)
            if (pos->commissionSubsidyId)
                return true;
    return false;
}

bool isStoredCustomer(const UICustomer& customer)
{
    return customer.id != 0;
}

} // namespace olp::accountsrules
