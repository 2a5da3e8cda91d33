#pragma once

#include <vector>

#include <QList>
#include <QStringList>
#include <QWidget>

#include "models/UICustomer.h"
#include "pages/accounts/PosCard.h"

namespace olp {

// The accounts row's card of one location: the marker, title and address over one row of
// point-of-sale cards (the filtered ones when a point-of-sale filter is set, else the
// active ones).
class CompactLocationGroupCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 4 + 50 + 4 + PosCard::kHeight + 4;

    CompactLocationGroupCard(const UICustomer& customer, const LocationGroup& group, const std::vector<int>& filterPosIds,
                             QWidget* parent = nullptr);
    // n cards of 200 with gaps of 24, plus the side margins.
    static int widthFor(int posCount);
    QStringList posCodes() const { return codes_; }
    QList<PosCard*> posCards() const { return cards_; }
    QString titleText() const { return title_; }
    QString addressText() const { return address_; }

private:
    QStringList codes_;
    QList<PosCard*> cards_;
    QString title_;
    QString address_;
};

} // namespace olp
