#pragma once

#include <functional>
#include <optional>

#include <QPixmap>
#include <QString>

class QLabel;
class QObject;

namespace olp::networkimage {

// The decoded picture at an https address, from the image loader: the picture once it is
// loaded, the placeholder after any failure (also bytes that do not decode), none while
// it loads. A load that is needed is started, and `ready` runs when it ends while `guard`
// still exists. Decoded pictures are kept in the pixmap cache.
std::optional<QPixmap> pixmap(const QString& address, QObject* guard, std::function<void()> ready);

// "assets/product_placeholder.png".
QPixmap placeholder();

// Shows the picture at the address on the label: the placeholder for no address, else the
// picture at once when it is known, or as soon as it has loaded while the label exists (the
// label is empty meanwhile). The latest address wins: a label that is reused (a card given
// another product) never shows the picture of an earlier address that loads later.
void showOn(QLabel* label, const QString& address);

} // namespace olp::networkimage
