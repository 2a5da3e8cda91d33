#pragma once

// "POS DEX <date>": one DEX record of a point of sale.

#include <optional>

#include <QDateTime>
#include <QWidget>

#include "core/rx/Stream.h"
#include "dex.pb.h"

namespace olp {

class DexDetailsWidget;

class PosDexPage : public QWidget {
    Q_OBJECT
public:
    PosDexPage(rx::Stream<dex::Dex> record, std::optional<QDateTime> date, QWidget* parent = nullptr);
    DexDetailsWidget* body() const { return body_; }
    // "POS DEX " and the date as "yyyy-MM-dd HH:mm" (nothing after it without a date).
    static QString titleFor(const std::optional<QDateTime>& date);

private:
    DexDetailsWidget* body_ = nullptr;
};

} // namespace olp
