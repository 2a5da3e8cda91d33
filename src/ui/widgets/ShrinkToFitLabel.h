#pragma once

#include <QFont>
#include <QSizeF>
#include <QStringList>
#include <QWidget>

#include "ui/theme/ZizidTheme.h"

namespace olp {

// A text that lowers its font size one pixel at a time, from its style's size, until it
// fits its box in at most `maxLines` lines, never below `minSize` (a style already at or
// below it is drawn at minSize). What still does not fit is cut with an ellipsis.
class ShrinkToFitLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinSize = 12;

    ShrinkToFitLabel(const QString& text, const TextStyle& style, int maxLines = 1, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    void setAlignment(Qt::Alignment alignment);
    // The smallest size; the style's own size gives a text that never shrinks, only elides.
    void setMinimumFontSize(int size);
    // The pixel size the text is drawn at in the current size.
    int fittedSize() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return maxLines_ > 1; }
    int heightForWidth(int width) const override;

    // The font the text fits the box with (the rule above), for views that paint text.
    static QFont fittedFont(const QString& text, const QFont& font, const QSizeF& box, int maxLines = 1, int minSize = kMinSize);
    // The lines the text is drawn in at the fitted font (the last one elided when even the
    // smallest size does not fit).
    static QStringList fittedLines(const QString& text, const QFont& font, const QSizeF& box, int maxLines = 1,
                                   int minSize = kMinSize);
    // Draws the text fitted into the box, elided when even the smallest size does not fit.
    static void paintFitted(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style,
                            Qt::Alignment alignment = Qt::AlignCenter, int maxLines = 1, int minSize = kMinSize);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    TextStyle style_;
    int maxLines_;
    int minSize_ = kMinSize;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace olp
