// The tags picker: the caller's own map changed in place, a value tapped twice, an empty
// category in the map, the last value of one of two categories, values not offered kept, and
// nothing shown or called before a model's tags arrive.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "core/rx/Subject.h"
#include "ui/pickers/TagsPicker.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

modeltags::CategoryTags offered()
{
    modeltags::CategoryTags tags;
    tags.insert(QStringLiteral("Size"), {UITag{QString(), QStringLiteral("Small")}, UITag{QString(), QStringLiteral("Large")}});
    tags.insert(QStringLiteral("Color"), {UITag{QString(), QStringLiteral("Red")}});
    return tags;
}

TEST(TagsPicker, TapsChangeTheCallersOwnMapAndKeepWhatIsNotOffered)
{
    setConsoleEnabled(false);
    rx::BehaviorSubject<std::optional<modeltags::CategoryTags>> stream;
    auto choice = std::make_shared<TagsPicker::Choice>();
    choice->insert(QStringLiteral("Size"), {});
    choice->insert(QStringLiteral("Shelf"), {QStringLiteral("Top")});
    int calls = 0;
    TagsPicker picker(stream.stream(), choice, [&](const TagsPicker::Choice&) { ++calls; });
    EXPECT_TRUE(picker.categories().isEmpty()) << "no model's tags yet";
    EXPECT_TRUE(picker.findChildren<QPushButton*>().isEmpty());
    EXPECT_EQ(calls, 0);

    stream.add(offered());
    EXPECT_EQ(picker.categories(), (QStringList{"Size", "Color"}));
    // An empty category chooses nothing; a tap gives it one value.
    picker.toggle(QStringLiteral("Size"), QStringLiteral("Small"));
    EXPECT_EQ(choice->value(QStringLiteral("Size")), QStringList{"Small"});
    // A new category, tapped twice, goes again.
    picker.toggle(QStringLiteral("Color"), QStringLiteral("Red"));
    picker.toggle(QStringLiteral("Color"), QStringLiteral("Red"));
    EXPECT_FALSE(choice->contains(QStringLiteral("Color")));
    // Two categories, then the last value of one again: only the other stays.
    picker.toggle(QStringLiteral("Color"), QStringLiteral("Red"));
    picker.toggle(QStringLiteral("Size"), QStringLiteral("Small"));
    EXPECT_FALSE(choice->contains(QStringLiteral("Size")));
    EXPECT_EQ(choice->value(QStringLiteral("Color")), QStringList{"Red"});
    EXPECT_EQ(choice->value(QStringLiteral("Shelf")), QStringList{"Top"}) << "values of no offered category stay";
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(&picker.choice(), choice.get());
    setConsoleEnabled(true);
}

} // namespace OLP_TEST_FILE
