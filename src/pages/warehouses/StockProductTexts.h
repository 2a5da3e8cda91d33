#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

namespace olp {

// The text broken into lines of the width at its blanks (each trimmed); with more lines
// than maxLines, or a word wider than the width, the lines end with an ellipsis and cut
// says so.
QStringList wrappedTextLines(const QString& text, const QFont& font, int width, int maxLines, bool* cut);

// The title and code of a stock balance row's product, painted one above the other and
// shrunk to fit the cell: the title in at most two lines from 14 down to 10 pixels, the code
// from 14 down to 12; a title too long for two lines at the smallest size ends with an
// ellipsis. Painted rather than labels in a layout, so a row built on a keystroke costs
// no label and no layout pass, and the two texts never run over each other.
class StockProductTexts : public QWidget {
    Q_OBJECT
public:
    StockProductTexts(QString title, QString code, QWidget* parent = nullptr);

    // The sizes and lines chosen for a box of the given size.
    struct Fit {
        int titleSize = 14;
        int codeSize = 14;
        QStringList titleLines;
        int titleLineHeight = 0;
        int codeLineHeight = 0;
        int height() const { return static_cast<int>(titleLines.size()) * titleLineHeight + codeLineHeight; }
    };
    static Fit fit(const QString& title, const QString& code, int width, int height);

    // Shows another product's texts (a row shown in this one's place).
    void setTexts(const QString& title, const QString& code);
    const QString& title() const { return title_; }
    const QString& code() const { return code_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The fit of the last size painted at: a repaint (a scroll, a hover) reuses it.
    const Fit& fitted() const;
    QString title_;
    QString code_;
    mutable QSize fittedSize_;
    mutable Fit fitted_;
};

} // namespace olp
