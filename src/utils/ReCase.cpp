/*
 * Splits a label into words once, in the constructor, and lets each case method join the same
 * words in its own way. The words keep their original letters; lower- and upper-casing happens
 * only on output.
 */
#include "utils/ReCase.h"

namespace olp {

namespace {
bool isUpper(QChar c)
{
    return c.unicode() >= 'A' && c.unicode() <= 'Z';
}
bool isSeparator(QChar c)
{
    return c == QLatin1Char(' ');
}
QString capitalise(const QString& word)
{
    if (word.isEmpty())
        return word;
    return word.left(1).toUpper() + word.mid(1).toLower();
}
} // namespace

ReCase::ReCase(const QString& text)
{
    // Without a lower-case letter capitals say nothing about word starts: "TOTAL COST" must give
    // two words, not nine. With one, each capital starts a word, so "myURL" gives "my", "U", "R",
    // "L".
    bool hasLower = false;
    for (QChar c : text)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') {
            hasLower = true;
            break;
        }
    QString word;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isSeparator(c))
            continue;
        word.append(c);
        const bool atEnd = i + 1 >= text.size();
        // Looking one character ahead closes a word before the blank or capital that follows, so
        // repeated, leading and trailing blanks add no empty words.
        const bool ends = atEnd || isSeparator(text[i + 1]) || (isUpper(text[i + 1]) && hasLower);
        if (ends) {
            words_.append(word);
            word.clear();
        }
    }
}

QString ReCase::titleCase() const
{
    QStringList out;
    for (const auto& w : words_)
        out.append(capitalise(w));
    return out.join(QLatin1Char(' '));
}

QString ReCase::headerCase() const
{
    QStringList out;
    for (const auto& w : words_)
        out.append(capitalise(w));
    return out.join(QLatin1Char('-'));
}

QString ReCase::sentenceCase() const
{
    QStringList out;
    for (const auto& w : words_)
        out.append(w.toLower());
    if (!out.isEmpty())
        out[0] = capitalise(out[0]);
    return out.join(QLatin1Char(' '));
}

QString titleCase(const QString& text)
{
    return ReCase(text).titleCase();
}

QString sentenceCase(const QString& text)
{
    return ReCase(text).sentenceCase();
}

} // namespace olp
