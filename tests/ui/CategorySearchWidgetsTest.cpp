/*
 * Tests the search box, its labels and widths, and the page that joins it to a list of items. Most
 * tests drive real widgets with mouse and key events and then compare the state behind them, such
 * as the chips, suggestions and filtered items, with what the widgets show. One fixture holds just
 * the field and logs its signals in order; the other feeds a page from streams for data, loading
 * and preselected chips. Large generated lists check that a search in slices keeps typing
 * responsive and still ends with the same list as an unsliced engine.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/rx/Subject.h"
#include "support/WidgetSnapshot.h"
#include "ui/LazyListView.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/search/CategorySearchTextField.h"
#include "support/EventWaits.h"

namespace olp {
namespace OLP_TEST_FILE {
namespace {

struct Snack : CategorySearchable {
    QString title;
    QString maker;
    int price = 0;
    bool active = true;

    Snack(QString t, QString m, int p, bool a = true) : title(std::move(t)), maker(std::move(m)), price(p), active(a) {}

    QStringList returnCategories(const QString& text, bool) const override
    {
        QStringList out;
        if (text.isEmpty())
            return out;
        if (isContain(title, text))
            out << QStringLiteral("Name");
        if (isContain(maker, text))
            out << QStringLiteral("Maker");
        return out;
    }
    std::vector<DefaultCategory> defaultCategories() const override
    {
        // "Archived" is at index 0 and "Cheapest First" at 1. Sorting by name keeps that order, so
        // the suggestion rows that tests press by index match it.
        return {DefaultCategory::archived(),
                DefaultCategory::makeSort<Snack>(QStringLiteral("Cheapest First"), [](const Snack& a, const Snack& b) { return a.price - b.price; })};
    }
    bool isActive() const override { return active; }
};

using Snacks = std::vector<std::shared_ptr<Snack>>;

// Depends on the index alone, so two calls with the same n give equal values in separate objects,
// and a longer list begins with the same values as a shorter one. Tests use this to build a
// reference list and to imitate a refresh.
Snacks someSnacks(int n = 40)
{
    const QStringList titles = {"Cola", "Chips", "Candy Bar", "Cookies", "Crackers", "Pretzels", "Gum", "Mints"};
    const QStringList makers = {"Maple Foods", "Crest Co", "Northwind"};
    Snacks out;
    // Titles repeat every 8 items and makers every 3, so a title meets each maker in turn. Prices
    // run from 100 to 299 out of order: items 0, 1 and 6 cost 100, 137 and 122. Every ninth item
    // is archived, the first being "Cola 9".
    for (int i = 0; i < n; ++i)
        out.push_back(std::make_shared<Snack>(titles[i % titles.size()] + QStringLiteral(" ") + QString::number(i + 1),
                                              makers[i % makers.size()], 100 + (i * 37) % 200, i % 9 != 8));
    return out;
}

// ---- pure rules ------------------------------------------------------------------------

TEST(CategorySearchBoxWidth, FromTheOpenStateTheRoomAndTheWindow)
{
    struct Case {
        bool fullWidth, open;
        int available, window, width;
    };
    // An open box in a window of 1200 gets 24 less than the room while that is below 445 (430
    // gives 406, 444 gives 420) and the full 440 from 445 on. In a window of 999 it is 260
    // whatever the room, and with fullWidth it is 440 even when closed.
    for (const Case c : {Case{false, false, 800, 1200, 200}, Case{false, true, 500, 1200, 440}, Case{false, true, 430, 1200, 406},
                         Case{false, true, 444, 1200, 420}, Case{false, true, 445, 1200, 440}, Case{false, true, 900, 999, 260},
                         Case{false, true, 300, 999, 260}, Case{true, false, 100, 700, 440}, Case{true, true, 2000, 2000, 440}}) {
        EXPECT_EQ(categorySearchBoxWidth(c.fullWidth, c.open, c.available, c.window), c.width)
            << c.fullWidth << c.open << " " << c.available << " " << c.window;
    }
}

TEST(CategorySearchLabels, SuggestionsAndChips)
{
    const auto hits = SearchCategory::textChip(QStringLiteral("Name"), QStringLiteral("co"), 3);
    const auto preset = SearchCategory::fromDefault(DefaultCategory::archived());
    EXPECT_EQ(suggestionLabel(*hits), QStringLiteral("Name: 3 hits"));
    EXPECT_EQ(suggestionLabel(*preset), QStringLiteral("Archived"));
    EXPECT_EQ(chipLabel(*hits), QStringLiteral("Name: co"));
    // A chip label joins name and text with a colon; a preset has no text, so its label ends in a
    // colon and a space.
    EXPECT_EQ(chipLabel(*preset), QStringLiteral("Archived: "));

    const SearchCategories sorted = sortedSuggestions({SearchCategory::textChip(QStringLiteral("vendor"), {}),
                                                       SearchCategory::textChip(QStringLiteral("Barcode"), {}),
                                                       SearchCategory::textChip(QStringLiteral("Name"), {})});
    QStringList names;
    for (const auto& s : sorted)
        names << s->name;
    EXPECT_EQ(names, (QStringList{"Barcode", "Name", "vendor"}));
}

// ---- the field -------------------------------------------------------------------------

struct FieldFixture {
    // Owns the field as its child, which is why the raw field pointer below is never deleted by
    // the fixture.
    QWidget window;
    CategorySearchBloc bloc;
    CategorySearch<Snack> search{bloc.engine()};
    CategorySearchTextField* field = nullptr;
    QStringList events;

    explicit FieldFixture(int windowWidth, CategorySearchTextFieldOptions options = {})
    {
        window.resize(windowWidth, 800);
        field = new CategorySearchTextField(&bloc, options, &window);
        field->setGeometry(0, 0, windowWidth, 400);
        // The list arrives before the signals are connected, so the event log starts empty and
        // holds only what a test causes.
        search.init(someSnacks());
        // Text and chip signals go into one list, so a test can check their order and not just
        // that both came.
        QObject::connect(&bloc, &CategorySearchBloc::textChanged, [this] { events << QStringLiteral("text:") + bloc.text(); });
        QObject::connect(&bloc, &CategorySearchBloc::selectedCategoriesChanged, [this] { events << QStringLiteral("selected"); });
        window.show();
        QApplication::processEvents();
    }

    QLineEdit* input() const { return field->textInput(); }
    void tapInput() { QTest::mouseClick(input(), Qt::LeftButton, {}, QPoint(5, 5)); }
    QStringList textEvents() const { return events.filter(QStringLiteral("text:")); }
};

TEST(CategorySearchTextField, TypingSendsTheWholeTextAfterEveryKeystroke)
{
    FieldFixture f(1200);
    f.tapInput();
    QTest::keyClicks(f.input(), QStringLiteral("col"));
    QTest::keyClick(f.input(), Qt::Key_Backspace);
    QTest::keyClick(f.input(), Qt::Key_Backspace);
    QTest::keyClick(f.input(), Qt::Key_Backspace);
    // The last entry is the empty text: deleting the final letter has to be reported as well, or
    // the list would stay filtered by "c".
    EXPECT_EQ(f.textEvents(), (QStringList{"text:c", "text:co", "text:col", "text:co", "text:c", "text:"}));
}

TEST(CategorySearchTextField, ACaretMoveSendsNothingAndKeepsTheSuggestedDefaults)
{
    FieldFixture f(1200);
    f.tapInput();
    EXPECT_TRUE(f.field->isOpen());
    ASSERT_EQ(f.bloc.suggestedCategories().size(), 2u);
    // Moving the caret changes the field without changing its text. Were it passed on as a new
    // text, the suggested defaults would be replaced by those for an empty text.
    QTest::keyClick(f.input(), Qt::Key_Left);
    QTest::keyClick(f.input(), Qt::Key_End);
    EXPECT_TRUE(f.textEvents().isEmpty());
    EXPECT_EQ(f.field->suggestionRows().size(), 2);
    QTest::keyClicks(f.input(), QStringLiteral("ab"));
    QTest::keyClick(f.input(), Qt::Key_Left);
    EXPECT_EQ(f.textEvents(), (QStringList{"text:a", "text:ab"}));
}

TEST(CategorySearchTextField, ChoosingASuggestionEmptiesTheTextFirst)
{
    FieldFixture f(1200);
    f.tapInput();
    QTest::keyClicks(f.input(), QStringLiteral("co"));
    // "Maker" (Crest Co) and "Name" (Cola, Cookies), sorted by name.
    QStringList rows;
    for (QWidget* row : f.field->suggestionRows())
        rows << static_cast<QPushButton*>(row)->text();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Maker: ")));
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("Name: ")));
    // Forgets the keystrokes, so that the log shows only what the click on the suggestion sends.
    f.events.clear();
    QTest::mouseClick(f.field->suggestionRows()[1], Qt::LeftButton);
    QApplication::processEvents();
    // The order is the rule: with the text emptied after the choice, the list would for a moment
    // be filtered by the chip and by the leftover "co" together. The chip keeps its own "co", as
    // its label shows.
    EXPECT_EQ(f.events, (QStringList{"text:", "selected"}));
    EXPECT_EQ(f.input()->text(), QString());
    EXPECT_TRUE(f.input()->hasFocus());
    ASSERT_EQ(f.field->chipWidgets().size(), 1);
    EXPECT_EQ(f.field->chipWidgets()[0]->findChild<QLabel*>()->text(), QStringLiteral("Name: co"));
}

TEST(CategorySearchTextField, AChipsRemoveIconDeletesItAndTheBoxStaysOpen)
{
    FieldFixture f(1200);
    f.tapInput();
    f.field->pressSuggestion(1); // "Cheapest First" after "Archived"
    ASSERT_EQ(f.bloc.selectedCategories().size(), 1u);
    // Looked up by object name, so renaming the button in the chip widget breaks this test.
    auto* remove = f.field->chipWidgets()[0]->findChild<QToolButton*>(QStringLiteral("searchChipRemove"));
    ASSERT_NE(remove, nullptr);
    QTest::mouseClick(remove, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(f.bloc.selectedCategories().empty());
    EXPECT_TRUE(f.field->isOpen());
    // The last chip gone: the defaults are offered again.
    EXPECT_EQ(f.field->suggestionRows().size(), 2);
}

TEST(CategorySearchTextField, TheClearButtonClosesTheWideBox)
{
    FieldFixture f(1200);
    f.tapInput();
    f.field->pressSuggestion(0); // "Archived"
    EXPECT_TRUE(f.bloc.showHidden());
    QTest::keyClicks(f.input(), QStringLiteral("gum"));
    QApplication::processEvents();
    // The target width is read and not the current one, so the check does not depend on how far
    // the box has got in changing its size.
    EXPECT_EQ(f.field->boxTargetWidth(), 440);
    f.events.clear();
    QTest::mouseClick(f.field->clearButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(f.events, (QStringList{"text:", "selected"}));
    EXPECT_TRUE(f.bloc.selectedCategories().empty());
    // Unlike removing the last chip by its icon, clearing offers no defaults, because the box
    // closes.
    EXPECT_TRUE(f.bloc.suggestedCategories().empty());
    EXPECT_FALSE(f.bloc.showHidden());
    EXPECT_FALSE(f.field->isOpen());
    EXPECT_FALSE(f.field->clearButton()->isVisible());
    EXPECT_TRUE(f.field->searchLabel()->isVisible());
    EXPECT_EQ(f.field->boxTargetWidth(), 200);
    EXPECT_FALSE(f.input()->hasFocus());
}

TEST(CategorySearchTextField, TheStackedBoxStaysOpenAfterClear)
{
    FieldFixture f(500);
    ASSERT_TRUE(f.field->isStacked());
    EXPECT_TRUE(f.field->clearButton()->isVisible());
    // Takes the focus away first; otherwise the check after the click could not tell whether the
    // label had given it to the input.
    f.input()->clearFocus();
    QTest::mouseClick(f.field->searchLabel(), Qt::LeftButton);
    EXPECT_TRUE(f.field->isOpen());
    EXPECT_FALSE(f.input()->hasFocus());
    QTest::mouseClick(f.field->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(f.field->isOpen());
    EXPECT_TRUE(f.field->clearButton()->isVisible());
    // In a window 500 wide the field is stacked, and the box then fills the field instead of
    // taking one of the fixed widths.
    EXPECT_EQ(f.field->box()->width(), f.field->width());
}

TEST(CategorySearchTextField, TheWideLabelOpensTheBoxWithTheFocus)
{
    FieldFixture f(1200);
    EXPECT_EQ(f.field->boxTargetWidth(), 200);
    QTest::mouseClick(f.field->searchLabel(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(f.field->isOpen());
    EXPECT_TRUE(f.input()->hasFocus());
    EXPECT_FALSE(f.field->searchLabel()->isVisible());
    EXPECT_EQ(f.bloc.suggestedCategories().size(), 2u);
    // Opening by the label offers the two defaults as a tap does, but must not report a text,
    // since nothing was typed.
    EXPECT_TRUE(f.textEvents().isEmpty());
}

TEST(CategorySearchTextField, AChipChosenFromOutsideOpensTheClosedBox)
{
    FieldFixture f(1200);
    // Remembered so that the test can show that a chip chosen by code opens the box without taking
    // the focus from whatever had it; this may be null.
    QWidget* focused = QApplication::focusWidget();
    f.bloc.selectCategory(SearchCategory::fromDefault(DefaultCategory::archived()));
    EXPECT_TRUE(f.field->isOpen());
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_EQ(f.field->chipWidgets().size(), 1);
}

TEST(CategorySearchTextField, FocusOnSearchStartsOpenWithTheFocus)
{
    CategorySearchTextFieldOptions options;
    options.isFocusOnSearch = true;
    FieldFixture f(1200, options);
    EXPECT_TRUE(f.field->isOpen());
    EXPECT_TRUE(f.input()->hasFocus());
    EXPECT_FALSE(f.field->searchLabel()->isVisible());
}

// ---- the scaffold ----------------------------------------------------------------------

class SnackRow : public QLabel {
public:
    using QLabel::QLabel;
};

struct ScaffoldFixture {
    QWidget window;
    // Has no value until a test adds one, which makes the state before the first list testable.
    // The loading stream, in contrast, starts with false.
    rx::BehaviorSubject<Snacks> data;
    rx::BehaviorSubject<bool> loading = rx::BehaviorSubject<bool>::seeded(false);
    rx::PublishSubject<SearchCategoryPtr> preselect;
    LazyListView* list = nullptr;
    CategorySearchBuilder<Snack>* scaffold = nullptr;
    int headerUpdates = 0;

    explicit ScaffoldFixture(bool withLoading = true, int width = 1200)
    {
        window.resize(width, 800);
        list = new LazyListView();
        list->setRowHeight(44);
        // One callback makes an empty row and the other fills it. A row is filled again for
        // another snack when it is reused, so the filling callback has to set everything that
        // depends on the snack.
        auto body = CategorySearchBody<Snack>::lazy<SnackRow>(
            list, [](QWidget* parent) { return new SnackRow(parent); },
            [](SnackRow* row, const std::shared_ptr<Snack>& snack) {
                row->setText(QStringLiteral("   ") + snack->title + QStringLiteral("  \u00B7  ") + snack->maker);
            });
        CategorySearchBuilder<Snack>::Options options;
        auto* toggle = new QPushButton(QStringLiteral("Show All"));
        options.chips = {toggle};
        if (withLoading)
            options.isLoading = loading.stream();
        options.preselectCategory = preselect.stream();
        auto* count = new QLabel();
        options.gridHeaderWithData = count;
        // Takes a pointer because it is also called before there is a list, with null; the label
        // then says so instead of counting.
        options.updateGridHeaderWithData = [this, count](const Snacks* list) {
            ++headerUpdates;
            count->setText(list ? QString::number(list->size()) + QStringLiteral(" snacks") : QStringLiteral("no data yet"));
        };
        scaffold = new CategorySearchBuilder<Snack>(body, data.stream(), options, &window);
        scaffold->setGeometry(window.rect());
        window.show();
        QApplication::processEvents();
    }
    QStringList rows() const
    {
        QStringList out;
        for (const auto& s : scaffold->filteredData())
            out << s->title;
        return out;
    }
};

TEST(CategorySearchBuilder, BeforeTheFirstListTheBodyIsAnEmptyScreen)
{
    ScaffoldFixture f;
    EXPECT_FALSE(f.scaffold->hasFilteredData());
    ASSERT_NE(f.list->placeholder(), nullptr);
    EXPECT_EQ(f.list->placeholder()->objectName(), QStringLiteral("categorySearchWaiting"));
    // The header has been updated once although no list has arrived yet: that is the call with the
    // null pointer.
    EXPECT_EQ(f.headerUpdates, 1);
    // The field already takes text.
    f.scaffold->searchField()->textInput()->setText(QStringLiteral("co"));
    f.data.add(someSnacks());
    EXPECT_EQ(f.list->placeholder(), nullptr);
    EXPECT_TRUE(f.scaffold->hasFilteredData());
}

TEST(CategorySearchBuilder, LoadingReplacesOnlyTheBody)
{
    ScaffoldFixture f;
    f.data.add(someSnacks());
    f.loading.add(true);
    ASSERT_NE(f.list->placeholder(), nullptr);
    EXPECT_EQ(static_cast<QLabel*>(f.list->placeholder())->text(), QStringLiteral("Loading Data..."));
    EXPECT_TRUE(f.scaffold->searchField()->isVisible());
    EXPECT_TRUE(f.scaffold->chipsRow()->isVisible());
    // The range is a pair of start and end, so (0, 0) means that no row is in view while the
    // loading text covers the list.
    EXPECT_EQ(f.list->visibleRange(), std::make_pair(0, 0));
    f.loading.add(false);
    EXPECT_EQ(f.list->placeholder(), nullptr);
    EXPECT_GT(f.list->visibleRange().second, 0);

    // Without a loading stream in the options the page never receives a loading state, so the body
    // shows as soon as the data is there.
    ScaffoldFixture without(false);
    without.data.add(someSnacks());
    EXPECT_FALSE(without.scaffold->isLoadingShown());
}

TEST(CategorySearchBuilder, APlaceholderOfTheBodyOutlivesLaterLists)
{
    ScaffoldFixture f;
    f.data.add(someSnacks());
    auto* mine = new QLabel(QStringLiteral("Nothing here"));
    // Typing "zz" gives an empty list, a moment at which a body might show a placeholder of its
    // own. New items must leave it alone; only a change of the loading state replaces it.
    f.list->setPlaceholder(mine);
    // Keystrokes give the body new lists; only the page takes its placeholder away.
    f.scaffold->searchField()->textInput()->setText(QStringLiteral("zz"));
    f.scaffold->searchField()->textInput()->setText(QStringLiteral("zzz"));
    EXPECT_EQ(f.list->placeholder(), mine);
    f.loading.add(true);
    f.loading.add(false);
    EXPECT_EQ(f.list->placeholder(), nullptr) << "the loading text took its place and went";
}

TEST(CategorySearchBuilder, ARefreshOfTheDataKeepsTheTextAndChips)
{
    ScaffoldFixture f;
    f.data.add(someSnacks());
    f.scaffold->bloc()->selectCategory(SearchCategory::fromDefault(f.scaffold->filteredData().front()->defaultCategories()[1]));
    QLineEdit* input = f.scaffold->searchField()->textInput();
    // QLineEdit::setText emits textChanged but not textEdited, so the text reaches the search only
    // as long as the field listens to changes made by code too.
    input->setText(QStringLiteral("gum"));
    const QStringList before = f.rows();
    ASSERT_FALSE(before.isEmpty());
    Snacks more = someSnacks(48);
    f.data.add(more);
    EXPECT_EQ(f.scaffold->bloc()->text(), QStringLiteral("gum"));
    EXPECT_EQ(f.scaffold->bloc()->selectedCategories().size(), 1u);
    // Counted through: "Gum" is item 6, 14, 22, 30 and 38 of the first 40, none of them archived,
    // and item 46 is added with 48, so 5 rows become 6.
    EXPECT_GT(f.rows().size(), before.size());
    for (const QString& title : f.rows())
        EXPECT_TRUE(title.startsWith(QStringLiteral("Gum")));
}

TEST(CategorySearchBuilder, APreselectedChipAfterTheFirstListIsChosen)
{
    ScaffoldFixture f;
    // The preselect stream does not replay, so a chip sent too early is lost and not kept for the
    // first list.
    f.preselect.add(SearchCategory::fromDefault(DefaultCategory::archived())); // before any data: not seen
    f.data.add(someSnacks());
    EXPECT_TRUE(f.scaffold->bloc()->selectedCategories().empty());
    f.preselect.add(SearchCategory::fromDefault(DefaultCategory::archived()));
    EXPECT_EQ(f.scaffold->bloc()->selectedCategories().size(), 1u);
    EXPECT_TRUE(f.scaffold->searchField()->isOpen());
    EXPECT_EQ(f.scaffold->searchField()->chipWidgets().size(), 1);
    for (const auto& s : f.scaffold->filteredData())
        EXPECT_FALSE(s->active);
}

TEST(CategorySearchBuilder, KeystrokesRefilterTheSameBody)
{
    ScaffoldFixture f;
    f.data.add(someSnacks(2000));
    QWidget* body = f.scaffold->body();
    const int made = f.list->createdWidgetCount();
    QLineEdit* input = f.scaffold->searchField()->textInput();
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClicks(input, QStringLiteral("cook"));
    EXPECT_EQ(f.scaffold->body(), body);
    // The few existing row widgets are filled anew for each filtered list. A count growing with
    // every key would mean that rows are built again; 2 spare rows are allowed.
    EXPECT_LE(f.list->createdWidgetCount(), made + 2);
    for (const QString& title : f.rows())
        EXPECT_TRUE(title.startsWith(QStringLiteral("Cookies")));
    // One update before any data, one for the first list and one for each letter of "cook" make 6.
    EXPECT_GE(f.headerUpdates, 6);
}

TEST(CategorySearchBuilder, ALazyBodyGetsTheFirstRowsOfAKeystrokeAtOnceAndTheWholeListSoonAfter)
{
    // No header reads the lists: the body may be handed a list that is still growing.
    QWidget window;
    window.resize(1200, 800);
    auto* list = new LazyListView();
    list->setRowHeight(44);
    auto body = CategorySearchBody<Snack>::lazy<SnackRow>(
        list, [](QWidget* parent) { return new SnackRow(parent); },
        [](SnackRow* row, const std::shared_ptr<Snack>& snack) { row->setText(snack->title); });
    rx::BehaviorSubject<Snacks> data;
    // The options are left empty: there is no header callback that would need complete lists, so
    // the page may show the first rows while the search is still running.
    auto* scaffold = new CategorySearchBuilder<Snack>(body, data.stream(), {}, &window);
    scaffold->setGeometry(window.rect());
    window.show();
    data.add(someSnacks(5000));
    QApplication::processEvents();
    const int made = list->createdWidgetCount();

    // "c" is in four titles of eight and in one maker of three.
    QLineEdit* input = scaffold->searchField()->textInput();
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(input, Qt::Key_C);
    EXPECT_TRUE(scaffold->bloc()->isSearching());
    // The partial list must already reach as far as the rows in view, or the user would see a gap
    // at the bottom until the rest arrives.
    EXPECT_GE(list->itemCount(), list->visibleRange().second);
    ASSERT_NE(list->widgetAt(0), nullptr);
    EXPECT_EQ(static_cast<SnackRow*>(list->widgetAt(0))->text(), QStringLiteral("Cola 1"));
    QTRY_VERIFY_WITH_TIMEOUT(!scaffold->bloc()->isSearching(), 5000);

    // A plain engine that was never told to slice finishes within setText, so its result can be
    // read at once as the reference.
    CategorySearchEngine whole;
    CategorySearch<Snack> fresh(whole);
    fresh.init(someSnacks(5000));
    whole.setText(QStringLiteral("c"));
    EXPECT_EQ(list->itemCount(), static_cast<int>(fresh.shownCount()));
    EXPECT_EQ(scaffold->filteredData().size(), fresh.shownCount());
    EXPECT_LE(list->createdWidgetCount(), made + 2) << "the rows in view are reused";
    // A lazy list has widgets for the rows around the view only, so the last row must be scrolled
    // to before its label can be read.
    list->scrollToIndex(list->itemCount() - 1);
    EXPECT_EQ(static_cast<SnackRow*>(list->widgetAt(list->itemCount() - 1))->text(), fresh.shownAt(fresh.shownCount() - 1)->title);
}

TEST(CategorySearchBuilder, ABodyOfWholeListsSearchedInSlicesGetsOnlyCompleteLists)
{
    QWidget window;
    window.resize(1200, 800);
    auto* list = new LazyListView();
    list->setRowHeight(44);
    std::vector<std::size_t> given;
    Snacks last;
    CategorySearchBody<Snack> body;
    body.view = list;
    // Records each list handed over: the sizes tell how many came and when, and the last list is
    // kept for comparing its contents. Unlike the lazy body, this one takes whole lists, so a
    // partial one would be mistaken for the result.
    body.setItems = [&](const Snacks& items) {
        given.push_back(items.size());
        last = items;
        list->setItemCount(static_cast<int>(items.size()));
    };
    rx::BehaviorSubject<Snacks> data;
    CategorySearchBuilder<Snack>::Options options;
    options.searchInSlices = true;
    auto* scaffold = new CategorySearchBuilder<Snack>(body, data.stream(), options, &window);
    scaffold->setGeometry(window.rect());
    window.show();
    data.add(someSnacks(20000));
    // Drops the entry for the initial data, so that the counts below begin with the first key.
    given.clear();

    QLineEdit* input = scaffold->searchField()->textInput();
    QTest::keyClick(input, Qt::Key_C);
    EXPECT_EQ(input->text(), QStringLiteral("c"));
    EXPECT_TRUE(scaffold->bloc()->isSearching()) << "the keystroke returns before the search is done";
    EXPECT_TRUE(given.empty()) << "no part of a list is given";
    QTest::keyClick(input, Qt::Key_O); // narrows what was found and what was not looked at yet
    QTRY_VERIFY_WITH_TIMEOUT(!scaffold->bloc()->isSearching(), 5000);

    CategorySearchEngine whole;
    CategorySearch<Snack> fresh(whole);
    fresh.init(someSnacks(20000));
    whole.setText(QStringLiteral("co"));
    // The search for "c" was still running when "o" came, so its list was never completed and
    // never given. Exactly one list arrives, the one for "co".
    ASSERT_EQ(given.size(), 1u) << "one complete list for the two keystrokes";
    ASSERT_EQ(last.size(), fresh.shownCount());
    for (std::size_t i = 0; i < last.size(); ++i)
        ASSERT_EQ(last[i]->title, fresh.shownAt(i)->title) << i;

    // A letter less searches the whole list again, in slices; the letter typed again gives
    // the list remembered for its text at once.
    const std::size_t co = last.size();
    // "c" was cut short before, so there is no finished result to fall back on and the search runs
    // anew. "co" did finish, which is why typing the "o" again delivers the third list before the
    // key event returns.
    QTest::keyClick(input, Qt::Key_Backspace);
    QTRY_VERIFY_WITH_TIMEOUT(!scaffold->bloc()->isSearching(), 5000);
    ASSERT_EQ(given.size(), 2u);
    whole.setText(QStringLiteral("c"));
    EXPECT_EQ(given.back(), fresh.shownCount());
    QTest::keyClick(input, Qt::Key_O);
    EXPECT_FALSE(scaffold->bloc()->isSearching());
    ASSERT_EQ(given.size(), 3u);
    EXPECT_EQ(given.back(), co);
}

TEST(CategorySearchBuilder, ScreenshotOfAListWithChipsAndSuggestions)
{
    ScaffoldFixture f;
    f.data.add(someSnacks());
    QLineEdit* input = f.scaffold->searchField()->textInput();
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(5, 5));
    f.scaffold->searchField()->pressSuggestion(1); // Cheapest First
    QTest::keyClicks(input, QStringLiteral("c"));
    QApplication::processEvents();
    // Events are processed for this long before the picture is taken, or the suggestions would be
    // caught half transparent. The pictures are only saved; nothing here compares them.
    olp::test::drainPast(600); // the suggestions fade in
    EXPECT_EQ(f.scaffold->searchField()->chipWidgets().size(), 1);
    EXPECT_GE(f.scaffold->searchField()->suggestionRows().size(), 1);
    test::saveWidgetPng(&f.window, QStringLiteral("category_search_list"));

    // The same page in a window 420 wide, with the input tapped but nothing typed, so the picture
    // shows the narrow layout with the default suggestions.
    ScaffoldFixture phone(true, 420);
    phone.data.add(someSnacks());
    QTest::mouseClick(phone.scaffold->searchField()->textInput(), Qt::LeftButton, {}, QPoint(5, 5));
    olp::test::drainPast(600);
    test::saveWidgetPng(&phone.window, QStringLiteral("category_search_list_phone"));
}

} // namespace
} // namespace OLP_TEST_FILE
} // namespace olp
