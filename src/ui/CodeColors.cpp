/*
 * Turns a text into one of twelve fixed colour and pin pairs, and hands that pair to a caller's
 * builder to make a widget. The colour and asset lookups share one index, so they cannot disagree
 * for the same text.
 */
#include "ui/CodeColors.h"

#include <QVBoxLayout>

namespace olp {

namespace {
struct CodeColorEntry {
    QRgb color;
    const char* asset;
};
// The order is part of the mapping: moving an entry recolours existing texts, and the size must
// match the modulus in indexOf().
constexpr CodeColorEntry kCodeColors[12] = {
    {0xFF4CAF50, "assets/pin_green.png"},   {0xFFF44336, "assets/pin_red.png"},
    {0xFF2196F3, "assets/pin_blue.png"},    {0xFF795548, "assets/pin_brown.png"},
    {0xFF18FFFF, "assets/pin_cyan.png"},    {0xFFFF6E40, "assets/pin_orange.png"},
    {0xFF673AB7, "assets/pin_deep_purple.png"}, {0xFF69F0AE, "assets/pin_light_green.png"},
    {0xFF3F51B5, "assets/pin_indigo.png"},  {0xFFFF4081, "assets/pin_pink.png"},
    {0xFF9C27B0, "assets/pin_purple.png"},  {0xFF009688, "assets/pin_teal.png"},
};
} // namespace

int RouteColors::indexOf(const QString& code)
{
    quint64 sum = 0;
    // The cast keeps bytes above 127 positive where char is signed. "A1" gives 65 + 49 = 114, and
    // 114 % 12 = 6, the deep purple entry.
    for (const char byte : code.toUtf8())
        sum += static_cast<unsigned char>(byte);
    return static_cast<int>(sum % 12);
}

QColor RouteColors::colorByRouteName(const QString& code)
{
    return QColor::fromRgba(kCodeColors[indexOf(code)].color);
}

QString RouteAssets::assetByRouteName(const QString& code)
{
    return QString::fromLatin1(kCodeColors[RouteColors::indexOf(code)].asset);
}

CodeColorBuilder::CodeColorBuilder(const QString& code, Builder builder, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (builder) {
        built_ = builder(RouteColors::colorByRouteName(code), RouteAssets::assetByRouteName(code));
        if (built_)
            layout->addWidget(built_);
    }
}

} // namespace olp
