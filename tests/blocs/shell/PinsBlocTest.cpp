/*
 * Checks how pins are grouped, stored as text for each account, read back and matched with loaded
 * entities for display. A PinsBloc loads the pins of the account code that SetUp puts in storage,
 * so a second makeBloc over the same storage acts as the next start. Adding and removing pins
 * changes the held groups and rewrites the text that stored() reads. Display is a separate path:
 * feed fills its five inputs, and shown gives the groups left after the search, limited to pins
 * whose entity is loaded. Pins hidden in this way are still held.
 */
#include <gtest/gtest.h>

#include "blocs/shell/PinsBloc.h"
#include "clients/StorageClient.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// A Pinable with a free choice of id, group and title, so tests can try an id of 0 or a group
// title in capitals. It serves both as the thing to pin and as a report preset.
class PinThing : public Pinable {
public:
    PinThing(int id, QString group, QString title, Json::Object parameters = {})
        : id_(id), group_(std::move(group)), title_(std::move(title))
    {
        // parameters_ is inherited, so it is set in the body; an initialiser list can name only
        // direct bases and the class's own members.
        parameters_ = std::move(parameters);
    }
    int pinId() const override { return id_; }
    QString groupTitle() const override { return group_; }
    QString pinTitle() const override { return title_; }

private:
    int id_;
    QString group_;
    QString title_;
};

// The pin title is made from both texts: "Lobby West" with code "L1" is shown as "Lobby West
// (L1)".
std::shared_ptr<UIPos> pos(int id, const QString& title, const QString& code)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->title = title;
    p->code = code;
    return p;
}

std::shared_ptr<UICustomer> customer(int id, const QString& title, const QString& code)
{
    auto c = std::make_shared<UICustomer>();
    c->id = id;
    c->title = title;
    c->code = code;
    return c;
}

// Keyed by the entity's own id, which is how a pin with id 7 finds its point of sale. An empty
// list gives an empty map and not a null one; for the display, null means that there is no list to
// show.
template <class M>
PinEntityMap<M> mapOf(std::vector<std::shared_ptr<M>> items)
{
    auto m = std::make_shared<OrderedMap<int, std::shared_ptr<M>>>();
    for (auto& i : items)
        m->insert(i->id, i);
    return m;
}

// Counts the log lines whose message begins with start. section drops what stands before the first
// colon with two spaces; a line without that separator yields an empty message and is not counted
// as long as start is not empty.
int countLines(const QString& log, const QString& start)
{
    int n = 0;
    for (const QString& line : log.split(QLatin1Char('\n')))
        if (line.section(QStringLiteral(":  "), 1).startsWith(start))
            ++n;
    return n;
}

} // namespace

class PinsBlocTest : public ::testing::Test {
protected:
    // The account code has to be stored before makeBloc, because the bloc chooses by it which pins
    // to load.
    void SetUp() override { storage->setKey(QStringLiteral("accountCode"), QStringLiteral("ACME")); }
    std::shared_ptr<PinsBloc> makeBloc() { return std::make_shared<PinsBloc>(storage); }
    // The "<absent>" marker keeps a missing key apart from the empty text that is left after
    // clear() or after the last pin is removed.
    QString stored(const QString& account = QStringLiteral("ACME"))
    {
        return storage->getKey(PinsBloc::pinsKey(account)).value().value_or(QStringLiteral("<absent>"));
    }
    // Every input of the display filled (empty maps unless given).
    void feed(PinsBloc& bloc, PinEntityMap<UIPos> poses = nullptr, PinEntityMap<UICustomer> customers = nullptr,
              SharedReportPresets reports = nullptr)
    {
        // A single input left without a value would keep the display silent, so a test passes only
        // the maps it cares about and the rest are filled here.
        bloc.posesSink().add(poses ? poses : mapOf<UIPos>({}));
        bloc.customersSink().add(customers ? customers : mapOf<UICustomer>({}));
        bloc.reportsSink().add(reports ? reports : std::make_shared<const ReportPresetsByKey>());
        bloc.productsSink().add(mapOf<UIProduct>({}));
        bloc.warehousesSink().add(mapOf<UIWarehouse>({}));
    }
    // The result converts to false when no list arrives at the moment of listening. That differs
    // from a list without groups, which is what a search with no hits gives.
    PinsGroups shown(PinsBloc& bloc)
    {
        PinsGroups out;
        auto sub = bloc.pinsGroups().listen([&](const PinsGroups& g) { out = g; });
        return out;
    }

    test::TestPlatformScope scope;
    std::shared_ptr<StorageClient> storage = std::make_shared<StorageClient>();
};

TEST_F(PinsBlocTest, StoredFormListsGroupsInOrderAndKeysInOrder)
{
    auto bloc = makeBloc();
    // Added in the order 7, 3, 8 but stored as 7, 8, 3: groups keep the order in which they first
    // appeared, and the text is written group by group.
    bloc->addPin(PinThing(7, QStringLiteral("point_of_sales"), QStringLiteral("Main (M1)")));
    bloc->addPin(PinThing(3, QStringLiteral("customers"), QStringLiteral("Deli (D)")));
    bloc->addPin(PinThing(8, QStringLiteral("point_of_sales"), QStringLiteral("Lobby (L2)")));
    EXPECT_EQ(stored(), QStringLiteral("{\"id\":7,\"group_title\":\"point_of_sales\",\"pin_title\":\"Main (M1)\",\"parameters\":{}};"
                                       "{\"id\":8,\"group_title\":\"point_of_sales\",\"pin_title\":\"Lobby (L2)\",\"parameters\":{}};"
                                       "{\"id\":3,\"group_title\":\"customers\",\"pin_title\":\"Deli (D)\",\"parameters\":{}}"));

    auto reloaded = makeBloc();
    ASSERT_TRUE(reloaded->groups().value());
    const auto& groups = *reloaded->groups().value();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].title, QStringLiteral("point_of_sales"));
    EXPECT_EQ(groups[0].pins.size(), 2u);
    EXPECT_EQ(groups[1].pins[0].pinTitle, QStringLiteral("Deli (D)"));
}

TEST_F(PinsBlocTest, APinIsKeptOnceByIdOrByTitleWhenItHasNoId)
{
    struct Case {
        const char* name;
        std::vector<PinThing> added;
        std::size_t pins;
    };
    // A pin with an id is matched by group and id, so a changed title makes no second pin. With id
    // 0 the title decides, so Weekly and Daily both stay. Group titles are compared without regard
    // to case.
    const std::vector<Case> cases = {
        {"same point of sale twice", {PinThing(7, "point_of_sales", "A (1)"), PinThing(7, "point_of_sales", "A renamed (1)")}, 1},
        {"preset without id, same name", {PinThing(0, "reports", "Weekly"), PinThing(0, "reports", "Weekly")}, 1},
        {"presets without id, two names", {PinThing(0, "reports", "Weekly"), PinThing(0, "reports", "Daily")}, 2},
        {"group title in another case", {PinThing(3, "Customers", "Deli (D)"), PinThing(3, "customers", "Deli (D)")}, 1},
    };
    for (const auto& c : cases) {
        // Storage is shared by the cases, so the pins of the case before have to go before the
        // next bloc loads.
        storage->removeKey(PinsBloc::pinsKey(QStringLiteral("ACME")));
        auto bloc = makeBloc();
        for (const auto& t : c.added)
            bloc->addPin(t);
        EXPECT_EQ(bloc->heldPins().size(), c.pins) << c.name;
        EXPECT_TRUE(bloc->isPinExisting(c.added.front())) << c.name;
    }
}

TEST_F(PinsBlocTest, RemovingTheLastPinOfAGroupRemovesTheGroup)
{
    auto bloc = makeBloc();
    bloc->addPin(PinThing(7, QStringLiteral("point_of_sales"), QStringLiteral("A (1)")));
    bloc->addPin(PinThing(0, QStringLiteral("reports"), QStringLiteral("Weekly")));
    // Found by id 7 and the group in another case; the differing title plays no part because the
    // pin has an id.
    bloc->removePin(PinThing(7, QStringLiteral("POINT_OF_SALES"), QStringLiteral("whatever")));
    ASSERT_EQ(bloc->groups().value()->size(), 1u);
    EXPECT_FALSE(stored().contains(QStringLiteral("point_of_sales")));
    EXPECT_FALSE(bloc->isPinExisting(PinThing(7, QStringLiteral("point_of_sales"), QStringLiteral("A (1)"))));
    bloc->removePin(PinThing(0, QStringLiteral("reports"), QStringLiteral("Weekly")));
    EXPECT_TRUE(bloc->groups().value()->empty());
    // With no groups left, the key holds an empty text and is not absent.
    EXPECT_EQ(stored(), QString());
}

TEST_F(PinsBlocTest, ClearStoresTheEmptyTextAndTheNextStartLoadsNothing)
{
    auto bloc = makeBloc();
    bloc->addPin(PinThing(7, QStringLiteral("point_of_sales"), QStringLiteral("A (1)")));
    EXPECT_TRUE(bloc->clear().value());
    EXPECT_EQ(stored(), QString());
    // The log is emptied so that the line counted below can come only from the next start.
    logger().resetForTests();
    auto next = makeBloc();
    // After an empty text there is no value at all, whereas removing the last pin leaves a value
    // that holds an empty list.
    EXPECT_FALSE(next->groups().hasValue());
    EXPECT_EQ(countLines(logger().getLog(), QStringLiteral("loadPins ")), 1);
}

TEST_F(PinsBlocTest, ASemicolonInsideAPinDoesNotSplitTheStoredList)
{
    Json::Object parameters;
    parameters.insert(QStringLiteral("date_range_type"), Json(QStringLiteral("a;b")));
    auto bloc = makeBloc();
    bloc->addPin(PinThing(0, QStringLiteral("reports"), QStringLiteral("Sales; by route"), parameters));
    bloc->addPin(PinThing(3, QStringLiteral("customers"), QStringLiteral("Deli;Bar (D)")));
    const QString text = stored();
    EXPECT_EQ(text.count(QLatin1Char(';')), 1) << text.toStdString(); // only the separator
    EXPECT_TRUE(text.contains(QStringLiteral("Sales\\u003b by route")));

    auto reloaded = makeBloc();
    const auto pins = reloaded->heldPins();
    ASSERT_EQ(pins.size(), 2u);
    EXPECT_EQ(pins[0].pinTitle, QStringLiteral("Sales; by route"));
    EXPECT_EQ(pins[0].parameters->value(QStringLiteral("date_range_type")).toString(), QStringLiteral("a;b"));
    EXPECT_EQ(pins[1].pinTitle, QStringLiteral("Deli;Bar (D)"));
}

TEST_F(PinsBlocTest, StoredListsAreReadTolerantly)
{
    struct Case {
        const char* name;
        QString text;
        QStringList titles;
        // Expected number of log lines that begin with "loadPins ", one for each piece that is
        // dropped.
        int logLines;
    };
    const QString a = QStringLiteral("{\"id\":1,\"group_title\":\"customers\",\"pin_title\":\"A\",\"parameters\":{}}");
    const QString b = QStringLiteral("{\"id\":2,\"group_title\":\"customers\",\"pin_title\":\"B\"}"); // no parameters
    // In the first text the title X;Y holds a bare semicolon, so cutting at each one would break
    // that pin; all three pins must come back with nothing logged. The second text has a cut-off
    // object, dropped with one line. The third has valid JSON of the wrong shape twice, a text as
    // id and an array, which makes two lines.
    const std::vector<Case> cases = {
        {"a bare ; of an older text", a + QStringLiteral(";{\"id\":5,\"group_title\":\"customers\",\"pin_title\":\"X;Y\",\"parameters\":{}};") + b,
         {"A", "X;Y", "B"}, 0},
        {"broken JSON between good pins", a + QStringLiteral(";{\"id\":3,\"group_ti;") + b, {"A", "B"}, 1},
        {"JSON that is not a pin", a + QStringLiteral(";{\"id\":\"x\",\"group_title\":\"customers\",\"pin_title\":\"C\"};[1,2];") + b,
         {"A", "B"}, 2},
    };
    for (const auto& c : cases) {
        logger().resetForTests();
        storage->setKey(PinsBloc::pinsKey(QStringLiteral("ACME")), c.text);
        auto bloc = makeBloc();
        QStringList titles;
        for (const auto& p : bloc->heldPins())
            titles.append(p.pinTitle);
        EXPECT_EQ(titles, c.titles) << c.name;
        EXPECT_EQ(countLines(logger().getLog(), QStringLiteral("loadPins ")), c.logLines) << c.name;
    }
}

TEST_F(PinsBlocTest, DisplayFiltersBySearchAndShowsOnlyLoadedEntities)
{
    auto bloc = makeBloc();
    bloc->addPin(*customer(3, QStringLiteral("Main Street Deli"), QStringLiteral("MSD")));
    bloc->addPin(*pos(7, QStringLiteral("Lobby"), QStringLiteral("L1")));
    // Point of sale 9 is pinned but not among the entities fed below, so it is held without being
    // shown.
    bloc->addPin(*pos(9, QStringLiteral("Gone"), QStringLiteral("G")));
    EXPECT_FALSE(shown(*bloc)) << "nothing until every map has a value";

    // Same id as the pinned Lobby but a newer title, which shows whether the display uses the
    // stored title or the entity's.
    auto lobby = pos(7, QStringLiteral("Lobby West"), QStringLiteral("L1"));
    feed(*bloc, mapOf<UIPos>({lobby}), mapOf<UICustomer>({customer(3, QStringLiteral("Main Street Deli"), QStringLiteral("MSD"))}));

    struct Case {
        QString search;
        QStringList groups;
    };
    // The term is compared without regard to case with pin titles and group titles: "deli" hits
    // Main Street Deli, "point" hits the group point_of_sales. A term of blanks counts as no
    // search, and one without hits still gives a list, an empty one.
    for (const Case& c : {Case{QString(), {"customers", "point_of_sales"}}, Case{QStringLiteral("deli"), {"customers"}},
                          Case{QStringLiteral("DELI"), {"customers"}}, Case{QStringLiteral("   "), {"customers", "point_of_sales"}},
                          Case{QStringLiteral("point"), {"point_of_sales"}}, Case{QStringLiteral("nothing"), {}}}) {
        bloc->setPinsSearchTerm(c.search);
        auto groups = shown(*bloc);
        ASSERT_TRUE(groups);
        QStringList titles;
        for (const auto& g : *groups)
            titles.append(g.title);
        EXPECT_EQ(titles, c.groups) << c.search.toStdString();
    }
    bloc->setPinsSearchTerm(QString());
    const auto groups = shown(*bloc);
    // Index 1 is point_of_sales, because a customer was pinned first and groups keep that order.
    const auto& poses = groups->at(1).pins;
    ASSERT_EQ(poses.size(), 1u) << "the point of sale that is no longer loaded is not shown";
    // Compared by address: the display hands out the very object that was fed in.
    EXPECT_EQ(poses[0].entity.get(), lobby.get());
    EXPECT_EQ(poses[0].pinTitle, QStringLiteral("Lobby West (L1)")); // the entity's current title
    EXPECT_EQ(bloc->heldPins().size(), 3u) << "the hidden pin is kept";

    bloc->posesSink().add(nullptr);
    EXPECT_FALSE(shown(*bloc)) << "an absent map gives no list";
}

TEST_F(PinsBlocTest, ReportPinsFindTheirPresetAndHandItTheStoredParameters)
{
    Json::Object parameters;
    parameters.insert(QStringLiteral("date_range_type"), Json(QStringLiteral("thisWeek")));
    auto bloc = makeBloc();
    // Weekly has no id, so its preset is found by title. The next pin is found by id 12, although
    // its stored title matches neither of the presets with that id.
    bloc->addPin(PinThing(0, QStringLiteral("reports"), QStringLiteral("Weekly"), parameters));
    bloc->addPin(PinThing(12, QStringLiteral("reports"), QStringLiteral("Old name")));

    auto weekly = std::make_shared<PinThing>(0, QStringLiteral("reports"), QStringLiteral("Weekly"));
    auto byId = std::make_shared<PinThing>(12, QStringLiteral("reports"), QStringLiteral("New name"));
    auto later = std::make_shared<PinThing>(12, QStringLiteral("reports"), QStringLiteral("Newest name"));
    auto presets = std::make_shared<const ReportPresetsByKey>(ReportPresetsByKey::fromList({weekly, byId, later}));
    feed(*bloc, nullptr, nullptr, presets);

    const auto groups = shown(*bloc);
    ASSERT_TRUE(groups);
    const auto& pins = groups->at(0).pins;
    ASSERT_EQ(pins.size(), 2u);
    EXPECT_EQ(pins[0].entity.get(), weekly.get());
    // This preset was built without parameters, so thisWeek can only come from the stored pin; the
    // display has written it into the preset object itself.
    EXPECT_EQ(weekly->parameters().value(QStringLiteral("date_range_type")).toString(), QStringLiteral("thisWeek"));
    EXPECT_EQ(pins[1].pinTitle, QStringLiteral("Newest name")) << "of two presets with one id the later wins";
}

TEST_F(PinsBlocTest, AnotherAccountGetsItsOwnPinsAndNeverWritesTheFirstOnes)
{
    auto bloc = makeBloc();
    bloc->addPin(PinThing(7, QStringLiteral("point_of_sales"), QStringLiteral("A (1)")));
    const QString acmePins = stored();

    // Written straight to storage before the switch, so the pin G can appear only if
    // setSessionAccount loads from the new account's key.
    storage->setKey(PinsBloc::pinsKey(QStringLiteral("GLOBEX")),
                    QStringLiteral("{\"id\":4,\"group_title\":\"customers\",\"pin_title\":\"G\",\"parameters\":{}}"));
    bloc->setSessionAccount(QStringLiteral("GLOBEX"));
    EXPECT_EQ(bloc->pinsAccount(), QStringLiteral("GLOBEX"));
    ASSERT_EQ(bloc->heldPins().size(), 1u);
    EXPECT_EQ(bloc->heldPins()[0].pinTitle, QStringLiteral("G"));

    bloc->addPin(PinThing(5, QStringLiteral("customers"), QStringLiteral("H")));
    EXPECT_EQ(stored(), acmePins) << "the first account's pins are untouched";
    EXPECT_TRUE(stored(QStringLiteral("GLOBEX")).contains(QStringLiteral("\"H\"")));
    // The ACME pin must not travel along when GLOBEX's list is saved with its new pin.
    EXPECT_FALSE(stored(QStringLiteral("GLOBEX")).contains(QStringLiteral("A (1)")));

    // An account without pins shows none of the previous account's.
    bloc->setSessionAccount(QStringLiteral("INITECH"));
    EXPECT_TRUE(bloc->heldPins().empty());
}

} // namespace OLP_TEST_FILE
