#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

namespace olp {

// A stock balance cell of a figure over its note ("2cs" over "2026-12-17"): the figure 14
// pixels medium, the note 10 pixels, each centred and wrapped at its blanks when the column
// is narrower than it ("Purchase Soon"), as high as its lines. Painted rather than labels in
// a layout, so a row built on a keystroke costs no label and no layout pass.
class StockTwoLines : public QWidget {
    Q_OBJECT
public:
    StockTwoLines(QString first, QString second, QColor firstColor = Qt::black, QColor secondColor = Qt::black, QWidget* parent = nullptr);

    // Shows other texts (a row shown in this one's place).
    void setTexts(const QString& first, const QString& second, QColor firstColor = Qt::black, QColor secondColor = Qt::black);
    const QString& first() const { return first_; }
    const QString& second() const { return second_; }
    // The lines of each text at the width.
    QStringList firstLines(int width) const;
    QStringList secondLines(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The lines of both texts at the width asked last: layouts ask for the height at one
    // width many times, and every repaint draws them again.
    void wrapAt(int width) const;
    QString first_;
    QString second_;
    QColor firstColor_;
    QColor secondColor_;
    QFont firstFont_;
    QFont secondFont_;
    mutable int wrappedWidth_ = -1;
    mutable QStringList firstLines_;
    mutable QStringList secondLines_;
};

} // namespace olp
