#pragma once

#include <functional>

#include <QColor>
#include <QString>
#include <QWidget>

namespace olp {

// A text mapped to one of 12 colours and 12 map-pin pictures, always the same pair for the
// same text: the sum of its UTF-8 bytes modulo 12 picks the entry.
namespace RouteColors {
int indexOf(const QString& code);
QColor colorByRouteName(const QString& code);
} // namespace RouteColors

namespace RouteAssets {
// "assets/pin_green.png" and the others (the resource is ":/" followed by it).
QString assetByRouteName(const QString& code);
} // namespace RouteAssets

// Shows what its builder makes of the code's colour and pin asset.
class CodeColorBuilder : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget*(const QColor& color, const QString& asset)>;
    CodeColorBuilder(const QString& code, Builder builder, QWidget* parent = nullptr);
    QWidget* built() const { return built_; }

private:
    QWidget* built_ = nullptr;
};

} // namespace olp
