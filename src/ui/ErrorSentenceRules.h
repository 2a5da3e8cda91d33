#pragma once

#include <optional>

#include <QString>

namespace olp::errorsentence {

// What a box shows for a failure whose text holds the transport's dump ("Error updating
// tax: gRPC Error (code: 14, codeName: UNAVAILABLE, message: down, …)"): one sentence a
// person can act on, made from the action the text names and the status, and the whole
// text behind "Details".
struct ErrorSentence {
    QString sentence;
    QString details;
};

// The sentence of such a text, or none for a text without a transport dump (the app's own
// messages are shown as they are):
//   "The tax could not be saved: the server cannot be reached. Your changes are kept; try again."
//   "The tax could not be saved: your session has ended."
//   "The tax could not be saved: the server refused it: <the server's message>."
//   "The tax could not be saved: an unexpected error."
// The action comes from the words before the dump ("Error updating tax", "Error while
// archiving payment", "error loading pick order"); where they name none a person would
// read, "The change could not be saved".
// A non-empty `action` is used in place of the one the words name.
std::optional<ErrorSentence> fromText(const QString& text, const QString& action = {});

// The same for a status code and the server's message alone (a failure that only kept the
// message), with the action in words: "The report could not be renamed".
QString sentenceFor(const QString& action, int code, const QString& message, bool keepsChanges = true);

} // namespace olp::errorsentence
