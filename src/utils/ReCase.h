#pragma once

#include <QString>
#include <QStringList>

namespace olp {

// Word-case conversion of labels. Words end at blanks and, when the text has any
// lower-case letter, before each upper-case letter A-Z; other signs never split words
// ("point_of_sales" is one word).
class ReCase {
public:
    explicit ReCase(const QString& text);

    const QStringList& words() const { return words_; }
    QString titleCase() const;    // Hello World
    QString headerCase() const;   // Hello-World
    QString sentenceCase() const; // Hello world

private:
    QStringList words_;
};

QString titleCase(const QString& text);
QString sentenceCase(const QString& text);

} // namespace olp
