#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

class QApplication;
class QLabel;
class QWidget;

namespace olp {

// A text style: font (family, pixel size, weight) and colour.
struct TextStyle {
    QFont font;
    QColor color;

    // Sets the widget's font and text colour.
    void applyTo(QWidget* widget) const;
    // The same as a style-sheet fragment ("font-size: 16px; ...").
    QString css() const;
};

// The application's colours, fonts and text styles.
namespace ZizidTheme {

constexpr QRgb kBrand = 0xFFDB2800;
constexpr QRgb kBrandPressed = 0xFFB22000;
constexpr QRgb kBrandFaded = 0xFFE57373; // a brand button that cannot be pressed
constexpr QRgb kGrey50 = 0xFFFAFAFA;
constexpr QRgb kGrey100 = 0xFFF5F5F5;
constexpr QRgb kGrey200 = 0xFFEEEEEE;
constexpr QRgb kGrey300 = 0xFFE0E0E0;
constexpr QRgb kGrey400 = 0xFFBDBDBD;
constexpr QRgb kGrey = 0xFF9E9E9E; // grey 500
constexpr QRgb kGrey600 = 0xFF757575;
constexpr QRgb kGrey700 = 0xFF616161;
constexpr QRgb kGrey800 = 0xFF424242;
constexpr QRgb kGreen = 0xFF4CAF50;
constexpr QRgb kGreen600 = 0xFF43A047;
constexpr QRgb kOrange600 = 0xFFFB8C00;
constexpr QRgb kOrangeBright = 0xFFFF8A0D;
constexpr QRgb kLinkBlue = 0xFF1E88E5;
constexpr QRgb kIosBlue = 0xFF007AFF;
constexpr QRgb kLavender = 0xFF7172AC; // conditional highlighting and visit type labels
constexpr QRgb kIndigo900 = 0xFF1A237E;
// The money room's bag states and progress bars, the link pill and the DEX freshness marks.
constexpr QRgb kCyanAccent = 0xFF18FFFF;     // ready to count
constexpr QRgb kIndigo100 = 0xFFC5CAE9;      // collected bags
constexpr QRgb kYellow800 = 0xFFF9A825;      // bags partly counted
constexpr QRgb kLimeAccent = 0xFFAEEA00;     // every bag counted, counted bag cards
constexpr QRgb kCyanBag = 0xFF00E5FF;        // bags not counted yet
constexpr QRgb kCountedBar = 0xFFFFEB3B;     // the counted totals bar
constexpr QRgb kBagInput = 0xFFCD1F00;       // typed amounts
constexpr QRgb kInputUnderline = 0xFFDB3100; // the selected input's underline
constexpr QRgb kLinkConnected = 0xFF2196F3;  // the counter link when connected
constexpr QRgb kDialogBlue = 0xFF5370EB;     // "Cancel" of the delete question
constexpr QRgb kFreshGreen = 0xFF00E031;
constexpr QRgb kFreshYellow = 0xFFFFE602;
constexpr QRgb kYellowAccent = 0xFFFFFF00; // the audit notice bar
constexpr QRgb kBlue500 = 0xFF2196F3;

QColor brand();
// A shade of the primary swatch (50, 100, ..., 900).
QColor swatch(int shade);
// "Avenir Next" where installed, otherwise a sans-serif fallback.
QString fontFamily();
QFont font(double pixelSize, int weight);
// Of the weights a family's faces have, the one nearest to `weight`, the heavier of two as
// near; `weight` itself when there are none.
int faceWeight(const QList<int>& available, int weight);

TextStyle textStyle(double size, QColor color = QColor(kBrand), int weight = 300);
TextStyle appText(double size, QColor color, int weight = 600);
TextStyle appBarActionTextStyle(double size = 18.0, QColor color = QColor(kBrand));
TextStyle appBarActionTextStyleDisabled();
TextStyle disableTextStyle();
// The text of a page: the theme font at the size and weight, in the colour given or, with
// none, in the colour around it.
TextStyle bodyText(double size, int weight = 400, QColor color = QColor());

// A label of the text in the style.
QLabel* label(const QString& text, const TextStyle& style, QWidget* parent = nullptr);

// A style sheet with its colours named: each "$name" of a theme colour above, without its
// "k" and with a lower-case first letter ("$brand", "$grey200", "$grey" for grey 500,
// "$linkBlue"), becomes the colour's "#rrggbb". A name that is no theme colour is left as it
// is.
QString themed(const QString& styleSheet);

// The application theme: light, white background, brand accents, the theme font.
void applyTheme(QApplication& app);
// The style of the sign-in pages: filled white fields with rounded corners.
QString modalStyleSheet();

} // namespace ZizidTheme
} // namespace olp
