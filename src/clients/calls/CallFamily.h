#pragma once

#include "clients/RidozudoCore.h"
#include "core/rx/Future.h"

namespace olp {

class Ridozudo;
// The backend client, for the call families that make it up.
RidozudoCore& ridozudoCore();
Ridozudo& ridozudo();

// Short text forms the call families use in their log lines.
inline QString intText(qint64 n)
{
    return QString::number(n);
}
inline QString stdText(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace olp
