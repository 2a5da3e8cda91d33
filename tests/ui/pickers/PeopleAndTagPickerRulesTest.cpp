// What the user, vendor, warehouse, equipment and tag pickers offer, and the tag pages' maps.
#include <gtest/gtest.h>

#include "clients/Caches.h"
#include "models/TagMap.h"
#include "ui/pickers/EquipmentPicker.h"
#include "ui/pickers/PickerFixtures.h"
#include "ui/pickers/TagPicker.h"
#include "ui/pickers/TagSelect.h"
#include "ui/pickers/TagsEditor.h"
#include "ui/pickers/UserPicker.h"
#include "ui/pickers/VendorsPicker.h"

namespace OLP_TEST_FILE {

using namespace olp;
namespace fx = olp::fixtures;

TEST(UserPickerRules, RolesAllHeldAndNamesByCharacterCodes)
{
    // The list mixes upper and lower case, a user without roles and two users named Zed, so
    // filter, order and ties each show in the ids.
    const UIUserList users{fx::user(1, "bob", {UserRoles::service, UserRoles::admin}), fx::user(2, "Zed", {UserRoles::admin}),
                           fx::user(3, "Amy", {}), fx::user(4, "Zed", {UserRoles::service}), fx::user(5, "Al", {UserRoles::service})};
    auto ids = [](const UIUserList& l) { return fx::texts(l, [](const auto& u) { return u->id; }); };
    // Upper-case letters have lower character codes than lower-case ones, so bob comes after Zed.
    // A sort that ignored case would give 5, 1, 4.
    EXPECT_EQ(ids(userPickerOffered(users, {UserRoles::service})), (QList<int>{5, 4, 1}));
    EXPECT_EQ(ids(userPickerOffered(users, {})), (QList<int>{5, 3, 2, 4, 1})) << "equal names keep list order";
    // A user must hold all the requested roles, not just one of them: Zed (4) and Al have service
    // but not admin and drop out. An empty request, as above, filters nobody.
    EXPECT_EQ(ids(userPickerOffered(users, {UserRoles::service, UserRoles::admin})), (QList<int>{1}));
}

TEST(VendorAndWarehousePickerRules, ActiveAndNotSkipped)
{
    const UIVendorList vendors{fx::vendor(1, "A"), fx::vendor(2, "B", false), fx::vendor(3, "C")};
    EXPECT_EQ(fx::texts(vendorsPickerOffered(vendors), [](const auto& v) { return *v->id; }), (QList<int>{1, 3}));

    // The message is filled through a mutable pointer first and then handed out as the shared type
    // the list holds.
    auto warehouse = [](int id, bool active) {
        auto l = std::make_shared<locations::Location>();
        l->set_sku_location_id(id);
        l->mutable_warehouse()->set_active(active);
        return Shared<locations::Location>(l);
    };
    const LocationMessageList list{warehouse(1, true), warehouse(2, false), warehouse(3, true)};
    auto ids = [](const LocationMessageList& l) { return fx::texts(l, [](const auto& x) { return x->sku_location_id(); }); };
    EXPECT_EQ(ids(warehousesPickerOffered(list, {})), (QList<int>{1, 3}));
    // The skip list works on top of the active check: 2 is out as inactive, 3 as skipped.
    EXPECT_EQ(ids(warehousesPickerOffered(list, {3})), (QList<int>{1}));
    EXPECT_TRUE(warehousesPickerOffered(list, {1, 3}).empty());
}

TEST(EquipmentPickerRules, TheGateAndTheKeyCodeOrder)
{
    // The two spellings of truck show that the gate compares without regard to case.
    const UIEquipmentList onTrucks{fx::equipment(1, "k1", "truck"), fx::equipment(2, "k2", "Truck")};
    EXPECT_FALSE(equipmentListPasses(onTrucks, false));
    EXPECT_TRUE(equipmentListPasses(onTrucks, true));
    // One piece that is not on a truck is enough to let the whole list pass, the truck piece
    // included.
    EXPECT_TRUE(equipmentListPasses({fx::equipment(3, "k3", "truck"), fx::equipment(4, "k4", "WAREHOUSE")}, false));

    UIEquipmentList list{fx::equipment(1, "beta"), fx::equipment(2, "Zulu"), fx::equipment(3, "alpha"), fx::equipment(4, "Alpha")};
    sortEquipmentByKeyCode(list);
    // Plain character order again: both capitalised codes come before both lower-case ones, so
    // Alpha and alpha end up apart.
    EXPECT_EQ(fx::texts(list, [](const auto& e) { return e->keyCode; }), (QStringList{"Alpha", "Zulu", "alpha", "beta"}));
    EXPECT_EQ(equipmentCardFacts("K", "M", "Mo", "C", "D"), (QStringList{"K", "M", "Mo", "C", "D"}));
}

namespace {
// Size starts with two different names selected and holds Small twice, at 0 and 2. The taps
// address a tag by its index, so the order of these entries matters to the test below.
OfferedTags offeredTagsFixture()
{
    OfferedTags tags;
    tags.insert(QStringLiteral("Size"), {UITag{{}, QStringLiteral("Small"), true}, UITag{{}, QStringLiteral("Large"), true},
                                         UITag{{}, QStringLiteral("Small"), false}});
    tags.insert(QStringLiteral("Color"), {UITag{{}, QStringLiteral("Red"), false}, UITag{{}, QStringLiteral("Blue"), false}});
    return tags;
}
} // namespace

TEST(TagSelectRules, OneValuePerCategoryAndTheDoneMap)
{
    auto tags = offeredTagsFixture();
    // This copy is made before the first tap, so the checks at the end can tell whether tapping
    // reached through to data shared with the host.
    const auto host = tags; // the host keeps its own
    EXPECT_EQ(chosenTags(tags).value(QStringLiteral("Size")), (QStringList{"Small", "Large"})) << "both held values start chosen";

    // A tap flips the tapped tag and clears tags of other names in that category. Nothing is left
    // in Size, and the category drops out of the map instead of staying with an empty list.
    tapOfferedTag(tags, QStringLiteral("Size"), 1); // Large off, and Small (another name) off
    EXPECT_FALSE(chosenTags(tags).contains(QStringLiteral("Size")));
    tapOfferedTag(tags, QStringLiteral("Size"), 0);
    tapOfferedTag(tags, QStringLiteral("Size"), 2); // a second Small: the first keeps its flag
    EXPECT_EQ(chosenTags(tags).value(QStringLiteral("Size")), (QStringList{"Small", "Small"}));
    tapOfferedTag(tags, QStringLiteral("Color"), 1);
    tapOfferedTag(tags, QStringLiteral("Color"), 0);
    const auto done = chosenTags(tags);
    // The keys come in the order the categories were offered. Sorted keys would put Color first.
    EXPECT_EQ(done.keys(), (std::vector<QString>{"Size", "Color"}));
    // Blue was tapped first, then Red, which cleared it.
    EXPECT_EQ(done.value(QStringLiteral("Color")), (QStringList{"Red"}));
    tapOfferedTag(tags, QStringLiteral("Color"), 0);
    EXPECT_FALSE(chosenTags(tags).contains(QStringLiteral("Color"))) << "tapping the chosen value leaves none";
    EXPECT_TRUE(host.find(QStringLiteral("Size"))->at(0).selected);
    EXPECT_FALSE(host.find(QStringLiteral("Color"))->at(0).selected) << "the host's offered tags are untouched";

    OfferedTags none;
    EXPECT_TRUE(chosenTags(none).empty());
    // An unknown category must be a harmless no-op, as the map has no list to index.
    tapOfferedTag(none, QStringLiteral("Size"), 0); // nothing to tap
}

TEST(TagsEditorRules, ChipsFollowTheEntitysMapAndCategoryHeaders)
{
    TagMap entity;
    entity.insert(QStringLiteral("Zone"), {QStringLiteral("East")});
    entity.insert(QStringLiteral("Size"), {QStringLiteral("Small"), QStringLiteral("Large")});
    // One chip per value, with the categories in the order they were inserted, so Zone stays ahead
    // of Size.
    EXPECT_EQ(tagsEditorChipTexts(entity), (QStringList{"Zone: East", "Size: Small", "Size: Large"}));
    EXPECT_TRUE(tagsEditorChipTexts(std::nullopt).isEmpty());
    // Just the first letter is raised; the rest keeps its case. An empty name must not be indexed
    // for that letter, and leaves the bare colon.
    EXPECT_EQ(tagPickerCategoryHeader(QStringLiteral("flavor TYPE")), QStringLiteral("Flavor TYPE:"));
    EXPECT_EQ(tagPickerCategoryHeader(QString()), QStringLiteral(":"));
}

} // namespace OLP_TEST_FILE
