/*
 * Frames a DexDetailsWidget with an app bar titled by the record's date; the page does not listen
 * to the record stream itself but moves it into that widget.
 */
#include "pages/money_room/PosDexPage.h"

#include <QVBoxLayout>

#include "pages/money_room/DexDetailsWidget.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

// The date is formatted in its own time zone, with no conversion. Without a date the title keeps
// its trailing space.
QString PosDexPage::titleFor(const std::optional<QDateTime>& date)
{
    return QStringLiteral("POS DEX ") + (date ? date->toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString());
}

PosDexPage::PosDexPage(rx::Stream<dex::Dex> record, std::optional<QDateTime> date, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("posDexPage"));
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.title = ZizidTheme::label(titleFor(date), ZizidTheme::appText(18, Qt::black, 500));
    col->addWidget(new ZizidAppBar(bar, this));
    // pointOfSale selects how the details widget treats values absent from the record.
    body_ = new DexDetailsWidget(std::move(record), dexpages::MissingValues::pointOfSale, this);
    col->addWidget(body_, 1);
}

} // namespace olp
