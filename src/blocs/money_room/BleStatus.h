#pragma once

namespace olp {

// The state of the link to the counter's key device.
enum class BleStatus { connected, connecting, disconnected, noKey };

} // namespace olp
