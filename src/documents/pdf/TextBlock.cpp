/*
 * Breaks styled spans of text into lines, measures them and paints them, justified if asked. The
 * spans are first cut into words, blanks and line breaks, which are then gathered into lines of
 * pieces; each piece points back to its span by index for its style. Layout stores the lines, and
 * painting, splitting and reading the line texts all work from that stored result. A split hands
 * the finished lines to two frozen blocks, which keep them as they are instead of breaking the
 * text again.
 */
#include <algorithm>
#include <cmath>

#include "documents/pdf/Blocks.h"

namespace olp::pdf {

namespace textlayout {

// Widths and heights are sums of floating-point values; without this slack, text that fits exactly
// could wrap or lose a line through rounding.
constexpr double kFitTolerance = 0.01;

// The smallest unit of line breaking. A run of blanks is one atom, a newline atom has no text or
// width, and span is the index of the span it came from.
struct Atom {
    QString text;
    int span = 0;
    double width = 0;
    bool space = false;
    bool newline = false;
};

// Words, blanks and line breaks of the spans, each with its width.
std::vector<Atom> atomsOf(const std::vector<TextSpan>& spans)
{
    std::vector<Atom> atoms;
    for (int s = 0; s < static_cast<int>(spans.size()); ++s) {
        const TextSpan& span = spans[static_cast<std::size_t>(s)];
        const FontFace face = span.style.face();
        const QString& t = span.text;
        qsizetype i = 0;
        while (i < t.size()) {
            const QChar c = t.at(i);
            if (c == QLatin1Char('\n')) {
                atoms.push_back(Atom{{}, s, 0, false, true});
                ++i;
                continue;
            }
            // Other white space, such as a no-break space, counts as part of a word and offers no
            // place to wrap.
            const bool space = c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
            qsizetype j = i + 1;
            while (j < t.size()) {
                const QChar d = t.at(j);
                const bool dSpace = d == QLatin1Char(' ') || d == QLatin1Char('\t') || d == QLatin1Char('\r');
                if (d == QLatin1Char('\n') || dSpace != space)
                    break;
                ++j;
            }
            QString piece = t.mid(i, j - i);
            // Blanks are normalised before they are measured, so the width belongs to the text
            // that is drawn: a tab counts as one space and a carriage return as nothing.
            if (space)
                piece.replace(QLatin1Char('\t'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
            const double w = Fonts::width(face, span.style.size, piece);
            atoms.push_back(Atom{piece, s, w, space, false});
            i = j;
        }
    }
    return atoms;
}

// Neighbouring text of the same span grows the last piece instead of starting a new one: "one" of
// width 18, a blank of 3 and "two" of 20 become one piece of width 41. A new piece starts at the
// line's present width.
void addPiece(TextBlock::Line& line, const QString& text, int span, double width)
{
    if (!line.pieces.empty() && line.pieces.back().span == span) {
        line.pieces.back().text += text;
        line.pieces.back().width += width;
    } else {
        line.pieces.push_back(TextBlock::Piece{text, span, line.width, width});
    }
    line.width += width;
}

} // namespace textlayout

TextBlock::TextBlock(std::vector<TextSpan> spans, TextOptions options) : spans_(std::move(spans)), options_(options)
{
    // An empty line takes its height from the first span, so there has to be one.
    if (spans_.empty())
        spans_.push_back(TextSpan{});
}

// Builds a part from finished lines. The width is that of the block that was split, so aligned and
// justified lines keep their place.
TextBlock::TextBlock(std::vector<TextSpan> spans, TextOptions options, std::vector<Line> lines, double width)
    : spans_(std::move(spans)), options_(options), lines_(std::move(lines)), frozen_(true), frozenWidth_(width)
{
}

// The largest spacing of all the spans holds between all lines, even where a line does not use
// that span.
double TextBlock::lineSpacing() const
{
    double s = 0;
    for (const auto& span : spans_)
        s = std::max(s, span.style.lineSpacing);
    return s;
}

std::vector<TextBlock::Line> TextBlock::breakLines(double maxWidth) const
{
    using namespace textlayout;
    const bool wrap = options_.softWrap && maxWidth < kUnbounded;
    const std::vector<Atom> atoms = atomsOf(spans_);
    std::vector<Line> lines;
    Line current;
    // Blanks wait until a word follows them on the same line.
    std::vector<const Atom*> pendingSpaces;
    double pendingWidth = 0;
    // Closes the current line and resets the state for the next; soft is true for a wrap and false
    // for a break in the text or its end.
    auto finish = [&](bool soft) {
        // Blanks at a line break of the text stay; at a wrap they go.
        if (!soft) {
            for (const Atom* sp : pendingSpaces)
                addPiece(current, sp->text, sp->span, sp->width);
        }
        current.softEnd = soft;
        lines.push_back(std::move(current));
        current = Line{};
        pendingSpaces.clear();
        pendingWidth = 0;
    };
    for (const Atom& atom : atoms) {
        if (atom.newline) {
            // An empty line is closed as well, so "a\n\nb" gives three lines and "a\n" gives two.
            finish(false);
            continue;
        }
        if (atom.space) {
            pendingSpaces.push_back(&atom);
            pendingWidth += atom.width;
            continue;
        }
        const bool lineEmpty = current.pieces.empty();
        // At a limit of 100, with 60 on the line and 3 of blanks waiting, a word of 30 fits at 93
        // while one of 40 would reach 103 and wraps. The first word of a line is accepted at any
        // width, as a new line would give it no more room.
        if (!wrap || lineEmpty || current.width + pendingWidth + atom.width <= maxWidth + kFitTolerance) {
            // Blanks at the start of the text or after a line break are kept as an indent.
            if (!lineEmpty || !wrap || lines.empty() || !lines.back().softEnd) {
                for (const Atom* s : pendingSpaces)
                    addPiece(current, s->text, s->span, s->width);
            }
            pendingSpaces.clear();
            pendingWidth = 0;
        } else {
            finish(true);
        }
        if (wrap && atom.width > maxWidth + kFitTolerance) {
            // A word longer than the line breaks between its characters.
            const TextStyle& st = spans_[static_cast<std::size_t>(atom.span)].style;
            QString chunk;
            double chunkWidth = 0;
            for (qsizetype k = 0; k < atom.text.size(); ++k) {
                // A surrogate pair is measured and moved as one unit, because half of it is not a
                // character.
                qsizetype len = atom.text.at(k).isHighSurrogate() && k + 1 < atom.text.size() ? 2 : 1;
                const QString ch = atom.text.mid(k, len);
                k += len - 1;
                const double w = Fonts::width(st.face(), st.size, ch);
                // Requiring a non-empty chunk puts at least one character on a line, even when the
                // limit is narrower than that character.
                if (!chunk.isEmpty() && current.width + chunkWidth + w > maxWidth + kFitTolerance) {
                    addPiece(current, chunk, atom.span, chunkWidth);
                    finish(true);
                    chunk.clear();
                    chunkWidth = 0;
                }
                chunk += ch;
                chunkWidth += w;
            }
            // The rest of the word stays on the open line, so following words can continue behind
            // it.
            if (!chunk.isEmpty())
                addPiece(current, chunk, atom.span, chunkWidth);
            continue;
        }
        addPiece(current, atom.text, atom.span, atom.width);
    }
    // The last line ends hard, which keeps it from being justified. It also means that empty text
    // still yields one line.
    finish(false);

    for (Line& l : lines) {
        double a = 0, d = 0;
        // A line without pieces still needs a height; it takes the first span's.
        if (l.pieces.empty()) {
            const TextStyle& st = spans_.front().style;
            a = Fonts::ascent(st.face(), st.size);
            d = Fonts::descent(st.face(), st.size);
        }
        for (const Piece& p : l.pieces) {
            const TextStyle& st = spans_[static_cast<std::size_t>(p.span)].style;
            a = std::max(a, Fonts::ascent(st.face(), st.size));
            d = std::max(d, Fonts::descent(st.face(), st.size));
        }
        l.ascent = a;
        l.descent = d;
    }
    return lines;
}

// Spacing is counted between lines only: three lines with ascent 8, descent 2 and spacing 1.5 make
// 33. Painting advances in the same way, so the two must change together.
double TextBlock::linesHeight(std::size_t count) const
{
    double h = 0;
    for (std::size_t i = 0; i < count && i < lines_.size(); ++i)
        h += lines_[i].ascent + lines_[i].descent + (i > 0 ? lineSpacing() : 0.0);
    return h;
}

QSizeF TextBlock::performLayout(const Constraints& c)
{
    // A part made by a split keeps its lines whatever width it is now offered.
    if (frozen_)
        return c.constrain(QSizeF(frozenWidth_, linesHeight(lines_.size())));
    lines_ = breakLines(c.maxWidth);
    // A maxLines of 0 or less sets no limit.
    if (options_.maxLines > 0 && static_cast<int>(lines_.size()) > options_.maxLines)
        lines_.resize(static_cast<std::size_t>(options_.maxLines));
    // Text marked as spanning keeps all its lines here, since split can divide them later.
    if (c.hasBoundedHeight() && !options_.spanning) {
        // What does not fit the height is cut, but the first line always stands.
        std::size_t keep = 1;
        while (keep < lines_.size() && linesHeight(keep + 1) <= c.maxHeight + textlayout::kFitTolerance)
            ++keep;
        if (keep < lines_.size())
            lines_.resize(keep);
    }
    wrapped_ = false;
    double widest = 0;
    for (const Line& l : lines_) {
        widest = std::max(widest, l.width);
        wrapped_ = wrapped_ || l.softEnd;
    }
    // Wrapped text claims the full width, so right, centred and justified lines are set against
    // the limit rather than the longest line. Unwrapped text stays as narrow as its widest line.
    const double w = wrapped_ && c.hasBoundedWidth() ? c.maxWidth : widest;
    return c.constrain(QSizeF(w, linesHeight(lines_.size())));
}

// Sets the words of a line anew so that the last one ends at boxWidth. Words of 20, 30 and 20 in a
// width of 100 leave 30 for two gaps, so they start at 0, 35 and 80.
std::vector<TextBlock::Piece> TextBlock::justifiedPieces(const Line& line, double boxWidth) const
{
    struct Word {
        Piece piece;
        bool gapBefore = false;
    };
    std::vector<Word> words;
    bool sawBlank = false;
    double wordsWidth = 0;
    for (const Piece& p : line.pieces) {
        const TextStyle& st = spans_[static_cast<std::size_t>(p.span)].style;
        qsizetype i = 0;
        while (i < p.text.size()) {
            // Testing for the space character is enough, because tabs and carriage returns were
            // dealt with when the atoms were made.
            const bool blank = p.text.at(i) == QLatin1Char(' ');
            qsizetype j = i + 1;
            while (j < p.text.size() && (p.text.at(j) == QLatin1Char(' ')) == blank)
                ++j;
            if (blank) {
                sawBlank = true;
            } else {
                const QString w = p.text.mid(i, j - i);
                const double width = Fonts::width(st.face(), st.size, w);
                // Only words with a blank between them get a gap. Parts of a word that lies across
                // two spans stay together, and blanks before the first word are dropped.
                words.push_back(Word{Piece{w, p.span, 0, width}, sawBlank && !words.empty()});
                wordsWidth += width;
                sawBlank = false;
            }
            i = j;
        }
    }
    int gaps = 0;
    for (const Word& w : words)
        gaps += w.gapBefore ? 1 : 0;
    // A single word has nothing to stretch, and the division below needs at least one gap.
    if (gaps == 0)
        return line.pieces;
    const double extra = (boxWidth - wordsWidth) / gaps;
    std::vector<Piece> out;
    double x = 0;
    for (Word& w : words) {
        if (w.gapBefore)
            x += extra;
        w.piece.x = x;
        x += w.piece.width;
        out.push_back(w.piece);
    }
    return out;
}

bool TextBlock::blank() const
{
    return std::all_of(spans_.begin(), spans_.end(), [](const TextSpan& s) { return s.text.trimmed().isEmpty(); });
}

void TextBlock::paint(Canvas& canvas, const QPointF& origin) const
{
    const double boxWidth = size().width();
    double y = origin.y();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        if (i > 0)
            y += lineSpacing();
        // Pieces of different sizes share one baseline, set by the tallest ascent in the line.
        const double baseline = y + l.ascent;
        double x0 = 0;
        if (options_.align == TextAlign::right)
            x0 = boxWidth - l.width;
        else if (options_.align == TextAlign::center)
            x0 = (boxWidth - l.width) / 2;
        // Only wrapped lines are stretched; a line that ends a paragraph keeps its natural width
        // and starts at the left.
        const bool justify = options_.align == TextAlign::justify && l.softEnd;
        std::vector<Piece> pieces = justify ? justifiedPieces(l, boxWidth) : l.pieces;
        for (const Piece& p : pieces) {
            const TextStyle& st = spans_[static_cast<std::size_t>(p.span)].style;
            const QPointF at(origin.x() + x0 + p.x, baseline);
            // Blanks leave no mark unless underlined, where the rule has to run on beneath them.
            if (p.text.trimmed().isEmpty() && !st.underline)
                continue;
            canvas.text(at, p.text, st.face(), st.size, st.color, p.width);
            if (st.underline) {
                // The rule scales with the text but never gets thinner than 0.5: size 12 gives
                // 0.6, drawn 1.2 below the baseline, while size 8 would give 0.4 and is raised to
                // 0.5.
                const double t = std::max(0.5, st.size * 0.05);
                const double uy = baseline + st.size * 0.1;
                canvas.rule(QPointF(at.x(), uy), QPointF(at.x() + p.width, uy), t, st.color);
            }
        }
        y += l.ascent + l.descent;
    }
}

// Divides the lines of the last layout by how many fit the height. No parts are made when not even
// the first line fits, or when all of them do.
SpanSplit TextBlock::split(double height, const Constraints& constraints)
{
    std::size_t fit = 0;
    while (fit < lines_.size() && linesHeight(fit + 1) <= height + textlayout::kFitTolerance)
        ++fit;
    if (fit == 0)
        return {};
    if (fit >= lines_.size())
        return {nullptr, nullptr};
    const double w = size().width();
    std::vector<Line> head(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(fit));
    std::vector<Line> tail(lines_.begin() + static_cast<std::ptrdiff_t>(fit), lines_.end());
    SpanSplit out;
    // Both parts receive all the spans, because the pieces in their lines refer to them by index.
    out.head = BlockPtr(new TextBlock(spans_, options_, std::move(head), w));
    out.tail = BlockPtr(new TextBlock(spans_, options_, std::move(tail), w));
    return out;
}

// Blanks dropped at a wrap are missing here as well, so joining the lines does not restore the
// source text.
QStringList TextBlock::lineTexts() const
{
    QStringList out;
    for (const Line& l : lines_) {
        QString s;
        for (const Piece& p : l.pieces)
            s += p.text;
        out.append(s);
    }
    return out;
}

BlockPtr text(const QString& text, const TextStyle& style, TextOptions options)
{
    return std::make_shared<TextBlock>(std::vector<TextSpan>{TextSpan{text, style}}, options);
}

BlockPtr richText(std::vector<TextSpan> spans, TextOptions options)
{
    return std::make_shared<TextBlock>(std::move(spans), options);
}

} // namespace olp::pdf
