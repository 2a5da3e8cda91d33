/*
 * Builds the fonts, colours and style sheets that the interface is drawn with. The text-style
 * helpers go through font(), which takes the family from fontFamily() and snaps the asked weight
 * to a face that family has, so a style carries a font that is already resolved. A finished
 * TextStyle reaches a widget by applyTo(), by css() or through label(). Family, face weights and
 * the colour table are kept in function-level statics filled on first use, so the font lookups
 * need a QApplication to exist first. applyTheme() sets the application-wide defaults that single
 * widgets then override.
 */
#include "ui/theme/ZizidTheme.h"

#include <cmath>

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QPalette>
#include <QRegularExpression>
#include <QWidget>

namespace olp {

// Writes the colour to three palette roles because widgets read different ones: labels draw with
// WindowText, line edits with Text, buttons with ButtonText. The widget must not be null.
void TextStyle::applyTo(QWidget* widget) const
{
    widget->setFont(font);
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    widget->setPalette(p);
}

// The size comes from pixelSize(), which is -1 for a font set in points, so the style's font
// should be one made by font(). The colour is written as #AARRGGBB, the order Qt style sheets
// read: kGrey becomes #ff9e9e9e.
QString TextStyle::css() const
{
    return QStringLiteral("font-family: \"%1\"; font-size: %2px; font-weight: %3; color: %4;")
        .arg(font.family())
        .arg(font.pixelSize())
        .arg(font.weight())
        .arg(color.name(QColor::HexArgb));
}

namespace ZizidTheme {

QColor brand()
{
    return QColor(kBrand);
}

// Shades are matched exactly, not rounded: 450 falls to brand(). Shade 500 (DB3100) is not the
// same colour as brand() (DB2800).
QColor swatch(int shade)
{
    switch (shade) {
    case 50: return QColor(0xFFFBE6E0);
    case 100: return QColor(0xFFF4C1B3);
    case 200: return QColor(0xFFED9880);
    case 300: return QColor(0xFFE66F4D);
    case 400: return QColor(0xFFE05026);
    case 500: return QColor(0xFFDB3100);
    case 600: return QColor(0xFFD72C00);
    case 700: return QColor(0xFFD22500);
    case 800: return QColor(0xFFCD1F00);
    case 900: return QColor(0xFFC41300);
    default: return brand();
    }
}

QString fontFamily()
{
    // The lookup runs once and its answer stays for the life of the process, so a font registered
    // after the first call is not picked up.
    static const QString family = [] {
        const QString wanted = QStringLiteral("Avenir Next");
        if (QFontDatabase::families().contains(wanted))
            return wanted;
        for (const QString& fallback : {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"), QStringLiteral("Arial")})
            if (QFontDatabase::families().contains(fallback))
                return fallback;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

// The order of the list does not matter. For {200, 400} and 300, 200 is taken first at distance
// 100, then 400 is equally near but heavier and replaces it.
int faceWeight(const QList<int>& available, int weight)
{
    int best = weight;
    // -1 means no face has been looked at yet, so the first one is taken whatever its distance.
    int bestDistance = -1;
    for (const int w : available) {
        const int distance = std::abs(w - weight);
        if (bestDistance < 0 || distance < bestDistance || (distance == bestDistance && w > best)) {
            best = w;
            bestDistance = distance;
        }
    }
    return best;
}

namespace {

// The weights the family's faces are drawn in.
QList<int> familyWeights(const QString& family)
{
    // One entry for each family, and an empty list is kept too. No lock guards the hash, so fonts
    // have to be made on one thread.
    static QHash<QString, QList<int>> known;
    auto it = known.find(family);
    if (it != known.end())
        return *it;
    QList<int> weights;
    for (const QString& style : QFontDatabase::styles(family)) {
        const int w = QFontDatabase::weight(family, style);
        // Styles such as an upright and its italic share a weight, which is listed once; a lookup
        // without a match gives -1 and is dropped.
        if (w > 0 && !weights.contains(w))
            weights.append(w);
    }
    known.insert(family, weights);
    return weights;
}

} // namespace

QFont font(double pixelSize, int weight)
{
    QFont f(fontFamily());
    // Qt takes whole pixel sizes above zero: 13.5 becomes 14, and 0.3 rounds to 0 and is raised to
    // 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    // A family without the asked weight is drawn in its nearest face, the heavier one of two
    // as near: a light text must not fall to a hairline face (200 for 300), which reads as
    // grey on a coloured ground.
    f.setWeight(static_cast<QFont::Weight>(faceWeight(familyWeights(f.family()), weight)));
    f.setItalic(false);
    return f;
}

TextStyle textStyle(double size, QColor color, int weight)
{
    return TextStyle{font(size, weight), color};
}

TextStyle appText(double size, QColor color, int weight)
{
    return TextStyle{font(size, weight), color};
}

TextStyle appBarActionTextStyle(double size, QColor color)
{
    return TextStyle{font(size, 500), color};
}

TextStyle appBarActionTextStyleDisabled()
{
    return TextStyle{font(18, 500), QColor(kGrey)};
}

TextStyle disableTextStyle()
{
    return TextStyle{font(16, 300), QColor(kGrey)};
}

// An omitted colour stays invalid in the style, which label() takes as a sign to set none.
TextStyle bodyText(double size, int weight, QColor color)
{
    return TextStyle{font(size, weight), color};
}

QLabel* label(const QString& text, const TextStyle& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(style.font);
    // An invalid colour's name() is "#000000", so without this check the label would turn black
    // instead of keeping the colour around it. name() also leaves out alpha, so a translucent
    // colour comes out opaque here.
    if (style.color.isValid())
        label->setStyleSheet(QStringLiteral("color:%1;").arg(style.color.name()));
    return label;
}

QString themed(const QString& styleSheet)
{
    // A constant can be named in a style sheet only once it is entered here; "$cyanAccent", for
    // one, stays as written.
    static const QHash<QString, QRgb> colours = {
        {QStringLiteral("brand"), kBrand},         {QStringLiteral("brandPressed"), kBrandPressed},
        {QStringLiteral("brandFaded"), kBrandFaded}, {QStringLiteral("grey50"), kGrey50},
        {QStringLiteral("grey100"), kGrey100},     {QStringLiteral("grey200"), kGrey200},
        {QStringLiteral("grey300"), kGrey300},     {QStringLiteral("grey400"), kGrey400},
        {QStringLiteral("grey"), kGrey},           {QStringLiteral("grey600"), kGrey600},
        {QStringLiteral("grey700"), kGrey700},     {QStringLiteral("grey800"), kGrey800},
        {QStringLiteral("green"), kGreen},         {QStringLiteral("green600"), kGreen600},
        {QStringLiteral("orange600"), kOrange600}, {QStringLiteral("orangeBright"), kOrangeBright},
        {QStringLiteral("linkBlue"), kLinkBlue},   {QStringLiteral("iosBlue"), kIosBlue},
        {QStringLiteral("lavender"), kLavender},   {QStringLiteral("indigo900"), kIndigo900},
        {QStringLiteral("yellowAccent"), kYellowAccent}, {QStringLiteral("blue500"), kBlue500},
    };
    // The match takes the longest run of letters and digits, so "$grey200" is looked up whole and
    // never as "$grey" followed by "200".
    static const QRegularExpression name(QStringLiteral("\\$([A-Za-z][A-Za-z0-9]*)"));
    QString out;
    out.reserve(styleSheet.size());
    // End of the part already copied. In "color:$brand;" the match spans 6 to 12: "color:" is
    // copied, "#db2800" added, and the ";" from 12 on follows after the loop.
    qsizetype at = 0;
    auto it = name.globalMatch(styleSheet);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(styleSheet).mid(at, m.capturedStart() - at);
        const auto found = colours.constFind(m.captured(1));
        out += found == colours.constEnd() ? m.captured(0) : QColor(*found).name();
        at = m.capturedEnd();
    }
    out += QStringView(styleSheet).mid(at);
    return out;
}

void applyTheme(QApplication& app)
{
    // Fusion draws from the palette, where native styles may ignore parts of it.
    app.setStyle(QStringLiteral("Fusion"));
    QPalette p;
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xFFF5F5F5));
    // setColor() without a group sets the active, inactive and disabled groups alike, so this
    // palette does not grey disabled text.
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Highlight, brand());
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, brand());
    p.setColor(QPalette::PlaceholderText, QColor(kGrey));
    app.setPalette(p);
    app.setFont(font(14, 400));
}

// The unfocused border is white but already 1px wide, so gaining focus changes only its colour and
// the text does not shift.
QString modalStyleSheet()
{
    return QStringLiteral(
        "QLineEdit { background: white; border: 1px solid white; border-radius: 10px; padding: 10px 12px; }"
        "QLineEdit:focus { border: 1px solid #BDBDBD; }");
}

} // namespace ZizidTheme
} // namespace olp
