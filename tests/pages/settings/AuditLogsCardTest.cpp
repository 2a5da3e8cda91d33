// An actions log card keeps the picture a fresh card draws, for entries and headings.
#include <gtest/gtest.h>

#include <QApplication>

#include "models/UIAuditLog.h"
#include "pages/settings/AuditLogsCard.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Compares a card that has shown several things with a new card that shows the last of them, pixel
// by pixel. The kept card is drawn after most changes, so a picture it holds from an earlier
// entry, heading or size would show up as a difference.
TEST(AuditLogsCardTest, ACardKeepsThePictureAFreshCardDraws)
{
    auto entryOf = [](const QString& title, const QString& text, accounts::AuditLogEvent event) {
        auto e = std::make_shared<UIAuditLog>();
        e->entityTitle = title;
        e->description = text;
        e->userName = QStringLiteral("Morgan Ashford");
        e->event = event;
        e->createdAt = QDateTime(QDate(2024, 12, 8), QTime(9, 41), Qt::LocalTime);
        return e;
    };
    const auto a = entryOf(QStringLiteral("Lobby East vending machine by the north stairs"),
                           QStringLiteral("Changes: Price 1.00 -> 1.25, Par 5 -> 6, Notes  -> Checked on visit 12"), accounts::UPDATE);
    const auto b = entryOf(QStringLiteral("North"), QStringLiteral("Changes: Code N -> N1"), accounts::DELETE);
    // grab() makes the card paint itself, so a call whose result is dropped still matters: it lets
    // the card draw the state that the next change must replace.
    auto picture = [](AuditLogsCard& card) { return card.grab().toImage(); };
    AuditLogsCard kept;
    kept.resize(250, 145);
    kept.showEntry(a);
    picture(kept);
    kept.showEntry(b);
    picture(kept);
    kept.showHeading(QDate(2024, 12, 8));
    picture(kept);
    kept.showEntry(a);
    // The repeated size draws the kept card again with nothing changed, and the last size makes it
    // 60 pixels wider with the same entry.
    for (const QSize size : {QSize(250, 145), QSize(250, 145), QSize(310, 145)}) {
        kept.resize(size);
        AuditLogsCard fresh;
        fresh.resize(size);
        fresh.showEntry(a);
        EXPECT_EQ(picture(kept), picture(fresh)) << size.width();
    }
    // Another day is drawn first, so the heading that follows must replace a heading and not an
    // entry.
    kept.showHeading(QDate(2024, 12, 7));
    picture(kept);
    kept.showHeading(QDate(2024, 12, 8));
    AuditLogsCard heading;
    // The kept card still has the 310 by 145 of the loop's last round, and the new one must match
    // it to be comparable.
    heading.resize(kept.size());
    heading.showHeading(QDate(2024, 12, 8));
    EXPECT_EQ(picture(kept), picture(heading));
}

} // namespace OLP_TEST_FILE
