// Status tags, type labels, bordered labels and the location cards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include "support/WidgetSnapshot.h"
#include "ui/cards/LocationCards.h"
#include "ui/tags/StatusTags.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Statuses match whatever their letter case, but a space inside one is not forgiven: "in progress"
// misses and takes the inventory fallback. An unmatched status falls back differently by lookup:
// inventory answers Discarded, order answers Draft, and transfer keeps the raw text, as with
// "OnTheRoad", in the colour it gives Draft.
TEST(StatusTagsTest, LookupsInTheirOrder)
{
    struct Case {
        // A plain function pointer lets the four lookups share one table, so they have to keep
        // this same signature.
        TagLook (*lookup)(const QString&);
        const char* status;
        TagLook look;
    };
    // An empty optional and an explicit white are two different expectations: Picked and Planned
    // share one green, yet only Planned sets the last value.
    const std::optional<QRgb> dflt, white = 0xFFFFFFFF;
    const Case cases[] = {
        {inventoryStatusLook, "inprogress", {"In Progress", 0xFFFFE602, dflt}},
        {inventoryStatusLook, "InProgress", {"In Progress", 0xFFFFE602, dflt}},
        {inventoryStatusLook, "in progress", {"Discarded", 0xFFDB2800, dflt}},
        {inventoryStatusLook, "COMPLETED", {"Completed", 0xFF00E031, dflt}},
        {inventoryStatusLook, "", {"Discarded", 0xFFDB2800, dflt}},
        {orderStatusLook, "inProgress", {"In Progress", 0xFFFFE602, dflt}},
        {orderStatusLook, "draft", {"Draft", 0xFFFFE602, dflt}},
        {orderStatusLook, "unknown", {"Draft", 0xFFFFE602, dflt}},
        {orderStatusLook, "completed", {"Completed", 0xFF00E031, dflt}},
        {transferStatusLook, "READYTOTRANSFER", {"Ready To Transfer", 0xFFFFE602, dflt}},
        {transferStatusLook, "Completed", {"Completed", 0xFF00E031, dflt}},
        {transferStatusLook, "Draft", {"Draft", 0xFFFFE602, dflt}},
        {transferStatusLook, "OnTheRoad", {"OnTheRoad", 0xFFFFE602, dflt}},
        {pickOrderStatusLook, "picked", {"Picked", 0xFF00E031, dflt}},
        {pickOrderStatusLook, "Planned", {"Planned", 0xFF00E031, white}},
        {pickOrderStatusLook, "new", {"New", 0xFFFFE602, white}},
        {pickOrderStatusLook, "planning", {"Planning", 0xFFFF8A0D, white}},
        {pickOrderStatusLook, "notSynced", {"Not Synced", 0xFFDB2800, white}},
        {pickOrderStatusLook, "", {"Not Synced", 0xFFDB2800, white}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(c.lookup(QString::fromLatin1(c.status)), c.look);
    }
}

TEST(StatusTagsTest, TypeLabels)
{
    // An empty look is a result in its own right: it stands for a place that gets no label.
    struct Case {
        std::optional<PosType> type;
        bool warehouse;
        std::optional<TagLook> look;
    };
    // The warehouse flag wins over the type: vending with the flag set is labelled Warehouse, just
    // as no type with the flag is. Only when both are missing is there no look.
    const Case cases[] = {
        {PosType::delivery, false, TagLook{"Delivery", 0xFFA1887F, std::nullopt}},
        {PosType::food, false, TagLook{"Food", 0xFF607D8B, std::nullopt}},
        {PosType::micromarket, false, TagLook{"Micromarket", 0xFF3F51B5, std::nullopt}},
        {PosType::nonRevenue, false, TagLook{"Non Revenue", 0xFF03A9F4, std::nullopt}},
        {PosType::vending, false, TagLook{"Vending", 0xFF00BCD4, std::nullopt}},
        {std::nullopt, false, std::nullopt},
        {std::nullopt, true, TagLook{"Warehouse", 0xFFDB2800, std::nullopt}},
        {PosType::vending, true, TagLook{"Warehouse", 0xFFDB2800, std::nullopt}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(posTypeLabelLook(c.type, c.warehouse), c.look);

    EXPECT_EQ(visitTypeOfWorkLook(UIVisitType::service, false).label, QStringLiteral("Service"));
    EXPECT_EQ(visitTypeOfWorkLook(UIVisitType::collect, false).color, 0xFFA0719Bu);
    EXPECT_EQ(visitTypeOfWorkLook(UIVisitType::pogVerify, false).label, QStringLiteral("Pog Verify"));
    // With the flag set the visit type no longer matters: the three types give the same Inventory
    // look, here with white set explicitly.
    for (auto t : {UIVisitType::service, UIVisitType::collect, UIVisitType::pogVerify})
        EXPECT_EQ(visitTypeOfWorkLook(t, true), (TagLook{"Inventory", 0xFFFFC400, 0xFFFFFFFFu}));

    // The label takes the same two inputs as posTypeLabelLook, so no type and no warehouse must
    // leave it without a look.
    PosTypeLabel none(std::nullopt, false);
    EXPECT_FALSE(none.look().has_value());
    EXPECT_TRUE(none.isHidden());
}

TEST(StatusTagsTest, ThePosTypeBadgeIsARoundedBoxInTheKindsColourWithWhiteType)
{
    PosTypeBadge badge(PosType::vending);
    // Nothing lays the badge out here, so it is given its preferred size by hand before it is
    // drawn.
    badge.resize(badge.sizeHint());
    // Row 15, read further down, is the middle row only while the badge is 30 high, so another
    // height ends the test here.
    ASSERT_EQ(badge.height(), 30);
    // grab() renders the widget without showing it. The samples below use widget coordinates on
    // image pixels, which agree when the device pixel ratio is one.
    const QImage shot = badge.grab().toImage();
    // The expected fill comes from the label lookup instead of a literal, so badge and label
    // cannot drift apart in colour unnoticed.
    const QColor kind = QColor::fromRgba(posTypeLabelLook(PosType::vending, false)->color);
    // Two pixels below the top edge at mid width lies above the letters, so the fill itself is
    // sampled.
    EXPECT_EQ(shot.pixelColor(badge.width() / 2, 2), kind) << "filled, not coloured text";
    EXPECT_NE(shot.pixelColor(0, 0), kind) << "its corners are rounded";
    int white = 0;
    // Smoothed letter edges blend with the fill and are not pure white, so the row is scanned and
    // a single fully covered pixel is enough.
    for (int x = 0; x < shot.width(); ++x)
        white += shot.pixelColor(x, 15) == QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(white, 0) << "the type is written in white";

    PosTypeBadge none(std::nullopt);
    EXPECT_TRUE(none.isHidden());
}

TEST(StatusTagsTest, BorderedLabelsAndShrinkingText)
{
    // The two labels differ only in the flag: set, the colour fills the box and the text turns
    // white; unset, the text takes the colour itself.
    BorderedLabel filled(QStringLiteral("3"), QColor(0xFF3F51B5), true, 12, 6);
    BorderedLabel outlined(QStringLiteral("3"), QColor(0xFF3F51B5), false, 12, 6);
    EXPECT_EQ(filled.textColor(), QColor(Qt::white));
    EXPECT_EQ(outlined.textColor(), QColor(0xFF3F51B5));

    // One pixel at a time, never below 12; a style at or below 12 is drawn at 12.
    const QString text = QStringLiteral("Micromarket");
    QFont f = ZizidTheme::font(14, 500);
    const QFontMetricsF fm(f);
    const double natural = fm.horizontalAdvance(text);
    EXPECT_EQ(ShrinkToFitLabel::fittedFont(text, f, QSizeF(natural + 1, 40)).pixelSize(), 14);
    // Width grows roughly in step with pixel size, so a box of 13.4/14 of the natural width is too
    // narrow for 14 and wide enough for 13.
    EXPECT_EQ(ShrinkToFitLabel::fittedFont(text, f, QSizeF(natural * 13.4 / 14, 40)).pixelSize(), 13);
    // Five pixels hold the text at no usable size, so the shrinking stops at the floor and the
    // text is left wider than its box. The floor of 12 is the default here; the next test passes
    // its own.
    EXPECT_EQ(ShrinkToFitLabel::fittedFont(text, f, QSizeF(5, 40)).pixelSize(), 12);
    EXPECT_EQ(ShrinkToFitLabel::fittedFont(text, ZizidTheme::font(10, 300), QSizeF(500, 40)).pixelSize(), 12);
}

TEST(StatusTagsTest, AFittedTextRememberedOnceStillAnswersForEveryBoxFontAndLineCount)
{
    // The answers are remembered: asked again in the other order, each box, font and line
    // count still gets its own.
    const QString text = QStringLiteral("Riverside North Industrial Park");
    const QFont regular = ZizidTheme::font(14, 400);
    const QFont bold = ZizidTheme::font(14, 700);
    const double natural = QFontMetricsF(regular).horizontalAdvance(text);
    struct Ask {
        QFont font;
        QSizeF box;
        int maxLines;
        int minSize;
    };
    // Pairs of asks differ in one part only: 1 and 2 in line count, 1 and 3 in floor, 0 and 4 in
    // font, 5 and 6 in box height. An answer remembered without that part would be handed to the
    // wrong ask. At 0.8 of the natural width one line needs about 14 × 0.8 = 11 pixels, so a floor
    // of 8 lets it shrink that far while a floor of 13 stops it early.
    const std::vector<Ask> asks = {{regular, QSizeF(natural + 1, 40), 1, 8},    {regular, QSizeF(natural * 0.8, 40), 1, 8},
                                   {regular, QSizeF(natural * 0.8, 40), 2, 8},  {regular, QSizeF(natural * 0.8, 40), 1, 13},
                                   {bold, QSizeF(natural + 1, 40), 1, 8},       {regular, QSizeF(natural * 0.55, 40), 2, 8},
                                   {regular, QSizeF(natural * 0.55, 16), 2, 8}};
    // The first round's answers are kept and checked against known relations before the second
    // round compares with them; otherwise two equally wrong rounds would pass.
    std::vector<int> first;
    for (const Ask& a : asks)
        first.push_back(ShrinkToFitLabel::fittedFont(text, a.font, a.box, a.maxLines, a.minSize).pixelSize());
    EXPECT_EQ(first[0], 14);
    EXPECT_LT(first[1], 14);
    EXPECT_EQ(first[2], 14) << "on two lines it fits whole";
    EXPECT_EQ(first[3], 13) << "no smaller than its floor";
    EXPECT_LT(first[4], 14) << "bold is wider";
    EXPECT_LT(first[6], first[5]) << "a lower box";
    // The index is unsigned, so it is tested before it is lowered: the body sees 6 down to 0 and
    // never a wrapped value.
    for (std::size_t i = asks.size(); i-- > 0;) {
        const Ask& a = asks[i];
        EXPECT_EQ(ShrinkToFitLabel::fittedFont(text, a.font, a.box, a.maxLines, a.minSize).pixelSize(), first[i]) << i;
    }
    // Painted twice, the same pixels; another text in the same box paints its own.
    auto paint = [&](const QString& shown) {
        QImage image(200, 40, QImage::Format_ARGB32);
        // A new QImage holds uninitialised memory. Without the fill, pixels the text does not
        // touch could differ between two paintings and break the equality below.
        image.fill(Qt::white);
        QPainter p(&image);
        ShrinkToFitLabel::paintFitted(p, QRectF(0, 0, 200, 40), shown, TextStyle{regular, Qt::black}, Qt::AlignLeft | Qt::AlignVCenter, 2, 8);
        return image;
    };
    EXPECT_EQ(paint(text), paint(text));
    // Guards the other direction: a remembered layout must belong to its text, not just to the box
    // and font.
    EXPECT_NE(paint(text), paint(QStringLiteral("Lobby")));
}

TEST(LocationCardsTest, AddressLines)
{
    UILocation onlyTitle;
    onlyTitle.title = QStringLiteral("Main lobby");
    // The title is not an address line, so a location with nothing else gives an empty list.
    EXPECT_TRUE(locationCardAddressLines(onlyTitle).isEmpty());
    UILocation stateNoZip;
    stateNoZip.title = QStringLiteral("Depot");
    stateNoZip.address = QStringLiteral("12 Elm St");
    stateNoZip.state = QStringLiteral("IL");
    // Missing parts are skipped, but a part keeps its trailing comma and space even when nothing
    // follows: without a zip the list ends in "IL, ". The zip is the one part written without a
    // separator.
    EXPECT_EQ(locationCardAddressLines(stateNoZip), (QStringList{"12 Elm St, ", "IL, "}));
    stateNoZip.city = QStringLiteral("Springfield");
    stateNoZip.zip = QStringLiteral("62701");
    EXPECT_EQ(locationCardAddressLines(stateNoZip), (QStringList{"12 Elm St, ", "Springfield, ", "IL, ", "62701"}));

    struct AddressCase {
        const char* address;
        const char* city;
        const char* zip;
        const char* line;
    };
    // Unlike the list above, this single line puts separators only between parts that are present:
    // "1 Main" and "61602" without a city give "1 Main, 61602", and a lone city has no comma.
    for (const AddressCase& c : {AddressCase{"", "", "", ""}, AddressCase{"1 Main", "Peoria", "61602", "1 Main, Peoria, 61602"},
                                 AddressCase{"1 Main", "", "61602", "1 Main, 61602"}, AddressCase{"", "Peoria", "", "Peoria"},
                                 AddressCase{"", "", "61602", "61602"}, AddressCase{"1 Main", "Peoria", "", "1 Main, Peoria"}}) {
        customers::Location location;
        location.set_address(c.address);
        location.set_city(c.city);
        location.set_zip(c.zip);
        EXPECT_EQ(customerLocationAddressLine(location), QString::fromUtf8(c.line)) << c.address << "|" << c.city << "|" << c.zip;
    }

    UISkuLocation truck;
    truck.title = QStringLiteral("Truck 4");
    truck.kind = QStringLiteral("truck");
    // Title and kind do not count as address parts, so a truck that has only these shows no lines.
    EXPECT_TRUE(skuLocationCardAddressLines(truck).isEmpty());
}

TEST(LocationCardsTest, TapsHandTheRecordOnAndTheLook)
{
    // The panel owns what is built below: adding a widget or a layout to its grid reparents it, so
    // the plain new calls need no delete.
    QWidget panel;
    auto* grid = new QGridLayout(&panel);
    std::vector<QString> tapped;
    UILocation loc;
    loc.title = QStringLiteral("North Campus Library, second floor reading room by the east stairs");
    loc.address = QStringLiteral("400 College Ave");
    loc.city = QStringLiteral("Peoria");
    loc.state = QStringLiteral("IL");
    loc.zip = QStringLiteral("61606");
    // The card hands the whole record to its callback, so the title recorded is the full one,
    // however much of it the card has room to draw.
    auto* a = new LocationCard(loc, [&](const UILocation& l) { tapped.push_back(l.title); });
    customers::Location msg;
    msg.set_title("Riverside Plant");
    msg.set_address("9 River Rd");
    msg.set_city("Pekin");
    msg.set_zip("61554");
    auto* b = new CustomerLocationCard(msg, [&](const customers::Location& l) { tapped.push_back(QString::fromStdString(l.title())); });
    UISkuLocation wh;
    wh.title = QStringLiteral("WH-01");
    wh.kind = QStringLiteral("warehouse");
    wh.city = QStringLiteral("Bloomington");
    auto* c = new SkuLocationCard(wh, {});
    grid->addWidget(a, 0, 0);
    grid->addWidget(b, 0, 1);
    grid->addWidget(c, 0, 2);
    for (int col = 0; col < 3; ++col)
        grid->setColumnStretch(col, 1);
    auto* tags = new QHBoxLayout;
    tags->addWidget(new InventoryStatusTag(QStringLiteral("inprogress")));
    tags->addWidget(new OrderStatusTag(QStringLiteral("completed")));
    tags->addWidget(new PicKOrderStatusTag(QStringLiteral("planned")));
    tags->addWidget(new PicKOrderStatusTag(QStringLiteral("whatever")));
    // The row spans the three card columns. Until it joins the grid it has no parent, and joining
    // also moves its tags under the panel.
    grid->addLayout(tags, 1, 0, 1, 3);
    auto* labels = new QHBoxLayout;
    labels->addWidget(new PosTypeLabel(PosType::micromarket, false));
    labels->addWidget(new PosTypeLabel(std::nullopt, true));
    auto* work = new VisitTypeOfWorkLabel(UIVisitType::pogVerify, false);
    work->setFixedWidth(80);
    labels->addWidget(work);
    labels->addWidget(new VisitTypeOfWorkLabel(UIVisitType::collect, true));
    labels->addWidget(new BorderedLabel(QStringLiteral("12"), QColor(0xFFDB2800), true, 12, 6));
    labels->addWidget(new BorderedLabel(QStringLiteral("Late"), QColor(0xFF3F51B5), false, 12, 6));
    grid->addLayout(labels, 2, 0, 1, 3);
    panel.resize(780, 260);
    panel.show();
    // Lets the pending layout and show events run, so the cards have their real sizes before they
    // are clicked.
    QApplication::processEvents();

    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(30, 30));
    // With no position given the click lands in the middle of the title, a child of the card, so
    // this checks that a tap on the text still counts as a tap on the card. The lookup depends on
    // the object name.
    QTest::mouseClick(b->findChild<QWidget*>(QStringLiteral("locationTitle")), Qt::LeftButton);
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(30, 30)); // no callback: nothing
    // Two entries in click order: the third card was clicked too but has an empty callback.
    EXPECT_EQ(tapped, (std::vector<QString>{loc.title, QStringLiteral("Riverside Plant")}));
    test::saveWidgetPng(&panel, QStringLiteral("tags_labels_cards"));
}

} // namespace OLP_TEST_FILE
