#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QApplication;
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
constexpr QRgb kGrey = 0xFF9E9E9E;
constexpr QRgb kGrey300 = 0xFFE0E0E0;
constexpr QRgb kGrey400 = 0xFFBDBDBD;
constexpr QRgb kIosBlue = 0xFF007AFF;

QColor brand();
// A shade of the primary swatch (50, 100, ..., 900).
QColor swatch(int shade);
// "Avenir Next" where installed, otherwise a sans-serif fallback.
QString fontFamily();
QFont font(double pixelSize, int weight);

TextStyle textStyle(double size, QColor color = QColor(kBrand), int weight = 300);
TextStyle appText(double size, QColor color, int weight = 600);
TextStyle appBarActionTextStyle(double size = 18.0, QColor color = QColor(kBrand));
TextStyle appBarActionTextStyleDisabled();
TextStyle disableTextStyle();

// The application theme: light, white background, brand accents, the theme font.
void applyTheme(QApplication& app);
// The style of the sign-in pages: filled white fields with rounded corners.
QString modalStyleSheet();

} // namespace ZizidTheme
} // namespace olp
