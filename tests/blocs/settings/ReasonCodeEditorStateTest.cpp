// The reason codes on a stand-in backend: the list follows the client's cache, a new code is
// checked before the whole list is sent with it, and a delete sends the list without it.
#include <gtest/gtest.h>

#include "blocs/settings/ReasonCodeEditorState.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Runs ReasonCodeEditorState against a subject of cached codes and a callback that records each
// list sent and accepts it. The callback does not feed a sent list back into codes, so what the
// editor shows changes only when codes.add is called. An edit goes from createReasonCode through
// the change calls to saveReasonCode, which sends nothing while a check fails.
struct ReasonCodeEditorStateTest : ::testing::Test {
    rx::BehaviorSubject<SharedList<accounts::ReasonCode>> codes;
    std::vector<std::vector<accounts::ReasonCode>> sent;
    ReasonCodeEditorState editor{ReasonCodeEditorBackend{codes.stream(), [this](const std::vector<accounts::ReasonCode>& list) {
                                                             sent.push_back(list);
                                                             return rx::Future<bool>::ready(true);
                                                         }}};

    void SetUp() override
    {
        // The editor was built with the fixture, before this list is added, so it has to pick the
        // list up from the stream.
        auto list = std::make_shared<std::vector<Shared<accounts::ReasonCode>>>();
        auto code = std::make_shared<accounts::ReasonCode>();
        code->set_code("EXP");
        code->set_location_type(enums::WAREHOUSE);
        list->push_back(code);
        codes.add(list);
    }
};

} // namespace

TEST_F(ReasonCodeEditorStateTest, TheChecksComeInTheEditorsOrderAndAChangeClearsThem)
{
    using E = ReasonCodeErrors;
    editor.createReasonCode();
    EXPECT_FALSE(editor.saveReasonCode().value());
    EXPECT_EQ(editor.reasonCodeErrors().value(), (std::vector<E>{E::nameIsEmpty, E::emptyLocationType}));
    editor.changeReasonCodeName(QStringLiteral("DMG"));
    EXPECT_TRUE(editor.reasonCodeErrors().value().empty());
    editor.changeReasonCodeLocationType(LocationType::pointOfSale);
    EXPECT_FALSE(editor.saveReasonCode().value());
    // The name and location type are filled by now; a point of sale also needs its own type, so
    // that is the one error left.
    EXPECT_EQ(editor.reasonCodeErrors().value(), std::vector<E>{E::emptyPosType});
    editor.changeReasonCodePosType(PosType::vending);
    // Another location type takes the point-of-sale type away.
    editor.changeReasonCodeLocationType(LocationType::truck);
    EXPECT_FALSE(editor.editedReasonCode().value().posType.has_value());
    EXPECT_TRUE(sent.empty());
}

TEST_F(ReasonCodeEditorStateTest, AValidCodeIsSentWithTheListAndADeleteWithoutIt)
{
    ASSERT_EQ(editor.reasonCodes().value().size(), 1u);
    editor.createReasonCode();
    editor.changeReasonCodeName(QStringLiteral("DMG"));
    editor.changeReasonCodeKind(QStringLiteral("Remove"));
    editor.changeReasonCodeLocationType(LocationType::warehouse);
    EXPECT_TRUE(editor.saveReasonCode().value());
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 2u);
    // The cached code keeps its place and the new one is appended behind it.
    EXPECT_EQ(sent[0][0].code(), "EXP");
    EXPECT_EQ(sent[0][1].code(), "DMG");
    EXPECT_EQ(editor.reasonCodes().value().size(), 1u) << "the list shows what the backend holds once it is loaded again";

    // Index 1 is out of range although two codes were just sent, because the editor still lists
    // only the cached EXP. Negative indexes are refused as well.
    EXPECT_FALSE(editor.deleteReasonCode(1).value());
    EXPECT_FALSE(editor.deleteReasonCode(-1).value());
    EXPECT_TRUE(editor.deleteReasonCode(0).value());
    ASSERT_EQ(sent.size(), 2u);
    // Taking EXP out of the one-entry cached list leaves nothing; DMG is not in that list, so it
    // is not sent here either.
    EXPECT_TRUE(sent[1].empty());
    // A null list counts as an empty one.
    codes.add(nullptr);
    EXPECT_TRUE(editor.reasonCodes().value().empty());
}

} // namespace OLP_TEST_FILE
