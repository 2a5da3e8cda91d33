/*
 * Sends each play through one replaceable function, which at first plays the bundled sound with a
 * shared effect.
 */
#include "pages/money_room/CoinSound.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

#include "utils/Logger.h"

namespace olp::coinsound {

namespace {

bool playAsset(QString* error)
{
    // QSoundEffect::play returns nothing, so a missing asset is found beforehand; true means only
    // that playing was asked for.
    if (!QFile::exists(assetPath())) {
        if (error)
            *error = QStringLiteral("no sound asset");
        return false;
    }
    // One effect for the process, started again for each bag.
    static QSoundEffect* effect = []() {
        auto* e = new QSoundEffect();
        e->setSource(QUrl(QStringLiteral("qrc") + assetPath()));
        e->setVolume(0.8f);
        return e;
    }();
    effect->play();
    return true;
}

Player& current()
{
    static Player p = playAsset;
    return p;
}

} // namespace

QString assetPath()
{
    return QStringLiteral(":/assets/coin.wav");
}

void setPlayer(Player player)
{
    current() = std::move(player);
}

void resetPlayer()
{
    current() = playAsset;
}

void play()
{
    QString error;
    // An empty player is skipped silently, with no error printed.
    if (current() && !current()(&error))
        consolePrint(QStringLiteral("Sound Play Error: ") + error);
}

} // namespace olp::coinsound
