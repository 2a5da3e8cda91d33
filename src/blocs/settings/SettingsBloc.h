#pragma once

// The settings state the other blocs read: for now the account's tag categories of points
// of sale, of routes, of customers, of products and of product families. The settings pages
// extend it with their own state.

#include <vector>

#include <QObject>

#include "accounts.pb.h"
#include "clients/Caches.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"

namespace olp {

class SettingsBloc : public QObject {
    Q_OBJECT
public:
    explicit SettingsBloc(rx::Stream<Shared<accounts::Account>> account, QObject* parent = nullptr);
    ~SettingsBloc() override;

    // The account's tag categories whose kind is "Points of sale" (compared without case).
    rx::ValueStream<std::vector<accounts::Tag>> pointOfSaleTags() const { return pointOfSaleTags_; }
    // The account's tag categories whose kind is "Routes".
    rx::ValueStream<std::vector<accounts::Tag>> routeTags() const { return routeTags_; }
    // Those whose kind is "Customers".
    rx::ValueStream<std::vector<accounts::Tag>> customerTags() const { return customerTags_; }
    // Those of kind "Products" and of kind "Product families".
    rx::ValueStream<std::vector<accounts::Tag>> productTags() const { return productTags_; }
    rx::ValueStream<std::vector<accounts::Tag>> productFamilyTags() const { return productFamilyTags_; }

    // The categories of one kind, in the account's order.
    static std::vector<accounts::Tag> tagsOfKind(const accounts::Account& account, const QString& kind);

private:
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> pointOfSaleTags_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> routeTags_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> customerTags_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> productTags_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> productFamilyTags_;
};

} // namespace olp
