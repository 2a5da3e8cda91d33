#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

class QRawFont;
class QRecursiveMutex;

// The faces every document is drawn with, and the text styles built on them.
//
// The faces are application resources registered once per process ("assets/Roboto-*.ttf"
// and the metric-compatible sans face that stands in for the standard Helvetica). All
// sizes are points; a text is measured without hinting and without kerning, so what the
// layout measures is exactly what the painter draws.

namespace olp::pdf {

enum class FontFace {
    regular,    // Roboto Regular
    bold,       // Roboto Bold
    italic,     // the italic role of the theme: Roboto Medium
    boldItalic, // Roboto Bold Italic
    helvetica,  // the plain sans face of the documents without the theme
};

struct TextStyle {
    double size = 12;
    bool bold = false;
    bool italic = false;
    // The standard sans face instead of the theme's faces (bold and italic ignored).
    bool helvetica = false;
    QColor color = Qt::black;
    bool underline = false;
    // Extra space between the lines of a wrapped text.
    double lineSpacing = 0;

    FontFace face() const;

    TextStyle withSize(double v) const;
    TextStyle withBold(bool v = true) const;
    TextStyle withColor(const QColor& v) const;
    TextStyle withUnderline(bool v = true) const;
    TextStyle withLineSpacing(double v) const;
};

// Metrics and outlines of the faces. The faces and their caches are shared by every
// thread that makes documents: each call holds lock(), and a worker that makes a whole
// document holds it from the layout to the last page painted.
class Fonts {
public:
    static QRecursiveMutex& lock();

    // Registers the faces with the font database; later calls do nothing. Throws
    // std::runtime_error when a face cannot be read.
    static void ensureRegistered();

    // The advance of the text on one line.
    static double width(FontFace face, double size, QStringView text);
    // Above and below the baseline, from the face's horizontal header.
    static double ascent(FontFace face, double size);
    static double descent(FontFace face, double size);
    static double lineHeight(FontFace face, double size) { return ascent(face, size) + descent(face, size); }

    // The face at that size, for painting.
    static const QRawFont& rawFont(FontFace face, double size);
    // The glyphs of the text and their pen positions from the text's start.
    static void glyphs(FontFace face, double size, QStringView text, QList<quint32>* indexes, QList<QPointF>* positions);

    // The family name registered for the face ("Roboto").
    static QString familyName(FontFace face);
};

} // namespace olp::pdf
