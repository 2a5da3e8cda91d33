#pragma once

#include <optional>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "models/CategorySearchable.h"
#include "models/TagMap.h"
#include "products.pb.h"

namespace olp {

// A product family: a group of products with a code, notes, tags and a rounding amount.
class UIProductFamily : public CategorySearchable {
public:
    int id = 0;
    QString name;
    QString code;
    QString notes;
    std::optional<int> roundAmount;
    // Local date-times; now in a new family.
    QDateTime createdAt;
    QDateTime updatedAt;
    TagMap tags;
    bool active = true;

    UIProductFamily();

    static UIProductFamily from(const products::ProductFamily& family);

    // roundAmount is always sent (0 when absent); active is not sent.
    products::ProductFamily toGrpc() const;

    // "Name", then "Code", for each whose lower-cased text contains the lower-cased search
    // text (no characters ignored). The family list has no predefined chips.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    bool isActive() const override { return active; }

    QString toString() const;
};

} // namespace olp
