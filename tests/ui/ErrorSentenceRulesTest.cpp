// What an error box leads with: a sentence from the action and the status, never the
// transport's dump, which stays whole behind "Details".
#include <gtest/gtest.h>

#include "clients/GrpcError.h"
#include "ui/ErrorSentenceRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Builds the text through GrpcError itself, so the cases follow the format the client really
// produces.
QString dump(int code, const QString& message)
{
    return GrpcError(code, message).toString();
}

// The words before the dump give the thing and the verb: updating and upserting read as "saved",
// archiving as "archived", loading as "loaded". The code picks the reason: 14 and 4 cannot be
// reached, 16 is an ended session, 3, 5, 6 and 9 are refusals, 13 is unexpected.
TEST(ErrorSentenceRules, TheActionAndTheStatusMakeTheSentence)
{
    struct Case {
        QString text;
        QString sentence;
    };
    // The server's words appear only for refusals, with their end tidied: "tag name taken," ends
    // in one full stop, and an empty message adds no second colon. "tags(account)" loses its
    // bracket. A failed load says just "Try again.", as there are no changes to keep.
    const Case cases[] = {
        {QStringLiteral("Error updating tax: ") + dump(14, QStringLiteral("down")),
         QStringLiteral("The tax could not be saved: the server cannot be reached. Your changes are kept; try again.")},
        {QStringLiteral("Error updating tax: ") + dump(4, QStringLiteral("Deadline Exceeded")),
         QStringLiteral("The tax could not be saved: the server cannot be reached. Your changes are kept; try again.")},
        {QStringLiteral("Error while updating delivery visit: ") + dump(16, QStringLiteral("Not signed in")),
         QStringLiteral("The delivery visit could not be saved: your session has ended.")},
        {QStringLiteral("Error archiving payment: ") + dump(9, QStringLiteral("the payment is applied.")),
         QStringLiteral("The payment could not be archived: the server refused it: the payment is applied.")},
        {QStringLiteral("Error deleting report preset: ") + dump(5, QString()),
         QStringLiteral("The report preset could not be deleted: the server refused it.")},
        {QStringLiteral("error upserting tags(account): ") + dump(3, QStringLiteral("tag name taken,")),
         QStringLiteral("The tags could not be saved: the server refused it: tag name taken.")},
        {QStringLiteral("error loading pick order: ") + dump(14, QStringLiteral("down")),
         QStringLiteral("The pick order could not be loaded: the server cannot be reached. Try again.")},
        {QStringLiteral("Error updating commission/subsidy: ") + dump(13, QStringLiteral("boom")),
         QStringLiteral("The commission/subsidy could not be saved: an unexpected error.")},
        // Words that name no thing a person has: the change as a whole.
        {QStringLiteral("Error while loading full visit loadFullVisitsById: ") + dump(14, QStringLiteral("down")),
         QStringLiteral("The change could not be saved: the server cannot be reached. Your changes are kept; try again.")},
        {QStringLiteral("upsertRationProduct: ") + dump(6, QStringLiteral("exists")),
         QStringLiteral("The change could not be saved: the server refused it: exists.")},
        {dump(14, QStringLiteral("down")),
         QStringLiteral("The change could not be saved: the server cannot be reached. Your changes are kept; try again.")},
    };
    for (const Case& c : cases) {
        const auto s = errorsentence::fromText(c.text);
        // The result may be empty, so this has to hold before the sentence and the details are
        // read.
        ASSERT_TRUE(s) << c.text.toStdString();
        EXPECT_EQ(s->sentence, c.sentence) << c.text.toStdString();
        EXPECT_EQ(s->details, c.text) << "the whole text stays behind Details";
        // A piece of the dump's own wording, which must not slip into what the user reads first.
        EXPECT_FALSE(s->sentence.contains(QLatin1String("codeName")));
    }
}

// Text without a transport dump gives no result, and neither does an empty string, so the caller
// can tell that there is nothing to rephrase.
TEST(ErrorSentenceRules, TheAppsOwnMessagesAreShownAsTheyAre)
{
    for (const QString& text : {QStringLiteral("Price is not valid"), QStringLiteral("Login failed. Try again"), QString()})
        EXPECT_FALSE(errorsentence::fromText(text)) << text.toStdString();
}

// Takes the code and message apart from any dump. With 14 the message "down," is dropped; with 6
// it is shown, its comma turned into a full stop.
TEST(ErrorSentenceRules, AMessageAloneGetsTheSameForm)
{
    EXPECT_EQ(errorsentence::sentenceFor(QStringLiteral("The report could not be renamed"), 14, QStringLiteral("down,")),
              QStringLiteral("The report could not be renamed: the server cannot be reached. Your changes are kept; try again."));
    EXPECT_EQ(errorsentence::sentenceFor(QStringLiteral("The report could not be renamed"), 6, QStringLiteral("down,")),
              QStringLiteral("The report could not be renamed: the server refused it: down."));
}

TEST(ErrorSentenceRules, AGivenActionNamesWhatFailed)
{
    // Written out in full here instead of built by the helper, which pins the text form that has
    // to be recognised.
    const QString dump = QStringLiteral(
        "Error updating product: gRPC Error (code: 14, codeName: UNAVAILABLE, message: down, details: [], rawResponse: null, trailers: {})");
    // The given action replaces the one in the text: "Error updating product" does not reach the
    // sentence but stays in the details.
    const auto s = errorsentence::fromText(dump, QStringLiteral("The zone could not be renamed"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sentence, QStringLiteral("The zone could not be renamed: the server cannot be reached. Your changes are kept; try again."));
    EXPECT_EQ(s->details, dump);
}

} // namespace OLP_TEST_FILE
