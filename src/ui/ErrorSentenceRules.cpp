#include "ui/ErrorSentenceRules.h"

#include <QRegularExpression>

namespace olp::errorsentence {

namespace {

// The codes of the transport's statuses that the sentences tell apart.
constexpr int kDeadlineExceeded = 4;
constexpr int kUnavailable = 14;
constexpr int kUnauthenticated = 16;

bool refusedByServer(int code)
{
    // INVALID_ARGUMENT, NOT_FOUND, ALREADY_EXISTS, PERMISSION_DENIED, FAILED_PRECONDITION,
    // OUT_OF_RANGE: the server understood the request and said no.
    return code == 3 || code == 5 || code == 6 || code == 7 || code == 9 || code == 11;
}

// "saving" → what became of it ("saved"), and whether typed changes are at stake.
struct Outcome {
    QString participle;
    bool changes = true;
};

std::optional<Outcome> outcomeOfVerb(const QString& verb)
{
    const QString v = verb.toLower();
    if (v == QLatin1String("updating") || v == QLatin1String("creating") || v == QLatin1String("saving") ||
        v == QLatin1String("upserting") || v == QLatin1String("uploading") || v == QLatin1String("pushing") ||
        v == QLatin1String("adding") || v == QLatin1String("changing"))
        return Outcome{QStringLiteral("saved")};
    if (v == QLatin1String("deleting") || v == QLatin1String("removing"))
        return Outcome{QStringLiteral("deleted")};
    if (v == QLatin1String("archiving"))
        return Outcome{QStringLiteral("archived")};
    if (v == QLatin1String("sending"))
        return Outcome{QStringLiteral("sent")};
    if (v == QLatin1String("generating") || v == QLatin1String("generated"))
        return Outcome{QStringLiteral("made")};
    if (v == QLatin1String("loading") || v == QLatin1String("getting"))
        return Outcome{QStringLiteral("loaded"), false};
    return std::nullopt;
}

// "Error updating tax: " → "The tax could not be saved"; none when the words name nothing a
// person would read (a method's name, an internal label).
std::optional<std::pair<QString, bool>> actionOf(const QString& prefix)
{
    static const QRegularExpression words(
        QStringLiteral(R"(^\s*error\s+(?:while\s+)?([a-z]+)\s+([a-z][a-z /]*?)\s*(?:\([^)]*\))?\s*:?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = words.match(prefix);
    if (!match.hasMatch())
        return std::nullopt;
    const auto outcome = outcomeOfVerb(match.captured(1));
    QString object = match.captured(2).simplified();
    // Only plain words: "loadFullVisitsById" or "visits by sku loc id" name no thing a user has.
    static const QRegularExpression plain(QStringLiteral(R"(^[A-Za-z][a-z]*(?:[ /][A-Za-z][a-z]*){0,3}$)"));
    if (!outcome || !plain.match(object).hasMatch())
        return std::nullopt;
    object = object.toLower();
    return std::make_pair(QStringLiteral("The ") + object + QStringLiteral(" could not be ") + outcome->participle, outcome->changes);
}

QString reasonFor(int code, const QString& message, bool keepsChanges)
{
    if (code == kUnavailable || code == kDeadlineExceeded)
        return keepsChanges ? QStringLiteral("the server cannot be reached. Your changes are kept; try again.")
                            : QStringLiteral("the server cannot be reached. Try again.");
    if (code == kUnauthenticated)
        return QStringLiteral("your session has ended.");
    if (refusedByServer(code)) {
        QString said = message.trimmed();
        while (!said.isEmpty() && (said.endsWith(QLatin1Char('.')) || said.endsWith(QLatin1Char(','))))
            said.chop(1);
        return said.isEmpty() ? QStringLiteral("the server refused it.") : QStringLiteral("the server refused it: ") + said + QLatin1Char('.');
    }
    return QStringLiteral("an unexpected error.");
}

} // namespace

QString sentenceFor(const QString& action, int code, const QString& message, bool keepsChanges)
{
    return action + QStringLiteral(": ") + reasonFor(code, message, keepsChanges);
}

std::optional<ErrorSentence> fromText(const QString& text, const QString& given)
{
    // The dump's form is fixed (its message is read back out of it elsewhere too): the
    // message runs to ", details: ".
    static const QRegularExpression dump(QStringLiteral(R"(gRPC Error \(code: (\d+), codeName: \w+, message: (.*?), details: )"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const auto match = dump.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int code = match.captured(1).toInt();
    const QString message = match.captured(2);
    const auto action = actionOf(text.left(match.capturedStart(0)));
    const QString subject = !given.isEmpty() ? given : action ? action->first : QStringLiteral("The change could not be saved");
    const bool keeps = !given.isEmpty() || !action ? true : action->second;
    return ErrorSentence{sentenceFor(subject, code, message, keeps), text};
}

} // namespace olp::errorsentence
