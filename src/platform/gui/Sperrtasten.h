#pragma once

#include <array>
#include <optional>

// The lock keys as the keyboard shows them: caps lock, num lock, scroll lock, in this order.
namespace Sperrtasten {

// The state the windowing system reports for the three locks, or nothing where it tells none
// (a platform other than X11, or an X server without the keyboard extension's indicators).
std::optional<std::array<bool, 3>> Lese();

}  // namespace Sperrtasten
