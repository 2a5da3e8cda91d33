#include "blocs/settings/SettingsBloc.h"

#include "models/ProtoStrings.h"

namespace olp {

SettingsBloc::SettingsBloc(rx::Stream<Shared<accounts::Account>> account, QObject* parent) : QObject(parent)
{
    subscriptions_ += account.listen([this](const Shared<accounts::Account>& a) {
        pointOfSaleTags_.add(a ? tagsOfKind(*a, QStringLiteral("Points of sale")) : std::vector<accounts::Tag>());
        routeTags_.add(a ? tagsOfKind(*a, QStringLiteral("Routes")) : std::vector<accounts::Tag>());
        customerTags_.add(a ? tagsOfKind(*a, QStringLiteral("Customers")) : std::vector<accounts::Tag>());
        productTags_.add(a ? tagsOfKind(*a, QStringLiteral("Products")) : std::vector<accounts::Tag>());
        productFamilyTags_.add(a ? tagsOfKind(*a, QStringLiteral("Product families")) : std::vector<accounts::Tag>());
    });
}

SettingsBloc::~SettingsBloc() = default;

std::vector<accounts::Tag> SettingsBloc::tagsOfKind(const accounts::Account& account, const QString& kind)
{
    std::vector<accounts::Tag> out;
    for (const auto& tag : account.tags())
        if (qs(tag.kind()).compare(kind, Qt::CaseInsensitive) == 0)
            out.push_back(tag);
    return out;
}

} // namespace olp
