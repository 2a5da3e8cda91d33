/*
 * Checks a search engine that filters, sorts and hides list items by typed text and chosen chips,
 * and the Qt object that turns its changes into signals. Small models report which categories a
 * text hits and count how often they are asked, so tests can judge both the result and the work
 * spent on it. Fixtures bind the models to an engine through a typed search; a test then drives
 * the engine and reads the shown list back through that search. Later tests compare an engine with
 * a history, or one working in slices, with a fresh or unsliced one, since both must end with the
 * same list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QtTest/QTest>

#include "ui/search/CategorySearchBloc.h"
#include "ui/search/CategorySearchEngine.h"

namespace olp {
namespace OLP_TEST_FILE {
namespace {

// A small list model: a fruit has a name, a colour, a rank; some are parts (hidden until
// the "Parts" chip is chosen) and some are archived.
struct Fruit : CategorySearchable {
    QString name;
    QString colour;
    int rank = 0;
    bool active = true;
    bool part = false;
    QStringList codes;
    // Mutable because returnCategories is const and still has to count its calls. Tests zero it
    // just before the step they measure, so that calls made for earlier lists or texts do not
    // count.
    mutable int asked = 0;

    Fruit(QString n, QString c, int r, bool a = true, bool p = false) : name(std::move(n)), colour(std::move(c)), rank(r), active(a), part(p) {}

    QStringList returnCategories(const QString& text, bool) const override
    {
        // Counted ahead of the empty-text return, so a call with an empty text would show up too.
        // The nested marking test relies on this when it expects 0 calls after the text is
        // emptied.
        ++asked;
        QStringList out;
        if (text.isEmpty())
            return out;
        if (isContain(name, text))
            out << QStringLiteral("Name");
        if (isContain(colour, text))
            out << QStringLiteral("Colour");
        // Every matching code adds its own entry, so one item can return "Code" several times. The
        // engine counts entries, not items: codes "RE-1" and "RE-2" on one fruit give "Code:2" for
        // the text "re".
        for (const QString& code : codes)
            if (isContain(code, text))
                out << QStringLiteral("Code");
        return out;
    }
    std::vector<DefaultCategory> defaultCategories() const override
    {
        // The order matters: a tap suggests these chips in exactly this order, and one test picks
        // "Red" by its index 3. The sort callbacks return a negative number when a comes first, so
        // rank 1 goes before rank 3; plain subtraction is enough for ranks this small.
        return {DefaultCategory::archived(),
                DefaultCategory::makeSort<Fruit>(QStringLiteral("By Rank"), [](const Fruit& a, const Fruit& b) { return a.rank - b.rank; }),
                DefaultCategory::makeSort<Fruit>(QStringLiteral("By Name"),
                                                 [](const Fruit& a, const Fruit& b) { return QString::compare(a.name, b.name); }),
                DefaultCategory::makeFilter<Fruit>(QStringLiteral("Red"), [](const Fruit& f) { return f.colour == QLatin1String("red"); })};
    }
    // Returns true to hide the item. The empty category stands for "no chip chosen" and hides
    // parts, "Parts" turns that round and hides everything else, and any other chip name hides
    // nothing. That is why "Apple Peeler" turns up as soon as, say, "By Rank" is chosen.
    bool skipByCategory(const QString& category) const override
    {
        if (category.isEmpty())
            return part;
        if (category == QLatin1String("Parts"))
            return !part;
        return false;
    }
    bool isActive() const override { return active; }
};

using FruitPtr = std::shared_ptr<Fruit>;

std::string joined(const QStringList& list)
{
    return list.join(QStringLiteral(", ")).toStdString();
}

// The five fruits cover each reason for being hidden: three are plain, "Old Apple" is inactive and
// "Apple Peeler" is a part. Ranks and names order them differently from the data, so a missing
// sort cannot pass unnoticed.
struct Basket {
    // Must stay declared before search, which is built from a reference to it: members are
    // constructed in this order and destroyed in the reverse one.
    CategorySearchEngine engine;
    CategorySearch<Fruit> search{engine};
    std::vector<FruitPtr> fruits;

    Basket()
    {
        fruits = {std::make_shared<Fruit>(QStringLiteral("Cherry"), QStringLiteral("red"), 3),
                  std::make_shared<Fruit>(QStringLiteral("Banana"), QStringLiteral("yellow"), 1),
                  std::make_shared<Fruit>(QStringLiteral("Apple"), QStringLiteral("red"), 2),
                  std::make_shared<Fruit>(QStringLiteral("Old Apple"), QStringLiteral("brown"), 5, false),
                  std::make_shared<Fruit>(QStringLiteral("Apple Peeler"), QStringLiteral("grey"), 4, true, true)};
        search.init(fruits);
    }

    QStringList shown() const
    {
        QStringList out;
        for (const auto& f : search.filteredData())
            out << f->name;
        return out;
    }
    // Builds a new chip object on every call, so two calls with the same name give two distinct
    // chips; the identity and "Archived" tests depend on that. It reads the defaults from the
    // first fruit, so the list must not be empty, and an unknown name gives a null pointer.
    SearchCategoryPtr defaultChip(const QString& name) const
    {
        for (const auto& c : fruits.front()->defaultCategories())
            if (c.name == name)
                return SearchCategory::fromDefault(c);
        return nullptr;
    }
    // Appends the hit count only when it is not zero, so a counted suggestion reads "Colour:2"
    // while a default or a chosen chip is just "Red".
    QStringList names(const SearchCategories& chips) const
    {
        QStringList out;
        for (const auto& c : chips)
            out << c->name + (c->numberOfHits ? QStringLiteral(":") + QString::number(c->numberOfHits) : QString());
        return out;
    }
};

TEST(CategorySearchEngine, NothingIsDerivedBeforeInit)
{
    CategorySearchEngine engine;
    int notified = 0;
    // Changes arrive as a bit mask and are OR-ed together, so the check below covers every
    // notification so far, not just the last one.
    engine.setListener([&](int changes) { notified |= changes; });
    engine.setText(QStringLiteral("a"));
    EXPECT_FALSE(engine.isReady());
    EXPECT_EQ(notified & CategorySearchEngine::ShownChanged, 0);
    EXPECT_TRUE(engine.shown().empty());
    engine.onTextFieldTap();
    EXPECT_TRUE(engine.suggestedCategories().empty());
}

TEST(CategorySearchEngine, NoChipNoTextShowsTheActiveUnskippedItemsInDataOrder)
{
    Basket b;
    EXPECT_EQ(joined(b.shown()), joined(QStringList{"Cherry", "Banana", "Apple"}));
    // The combined list is taken before hiding, so it still holds the archived apple and the part:
    // 5 items against the 3 shown.
    EXPECT_EQ(b.search.combinedFilteredData().size(), 5u);
}

// One row of the table. The name becomes the suffix of the generated test, so it must be unique
// and made of letters, digits or underscores.
struct ChipCase {
    const char* name;
    QString text;
    std::vector<QString> chips; // default chips by name, in the order chosen
    QStringList shown;
};

class CategorySearchChips : public ::testing::TestWithParam<ChipCase> {};

TEST_P(CategorySearchChips, ChipsCombineWithTheTextAndSortLast)
{
    Basket b;
    // Chips go in before the text, so each case with both also checks that a text narrows a list
    // the chips have already shaped.
    for (const QString& name : GetParam().chips)
        b.engine.selectCategory(b.defaultChip(name));
    b.engine.setText(GetParam().text);
    EXPECT_EQ(joined(b.shown()), joined(GetParam().shown));
}

// Worked through for "By Rank": Banana 1, Apple 2, Cherry 3, Apple Peeler 4; Old Apple has rank 5
// but is archived and stays out. In the second case the curly quote is ignored and "APP" matches
// regardless of case, yet only "Apple" shows, because with no chip chosen the peeler is hidden as
// a part.
INSTANTIATE_TEST_SUITE_P(
    Cases, CategorySearchChips,
    ::testing::Values(
        ChipCase{"TextMatchesAnyCategory", QStringLiteral("red"), {}, {"Cherry", "Apple"}},
        ChipCase{"TextIsCaseAndQuoteBlind", QStringLiteral("\u201CAPP"), {}, {"Apple"}},
        ChipCase{"FilterChip", QString(), {QStringLiteral("Red")}, {"Cherry", "Apple"}},
        ChipCase{"FilterAndText", QStringLiteral("ch"), {QStringLiteral("Red")}, {"Cherry"}},
        // Any chip but "Parts" asks the models with its own name, which hides no part.
        ChipCase{"SortChip", QString(), {QStringLiteral("By Rank")}, {"Banana", "Apple", "Cherry", "Apple Peeler"}},
        // A SORT chosen before a FILTER still orders what the filter kept.
        ChipCase{"SortBeforeFilter", QString(), {QStringLiteral("By Rank"), QStringLiteral("Red")}, {"Apple", "Cherry"}},
        // Two SORT chips apply in the order chosen: the later decides.
        ChipCase{"TwoSortsTheLaterWins", QString(), {QStringLiteral("By Name"), QStringLiteral("By Rank")}, {"Banana", "Apple", "Cherry", "Apple Peeler"}},
        ChipCase{"TwoSortsOtherOrder", QString(), {QStringLiteral("By Rank"), QStringLiteral("By Name")}, {"Apple", "Apple Peeler", "Banana", "Cherry"}},
        ChipCase{"ArchivedShowsOnlyArchived", QString(), {QStringLiteral("Archived")}, {"Old Apple"}},
        ChipCase{"ArchivedAndText", QStringLiteral("zzz"), {QStringLiteral("Archived")}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Sorts are kept behind the filters and text chips, and among themselves in the order chosen. "By
// Rank" is picked first, yet ends up third, just ahead of the later "By Name".
TEST(CategorySearchEngine, SortChipsMoveToTheEndOfTheChosenList)
{
    Basket b;
    b.engine.selectCategory(b.defaultChip(QStringLiteral("By Rank")));
    b.engine.selectCategory(b.defaultChip(QStringLiteral("Red")));
    b.engine.selectCategory(SearchCategory::textChip(QStringLiteral("Name"), QStringLiteral("apple")));
    b.engine.selectCategory(b.defaultChip(QStringLiteral("By Name")));
    EXPECT_EQ(b.names(b.engine.selectedCategories()), (QStringList{"Red", "Name", "By Rank", "By Name"}));
}

TEST(CategorySearchEngine, ATextChipKeepsFilteringWithItsOwnText)
{
    Basket b;
    b.engine.setText(QStringLiteral("app"));
    SearchCategoryPtr name;
    for (const auto& s : b.engine.suggestedCategories())
        if (s->name == QLatin1String("Name"))
            name = s;
    ASSERT_TRUE(name);
    // The field empties the text before it chooses the suggestion.
    b.engine.setText(QString());
    b.engine.selectCategory(name);
    // The chip brought its own "app" along, so the filter holds although the field is empty. The
    // peeler joins in because the items are now asked with the category "Name", which hides no
    // part; "Old Apple" matches as well but is archived.
    EXPECT_EQ(joined(b.shown()), joined(QStringList{"Apple", "Apple Peeler"}));
    // A new text narrows further within the chip's items.
    b.engine.setText(QStringLiteral("red"));
    // Chip and text both have to match, though through different categories: "Apple" has the name
    // for the chip and the colour for the text, while the grey peeler fails on "red".
    EXPECT_EQ(joined(b.shown()), joined(QStringList{"Apple"}));
    b.engine.setText(QStringLiteral("yellow"));
    EXPECT_EQ(joined(b.shown()), joined(QStringList{}));
}

TEST(CategorySearchEngine, SuggestionsCountHitsInTheOrderOfFirstAppearance)
{
    Basket b;
    b.fruits[1]->codes = {QStringLiteral("RE-1"), QStringLiteral("RE-2")};
    // The codes were changed behind the engine's back, so the list is handed over again before
    // searching; answers remembered from earlier would not know about them.
    b.search.reload(b.fruits);
    b.engine.setText(QStringLiteral("re"));
    // Cherry: Colour; Banana: Code twice; Apple: Colour. The archived apple and the part
    // are hidden, so they count nothing.
    EXPECT_EQ(b.names(b.engine.suggestedCategories()), (QStringList{"Colour:2", "Code:2"}));
    for (const auto& s : b.engine.suggestedCategories()) {
        EXPECT_EQ(s->text, QStringLiteral("re"));
        EXPECT_FALSE(s->isDefault);
    }
    b.engine.setText(QString());
    EXPECT_TRUE(b.engine.suggestedCategories().empty());
}

// Filtering and counting suggestions both need an item's categories, and one call has to serve
// both. The expected 1 holds for all five fruits, so the hidden ones are asked as well.
TEST(CategorySearchEngine, EachItemIsAskedOncePerKeystroke)
{
    Basket b;
    for (auto& f : b.fruits)
        f->asked = 0;
    b.engine.setText(QStringLiteral("a"));
    for (const auto& f : b.fruits)
        EXPECT_EQ(f->asked, 1) << f->name.toStdString();
}

TEST(CategorySearchEngine, ATapSuggestsTheDefaultsOnlyWithoutTextAndChips)
{
    Basket b;
    b.engine.onTextFieldTap();
    EXPECT_EQ(b.names(b.engine.suggestedCategories()), (QStringList{"Archived", "By Rank", "By Name", "Red"}));
    for (const auto& s : b.engine.suggestedCategories()) {
        EXPECT_TRUE(s->isDefault);
        EXPECT_EQ(s->numberOfHits, 0);
        EXPECT_TRUE(s->text.isEmpty());
    }
    // Index 3 is "Red". Once a chip is chosen the defaults vanish, and a further tap does not
    // bring them back.
    b.engine.selectCategory(b.engine.suggestedCategories()[3]);
    EXPECT_TRUE(b.engine.suggestedCategories().empty());
    b.engine.onTextFieldTap();
    EXPECT_TRUE(b.engine.suggestedCategories().empty());
}

TEST(CategorySearchEngine, DeletingTheLastChipSuggestsTheDefaultsOfTheListItNarrowed)
{
    Basket b;
    const auto red = b.defaultChip(QStringLiteral("Red"));
    b.engine.selectCategory(red);
    b.engine.deleteCategory(red);
    EXPECT_TRUE(b.engine.selectedCategories().empty());
    EXPECT_EQ(b.engine.suggestedCategories().size(), 4u);
    EXPECT_EQ(joined(b.shown()), joined(QStringList{"Cherry", "Banana", "Apple"}));

    // A chip that had narrowed the list to nothing brings no defaults back.
    Basket empty;
    // No fruit contains "kiwi", so this chip leaves an empty list. Defaults come from the items,
    // and with none left in the narrowed list there is nothing to offer when the chip goes.
    const auto nothing = SearchCategory::textChip(QStringLiteral("Name"), QStringLiteral("kiwi"));
    empty.engine.selectCategory(nothing);
    EXPECT_TRUE(empty.search.combinedFilteredData().empty());
    empty.engine.deleteCategory(nothing);
    EXPECT_TRUE(empty.engine.suggestedCategories().empty());

    // Deleting one of two chips suggests nothing.
    Basket two;
    const auto a = two.defaultChip(QStringLiteral("Red"));
    two.engine.selectCategory(a);
    two.engine.selectCategory(two.defaultChip(QStringLiteral("By Rank")));
    two.engine.deleteCategory(a);
    EXPECT_TRUE(two.engine.suggestedCategories().empty());
}

TEST(CategorySearchEngine, ChipsAreRemovedByIdentity)
{
    Basket b;
    const auto first = b.defaultChip(QStringLiteral("Red"));
    // Same name and same filter as the first chip but another object. Were chips compared by name,
    // deleting the twin could remove the wrong one or both.
    const auto twin = b.defaultChip(QStringLiteral("Red"));
    b.engine.selectCategory(first);
    b.engine.selectCategory(twin);
    b.engine.deleteCategory(twin);
    ASSERT_EQ(b.engine.selectedCategories().size(), 1u);
    EXPECT_EQ(b.engine.selectedCategories().front(), first);
}

TEST(CategorySearchEngine, HidingAsksSkipByCategoryForEveryChosenChip)
{
    Basket b;
    // The filter accepts every fruit, so only skipByCategory can narrow the list here. Asked with
    // "Parts" it hides whatever is not a part, and emptying the chips returns to the empty
    // category, which hides the parts again.
    b.engine.selectCategory(SearchCategory::fromDefault(DefaultCategory::makeFilter<Fruit>(QStringLiteral("Parts"), [](const Fruit&) { return true; })));
    EXPECT_EQ(joined(b.shown()), joined(QStringList{"Apple Peeler"}));
    b.engine.setSelectedCategories({});
    EXPECT_EQ(joined(b.shown()), joined(QStringList{"Cherry", "Banana", "Apple"}));
}

TEST(CategorySearchEngine, ShowHiddenFollowsTheChosenChips)
{
    Basket b;
    const auto archived = b.defaultChip(QStringLiteral("Archived"));
    const auto archivedAgain = b.defaultChip(QStringLiteral("Archived"));
    b.engine.selectCategory(archived);
    EXPECT_TRUE(b.engine.showHidden());
    b.engine.selectCategory(archivedAgain);
    // Removing one "Archived" leaves the other chip in charge: still the archived rows.
    b.engine.deleteCategory(archived);
    EXPECT_TRUE(b.engine.showHidden());
    EXPECT_EQ(joined(b.shown()), joined(QStringList{"Old Apple"}));
    // Clearing every chip hides the archived rows again.
    b.engine.setSelectedCategories({});
    EXPECT_FALSE(b.engine.showHidden());
    EXPECT_EQ(joined(b.shown()), joined(QStringList{"Cherry", "Banana", "Apple"}));
    // A chip without the flag never shows archived rows.
    b.engine.selectCategory(b.defaultChip(QStringLiteral("By Rank")));
    EXPECT_FALSE(b.engine.showHidden());
    EXPECT_EQ(joined(b.shown()), joined(QStringList{"Banana", "Apple", "Cherry", "Apple Peeler"}));
}

TEST(CategorySearchEngine, AReloadKeepsTextAndChips)
{
    Basket b;
    b.engine.selectCategory(b.defaultChip(QStringLiteral("Red")));
    b.engine.setText(QStringLiteral("e"));
    EXPECT_EQ(joined(b.shown()), joined(QStringList{"Cherry", "Apple"}));
    // The new fruit goes to the test's own vector and counts for the search with the reload. It
    // passes both the "Red" chip and the text "e", and lands at the end because no sort is chosen.
    b.fruits.push_back(std::make_shared<Fruit>(QStringLiteral("Red Pear"), QStringLiteral("red"), 9));
    b.search.reload(b.fruits);
    EXPECT_EQ(joined(b.shown()), joined(QStringList{"Cherry", "Apple", "Red Pear"}));
    EXPECT_EQ(b.engine.text(), QStringLiteral("e"));
    EXPECT_EQ(b.engine.selectedCategories().size(), 1u);
}

TEST(CategorySearchBloc, SignalsFollowTheEngineChanges)
{
    CategorySearchBloc bloc;
    CategorySearch<Fruit> search(bloc.engine());
    // The counters are never reset, so each expectation is a running total over init, the typed
    // text and the last call. Handing in suggestions directly raises only the suggestion count and
    // leaves the filtered list at 2.
    int filtered = 0, selected = 0, suggested = 0;
    QObject::connect(&bloc, &CategorySearchBloc::filteredDataChanged, [&] { ++filtered; });
    QObject::connect(&bloc, &CategorySearchBloc::selectedCategoriesChanged, [&] { ++selected; });
    QObject::connect(&bloc, &CategorySearchBloc::suggestedCategoriesChanged, [&] { ++suggested; });
    search.init({std::make_shared<Fruit>(QStringLiteral("Fig"), QStringLiteral("purple"), 1)});
    EXPECT_EQ(filtered, 1);
    bloc.inText(QStringLiteral("f"));
    EXPECT_EQ(filtered, 2);
    EXPECT_EQ(selected, 1);
    bloc.inSuggestedCategories({});
    EXPECT_EQ(filtered, 2);
    EXPECT_EQ(suggested, 3);
}

TEST(CategorySearchEngine, TypingOnAndBackGivesWhatAFreshSearchGives)
{
    Basket typed;
    const auto red = typed.defaultChip(QStringLiteral("By Rank"));
    // Covers the moves that a remembered result could get wrong: growing a text, shrinking it
    // again, emptying it, jumping to an unrelated one, and dropping the first letter ("er" to "r",
    // "red" to "ed"), where the new text matches more but does not extend the old one.
    const QStringList texts = {"a", "ap", "app", "appl", "apple", "appl", "app", "ap", "a", "", "e", "er", "r", "re", "red", "ed", ""};
    for (const bool withChip : {false, true}) {
        // The second round goes on with the same engine, which has already seen all these texts
        // without a chip. Results kept from the first round would lack the sort by rank, so
        // choosing the chip must not let them through.
        if (withChip)
            typed.engine.selectCategory(red);
        for (const QString& text : texts) {
            typed.engine.setText(text);
            Basket fresh;
            if (withChip)
                fresh.engine.selectCategory(fresh.defaultChip(QStringLiteral("By Rank")));
            fresh.engine.setText(text);
            EXPECT_EQ(joined(typed.shown()), joined(fresh.shown())) << text.toStdString() << withChip;
            EXPECT_EQ(typed.names(typed.engine.suggestedCategories()), fresh.names(fresh.engine.suggestedCategories()))
                << text.toStdString() << withChip;
        }
    }
}

TEST(CategorySearchEngine, AGrowingTextAsksOnlyTheItemsThatStillMatch)
{
    Basket b;
    b.engine.setText(QStringLiteral("ap"));
    for (auto& f : b.fruits)
        f->asked = 0;
    b.engine.setText(QStringLiteral("app"));
    // Only the three apples matched "ap".
    int asked = 0;
    for (const auto& f : b.fruits)
        asked += f->asked;
    EXPECT_EQ(asked, 3);
    // Back to a text seen before: nobody is asked.
    b.engine.setText(QStringLiteral("ap"));
    asked = 0;
    for (const auto& f : b.fruits)
        asked += f->asked;
    // The counters were not zeroed before going back to "ap", so an unchanged total of 3 means
    // that no fruit was asked again.
    EXPECT_EQ(asked, 3);
    // New data: everything is asked again.
    for (auto& f : b.fruits)
        f->asked = 0;
    b.search.reload(b.fruits);
    for (const auto& f : b.fruits)
        EXPECT_EQ(f->asked, 1);
}

// A fruit whose rows mark themselves with the text of the latest nested search.
struct MarkedFruit : Fruit {
    using Fruit::Fruit;
    // Written from a const method, hence mutable. It stands for state that a nested search leaves
    // inside an item and that goes stale when a result is merely remembered.
    mutable QString marked;
    QStringList returnCategories(const QString& text, bool searchSubItems) const override
    {
        if (searchSubItems)
            marked = text;
        return Fruit::returnCategories(text, searchSubItems);
    }
    // Clears the mark without asking the item. This is how the last step below can expect empty
    // marks together with 0 calls.
    void reset() override { marked.clear(); }
};

TEST(CategorySearchEngine, NestedMarkingRemembersWhichItemsToAskAgain)
{
    // Searches the same fruit objects with a new engine, so it also raises their counters and sets
    // their marks. It must run after the marks are checked, and the counters have to be drained
    // afterwards.
    auto searched = [](const std::vector<std::shared_ptr<MarkedFruit>>& fruits, const QString& text) {
        CategorySearchEngine engine;
        engine.setHasSubCategoriesSearchOption(true);
        CategorySearch<MarkedFruit> search(engine);
        search.init(fruits);
        engine.setText(text);
        QStringList out;
        for (const auto& f : search.filteredData())
            out << f->name;
        return out;
    };
    std::vector<std::shared_ptr<MarkedFruit>> fruits = {std::make_shared<MarkedFruit>(QStringLiteral("Cherry"), QStringLiteral("red"), 3),
                                                        std::make_shared<MarkedFruit>(QStringLiteral("Apple"), QStringLiteral("red"), 2),
                                                        std::make_shared<MarkedFruit>(QStringLiteral("Apple Pie"), QStringLiteral("brown"), 4)};
    CategorySearchEngine engine;
    engine.setHasSubCategoriesSearchOption(true);
    CategorySearch<MarkedFruit> search(engine);
    search.init(fruits);
    // Returns the calls since the last reading and sets the counters back to zero; calling it just
    // for that effect discards calls made by init or by the fresh comparison search.
    auto asked = [&fruits] {
        int n = 0;
        for (auto& f : fruits) {
            n += f->asked;
            f->asked = 0;
        }
        return n;
    };
    struct Step {
        const char* text;
        int asked;
        QStringList markedApples; // the marks of "Apple" and "Apple Pie"
    };
    asked();
    // "ch" does not extend "app", so all 3 are asked and the apples get the mark "ch". Going back
    // to "app" has a remembered result, but its 2 hits are asked again, otherwise they would keep
    // the mark "ch".
    for (const Step& step : std::vector<Step>{{"ap", 3, {"ap", "ap"}},
                                              {"app", 2, {"app", "app"}},
                                              {"ch", 3, {"ch", "ch"}},
                                              {"app", 2, {"app", "app"}},
                                              {"ap", 2, {"ap", "ap"}},
                                              {"", 0, {"", ""}}}) {
        engine.setText(QString::fromLatin1(step.text));
        QStringList shown;
        for (const auto& f : search.filteredData())
            shown << f->name;
        EXPECT_EQ(asked(), step.asked) << step.text << ": a remembered or narrowed text asks only what it found";
        EXPECT_EQ(joined({fruits[1]->marked, fruits[2]->marked}), joined(step.markedApples)) << step.text;
        EXPECT_EQ(joined(shown), joined(searched(fruits, QString::fromLatin1(step.text)))) << step.text << ": as a fresh search";
        asked();
    }
}

// ---- searches in slices ----------------------------------------------------------------

// 400 fruits: "Fruit 1" to "Fruit 400", red, green or yellow in turn, every seventh archived.
struct Orchard {
    // Every seventh fruit being inactive means 57 of 400 are hidden, so a slice has to look at
    // more fruits than it shows.
    CategorySearchEngine engine;
    CategorySearch<Fruit> search{engine};
    std::vector<FruitPtr> fruits;
    int notified = 0;

    explicit Orchard(bool sliced)
    {
        const QStringList colours = {"red", "green", "yellow"};
        for (int i = 1; i <= 400; ++i)
            fruits.push_back(std::make_shared<Fruit>(QStringLiteral("Fruit %1").arg(i), colours[i % 3], i, i % 7 != 0));
        // A screenful of 10 rows; the time limits never end a slice here.
        if (sliced)
            engine.setSlicing(true, 10, 60'000, 60'000);
        // The listener captures this, so the fixture has to stay where it was built. It is
        // attached before init, whose own notification is therefore counted; tests set the counter
        // to 0 before the search they measure.
        engine.setListener([this](int changes) {
            if (changes & CategorySearchEngine::ShownChanged)
                ++notified;
        });
        search.init(fruits);
    }
    QStringList shown() const
    {
        QStringList out;
        for (const auto& f : search.filteredData())
            out << f->name;
        return out;
    }
    QStringList suggestions() const
    {
        QStringList out;
        for (const auto& c : engine.suggestedCategories())
            out << c->name + QStringLiteral(":") + QString::number(c->numberOfHits);
        return out;
    }
    int asked() const
    {
        int n = 0;
        for (const auto& f : fruits)
            n += f->asked;
        return n;
    }
};

TEST(CategorySearchEngine, ASlicedSearchShowsAScreenfulAtOnceAndTheRestAfterwardsAsAWholeSearchWould)
{
    struct Case {
        const char* text;
        bool goesOn; // more than a screenful matches
    };
    // "fruit" matches all 400 and "re" the red and green ones, so both stop after a screenful.
    // "40" is in only five names and "kiwi" in none: a screenful never fills, the first slice runs
    // to the end and there is a single notification.
    for (const Case c : {Case{"fruit", true}, Case{"re", true}, Case{"40", false}, Case{"kiwi", false}}) {
        Orchard sliced(true);
        Orchard whole(false);
        const QString text = QString::fromLatin1(c.text);
        whole.engine.setText(text);
        sliced.notified = 0;
        sliced.engine.setText(text);
        EXPECT_EQ(sliced.engine.isSearching(), c.goesOn) << c.text;
        if (c.goesOn) {
            EXPECT_GE(sliced.shown().size(), 10) << c.text;
            EXPECT_LT(sliced.shown().size(), whole.shown().size()) << c.text;
            // What is shown so far is the start of the whole list.
            EXPECT_EQ(sliced.shown(), whole.shown().mid(0, sliced.shown().size())) << c.text;
            // One call is enough to finish, because the time limits are too long to cut the second
            // slice short. The next call then has nothing to do and returns false.
            EXPECT_TRUE(sliced.engine.continueSearch());
        }
        EXPECT_FALSE(sliced.engine.isSearching()) << c.text;
        EXPECT_FALSE(sliced.engine.continueSearch()) << c.text;
        EXPECT_EQ(sliced.notified, c.goesOn ? 2 : 1) << c.text;
        EXPECT_EQ(sliced.shown(), whole.shown()) << c.text;
        EXPECT_EQ(sliced.suggestions(), whole.suggestions()) << c.text;
        EXPECT_EQ(sliced.asked(), whole.asked()) << c.text << ": each fruit asked once";
    }
}

TEST(CategorySearchEngine, AKeystrokeDuringASlicedSearchNarrowsWhatItFoundAndWhatItHadNotLookedAt)
{
    Orchard sliced(true);
    sliced.engine.setText(QStringLiteral("f"));
    ASSERT_TRUE(sliced.engine.isSearching());
    const int lookedAt = sliced.asked();
    ASSERT_LT(lookedAt, 400);
    // The fruits looked at for "f" all matched: each is asked once more, the rest once.
    sliced.engine.setText(QStringLiteral("fruit 1"));
    while (sliced.engine.continueSearch()) {
    }
    // If 12 fruits were looked at for "f", the second text asks those 12 again plus the 388
    // untouched ones: 12 + 12 + 388 = 12 + 400.
    EXPECT_EQ(sliced.asked(), lookedAt + 400);
    Orchard whole(false);
    whole.engine.setText(QStringLiteral("fruit 1"));
    EXPECT_EQ(sliced.shown(), whole.shown());
    EXPECT_EQ(sliced.suggestions(), whole.suggestions());

    // Typing back to the text that never finished searches it afresh, to the end.
    sliced.engine.setText(QStringLiteral("f"));
    while (sliced.engine.continueSearch()) {
    }
    whole.engine.setText(QStringLiteral("f"));
    EXPECT_EQ(sliced.shown(), whole.shown());
    // A text searched to its end comes back at once.
    sliced.engine.setText(QStringLiteral("fruit 1"));
    EXPECT_FALSE(sliced.engine.isSearching());
    EXPECT_EQ(sliced.shown(), whole.shown().filter(QStringLiteral("Fruit 1"), Qt::CaseInsensitive));
}

TEST(CategorySearchBloc, ASlicedSearchGoesOnFromTheEventLoopUntilTheListIsWhole)
{
    CategorySearchBloc bloc;
    bloc.setSlicing(true);
    CategorySearch<Fruit> search(bloc.engine());
    std::vector<FruitPtr> fruits;
    for (int i = 1; i <= 3000; ++i)
        fruits.push_back(std::make_shared<Fruit>(QStringLiteral("Fruit %1").arg(i), QStringLiteral("red"), i));
    search.init(fruits);
    std::vector<std::size_t> sizes;
    // Connected after init, so the first recorded size belongs to the typed text. The search then
    // goes on only while the event loop runs, which the waiting macro below takes care of.
    QObject::connect(&bloc, &CategorySearchBloc::filteredDataChanged, [&] { sizes.push_back(search.shownCount()); });
    bloc.inText(QStringLiteral("fruit"));
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_LT(sizes.front(), 3000u) << "a screenful first";
    EXPECT_GE(sizes.front(), 64u);
    EXPECT_TRUE(bloc.isSearching());
    QTRY_VERIFY_WITH_TIMEOUT(!bloc.isSearching(), 5000);
    EXPECT_EQ(sizes.back(), 3000u);
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end())) << "the list only grows";
    EXPECT_EQ(search.shownAt(2999)->name, QStringLiteral("Fruit 3000"));
}

} // namespace
} // namespace OLP_TEST_FILE
} // namespace olp
