/*
 * Loads the document faces and answers questions about their metrics and glyphs. Each face is kept
 * once at a large reference size; ascent, descent and advances are stored per point and multiplied
 * by the size asked for. Measuring and painting use the same cached advances, so a run's measured
 * width agrees with its glyph positions. The face table and its caches are process-wide and filled
 * on demand, so the public calls take the recursive lock before touching them.
 */
#include "documents/pdf/Fonts.h"

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include <QFont>
#include <QFontDatabase>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QHash>
#include <QRawFont>

namespace olp::pdf {

FontFace TextStyle::face() const
{
    // The order of the tests matters: helvetica overrides the other flags, and the combined case
    // must come before bold and italic alone.
    if (helvetica)
        return FontFace::helvetica;
    if (bold && italic)
        return FontFace::boldItalic;
    if (bold)
        return FontFace::bold;
    if (italic)
        return FontFace::italic;
    return FontFace::regular;
}

TextStyle TextStyle::withSize(double v) const
{
    TextStyle s = *this;
    s.size = v;
    return s;
}
TextStyle TextStyle::withBold(bool v) const
{
    TextStyle s = *this;
    s.bold = v;
    return s;
}
TextStyle TextStyle::withColor(const QColor& v) const
{
    TextStyle s = *this;
    s.color = v;
    return s;
}
TextStyle TextStyle::withUnderline(bool v) const
{
    TextStyle s = *this;
    s.underline = v;
    return s;
}
TextStyle TextStyle::withLineSpacing(double v) const
{
    TextStyle s = *this;
    s.lineSpacing = v;
    return s;
}

namespace fontfaces {

// Has to equal the number of FontFace values, which are used as indexes into the arrays below.
constexpr int kFaceCount = 5;
// Metrics are taken at this size and scaled: without hinting advances grow linearly.
constexpr double kReferenceSize = 1000.0;

struct FaceData {
    QString family;
    QRawFont reference;
    double ascent = 0;  // per point of size
    double descent = 0; // per point of size
    QHash<quint32, double> advances; // per point of size, by glyph index
    // Keyed by the exact size. A std::map keeps its elements in place when others are added, which
    // the references returned by rawFont() depend on.
    std::map<double, QRawFont> sized;
};

struct FaceSpec {
    const char* resource;
    int weight;
    bool italic;
};

const std::array<FaceSpec, kFaceCount>& specs()
{
    // The entries stand in the order of FontFace; a changed order here would silently give a style
    // another face.
    static const std::array<FaceSpec, kFaceCount> s{{
        {":/assets/Roboto-Regular.ttf", QFont::Normal, false},
        {":/assets/Roboto-Bold.ttf", QFont::Bold, false},
        {":/assets/Roboto-Medium.ttf", QFont::Medium, false},
        {":/assets/Roboto-BoldItalic.ttf", QFont::Bold, true},
        {":/assets/LiberationSans-Regular.ttf", QFont::Normal, false},
    }};
    return s;
}

std::array<FaceData, kFaceCount>& faces()
{
    static std::array<FaceData, kFaceCount> f;
    return f;
}

bool& registered()
{
    static bool r = false;
    return r;
}

// Font tables are big-endian. The cast back to 16 bits restores the sign: bytes FE 0C give 65036,
// which becomes -500. A table that is too short yields 0.
qint16 readInt16(const QByteArray& table, int offset)
{
    if (table.size() < offset + 2)
        return 0;
    const auto hi = static_cast<unsigned char>(table[offset]);
    const auto lo = static_cast<unsigned char>(table[offset + 1]);
    return static_cast<qint16>((hi << 8) | lo);
}

// Call with the lock held, because the reference leads into shared state. The first use of any
// face registers all of them, and may throw.
FaceData& data(FontFace face)
{
    Fonts::ensureRegistered();
    return faces()[static_cast<std::size_t>(face)];
}

// Fills the cache, so the caller must hold the lock. An advance of 562 at the reference size is
// stored as 0.562, which makes 6.744 at 12 pt. A glyph without a reported advance is stored as 0.
double advanceOf(FaceData& d, quint32 glyph)
{
    auto it = d.advances.constFind(glyph);
    if (it != d.advances.constEnd())
        return *it;
    const QList<quint32> one{glyph};
    const QList<QPointF> adv = d.reference.advancesForGlyphIndexes(one, QRawFont::SeparateAdvances);
    const double a = adv.isEmpty() ? 0.0 : adv.first().x() / kReferenceSize;
    d.advances.insert(glyph, a);
    return a;
}

} // namespace fontfaces

QRecursiveMutex& Fonts::lock()
{
    // Recursive because the calls nest: width() holds it while data() enters ensureRegistered(),
    // which takes it again on the same thread.
    static QRecursiveMutex m;
    return m;
}

void Fonts::ensureRegistered()
{
    using namespace fontfaces;
    const QMutexLocker hold(&lock());
    if (registered())
        return;
    for (int i = 0; i < kFaceCount; ++i) {
        const FaceSpec& spec = specs()[static_cast<std::size_t>(i)];
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(spec.resource));
        // Qt returns -1 for a font it could not add.
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            throw std::runtime_error(std::string("Cannot read the document face ") + spec.resource);
        FaceData& d = faces()[static_cast<std::size_t>(i)];
        d.family = families.first();
        QFont font(d.family);
        font.setWeight(static_cast<QFont::Weight>(spec.weight));
        font.setItalic(spec.italic);
        font.setPixelSize(static_cast<int>(kReferenceSize));
        font.setHintingPreference(QFont::PreferNoHinting);
        // Without merging, a character the face lacks is not taken from another family, whose
        // glyph indexes would mean nothing in this face.
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
        // Advances are summed glyph by glyph, so kerning between pairs must not enter.
        font.setKerning(false);
        d.reference = QRawFont::fromFont(font);
        if (!d.reference.isValid())
            throw std::runtime_error(std::string("Cannot load the document face ") + spec.resource);
        const QByteArray hhea = d.reference.fontTable("hhea");
        const double unitsPerEm = d.reference.unitsPerEm() > 0 ? d.reference.unitsPerEm() : 1000.0;
        if (hhea.size() >= 10) {
            d.ascent = readInt16(hhea, 4) / unitsPerEm;
            // The header stores the descender as a negative number below the baseline; negated,
            // -500 of 2048 units becomes 0.244 per point. The fallback values below are already
            // positive.
            d.descent = -readInt16(hhea, 6) / unitsPerEm;
        } else {
            d.ascent = d.reference.ascent() / kReferenceSize;
            d.descent = d.reference.descent() / kReferenceSize;
        }
    }
    // Set only after every face has loaded, so a call after a failure starts again from the first
    // face instead of using a half-filled table.
    registered() = true;
}

double Fonts::width(FontFace face, double size, QStringView text)
{
    const QMutexLocker hold(&lock());
    using namespace fontfaces;
    // Empty text is answered before data(), so it does not cause the faces to be registered.
    if (text.isEmpty())
        return 0.0;
    FaceData& d = data(face);
    const QList<quint32> glyphs = d.reference.glyphIndexesForString(text.toString());
    double w = 0;
    for (quint32 g : glyphs)
        w += advanceOf(d, g);
    return w * size;
}

double Fonts::ascent(FontFace face, double size)
{
    const QMutexLocker hold(&lock());
    return fontfaces::data(face).ascent * size;
}

double Fonts::descent(FontFace face, double size)
{
    const QMutexLocker hold(&lock());
    return fontfaces::data(face).descent * size;
}

const QRawFont& Fonts::rawFont(FontFace face, double size)
{
    const QMutexLocker hold(&lock());
    using namespace fontfaces;
    FaceData& d = data(face);
    auto it = d.sized.find(size);
    if (it == d.sized.end()) {
        // The copy is resized, leaving the reference face at the size the stored advances are
        // based on.
        QRawFont f = d.reference;
        f.setPixelSize(size);
        it = d.sized.emplace(size, f).first;
    }
    return it->second;
}

void Fonts::glyphs(FontFace face, double size, QStringView text, QList<quint32>* indexes, QList<QPointF>* positions)
{
    const QMutexLocker hold(&lock());
    using namespace fontfaces;
    FaceData& d = data(face);
    *indexes = d.reference.glyphIndexesForString(text.toString());
    // The caller's lists are overwritten, not appended to, and end up equally long.
    positions->clear();
    positions->reserve(indexes->size());
    double x = 0;
    for (quint32 g : *indexes) {
        // The position is taken before the advance is added: advances 0.5 and 0.6 at 10 pt give
        // pens at 0 and 5, and width() gives 11.
        positions->append(QPointF(x, 0));
        x += advanceOf(d, g) * size;
    }
}

QString Fonts::familyName(FontFace face)
{
    const QMutexLocker hold(&lock());
    return fontfaces::data(face).family;
}

} // namespace olp::pdf
