#pragma once

// What a stop tile and its visit cards say: the card's name and type label, the stop's
// duration, the order of its visits, whether a visit misses its DEX record, and the cells
// of the list view's rows. Pure functions.

#include <cstdint>
#include <vector>

#include <QString>
#include <QStringList>

#include "models/UIRoute.h"
#include "models/UIVisit.h"

namespace olp {

// The name a visit card shows: the warehouse's code at a warehouse, else the POS title.
QString visitCardName(const UIVisit& visit);
// "Inventory" without a point of sale, else "Collect", "Pog Verify" or "Service".
QString visitTypeLabel(const UIVisit& visit);
// Whether the visit's status reads "completed" in any case.
bool visitIsCompleted(const UIVisit& visit);
// A completed vending or food visit with neither a DEX file nor a reference.
bool visitMissesDex(const UIVisit& visit);
// "12 min 34 sec".
QString stopDurationText(std::int64_t seconds);
// The visits of a stop card in the order shown: by POS title unless the day is today.
UIVisitList stopCardOrder(const UIVisitList& visits, bool isToday);

// The names a stop card's title shows: customer and location (empty when it repeats the
// customer) in title case; the route as it is on the grid, in title case on the list.
struct StopTitleTexts {
    QString customer;
    QString location;
    QString route;
};
StopTitleTexts stopTitleTexts(const UIVisitStop& stop, bool listView);

// How a figure is coloured: black, green (a positive amount), red (nothing or less), the
// blue-grey of an over/short amount.
enum class VisitFigureTone { plain, green, red, overShort };

// The tone of an amount that the Parts draw green: green from zero up, red for an amount
// that reads negative (a minus before its cents) or is no number at all.
VisitFigureTone signedMoneyTone(double amount);

// What one cell of a visit row shows. An outlined cell draws its text in a red rounded
// outline; a label cell is the type-of-work label; a one-line cell shrinks to fit.
struct VisitRowCell {
    QString text;
    VisitFigureTone tone = VisitFigureTone::plain;
    bool outlined = false;
    bool typeLabel = false;
    bool oneLine = false;
};

// The column titles of the list view after the point-of-sale column (which has none).
QStringList visitRowTitles();
// The cells of a visit's row under those titles, in their order.
std::vector<VisitRowCell> visitRowCells(const UIVisit& visit);

// One figure of a completed machine or market visit's card: a small title over the value.
struct VisitCardFigure {
    QString title;
    QString text;
    VisitFigureTone tone = VisitFigureTone::plain;
};

// The figures a visit card shows under its name, left to right: the estimated gross sales,
// the bag of a collect visit, the meter over/short. None unless the visit is completed at a
// vending, food or micromarket point of sale.
std::vector<VisitCardFigure> visitCardFigures(const UIVisit& visit);

} // namespace olp
