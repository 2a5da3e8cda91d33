#pragma once

// The coin sound of a counted bag, played through one seam that tests replace. A sound
// that cannot be played prints "Sound Play Error: " and the reason; the caller goes on.

#include <functional>

#include <QString>

namespace olp::coinsound {

// Plays the sound; false with the reason when it cannot.
using Player = std::function<bool(QString* error)>;

// The asset the default player plays.
QString assetPath();
void setPlayer(Player player);
// The default player again.
void resetPlayer();
void play();

} // namespace olp::coinsound
