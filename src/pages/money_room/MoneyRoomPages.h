#pragma once

namespace olp {

// The money room and DEX pages: the drawer's "Money Room" and "Remote DEX", and the DEX
// pages that the visit and point-of-sale pages open.
void registerMoneyRoomPages();

} // namespace olp
