// The warehouses bloc's warehouse editor on a stand-in backend: the check of the code, the
// save's text after a refusal and after no answer, a change or a save that clears it, the
// edit of a copy and the archive that reloads the locations whatever it gave.
#include <gtest/gtest.h>

#include "blocs/warehouses/WarehouseEditorState.h"
#include "support/WarehousesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Runs a real WarehouseEditorState against lambdas that record each call and answer at once from
// the fields here. A test sets `answer` or `archiveOk` before a call and afterwards reads `saved`,
// `archived` and `reloads`. The state is built from `backend()` while this struct is itself being
// built, and the lambdas hold `this`, so the struct must not be copied or moved.
struct FakeEditor {
    std::vector<UIWarehouse> saved;
    UpsertResponse<NoData> answer = UpsertResponse<NoData>::ok();
    std::vector<int> archived;
    bool archiveOk = true;
    int reloads = 0;
    // Must stay the last field: `backend()` runs in this initializer, so the fields its lambdas
    // use are then already built, and they outlive the state on destruction.
    WarehouseEditorState state{backend()};

    WarehouseEditorBackend backend()
    {
        WarehouseEditorBackend b;
        // Records the warehouse before answering, so refused saves count too. `answer` is read at
        // each call, which lets a test change it between two uploads.
        b.upsertWarehouse = [this](const UIWarehouse& w) {
            saved.push_back(w);
            return rx::Future<UpsertResponse<NoData>>::ready(answer);
        };
        b.archiveWarehouse = [this](int id) {
            archived.push_back(id);
            return rx::Future<bool>::ready(archiveOk);
        };
        b.loadSkuLocations = [this]() {
            ++reloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        return b;
    }
};

} // namespace

TEST(WarehouseEditorState, ASaveSaysWhyItFailedUntilAChangeOrASuccess)
{
    FakeEditor f;
    // With no edited warehouse both the check and the upload give false, and the upsert is not
    // called.
    EXPECT_FALSE(f.state.validateWarehouse()) << "nothing edited";
    EXPECT_FALSE(f.state.uploadWarehouse().value());
    EXPECT_TRUE(f.saved.empty());

    f.state.createWarehouse();
    EXPECT_FALSE(f.state.validateWarehouse());
    // A new warehouse starts with an empty code, and the check publishes a list of errors.
    // Changing the code takes the whole list away: the optional is then without a value, not an
    // empty list.
    EXPECT_EQ(toString(f.state.editingWarehouseErrors().value()->front()), QStringLiteral("EditingWarehouseError.emptyCode"));
    f.state.changeWarehouseCode(QStringLiteral("WH-9"));
    EXPECT_FALSE(f.state.editingWarehouseErrors().value().has_value());
    ASSERT_TRUE(f.state.validateWarehouse());

    struct Case {
        UpsertResponse<NoData> answer;
        const char* text;
    };
    // The two ways to fail: `failed` carries the backend's own text, which is put after the
    // prefix, while a default response stands for no answer and gets a fixed text.
    for (const Case& c : {Case{UpsertResponse<NoData>::failed(QStringLiteral("Code in use")), "The warehouse could not be saved: Code in use"},
                          Case{UpsertResponse<NoData>{}, "The warehouse could not be saved: the backend did not answer"}}) {
        f.answer = c.answer;
        EXPECT_FALSE(f.state.uploadWarehouse().value());
        EXPECT_EQ(f.state.warehouseSaveError().value(), QString::fromLatin1(c.text));
        EXPECT_EQ(f.state.editedWarehouse().value()->code, QStringLiteral("WH-9")) << "the edit stays for another try";
    }
    // A change of the description is enough to clear the text; it need not be the field that was
    // refused.
    f.state.changeWarehouseDescription(QStringLiteral("Ninth"));
    EXPECT_TRUE(f.state.warehouseSaveError().value().isEmpty());

    // The change above has already cleared the text, so a new refusal is needed to show that a
    // successful save clears it by itself.
    f.answer = UpsertResponse<NoData>::failed(QStringLiteral("Code in use"));
    EXPECT_FALSE(f.state.uploadWarehouse().value());
    f.answer = UpsertResponse<NoData>::ok();
    EXPECT_TRUE(f.state.uploadWarehouse().value());
    EXPECT_TRUE(f.state.warehouseSaveError().value().isEmpty());
    // Two uploads from the loop, one more refusal and the success. The upload made before any edit
    // sent nothing.
    ASSERT_EQ(f.saved.size(), 4u);
    EXPECT_EQ(f.saved.back().code, QStringLiteral("WH-9"));
    EXPECT_EQ(f.saved.back().description, QStringLiteral("Ninth"));
}

TEST(WarehouseEditorState, AnEditChangesACopyAndAnArchiveReloadsEitherWay)
{
    FakeEditor f;
    const auto listed = test::warehouseOf(1, 11, "WH-MAIN");
    // The listed warehouse is shared with whoever holds the list, so a change in the editor must
    // not reach it before a save.
    f.state.editWarehouse(*listed);
    f.state.changeWarehouseCode(QStringLiteral("CHANGED"));
    EXPECT_EQ(listed->code, QStringLiteral("WH-MAIN"));
    // The second number given to `warehouseOf` is the warehouse's id, the one an archive takes;
    // the first is its stock location.
    EXPECT_EQ(f.state.editedWarehouse().value()->id, 11);

    f.archiveOk = false;
    // Refused here and accepted for 12 below, yet each call adds one reload.
    f.state.archiveWarehouse(11);
    f.archiveOk = true;
    f.state.archiveWarehouse(12);
    EXPECT_EQ(f.archived, (std::vector<int>{11, 12}));
    EXPECT_EQ(f.reloads, 2);
}

} // namespace OLP_TEST_FILE
